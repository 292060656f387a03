/*
 * Checks what plug-in drawing leaves on the screen, and which drawing calls the host makes. RedAt
 * turns a small square of the dialog into rows of "#" and "." so that a failed test prints a
 * readable picture. The drawing procedures paint in red, which RedAt looks for, and the tests
 * compare coordinates, clipping and images pixel by pixel. The last two tests need no picture: one
 * notes which list entries are drawn, the other measures wrapped text.
 */
#include "manager_fixture.h"

#include "host/dialogs/gtk_objects.h"

namespace test {
namespace {

using quilhost::GtkOwned;

constexpr QSRGBColor kRed{0xFFFF, 0, 0};

class DrawerTest : public ManagerTest {
protected:
    /// What the screen shows of the top left of a rectangle of the dialog: "#" for red, else ".".
    static std::vector<std::string> RedAt(DialogDriver& dialog, const QSRect& rect, int size)
    {
        // Pending drawing has to reach the window before its pixels are copied.
        DialogDriver::Settle();
        const GtkOwned<GdkPixbuf> shot(gdk_pixbuf_get_from_drawable(
            nullptr, gtk_widget_get_window(GTK_WIDGET(dialog.Window())), nullptr, rect.left,
            rect.top, 0, 0, size, size));
        std::vector<std::string> rows(size);
        for (int y = 0; y < size; ++y) {
            // Rows may be padded, so each one starts at a multiple of the rowstride rather than
            // where the row before it ended.
            const guchar* pixel =
                gdk_pixbuf_get_pixels(shot.get()) + y * gdk_pixbuf_get_rowstride(shot.get());
            for (int x = 0; x < size; ++x, pixel += gdk_pixbuf_get_n_channels(shot.get()))
                rows[y] += pixel[0] == 0xFF && pixel[1] == 0 ? '#' : '.';
        }
        return rows;
    }
};

TEST_F(DrawerTest, AnItemDrawsInItsOwnCoordinatesAlsoThroughAnImage)
{
    const auto draw = [](ZDMItemRef, ZDMDrawerRef drawer) {
        // outside begins beyond the item's corner, and only its one pixel at (0, 0) lies within
        // the item; the rest must be clipped.
        const QSRect whole{0, 0, 4, 4}, outside{-2, -2, 1, 1};
        const uint8_t pattern[kZDMPatternSize] = {0, 0x40};
        ZDMImageRef image = ZDMImageCreateOffscreen(4, 4, 0);
        ZDMDrawerRef inImage = ZDMImageBeginDrawing(image);
        // The colour is set before the clear, so the dots left inside the frame show that clearing
        // does not paint with it.
        ZDMDrawerSetRGBColor(inImage, &kRed);
        ZDMDrawerClearRect(inImage, &whole);
        ZDMDrawerFrameRect(inImage, &whole);
        ZDMDrawerDrawPattern(inImage, &whole, pattern);
        ZDMImageEndDrawing(image);

        // The image's own (0, 0) lands at (1, 1) of the item.
        const ZDMPoint place{1, 1};
        ZDMDrawerDrawImage(drawer, image, &place);
        ZDMImageDestroy(image);
        ZDMDrawerSetRGBColor(drawer, &kRed);
        ZDMDrawerFillRect(drawer, &outside);
    };
    Run(kPreferencesLayout, [&](DialogDriver& dialog) {
        for (const char* id : {"ucol", "hpic"}) {
            ZDMItemSetDrawProc(Item(id), draw);
            ZDMItemInvalidate(Item(id));
            const QSRect bounds = dialog.Bounds(id);
            // The picture starts one pixel up and left of the item, so the item's (0, 0) is in the
            // second row and column. The empty first row and column prove the clipping. The 4 by 4
            // frame starts one pixel further on, and the single mark inside it comes from the
            // pattern.
            EXPECT_THAT(RedAt(dialog, {bounds.left - 1, bounds.top - 1, 0, 0}, 6),
                        testing::ElementsAre("......", //
                                             ".#....", //
                                             "..####", //
                                             "..##.#", //
                                             "..#..#", //
                                             "..####"))
                << id;
        }
    });
}

TEST_F(DrawerTest, APicturesHandlerDrawsInTheDialogsCoordinates)
{
    const auto draw = [](UITEventRef event) {
        ZDMPortRef port = nullptr;
        ASSERT_EQ(UITEventGetDrawPort(event, &port), kZDMNoError);
        QSRect bounds{};
        ZDMItemGetBoundsRect(static_cast<ZDMItemRef>(UITEventGetClientData(event)), &bounds);
        // The port covers the dialog, so the item's bounds are passed to place the drawer's origin
        // at the item's corner. The dot at (1, 0) then shows as the second pixel of the item's
        // first row.
        ZDMDrawerRef drawer = ZDMDrawerCreate(port, &bounds, kZDMDialogFont);
        const QSRect dot{1, 0, 2, 1};
        ZDMDrawerSetRGBColor(drawer, &kRed);
        ZDMDrawerFillRect(drawer, &dot);
        ZDMDrawerDestroy(drawer);
    };
    Run(kPreferencesLayout, [&](DialogDriver& dialog) {
        // An item that is not a picture gives null instead of a picture.
        EXPECT_EQ(UITPictureStaticFromItem(ZDMUITConversionUITFromItem(Item("hint"))), nullptr);
        UITPictureStaticRef picture =
            UITPictureStaticFromItem(ZDMUITConversionUITFromItem(Item("hpic")));
        UITHandlerRef handler = nullptr;
        UITPictureStaticAddEventHandler(picture, kUITPictureEvents, draw, Item("hpic"), &handler);
        UITPictureStaticInvalidate(picture);
        EXPECT_THAT(RedAt(dialog, dialog.Bounds("hpic"), 2), testing::ElementsAre(".#", ".."));
        UITPictureStaticRemoveEventHandler(picture, handler);
    });
}

TEST_F(DrawerTest, EachEntryThatShowsIsDrawn)
{
    Run(kPreferencesLayout, [&](DialogDriver&) {
        ZDMListRef list = Fill("main", std::vector<std::string>(100, "row"));
        DialogDriver::Settle();
        std::vector<int32_t> drawn;
        // An entry may be drawn more than once and in any order, so the checks below ask only that
        // the rows in view appear and that rows far down the 100 do not.
        ZDMListSetEntryDrawProc(list, Procedure([&](ZDMEntryRef entry, ZDMDrawerRef) {
                                    drawn.push_back(ZDMEntryGetIndex(entry));
                                }));
        ZDMItemInvalidate(Item("main"));
        ZDMItemUpdate(Item("main"));
        // The procedure writes to the local vector, so it is removed before the vector goes.
        ZDMListSetEntryDrawProc(list, nullptr);
        EXPECT_THAT(drawn, testing::IsSupersetOf({0, 1, 6}));
        EXPECT_THAT(drawn, testing::Each(testing::Lt(20)));
    });
}

TEST_F(DrawerTest, MeasuresWrappedText)
{
    const QSRect bounds{};
    ZDMPortRef port = ZDMDrawerGetPort(ZDMDialogGetWindowRef(Create(kPreferencesLayout)));
    ZDMDrawerRef drawer = ZDMDrawerCreate(port, &bounds, kZDMDialogFont);
    const std::vector<uint16_t> text = Units("wrapping wrapping wrapping");
    // At 80 the three words need a line each, at 800 they share one, so the heights differ by a
    // factor of three.
    EXPECT_EQ(ZDMDrawerGetTextHeightW(drawer, 80, text.data()),
              3 * ZDMDrawerGetTextHeightW(drawer, 800, text.data()));
    ZDMDrawerDestroy(drawer);
    ZDMDrawerReleasePort(port);
    ZDMDialogDestroy(mDialog);
}

} // namespace
} // namespace test
