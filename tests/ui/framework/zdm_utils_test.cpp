/*
 * Exercises the helper functions for dialog items on real items: texts, flat lists, hierarchy
 * lists and the resizing of an item to fit its text. The items come from the fixture's dialog or
 * are made with NewItem where a test needs certain options. Results are mostly read back through
 * the host's own calls, so a helper is not judged by its counterpart alone.
 */
#include "ui/framework/zdm_utils.h"

#include "host/core/ledger.h"
#include "ui/framework/layout_fixture.h"

namespace {

using namespace spell_check;
using testing::ElementsAre;

class ZDMUtilsTest : public test::LayoutTest {
protected:
    // The open parameter type lets one helper read items, list entries and whole dialogs.
    static std::string TextOf(auto target) { return quilhost::Utf8Of(ZDMUtils::GetQSText(target)); }

    static std::vector<std::string> RowsOf(IZDMItem item)
    {
        std::vector<std::string> rows;
        // The number of rows gathered so far is the next index, and the first index without an
        // entry ends the loop.
        while (const IZDMEntry entry = ZDMListIndexEntry(item.GetList(), int32_t(rows.size())))
            rows.push_back(TextOf(entry));
        return rows;
    }

    int32_t TopOf(int32_t id) const { return mDialog.GetItem(id).GetBoundsRect().top; }
};

TEST_F(ZDMUtilsTest, SetsAndReadsTexts)
{
    const IZDMItem item = mDialog.GetItem(kText);
    ZDMUtils::SetEStrText(item, EStrNewFromUnits(u"né \U0001F600"));
    EXPECT_EQ(EStrUnits(ZDMUtils::GetEStrText(item)), u"né \U0001F600");

    const CQSText unread(u"former");
    // The next allocation fails, so the text cannot be fetched. The caller's text must then be
    // empty and not still hold "former".
    quilhost::FailAllocation(1);
    ZDMUtils::GetQSText(item, unread);
    EXPECT_TRUE(unread.isEmpty());

    ZDMUtils::SetQSText(item, nullptr);
    EXPECT_EQ(TextOf(item), "");
    ZDMUtils::SetDialogText(mDialog, IDS_DONE);
    EXPECT_EQ(TextOf(mDialog), "&Done");

    // A null item is accepted by these helpers: nothing is set, no entry is returned and no rows
    // are selected.
    ZDMUtils::SetItemText(nullptr, IDS_DONE);
    EXPECT_FALSE(ZDMUtils::AddStringToItemList(nullptr, u"row", true, true));
    EXPECT_EQ(ZDMUtils::SelectAllEntries(nullptr, true), 0);
}

TEST_F(ZDMUtilsTest, InsertsInOrderAndSelectsOneRow)
{
    for (const int32_t id : {kSuggestions, kDictionary}) {
        const IZDMItem item = mDialog.GetItem(id);
        EXPECT_EQ(ZDMUtils::GetIndexOfSelectedEntry(item), -1);
        for (const char16_t* row : {u"pear", u"Zest", u"apple"})
            ZDMUtils::InsertStringToItemList(item, row, true, true);
        // A null text makes an empty row, which sorts first. It is not selected, and it pushes the
        // selected "apple" from index 0 to 1.
        ZDMUtils::InsertStringToItemList(item, QSText{}, false, true);
        // The order ignores case: by code unit, "Zest" would stand before "apple".
        EXPECT_THAT(RowsOf(item), ElementsAre("", "apple", "pear", "Zest"));
        EXPECT_EQ(ZDMUtils::GetIndexOfSelectedEntry(item), 1);

        ZDMUtils::SetSelectedEntryByText(item, CQSText(u"Zest"));
        // Selecting by text does respect case. "PEAR" matches no row, so the selection stays on
        // "Zest".
        ZDMUtils::SetSelectedEntryByText(item, CQSText(u"PEAR"));
        const CQSText selected;
        ZDMUtils::GetTextOfSelectedEntry(item, selected);
        EXPECT_EQ(selected.units(), u"Zest");

        ZDMUtils::RemoveAllEntries(item);
        EXPECT_THAT(RowsOf(item), ElementsAre());
    }
}

TEST_F(ZDMUtilsTest, SelectsSeveralRowsOnlyWhereTheItemAllowsIt)
{
    for (const uint32_t options : {0, int(kZDMOptionSelectSeveral)}) {
        // Both rows ask to be selected. Without the option the later one takes the selection from
        // the earlier, leaving one.
        const int32_t expected = options ? 2 : 1;
        const IZDMItem flat = NewItem(kZDMTypeListBox, options);
        ZDMUtils::AddStringToItemList(flat, u"one", true, true);
        ZDMUtils::AddStringToItemList(flat, IDS_DONE, true, true);
        EXPECT_EQ(ZDMListNumberOfSelectedEntries(flat.GetList()), expected);

        const IZDMItem tree = NewItem(kZDMTypeHierarchyListBox, options);
        const IZDMHierarchyList top = ZDMItemGetHierarchyList(tree);
        const CQSText text(u"row");
        const IZDMListEntry outer = ZDMUtils::AddStringToItemHierarchyList(top, text, true, true);
        const IZDMListEntry inner = ZDMUtils::AddStringToItemHierarchyList(
            ZDMListEntryGetInnerList(outer), text, true, true);
        EXPECT_TRUE(ZDMListEntryIsSelected(inner));
        // The count covers nested rows too: with the option, the outer and the inner row make two.
        EXPECT_EQ(ZDMHierarchyListNumberOfSelectedEntries(top), expected);

        ZDMUtils::RemoveAllEntries(tree);
        EXPECT_EQ(ZDMHierarchyListNumberOfEntries(top), 0);
    }
}

TEST_F(ZDMUtilsTest, MakesRoomForATextAndTakesItBack)
{
    const IZDMItem status = mDialog.GetItem(kStatus);
    const QSRect before = status.GetBoundsRect();
    const int32_t textTop = TopOf(kText), doneTop = TopOf(kDone), changeTop = TopOf(kChange);
    const int32_t dialogBottom = mDialog.GetBoundsRect().bottom;

    // The list of ids ends with a zero. kDone is on it, so it keeps its place while the items
    // below the status move.
    const int32_t ignored[] = {kDone, 0};
    const CQSText lengthy(test::Repeated("many words ", 30).c_str(), CQSText::kUserInterface);
    ZDMUtils::SetTextAndResize(status, lengthy, ignored, false, true);
    const int32_t growth = status.GetBoundsRect().bottom - before.bottom;
    EXPECT_GT(growth, 20);
    EXPECT_EQ(TopOf(kText), textTop + growth);
    EXPECT_EQ(TopOf(kChange), changeTop + growth);
    EXPECT_EQ(TopOf(kDone), doneTop);
    EXPECT_EQ(mDialog.GetBoundsRect().bottom, dialogBottom + growth);

    // Without the fourth argument an emptied text does not give its room back; the next call
    // differs in that argument alone.
    ZDMUtils::SetTextAndResize(status, nullptr, nullptr, false, false);
    EXPECT_EQ(TopOf(kText), textTop + growth);
    ZDMUtils::SetTextAndResize(status, nullptr, nullptr, true, false);
    // The emptied item has no height left, so the text below it moves up to where the status
    // began.
    EXPECT_EQ(TopOf(kText), before.top);
}

} // namespace
