/*
 * Plays a user against the list items of a dialog and checks what the user, the calling code and
 * the notify procedures each get to see. Run shows a layout modally and hands the test a
 * DialogDriver for clicks and keys, while the same test body works on the list through its
 * handles. Procedures append to mLog, so the order of events can be compared as well. The
 * hierarchy test has no user: it creates its dialog without running it and has to destroy it
 * itself.
 */
#include "manager_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ListTest = ManagerTest;

TEST_F(ListTest, ReportsOnlyTheUsersChoices)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        for (const char* id : {"alst", "dPop"}) {
            SCOPED_TRACE(id);
            LogNotifications({id});
            ZDMListRef list = Fill(id, {"gone", "first", "", "disabled", "last"});
            // Once row 0 is removed below, the separator is row 1, the disabled entry row 2 and
            // "last" row 3, the numbers that the clicks use.
            ZDMEntryMakeSeparator(ZDMListIndexEntry(list, 2), true);
            ZDMEntryEnable(ZDMListIndexEntry(list, 3), false);
            ZDMEntrySelect(ZDMListIndexEntry(list, 0), true);
            ZDMListRemoveEntry(list, 0);
            // The removed entry was the selected one; -1 shows that the selection did not pass to
            // "first", which moved up to row 0.
            EXPECT_EQ(ZDMEntryGetIndex(ZDMListGetActiveEntry(list)), -1);
            ZDMEntryActivate(ZDMListIndexEntry(list, 0), true);
            EXPECT_THAT(mLog, IsEmpty());

            dialog.PickRow(id, 1);
            dialog.PickRow(id, 2);
            EXPECT_EQ(dialog.SelectedRow(id), 0);
            // The clicks on rows that cannot be chosen must leave the selection alone; whether
            // they notify is left open, so the log is emptied.
            mLog.clear();
            dialog.PickRow(id, 3);
            EXPECT_THAT(TakeLog(), ElementsAre(id));
            EXPECT_EQ(ZDMListNumberOfSelectedEntries(list), 1);
            EXPECT_EQ(ZDMListIndexSelectedEntry(list, 0),
                      ZDMListFindEntryW(list, Units("last").data()));
        }
    });
}

TEST_F(ListTest, InsertsAtAnIndexAndTellsOfEveryEntryThatItDestroys)
{
    Run(kEditDictionaryLayout, [&](DialogDriver& dialog) {
        ZDMListRef list = Fill("wlst", {"b", "c"});
        ZDMEntrySetTextW(ZDMListInsertEntry(list, 0), Units("a").data());
        ZDMEntrySetTextW(ZDMListInsertEntry(list, 99), Units("dd").data());
        EXPECT_THAT(dialog.Rows("wlst"), ElementsAre("a", "b", "c", "dd"));

        // Two units hold one letter and the closing zero, so "dd" is logged as "d". The procedure
        // runs again after this body has returned, for the entries still in the list when the
        // dialog goes, so it must not use the body's locals.
        ZDMListSetEntryDestroyProc(list, Procedure([&](ZDMEntryRef entry) {
                                       std::vector<uint16_t> text(2);
                                       ZDMEntryGetTextW(entry, text.data(), 2);
                                       mLog.emplace_back(1, char(text[0]));
                                       ZDMEntryDestroy(entry);
                                   }));
        ZDMListRemoveEntry(list, 2);
        ZDMListRemoveEntry(list, 3);
        // Destroying an entry directly takes it out of the list without calling the procedure, so
        // "a" is missing from the log.
        ZDMEntryDestroy(ZDMListIndexEntry(list, 0));
        EXPECT_THAT(dialog.Rows("wlst"), ElementsAre("b", "dd"));
    });
    EXPECT_THAT(mLog, ElementsAre("c", "b", "d"));
}

TEST_F(ListTest, AnEntryMayTakeClicksAndKeysItself)
{
    Run(kPreferencesLayout, [&](DialogDriver& dialog) {
        ZDMListRef list = Fill("main", {"a", "b", "c"});
        LogNotifications({"main"});
        ZDMListSetEntryTrackProc(
            list, Procedure([&](ZDMEntryRef entry, ZDMTrackerRef tracker) -> QSBool {
                ZDMPoint point{};
                ZDMTrackerGetPoint(tracker, &point);
                EXPECT_LT(point.y, 20);
                // Taken here are the space key and a press left of 20: x 19 is taken, while x 20
                // goes to the default, which selects the row.
                if (!(ZDMTrackerTestAction(tracker, kZDMActionPointerPress) && point.x < 20) &&
                    ZDMTrackerGetVirtualKey(tracker) != kZDMKeySpace)
                    return ZDMEntryDefaultTrack(entry, tracker);
                mLog.push_back("taken by " + std::to_string(ZDMEntryGetIndex(entry)));
                return false;
            }));

        dialog.PickRow("main", 2, 19);
        EXPECT_EQ(dialog.SelectedRow("main"), -1);
        // A click that the procedure takes selects nothing, yet the item still notifies after it.
        EXPECT_THAT(TakeLog(), ElementsAre("taken by 2", "main"));
        dialog.PickRow("main", 2, 20);
        dialog.Press("Up");
        dialog.Press("space");
        EXPECT_THAT(TakeLog(), ElementsAre("main", "main", "taken by 1", "main"));
    });
}

