/*
 * Runs whole modal dialogs on a display and checks how they end, move the focus, track keys,
 * report moves and survive being destroyed by their own procedures. Most tests pass Run a layout
 * and a function that plays the user through a DialogDriver, while the plug-in's side is set up on
 * mDialog and its items. What the procedures report gathers in a log, whose exact content shows
 * both what was sent and what was not. Run's result is the item that ended the dialog.
 */
#include "manager_fixture.h"

#include "host/dialogs/display.h"
#include "host/dialogs/layout.h"

#include <quil/window.h>

namespace test {
namespace {

using quilhost::ItemIdOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using DialogTest = ManagerTest;
using NoDisplayTest = PlugInTest;

TEST_F(NoDisplayTest, ADialogRaises)
{
    EXPECT_THROW(ZDMUITConversionRunModal(BWGetPluginRef(), "", kSpellCheckLayout, 0, nullptr,
                                          nullptr, 0, nullptr),
                 HostError);
}

TEST_F(DialogTest, OnlyTheDefaultAndTheCancelItemEndIt)
{
    const struct {
        std::function<void(DialogDriver&)> act;
        const char* endedWith;
    } cases[] = {
        {[](DialogDriver& dialog) { dialog.Click("remv"); }, "remv"},
        {[](DialogDriver& dialog) { dialog.Press("Return"); }, "remv"},
        {[](DialogDriver& dialog) { dialog.Press("<Alt>t"); }, "remv"},
        {[](DialogDriver& dialog) { dialog.Press("Escape"); }, "done"},
        {[](DialogDriver& dialog) { dialog.ClickCloseBox(); }, "done"},
    };
    for (const auto& [act, endedWith] : cases) {
        const int32_t result = Run(kEditDictionaryLayout, [&](DialogDriver& dialog) {
            ZDMDialogSetDefaultItemID(mDialog, ItemIdOf("remv"));
            ZDMDialogSetCancelItemID(mDialog, ItemIdOf("done"));
            LogNotifications({"1", "chng", "remv", "done"});
            // Neither the default nor the cancel item, these two only notify and leave the dialog
            // open.
            dialog.Click("1");
            dialog.Click("chng");
            // A button with the focus takes Return for itself, so the focus goes to the text
            // before the case acts.
            dialog.Click("text");
            act(dialog);
            EXPECT_FALSE(dialog.IsOpen());
            // The dialog has ended by now, so this click must add nothing to the log.
            dialog.Click("chng");
        });
        EXPECT_EQ(result, ItemIdOf(endedWith));
        EXPECT_THAT(TakeLog(), ElementsAre("1", "chng", endedWith));
    }
}

TEST_F(DialogTest, StaysOpenForADefaultItemThatIsDisabledOrSkipsTheDefault)
{
    const int32_t result = Run(kEditDictionaryLayout, [&](DialogDriver& dialog) {
        // While the default item is disabled, neither Return nor a click on it may end the dialog.
        ZDMItemEnable(Item("1"), false);
        dialog.Press("Return");
        dialog.Click("1");
        ZDMItemEnable(Item("1"), true);
        // This procedure does not call the default handling, and that is what would end the
        // dialog, so Return leaves it open even though the item is enabled again.
        ZDMItemSetNotifyProc(Item("1"), [](ZDMItemRef, ZDMNotifierRef) {});
        dialog.Press("Return");
        EXPECT_TRUE(dialog.IsOpen());
    });
    EXPECT_EQ(result, kZDMItemCancel);
}

TEST_F(DialogTest, TabFollowsTheLayoutAndEnterPressesTheButtonWithTheFocus)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        Fill("alst", {"one"});
        Fill("dPop", {"one"});
        LogNotifications({"alst", "chng"});
        // A disabled and a hidden item are both left out of the Tab order below, which wraps from
        // the last item to the first.
        ZDMItemEnable(Item("iAll"), false);
        ZDMItemShow(Item("2"), false);
        for (const char* id :
             {"Text", "star", "alst", "chng", "cAll", "dPop", "add", "1", "Text"}) {
            EXPECT_TRUE(dialog.HasFocus(id)) << id;
            dialog.Press("Tab");
        }
        // Tabbing through the list selects no row. It sends no notification either, or alst would
        // precede chng in the log below.
        EXPECT_EQ(dialog.SelectedRow("alst"), -1);

