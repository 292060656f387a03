#include "spelling/scanner.h"

#include "spelling/characters.h"
#include "spelling/spelling_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

using ScannerTest = PlugInTest;

Strings Scan(Scanner scanner, bool filter, bool forward = true)
{
    constexpr size_t kRunaway = 20;
    Strings words;
    for (CEStr word; words.size() < kRunaway && (word = scanner.GetWord(filter, forward));)
        words.push_back(Utf8(word));
    return words;
}

TEST_F(ScannerTest, CutsATextIntoWords)
{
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

TEST(CharactersTest, KnowTheMarksOfTheirTable)
{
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
    EXPECT_THAT(Scan(Scanner(text, 4, 0), true), ElementsAre("two", "three"));
    EXPECT_THAT(Scan(Scanner(text, 0, 7), true), ElementsAre("three"));
    EXPECT_THAT(Scan(Scanner(text, -5, -1), true), ElementsAre("one", "two", "three"));
    EXPECT_THAT(Scan(Scanner(text, 13, 0), true), ElementsAre());

    Scanner scanner(text, 0, 3);
    EXPECT_EQ(Utf8(scanner.QSTextGetNexWord(true).get()), "two");
    EXPECT_EQ(std::pair(scanner.GetStart(), scanner.GetEnd()), std::pair(4, 7));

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
    EXPECT_THAT(Scan(Scanner(Text("abc -x"), 6, 0), true, false), ElementsAre("abc"));
}

TEST_F(ScannerTest, ExpandsARangeToWholeWords)
{
    Scanner scanner(Text("one two three"), 0, 0);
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
