/*
 * Draws a frame item into an offscreen image and reads pixels back: the left and top edges must
 * have the drawer's colour, and the centre must not.
 */
#include "ui/framework/frame_item.h"

#include "host/dialogs/drawer.h"
#include "hostapi/owned.h"
#include "ui/framework/layout_fixture.h"

namespace {

using FrameItemTest = test::LayoutTest;

TEST_F(FrameItemTest, DrawsTheOutlineOfItsItemAndLeavesTheInsideAlone)
{
    CFrameItem frame(NewItem(kZDMTypePicture));
    const Owned<ZDMImageRef, ZDMImageDestroy> image(ZDMImageCreateOffscreen(100, 100, 0));
    const IZDMDrawer drawer = ZDMImageBeginDrawing(image.get());
    const QSRGBColor red{65535, 0, 0};
    // The frame is drawn in the drawer's current colour, so it has to be set before Draw.
    ZDMDrawerSetRGBColor(drawer, &red);
    frame.Draw(drawer);
    ZDMImageEndDrawing(image.get());

    cairo_surface_t* surface = static_cast<quilhost::Image*>(image.get())->Surface();
    cairo_surface_flush(surface);
    const auto pixel = [surface](int x, int y) { return PixelOf(surface, x, y) & 0xffffff; };
    EXPECT_EQ(pixel(0, 50), 0xff0000u);
    EXPECT_EQ(pixel(50, 0), 0xff0000u);
    EXPECT_NE(pixel(50, 50), 0xff0000u);
}

} // namespace