        ZDMItemActivate(Item("chng"), true);
        dialog.Press("Return");
        EXPECT_THAT(TakeLog(), ElementsAre("chng"));
        // The mnemonic moves the focus to the pop-up.
        dialog.Press("<Alt>t");
        EXPECT_TRUE(dialog.HasFocus("dPop"));
    });
}

TEST_F(DialogTest, TracksKeysOnceWithOrWithoutAFocus)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        std::vector<uint32_t> keys;
        ZDMDialogSetTrackProc(mDialog, Procedure([&](ZDMDialogRef self, ZDMTrackerRef tracker) {
                                  keys.push_back(ZDMTrackerGetVirtualKey(tracker));
                                  return ZDMDialogDefaultTrack(self, tracker);
                              }));
        dialog.Press("F1");
        // Text has the focus when this layout opens; disabling it leaves Escape to arrive without
        // a focused item.
        ZDMItemEnable(Item("Text"), false);
        dialog.Press("Escape");
        // A key that was tracked both by an item and by the dialog would be listed twice here.
        EXPECT_THAT(keys, ElementsAre(kZDMKeyHelp, kZDMKeyEscape));
        EXPECT_FALSE(dialog.IsOpen());
    });
}

TEST_F(DialogTest, TakesRealKeysAndHearsOfAMove)
{
    Run(kEditDictionaryLayout, [&](DialogDriver& dialog) {
        ZDMDialogSetNotifyProc(mDialog, Procedure([&](ZDMDialogRef, ZDMNotifierRef notifier) {
                                   if (ZDMNotifierIsNotifierType(notifier, kZDMNotifyWindowMoved))
                                       mLog.push_back("moved");
                               }));
        // A move by the plug-in itself is not reported; only the one made from outside, further
        // down, is.
        ZDMDialogMove(mDialog, 5, 5);
        DialogDriver::Settle();
        EXPECT_THAT(mLog, IsEmpty());

        // xdotool hands the window found by the first command to the next one, and --sync waits
        // until the move has happened.
        mDisplay.Xdotool({"getwindowfocus", "windowmove", "--sync", "30", "40"});
        mDisplay.Xdotool({"type", "Word"});
        // Real key events come through the X server at their own pace, so the test waits for their
        // effect instead of checking at once.
        EXPECT_TRUE(dialog.WaitUntil([&] { return dialog.Text("text") == "Word"; }));
        EXPECT_THAT(mLog, ElementsAre("moved"));
        QSRect bounds{};
        ZDMDialogGetBoundsRect(mDialog, &bounds);
        EXPECT_THAT(bounds, FieldsAre(30, 40, testing::Gt(200), testing::Gt(200)));

        mDisplay.Xdotool({"key", "alt+a"});
        EXPECT_TRUE(dialog.WaitUntil([&] { return !dialog.IsOpen(); }));
    });
}

TEST_F(DialogTest, BoundsThatAPlugInSetsTakeEffect)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        const QSRect place{3, 50, 103, 90};
        for (const char* id : {"Text", "alst", "star", "dPop", "stat"}) {
            ZDMItemSetBoundsRect(Item(id), &place);
            EXPECT_THAT(dialog.Bounds(id), FieldsAre(3, 50, 103, 90)) << id;
        }

        // The last two numbers are the right and bottom edges, not a size: 300 - 10 gives the
        // width 290 and 200 - 20 the height 180.
        const QSRect bounds{10, 20, 300, 200};
        ZDMDialogSetBoundsRect(mDialog, &bounds);
        DialogDriver::Settle();
        EXPECT_THAT(mDisplay.Xdotool({"getwindowfocus", "getwindowgeometry", "--shell"}),
                    testing::HasSubstr("X=10\nY=20\nWIDTH=290\nHEIGHT=180\n"));
    });
}

