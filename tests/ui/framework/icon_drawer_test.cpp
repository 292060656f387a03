/*
 * Checks when the icon drawer asks for a redraw, what it paints, and how it lets go of its item.
 * SetUp replaces four toolkit calls with versions that count or record; three of them pass the
 * call on to the real one, while the invalidation is only counted. The event handler caught on the
 * way lets a test trigger the painting itself, on a surface whose pixels it can read.
 */
#include "ui/framework/icon_drawer.h"

#include "host/core/provide.h"
#include "host/dialogs/drawer.h"
#include "host/dialogs/node.h"
#include "ui/framework/layout_fixture.h"

#include <quil/icon.h>

namespace {

struct Counts {
    int invalidations = 0;
    int removedHandlers = 0;
    int removedCallbacks = 0;
};

// The handler installed last, with the data pointer that the toolkit would hand back to it in an
// event.
struct Handler {
    UITEventHandler procedure;
    void* data;
};

struct RealCalls {
    UITPictureStaticAddEventHandlerProc add;
    UITPictureStaticRemoveEventHandlerProc removeHandler;
    UITItemRemoveCallbackProc removeCallback;
};

/// The toolkit's calls that the drawer makes, counted, with the event handler it installed.
class IconDrawerTest : public test::LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        const HFT picture = quilhost::gSlotsOf<UITPictureStaticSuite>.Table();
        const HFT item = quilhost::gSlotsOf<UITItemSuite>.Table();
        // The real calls are read from the tables before Provide replaces them. Read afterwards,
        // they would be the replacements, which would then call themselves without end.
        sReal = {
            reinterpret_cast<UITPictureStaticAddEventHandlerProc>(
                picture[UITPictureStaticAddEventHandlerSlot]),
            reinterpret_cast<UITPictureStaticRemoveEventHandlerProc>(
                picture[UITPictureStaticRemoveEventHandlerSlot]),
            reinterpret_cast<UITItemRemoveCallbackProc>(item[UITItemRemoveCallbackSlot]),
        };
        // The replacements capture nothing and so keep their state in static members, which
        // outlive a test and have to be cleared for the next.
        sCounts = {};
        quilhost::Provide(UITPictureStaticAddEventHandler,
                          [](UITPictureStaticRef picture, uint32_t mask, UITEventHandler procedure,
                             void* data, UITHandlerRef* handler) {
                              // Recorded and still installed, so the toolkit has a real handler to
                              // remove later.
                              sHandler = {procedure, data};
                              sReal.add(picture, mask, procedure, data, handler);
                          });
        quilhost::Provide(UITPictureStaticRemoveEventHandler,
                          [](UITPictureStaticRef picture, UITHandlerRef handler) {
                              ++sCounts.removedHandlers;
                              sReal.removeHandler(picture, handler);
                          });
        quilhost::Provide(UITItemRemoveCallback, [](UITItemRef item, UITHandlerRef handler) {
            ++sCounts.removedCallbacks;
            sReal.removeCallback(item, handler);
        });
        quilhost::Provide(UITPictureStaticInvalidate,
                          [](UITPictureStaticRef) { ++sCounts.invalidations; });
    }

    static inline Counts sCounts;
    static inline Handler sHandler{};

private:
    static inline RealCalls sReal{};
};

TEST_F(IconDrawerTest, RedrawsOnlyForAnotherIcon)
{
    CZDMIconDrawer drawer(NewItem(kZDMTypePicture));
    // `invalidations` is the running total after the step. Repeating an icon leaves it alone, and
    // so does the third name. The sixth step changes the icon with redraw 0, so the total stays 2,
    // but the plug-in icon then counts as another one again and makes it 3.
    const struct {
        bool plugIn;
        const char* name;
        uint16_t redraw;
        int invalidations;
    } steps[] = {
        {false, "C_Info_Xl_N.png", 1, 1},    {false, "C_Info_Xl_N.png", 1, 1},
        {false, "C_None_Xl_N.png", 1, 1},    {true, "C_Spelling_Md_N.png", 1, 2},
        {true, "C_Spelling_Md_N.png", 1, 2}, {false, "C_Info_Xl_N.png", 0, 2},
        {true, "C_Spelling_Md_N.png", 1, 3},
    };
    for (const auto& [plugIn, name, redraw, invalidations] : steps) {
        if (plugIn)
            drawer.SetPluginIcon(name, redraw);
        else
            drawer.SetViewerIcon(name, redraw);
        EXPECT_EQ(sCounts.invalidations, invalidations) << name;
    }
}

TEST_F(IconDrawerTest, DrawsTheIconInTheItemsBounds)
{
    const IZDMItem item = NewItem(kZDMTypePicture);
    CZDMIconDrawer drawer(item);
    // 32 by 32 pixels, away from the origin, so an icon drawn at the corner of the surface would
    // be noticed.
    const QSRect bounds{40, 20, 72, 52};
    item.SetBoundsRect(bounds);

    const quilhost::GtkOwned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100));
    quilhost::Port port(surface.get());
    // Built by hand from the recorded data pointer and a port on the test's own surface, in place
    // of an event from the toolkit.
    _Opaque_UITEvent event{sHandler.data, &port};
    // Nothing is drawn before there is an icon.
    sHandler.procedure(&event);
    drawer.SetViewerIcon("C_Info_Xl_N.png", 1);
    sHandler.procedure(&event);
    cairo_surface_flush(surface.get());

    const auto pixel = [&](int x, int y) { return PixelOf(surface.get(), x, y); };
    // Outside the bounds the surface keeps its initial transparent black.
    EXPECT_EQ(pixel(10, 10), 0u);
    EXPECT_EQ(pixel(bounds.left + 16, bounds.top + 20), 0xffffffffu); // the "i"
    // The top byte is the alpha: the disc is opaque, and the next check says that it is not white.
    EXPECT_EQ(pixel(bounds.left + 6, bounds.top + 16) >> 24, 0xffu);  // the disc
    EXPECT_NE(pixel(bounds.left + 6, bounds.top + 16), 0xffffffffu);
}

TEST_F(IconDrawerTest, RemovesItsHandlersOnlyWhileTheToolkitHasThem)
{
    {
        CZDMIconDrawer drawer(NewItem(kZDMTypePicture));
    }
    // Leaving the block destroys the drawer while its item still exists, so it takes back both the
    // event handler and the callback.
    EXPECT_EQ(sCounts.removedHandlers, 1);
    EXPECT_EQ(sCounts.removedCallbacks, 1);

    const IZDMItem item = NewItem(kZDMTypePicture);
    CZDMIconDrawer drawer(item);
    // Now the item goes first, and its handlers with it. The drawer must accept a new icon without
    // touching the item, and the counts stay at the 1 left by the first drawer.
    ZDMItemDestroy(item);
    drawer.SetViewerIcon("C_Info_Xl_N.png", 0);
    EXPECT_EQ(sCounts.removedHandlers, 1);
    EXPECT_EQ(sCounts.removedCallbacks, 1);
}

} // namespace
