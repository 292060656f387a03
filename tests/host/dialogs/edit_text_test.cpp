/*
 * Checks the editable text items, in the kind with several lines and the kind with one. Text
 * positions, lengths and limits are counted in UTF-16 units, so the samples mix é, which takes one
 * unit, with an emoji that takes two. Other tests separate what the user does from what the
 * plug-in does, follow keys through a track procedure, and look at scrolling in long texts.
 */
#include "manager_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditTextTest : public ManagerTest {
protected:
    /// Runs `use` on a text of several lines, and then on one of a single line.
    void ForBothKinds(const std::function<void(DialogDriver&, const char* id)>& use)
    {
        for (const auto& [layout, id] :
             {std::pair{kSpellCheckLayout, "Text"}, {kEditDictionaryLayout, "text"}}) {
            SCOPED_TRACE(id);
            Run(layout, [&](DialogDriver& dialog) { use(dialog, id); });
        }
    }
};

TEST_F(EditTextTest, SelectionsAndLengthsCountUnits)
{
    ForBothKinds([&](DialogDriver& dialog, const char* id) {
        ZDMItemSetTextW(Item(id), Units("é😀 wrod!").data());
        // 1 for é, 2 for the emoji, 1 for the space, 4 for wrod and 1 for the exclamation mark
        // make 9.
        EXPECT_EQ(ZDMItemGetTextLengthW(Item(id)), 9);
        // Filled with ones, so the comparison also proves that the terminating zero is written:
        // three units of text and the zero fill the four places.
        std::vector<uint16_t> start(4, 1);
        ZDMItemGetTextW(Item(id), start.data(), 4);
        EXPECT_EQ(start, Units("é😀"));

        const struct {
            int32_t start, end;
            const char* selected;
        } cases[] = {{4, 8, "wrod"}, {2, 4, "😀 "}, {0, 2, "é😀"}, {8, 99, "!"}, {5, 3, ""}};
        for (const auto& [from, to, selected] : cases) {
            // The focus goes elsewhere first, so the range is set on a text without the focus and
            // has to survive getting it back.
            ZDMItemActivate(Item("1"), true);
            ZDMItemSetSelectionRange(Item(id), from, to);
            ZDMItemActivate(Item(id), true);
            EXPECT_EQ(dialog.SelectedText(id), selected);
        }
    });
}

TEST_F(EditTextTest, TheLimitCountsUnitsAndBindsOnlyTheUser)
{
    ForBothKinds([&](DialogDriver& dialog, const char* id) {
        ZDMItemSetMaxTextLength(Item(id), 4);
        // a and the first emoji use 3 units. The second emoji would make 5 and is refused, b fills
        // the fourth place, and c no longer fits.
        dialog.Type("a😀😀bc");
        EXPECT_EQ(dialog.Text(id), "a😀b");

        ZDMItemSetTextW(Item(id), Units("abc😀d").data());
        EXPECT_EQ(dialog.Text(id), "abc😀d");
        ZDMItemSelectAll(Item(id));
        dialog.Press("<Control>x");
        // The pasted text is cut at the first character that does not fit: abc is 3 units and the
        // emoji would make 5. The d after it is dropped as well, although it would fit.
        dialog.Press("<Control>v");
        EXPECT_EQ(dialog.Text(id), "abc");
    });
}

TEST_F(EditTextTest, ReportsOnlyTheUsersEdits)
{
    ForBothKinds([&](DialogDriver& dialog, const char* id) {
        LogNotifications({id});
        ZDMItemSetTextW(Item(id), Units("word").data());
        ZDMItemSelectAll(Item(id));
        // Moving the caret is no edit, so the log must still be empty after it.
        dialog.Press("End");
        EXPECT_THAT(mLog, IsEmpty());
        dialog.Press("BackSpace");
        EXPECT_THAT(TakeLog(), ElementsAre(id + std::string(" edited")));
    });
}

TEST_F(EditTextTest, TheTrackProcedureDecidesWhereAKeyGoes)
{
    const int32_t result = Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        // Without a track procedure the text keeps Return as a line break, which is the one that
        // begins the expected text.
        dialog.Press("Return");
        std::vector<uint32_t> keys;
        ZDMItemSetTrackProc(Item("Text"),
                            Procedure([&](ZDMItemRef item, ZDMTrackerRef tracker) -> QSBool {
                                keys.push_back(ZDMTrackerGetVirtualKey(tracker));
                                if (keys.back() == kZDMKeyEnter)
                                    return kZDMTrackLeaveToDialog;
                                // x is noted but never handed to the default handling, so it does
                                // not reach the text.
                                return keys.back() != 'x' && ZDMItemDefaultTrack(item, tracker);
                            }));
        dialog.Type("axb");
        // Modifier keys and the Alt combination do not reach the procedure; Return does, and is
        // left to the dialog, which ends with OK.
        for (const char* key : {"Shift_L", "Alt_L", "ISO_Level3_Shift", "<Alt>z", "Return"})
            dialog.Press(key);
        EXPECT_THAT(keys, ElementsAre('a', 'x', 'b', kZDMKeyEnter));
        EXPECT_EQ(dialog.Text("Text"), "\nab");
    });
    EXPECT_EQ(result, kZDMItemOK);
}

TEST_F(EditTextTest, ScrollsTheSelectionIntoView)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        // The first filler makes a single very long line, the second thousands of short ones.
        for (const char* filler : {"filler é😀 ", "a line\n"}) {
            std::string text;
            while (text.size() < 30000)
                text += filler;
            const int32_t length = int32_t(Units(text).size());
            for (const int32_t start : {length - 9, length / 2, 0}) {
                ZDMItemSetTextW(Item("Text"), Units(text).data());
                // The caret goes back to the start, so each selection has to be scrolled to from
                // the top.
                ZDMItemSetSelectionRange(Item("Text"), 0, 0);
                ZDMItemSetSelectionRange(Item("Text"), start, start + 4);
                ZDMItemActivate(Item("Text"), true);
                EXPECT_TRUE(dialog.ShowsSelection("Text")) << filler << start;
            }
        }
    });
}

} // namespace
} // namespace test
