/*
 * Checks the scanner that cuts a text into words to spell-check. Small tables fix the cutting
 * rules, the filter and the backward steps. A larger comparison then runs the string steps, the
 * unit steps and a plain restatement of the rules over varied texts from many start positions, and
 * wants the same words and ranges from the three. A scanner keeps its range from step to step, so
 * the helpers take it by value and the caller's copy stays where it was.
 */
#include "spelling/scanner.h"

#include "spelling/characters.h"
#include "spelling/spelling_fixture.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

namespace test {
namespace {

using testing::ElementsAre;
using namespace std::string_view_literals;

using ScannerTest = PlugInTest;

Strings Scan(Scanner scanner, bool filter, bool forward = true)
{
    // Ends the loop if a scan does not run out of words, so that it shows as a wrong list and not
    // as a hang. No list expected here comes near 20.
    constexpr size_t kRunaway = 20;
    Strings words;
    for (CEStr word; words.size() < kRunaway && (word = scanner.GetWord(filter, forward));)
        words.push_back(Utf8(word));
    return words;
}

TEST_F(ScannerTest, CutsATextIntoWords)
{
    // Marks such as hyphens and full stops are dropped at the ends of a word and kept inside it.
    // White space is skipped before marks, not after: in "abc- " the step behind "abc" passes the
    // hyphen, stands on the space and hands it out as a word of its own.
    const std::pair<std::string, Strings> cases[] = {
        {"", {}},
        {" ,.", {}},
        {" -abc a-b x.y.", {"abc", "a-b", "x.y"}},
        {"abc- ", {"abc", " "}},
        {"abc,def(don't)$a_b", {"abc", "def", "don't", "$a_b"}},
        {"word - word", {"word", " ", "word"}},
        {"\u201Ca\u2014b\u2026\u2018c\u2019", {"a", "b", "c\u2019"}},
        {"a\u4E00b\u4E01c\u3000d\u00A0e\ff\ng", {"a", "b\u4E01c", "d", "e\ff", "g"}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(Scan(Scanner(Text(text), 0, 0), false), words) << text;
}

TEST_F(ScannerTest, ALoneSurrogateEndsTheWordBeforeItAndAPairDoesNot)
{
    // In the last text the pair stays joined to "teh" and the filter drops the whole word; a lone
    // surrogate cuts "teh" free, and it is kept.
    const std::pair<std::u16string_view, Strings> cases[] = {
        {u"teh\xD800", {"teh"}},
        {u"\xDC00teh\xDBFFhous\xDFFF", {"teh", "hous"}},
        {u"teh\xD83D\xDE00 hous", {"hous"}},
    };
    for (const auto& [units, words] : cases) {
        const CEStr text = EStrNewFromUnits(units);
        EXPECT_EQ(Scan(Scanner(text, 0, 0), true), words) << Utf8(text);
        EXPECT_EQ(Scan(Scanner(text, EStrGetCharLen(text), 0), true, false),
                  Strings(words.rbegin(), words.rend()))
            << Utf8(text);
    }
}

/// Each word with its range, from the scanner's strings or from the units that it copies out.
using Steps = std::vector<std::tuple<std::u16string, int32_t, int32_t>>;

Steps StringSteps(Scanner scanner)
{
    Steps steps;
    while (const CEStr word = scanner.GetNextWord(true))
        steps.emplace_back(EStrUnits(word), scanner.GetStart(), scanner.GetEnd());
    return steps;
}

Steps UnitSteps(Scanner scanner)
{
    Steps steps;
    for (std::u16string_view word; !(word = scanner.NextCheckedUnits()).empty();)
        steps.emplace_back(word, scanner.GetStart(), scanner.GetEnd());
    return steps;
}

CEStr Marked(std::string_view bytes)
{
    CEStr text(EStrEncoding::kUCS2);
    // The size is passed along because the bytes hold zeros, where a C string would end.
    EStrSetBytesWithSize(text, bytes.data(), EStrEncoding::kUCS2, int32_t(bytes.size()));
    return text;
}

/// Texts with the characters that a step treats apart: marks, spaces of several kinds, other
/// scripts, digits, capitals, surrogates alone and in pairs, escapes, and the longest word; then
/// texts drawn at random from all of these.
std::vector<CEStr> VariedTexts()
{
    const std::u16string longest(kMaxWordLength, u'x');
    std::vector<CEStr> texts;
    texts.push_back(EStrNewFromUnits(
        u"na\u00EFve caf\u00E9 NASA abc1 1.5 a \u6F22\u5B57 \u0441\u043B\u043E\u0432\u043E"));
    texts.push_back(EStrNewFromUnits(u"teh\xD83D\xDE00 hous \xDC00teh\xDBFFhous\xDFFF \xD800"));
    // One word of the greatest length, one that is a unit longer, and one that passes the limit
    // only through its "-y".
    texts.push_back(EStrNewFromUnits(longest + u' ' + longest + u"x " + longest.substr(1) + u"-y"));
    texts.push_back(EStrNewFromUnits(u"\x1B"
                                     u"en\x1Bwords \x1B"
                                     u"deDE\x1B of an escape"));
    texts.emplace_back("\x80\x8D quoted \x93"
                       "caf\xE9\x94 \xD0\xDE ",
                       EStrEncoding::kPDFDoc);
    texts.push_back(Marked("\xFE\xFF\0w\0o\0r\0d\0 \0\xE9\0t\0\x1B\0w\0o"sv));
    texts.emplace_back("don\u2019t -abc a-b x.y. $a_b", EStrEncoding::kHost);

    constexpr std::u16string_view kUnits = u"aeZQ'\u2019$_-.,;:!?()\"\u201C\u2014\u2026 \t\n\u00A0"
                                           u"\u3000\u4E00\u4E01\u00EF\u0430\u0301+19\xD83D\xDE00";
    std::mt19937 random(13);
    std::uniform_int_distribution<size_t> pick(0, kUnits.size() - 1);
    for (int count = 0; count < 200; ++count) {
        // Lengths run from 0 to 39 and begin again, so empty texts are among them. The units are
        // drawn one by one, so the halves of the pair at the end of kUnits also turn up alone.
        std::u16string units(size_t(count % 40), u' ');
        for (char16_t& unit : units)
            unit = kUnits[pick(random)];
        texts.push_back(EStrNewFromUnits(units));
    }
    return texts;
}

/// The words that the forward steps hand out, worked out from the scanner's tests of single
/// characters as its rules state them, read one character at a time, and from its separate tests
/// of a word.
Steps RuleSteps(const _EStrRec* text, int32_t start)
{
    const CEStr units = EStrCopySetEncodingImpl(text, EStrEncoding::kUCS2);
    const int32_t length = EStrGetCharLen(units);
    const auto isMark = [&](int32_t index) { return IsWordCharacter(EStrCharAt(units, index)); };
    Steps steps;
    for (int32_t end = 0;; start = end) {
        while (start < length && Scanner::IsWhiteSpace(units, start))
            ++start;
        while (start < length && isMark(start))
            ++start;
        if (start >= length)
            return steps;
        int32_t runEnd = start;
        while (runEnd < length && Scanner::IsRoman(units, runEnd))
            ++runEnd;
        // The last unit of the run, or the first unit itself when the run is empty. Marks are then
        // cut from the tail but the first unit is not, so end passes start by at least one below
        // and the loop moves on.
        end = std::max(runEnd - 1, start);
        while (end > start && isMark(end))
            --end;
        ++end;
        CEStr word(EStrEncoding::kUCS2);
        EStrSubstr(word, units, start, end - start);
        const int32_t size = end - start;
        if (size >= 2 && size <= kMaxWordLength && !Scanner::IsNumber(word) &&
            !Scanner::IsUpper(word) && !Scanner::HasDigits(word) && !Scanner::IsOtherLang(word))
            steps.emplace_back(EStrUnits(units).substr(size_t(start), size_t(size)), start, end);
    }
}

TEST_F(ScannerTest, CopiesOutTheUnitsOfTheWordsThatItWouldHandOutAsStrings)
{
    for (const CEStr& text : VariedTexts()) {
        // Going by threes also begins steps in the middle of words, where the three ways must
        // still agree.
        for (int32_t start = 0; start <= EStrGetCharLen(text); start += 3) {
            const Steps units = UnitSteps(Scanner(text, start, 0));
            EXPECT_EQ(units, StringSteps(Scanner(text, start, 0)))
                << Utf8(text) << " from " << start;
            EXPECT_EQ(units, RuleSteps(text, start)) << Utf8(text) << " from " << start;
        }
    }
}

TEST(CharactersTest, KnowTheMarksOfTheirTable)
{
    // The counter is wider than char16_t, which would wrap from 0xFFFF to 0 and never end the
    // loop.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const auto c = char16_t(unit);
        ASSERT_EQ(IsWordBreak(c), IterateTable(c, kNotWordSelect)) << int(unit);
    }
}

TEST_F(ScannerTest, FiltersWhatIsNotWorthChecking)
{
    const std::string longest(kMaxWordLength, 'x');
    const std::string text =
        "NASA 123 1.5 1-2 abc1 a - naïve don\u2019t 漢字 слово cafe\u0301 Ab " + longest + ' ' +
        longest + 'x';
    EXPECT_THAT(Scan(Scanner(Text(text), 0, 0), true),
                ElementsAre("naïve", "слово", "Ab", longest));
}

TEST_F(ScannerTest, GoesOnFromTheRangeThatItIsGiven)
{
    const CQSText text = Text("one two three");
    // The scan goes on from 4 for the range (4, 0) but from 7 for (0, 7), and negative bounds
    // count as the beginning.
    EXPECT_THAT(Scan(Scanner(text, 4, 0), true), ElementsAre("two", "three"));
    EXPECT_THAT(Scan(Scanner(text, 0, 7), true), ElementsAre("three"));
    EXPECT_THAT(Scan(Scanner(text, -5, -1), true), ElementsAre("one", "two", "three"));
    EXPECT_THAT(Scan(Scanner(text, 13, 0), true), ElementsAre());

    Scanner scanner(text, 0, 3);
    EXPECT_EQ(Utf8(scanner.QSTextGetNexWord(true).get()), "two");
    EXPECT_EQ(std::pair(scanner.GetStart(), scanner.GetEnd()), std::pair(4, 7));

    // A new buffer is read from its beginning, whatever range the last one had reached, and ranges
    // count characters: "né" ends at 2.
    scanner.SetBuffer(CEStr("né plus", EStrEncoding::kHost));
    CQSText word;
    EXPECT_TRUE(scanner.GetNextWord(word, true));
    EXPECT_EQ(Utf8(word), "né");
    EXPECT_EQ(scanner.GetEnd(), 2);

    scanner.SetBuffer(nullptr);
    EXPECT_FALSE(scanner.GetNextWord(word, true));
    EXPECT_TRUE(word.isEmpty());
}

TEST_F(ScannerTest, StepsBackWordByWord)
{
    const std::pair<std::string, Strings> cases[] = {
        {"abc def", {"def", "abc"}}, {"abc, def. ", {"def", "abc"}}, {"abc -def", {"def", "abc"}},
        {"-abc", {"abc"}},           {"abc-,-,-", {"abc"}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(Scan(Scanner(Text(text), std::ssize(text), 0), false, false), words) << text;
    // The step from the end passes over the one-letter "x", which the filter drops, and goes on to
    // "abc".
    EXPECT_THAT(Scan(Scanner(Text("abc -x"), 6, 0), true, false), ElementsAre("abc"));
}

TEST_F(ScannerTest, ExpandsARangeToWholeWords)
{
    Scanner scanner(Text("one two three"), 0, 0);
    // Position 5 lies in "two", which begins at 4, and 9 lies in "three", which ends at 13.
    int32_t start = 5, end = 9;
    scanner.ExpandRangeToWordBoundaries(&start, &end, false);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 13));
}

TEST_F(ScannerTest, KnowsNonRomanCharactersWhileSomeLieAheadOfAFilteredStep)
{
    Scanner scanner(Text("one слово two"), 0, 0);
    EXPECT_FALSE(scanner.IsNonRoman(u'я'));
    scanner.GetNextWord(false);
    EXPECT_FALSE(scanner.IsNonRoman(u'я'));

    // The filtered step finds Cyrillic letters ahead and sets the flag; the unfiltered one above
    // left it alone.
    scanner.GetNextWord(true);
    EXPECT_TRUE(scanner.IsNonRoman(u'я'));
    EXPECT_FALSE(scanner.IsNonRoman(u'é'));

    scanner.SetBuffer(Word("plain words"));
    EXPECT_TRUE(scanner.IsNonRoman(u'я')) << "only a step changes the flag";
    scanner.GetNextWord(true);
    EXPECT_FALSE(scanner.IsNonRoman(u'я'));
}

} // namespace
} // namespace test