TEST_F(DialogTest, AProcedureMayDestroyItsItemOrItsDialog)
{
    const int32_t result = Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        // Destroying the item again from its own destroy procedure must not start a second round,
        // so "item" is logged once.
        ZDMItemSetDestroyProc(Item("iAll"), Procedure([&](ZDMItemRef item) {
                                  mLog.push_back("item");
                                  ZDMItemDestroy(item);
                              }));
        Fill("alst", {"one"});
        for (const char* id : {"iAll", "alst", "Text"})
            ZDMItemSetNotifyProc(Item(id), [](ZDMItemRef item, auto) { ZDMItemDestroy(item); });
        dialog.Type("x");
        dialog.Click("iAll");
        dialog.PickRow("alst", 0);
        for (const char* id : {"iAll", "alst", "Text"})
            EXPECT_EQ(Item(id), nullptr) << id;

        ZDMDialogSetDestroyProc(mDialog, Procedure([&](ZDMDialogRef self) {
                                    // The procedure runs while the items still exist, so add can
                                    // be found and the log says "whole dialog".
                                    mLog.push_back(Item("add") ? "whole dialog" : "emptied dialog");
                                    ZDMDialogDestroy(self);
                                }));
        ZDMItemSetNotifyProc(
            Item("add"), [](ZDMItemRef item, auto) { ZDMDialogDestroy(ZDMItemGetDialog(item)); });
        // The click's own procedure destroys the dialog while it runs modally, so no item ended it
        // and the result is kZDMNoItem.
        dialog.Click("add");
    });
    EXPECT_EQ(result, kZDMNoItem);
    EXPECT_THAT(mLog, ElementsAre("item", "whole dialog"));
}

TEST_F(DialogTest, IsNotShownWhenItsInitFailsOrEndsIt)
{
    // No driver is at hand to close a dialog, so each of these calls can return only because
    // nothing is shown.
    const auto run = [](ZDMDialogInitHandler init) {
        return ZDMUITConversionRunModal(BWGetPluginRef(), "", kSpellCheckLayout, 0, init, nullptr,
                                        0, nullptr);
    };
    EXPECT_EQ(run([](ZDMDialogRef) -> int32_t { return kZDMErrorParameter; }), kZDMNoItem);
    // The error leaves the init function by a jump, without returning a value, and has to count as
    // a failure just like a returned error code.
    EXPECT_EQ(run([](ZDMDialogRef) -> int32_t { quilhost::JumpToFrame(kQSErrorGeneric); }),
              kZDMNoItem);
    EXPECT_EQ(run([](ZDMDialogRef dialog) -> int32_t {
                  // The first call decides: the later one with kZDMItemOK does not replace
                  // kZDMItemHelp.
                  ZDMDialogEndModal(dialog, kZDMItemHelp, 0);
                  ZDMDialogEndModal(dialog, kZDMItemOK, 0);
                  return kZDMNoError;
              }),
              kZDMItemHelp);
}

TEST_F(DialogTest, IsCentredThroughItsHostWindow)
{
    Create(kSpellCheckLayout);
    QVWindow window = QVWindowNewFromPlatformWindow(kQVWindowLayerModal, 0, nullptr, gExtensionID,
                                                    ZDMDialogGetWindowRef(mDialog));
    QVWindowCenter(window);
    DriveDialog([&] { ZDMDialogDisplayAsModal(mDialog); },
                [&](DialogDriver&) {
                    QSRect bounds{};
                    ZDMDialogGetBoundsRect(mDialog, &bounds);
                    // The sum of two opposite edges is twice the centre, so a centred dialog gives
                    // the screen's width. With 1000 pixels, edges at 350 and 650 add up to 1000.
                    // The tolerance of 2 allows the centre to be off by one.
                    EXPECT_NEAR(bounds.left + bounds.right, gdk_screen_width(), 2);
                    EXPECT_NEAR(bounds.top + bounds.bottom, gdk_screen_height(), 2);
                });
    ZDMDialogDestroy(mDialog);
    QVWindowDestroy(window);
}

TEST_F(DialogTest, TheColourPickerAnswersOnlyForOK)
{
    const QSRGBColor current{0xFFFF, 0x8080, 0};
    for (const int response : {GTK_RESPONSE_CANCEL, GTK_RESPONSE_OK}) {
        // The picker blocks until it is answered, so the response is queued beforehand and sent
        // from the picker's own main loop. The callback is a plain C function and cannot capture,
        // so the response travels in its pointer argument.
        g_idle_add(
            [](gpointer answer) -> gboolean {
                gtk_dialog_response(GTK_DIALOG(quilhost::FrontWindow()), GPOINTER_TO_INT(answer));
                return G_SOURCE_REMOVE;
            },
            GINT_TO_POINTER(response));
        // Cleared for each round, so that green stays 0 when a cancelled picker leaves the result
        // alone.
        QSRGBColor chosen{};
        EXPECT_EQ(ZDMBasicChooseColor({}, &current, &chosen), response == GTK_RESPONSE_OK);
        EXPECT_EQ(chosen.green, response == GTK_RESPONSE_OK ? current.green : 0);
    }
}

} // namespace
} // namespace test