TEST_F(ListTest, ADoubleClickComesAfterTheSelectionAndMayEmptyTheList)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        ZDMListRef list = Fill("alst", {"a", "b"});
        ZDMListSetEntryTrackProc(list, Procedure([&](ZDMEntryRef entry, ZDMTrackerRef tracker) {
                                     if (ZDMTrackerTestAction(tracker, kZDMActionPointerRelease) &&
                                         ZDMTrackerTestModifier(tracker, kZDMModifierDoubleClick)) {
                                         mLog.push_back(std::to_string(dialog.SelectedRow("alst")));
                                         ZDMListRemoveEntry(list, 0);
                                         // This second removal takes the clicked entry itself, so
                                         // `entry` is stale from here on: neither selecting it nor
                                         // its default tracking may touch the new rows "c" and
                                         // "d".
                                         ZDMListRemoveEntry(list, 0);
                                         ZDMEntrySelect(entry, true);
                                         Fill("alst", {"c", "d"});
                                     }
                                     return ZDMEntryDefaultTrack(entry, tracker);
                                 }));
        dialog.PickRow("alst", 0);
        dialog.DoubleClickRow("alst", 1);
        EXPECT_THAT(mLog, ElementsAre("1"));
        EXPECT_THAT(dialog.Rows("alst"), ElementsAre("c", "d"));
        EXPECT_EQ(dialog.SelectedRow("alst"), -1);
    });
}

TEST_F(ListTest, HoldsFiftyThousandRows)
{
    constexpr int32_t kCount = 50'000;
    Run(kEditDictionaryLayout, [&](DialogDriver& dialog) {
        std::vector<std::string> rows;
        for (int32_t row = 0; row < kCount; ++row)
            rows.push_back("word " + std::to_string(row));
        ZDMListRef list = Fill("wlst", rows);
        EXPECT_EQ(dialog.Rows("wlst"), rows);

        ZDMEntrySelect(ZDMListFindEntryW(list, Units(rows.back()).data()), true);
        EXPECT_EQ(dialog.SelectedRow("wlst"), kCount - 1);
        dialog.PickRow("wlst", kCount / 2);
        EXPECT_EQ(dialog.SelectedRow("wlst"), kCount / 2);

        // Removal from the front leaves the longest rest behind it: a list that shifted its rows
        // would make 49,999 + 49,998 + ... + 0, about 1.25 billion, moves.
        for (int32_t row = 0; row < kCount; ++row)
            ZDMListRemoveEntry(list, 0);
        EXPECT_EQ(ZDMListNumberOfEntries(list), 0);
    });
}

TEST_F(ListTest, AHierarchyCountsTheSelectedEntriesBelowEachList)
{
    const QSRect bounds{0, 0, 100, 100};
    ZDMItemRef item = ZDMItemCreate(Create(kSpellCheckLayout), 9, kZDMTypeHierarchyListBox, &bounds,
                                    nullptr, nullptr, kZDMOptionSelectSeveral);
    EXPECT_EQ(ZDMItemGetList(item), nullptr);
    EXPECT_EQ(ZDMItemGetHierarchyList(Item("alst")), nullptr);

    ZDMHierarchyListRef top = ZDMItemGetHierarchyList(item);
    ZDMListEntryRef parent = ZDMHierarchyListInsertEntry(top, kZDMListAppend);
    ZDMHierarchyListRef inner = ZDMListEntryGetInnerList(parent);
    ZDMListEntryRef child = ZDMHierarchyListInsertEntry(inner, kZDMListAppend);
    ZDMListEntrySelect(ZDMHierarchyListInsertEntry(top, kZDMListAppend), true);
    ZDMListEntrySelect(child, true);
    EXPECT_EQ(ZDMHierarchyListGetParentEntry(ZDMListEntryGetList(child)), parent);
    EXPECT_EQ(ZDMHierarchyListNumberOfSelectedEntries(top), 2);
    EXPECT_EQ(ZDMHierarchyListNumberOfSelectedEntries(inner), 1);
    // The child was selected last, yet it has index 0: selected entries are counted in tree order,
    // and its parent stands first.
    EXPECT_EQ(ZDMHierarchyListIndexSelectedEntry(top, 0), child);

    // The parent takes its inner list and the selected child along, so the count of selected
    // entries falls from 2 to 1.
    ZDMHierarchyListRemoveEntry(top, 0);
    EXPECT_EQ(ZDMHierarchyListNumberOfEntries(top), 1);
    EXPECT_EQ(ZDMHierarchyListNumberOfSelectedEntries(top), 1);
    ZDMDialogDestroy(mDialog);
}

} // namespace
} // namespace test
