/*
 * Checks two pure text functions: one finds the single range in which an edited text differs, the
 * other picks the part of a long text to show around a word. All positions are UTF-16 units, so
 * neither may split a surrogate pair.
 */
#include "ui/spell_check/text_edit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEditTest, FindsTheOneChangedRange)
{
    // A pure insertion or deletion also takes in a neighbouring character, the next one or, at the
    // end, the one before. From "helo" to "hello" only an "l" is inserted at 3, yet the range is
    // {3, 4} and the replacement "lo".
    const struct {
        std::u16string text, edited;
        TextRange range;
        std::u16string replacement;
    } cases[] = {
        {u"helo world", u"hello world", {3, 4}, u"lo"},
        {u"abc", u"abcd", {2, 3}, u"cd"},
        {u"abcd", u"abc", {2, 4}, u"c"},
        {u"bc", u"abc", {0, 1}, u"ab"},
        {u"a bb c", u"a b c", {3, 5}, u" "},
        {u"one two three", u"One two threw", {0, 13}, u"One two threw"},
        {u"abc", u"", {0, 3}, u""},
        {u"", u"abc", {0, 0}, u"abc"},
        // Pairs that share their first unit, their second, or that stand at the edit's edge.
        {u"a\U0001F600b", u"a\U0001F601b", {1, 3}, u"\U0001F601"},
        {u"a\U0001F600b", u"a\U0001FA00b", {1, 3}, u"\U0001FA00"},
        {u"a\U0001F600", u"a\U0001F600b", {1, 3}, u"\U0001F600b"},
        {u"\U0001F600b", u"a\U0001F600b", {0, 2}, u"a\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const std::optional<TextEdit> edit = diffEditChanges(c.text, c.edited);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->range, c.range);
        EXPECT_EQ(edit->replacement, c.replacement);
    }
    // Equal texts give no edit at all, which differs from an edit with an empty replacement.
    EXPECT_FALSE(diffEditChanges(u"same", u"same"));
}

TEST(TextEditTest, ShowsALongTextInWholeWordsAroundTheWord)
{
    std::u16string text;
    while (text.size() < 100'000)
        text += u"word ahead ";
    const int32_t length = int32_t(text.size());
    // A text of 30,000 units is still shown whole.
    EXPECT_EQ(StretchToShow(text.substr(0, 30'000), {11, 15}), (TextRange{0, 30'000}));

    // The words stand at the start, in the middle and at the end. The phrase has 11 units and
    // 55,000 is a multiple of 11, so a "word" begins there.
    for (const TextRange word : {TextRange{0, 4}, {55'000, 55'004}, {length - 6, length - 1}}) {
        const TextRange stretch = StretchToShow(text, word);
        EXPECT_LE(stretch.start, word.start);
        EXPECT_GE(stretch.end, word.end);
        EXPECT_GT(stretch.Length(), 1000);
        EXPECT_LT(stretch.Length(), kMaxShownLength - 1000);
        EXPECT_TRUE(stretch.start == 0 || text[stretch.start - 1] == u' ');
        EXPECT_EQ(text[stretch.end - 1], u' ');
    }
}

TEST(TextEditTest, CutsATextWithoutSpacesBetweenCharacters)
{
    std::u16string emoji;
    while (emoji.size() < 20'000)
        emoji += u"\U0001F600";
    // The extra one steps over the comma, so the range covers "word" alone.
    const int32_t start = int32_t(emoji.size()) + 1;

    const TextRange stretch = StretchToShow(emoji + u",word," + emoji, {start, start + 4});
    // Pairs begin at even offsets on both sides, since ",word," adds six units. An odd bound would
    // cut one in half.
    EXPECT_EQ(stretch.start % 2, 0);
    EXPECT_EQ(stretch.end % 2, 0);
}

} // namespace
