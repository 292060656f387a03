/*
 * Checks how words get into and out of the user dictionaries, and how those words are listed and
 * imported. Added words and excluded words are separate lists in each dictionary: adding or
 * removing a word first undoes an entry in the opposite list, and makes a new entry only if that
 * is not enough. A null dictionary name means the one of the current language, which is English in
 * these tests. Files written by WriteClam must be there before the first call that sets the
 * speller up.
 */
#include "spelling/spelling_fixture.h"
#include "support/mutations.h"

#include <quil/preferences.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SpellerWordsTest = SpellingTest;

TEST_F(SpellerWordsTest, AddsAnUnknownWordAndTakesItOffAgain)
{
    // The blanks around the word are taken off, so "zork" is what is stored. It goes into the
    // English user dictionary, and German does not accept it.
    EXPECT_TRUE(TheSpeller().AddWord("  zork ", nullptr));
    EXPECT_TRUE(Accepts("zork"));
    EXPECT_FALSE(Accepts("zork", {"de_DE"}));
    EXPECT_THAT(UserWords(kAddedWords), ElementsAre("zork"));

    EXPECT_TRUE(TheSpeller().RemoveWord("zork", nullptr));
    EXPECT_FALSE(Accepts("zork"));
    EXPECT_THAT(UserWords(kAddedWords), IsEmpty());
    // Taking off an added word only deletes it. It needs no exclusion, because the main dictionary
    // does not know it.
    EXPECT_THAT(UserWords(kExcludedWords), IsEmpty());
    // By now the word is neither added nor known, so there is nothing to remove.
    EXPECT_FALSE(TheSpeller().RemoveWord("zork", nullptr));
}

TEST_F(SpellerWordsTest, ExcludesAKnownWordAndLetsItInAgain)
{
    // The main dictionary has this word, so there is nothing to add.
    EXPECT_FALSE(TheSpeller().AddWord("house", nullptr));
    EXPECT_TRUE(TheSpeller().RemoveWord("house", nullptr));
    EXPECT_FALSE(Accepts("house"));
    EXPECT_THAT(UserWords(kExcludedWords), ElementsAre("house"));

    // Succeeds this time because it lifts the exclusion. The list of added words stays empty, as
    // the word is known again without an entry there.
    EXPECT_TRUE(TheSpeller().AddWord("house", nullptr));
    EXPECT_TRUE(Accepts("house"));
    EXPECT_THAT(UserWords(kAddedWords), IsEmpty());

    EXPECT_TRUE(TheSpeller().RemoveFromMainDict(Word("hand")));
    EXPECT_FALSE(Accepts("hand"));
    EXPECT_TRUE(TheSpeller().UndoRemoveFromMainDict(Word("hand")));
    EXPECT_TRUE(Accepts("hand"));
}

TEST_F(SpellerWordsTest, KeepsNeutralWordsForEveryLanguageButNoExclusions)
{
    EXPECT_TRUE(TheSpeller().AddWord("zork", kNeutralName));
    EXPECT_TRUE(Accepts("zork", {"de_DE"}));
    EXPECT_FALSE(TheSpeller().AddWord("house", kNeutralName)) << "the current language knows it";

    // The answer is not looked at. What matters is that no exclusion is stored in a dictionary
    // that counts for every language.
    TheSpeller().RemoveWord("house", kNeutralName);
    EXPECT_THAT(UserWords(kExcludedWords, kNeutralName), IsEmpty());
}

TEST_F(SpellerWordsTest, RefusesEmptyAndOverlongWords)
{
    // The limit is 48 characters, counted with the blanks around the word: 47 letters between two
    // blanks make 49 and are refused, 49 letters are refused as well, and 48 letters are accepted.
    const std::string letters(47, 'z');
    for (const std::string& word : {std::string(), std::string("  "), ' ' + letters + ' '})
        EXPECT_FALSE(TheSpeller().AddWord(word.c_str(), nullptr)) << word;
    EXPECT_FALSE(TheSpeller().AddWord(Word(letters + "zz"), nullptr));
    EXPECT_FALSE(TheSpeller().RemoveFromMainDict(Word(letters + "zz")));
    EXPECT_TRUE(TheSpeller().AddWord((letters + 'z').c_str(), nullptr));
}

TEST_F(SpellerWordsTest, HandsOutANamedListSortedAndKeepsTheLanguage)
{
    WriteClam(mUserFolder / "de_DE.clam", "de_DE", "+слово\n+beta\n+über\n+Alpha\n+alpha\n");
    // The file has the words in another order. Capitals come before small letters, and "über"
    // comes after "beta", not among the words with u.
    EXPECT_THAT(UserWords(kAddedWords, kGermanName),
                ElementsAre("Alpha", "alpha", "beta", "über", "слово"));
    EXPECT_EQ(TheSpeller().GetLanguageID(), kEnglish);
}

TEST_F(SpellerWordsTest, HandsOutAListThatIsLongerThanAnArray)
{
    constexpr int kCount = kMaxArrayCount + 100;
    std::string lines;
    // Written from the highest number down to w1, so the file is not in order. The words are
    // compared as text, which puts "w10" before "w2".
    for (int n = kCount; n > 0; --n)
        lines += "+w" + std::to_string(n) + '\n';
    WriteClam(mUserFolder / "en_US.clam", "en_US", lines);

    const Strings words = UserWords(kAddedWords);
    EXPECT_EQ(std::ssize(words), kCount);
    EXPECT_TRUE(std::ranges::is_sorted(words));
}

TEST_F(SpellerWordsTest, FillsAListWithPlainOrHyphenatedWords)
{
    WriteClam(mUserFolder / "en_US.clam", "en_US", "+spel-ling\n+zor-k\n");
    TheSpeller().addUserWordsToList(List(), kAddedWords, false, kAnyDictionary);
    // TakeRows also empties the record, so each check sees the rows of one call.
    EXPECT_THAT(TakeRows(), ElementsAre("spel-ling", "zor-k"));
    TheSpeller().addUserWordsToList(List(), kAddedWords, true, kAnyDictionary);
    // With hyphenation asked for, the break in "spel-ling" becomes "~~", while the one before the
    // last letter of "zor-k" is dropped.
    EXPECT_THAT(TakeRows(), ElementsAre("spel~~ling", "zork"));
    // The words belong to the dictionary of the language. With a custom dictionary asked for,
    // there is none to list.
    TheSpeller().addUserWordsToList(List(), kAddedWords, false, kCustomDictionary);
    EXPECT_THAT(TakeRows(), IsEmpty());
}

TEST_F(SpellerWordsTest, ImportsAnOldDictionaryOnlyWhenAsked)
{
    WriteClam(HomeFolder() / ".zeltrix/Documents/Quillary/Dictionaries/USER.UDC", "en_US",
              "+zork\n");
    const Strings dictionaries = DictionaryNames();
    // The old file lies in its place from the start, but its word is not accepted and the
    // preference stays 0 until Q5Convert runs.
    EXPECT_FALSE(Accepts("zork"));
    EXPECT_EQ(QVAppGetPrefInt("Spelling", "Q5Converted", 0), 0);

    TheSpeller().Q5Convert();
    // The word lands in the neutral dictionary, although the file names en_US as its language.
    EXPECT_THAT(UserWords(kAddedWords, kNeutralName), ElementsAre("zork"));
    EXPECT_EQ(QVAppGetPrefInt("Spelling", "Q5Converted", 0), 1);
    // The conversion must not leave a further dictionary in the list, nor its working file on
    // disk.
    EXPECT_EQ(DictionaryNames(), dictionaries);
    EXPECT_FALSE(exists(HomeFolder() / ".zeltrix/Temporary/Q5-eng.clam"));
}

TEST_F(SpellerWordsTest, ImportsOnlyWellFormedWordsFromADamagedOldDictionary)
{
    const std::filesystem::path old =
        HomeFolder() / ".zeltrix/Documents/Quillary/Dictionaries/USER.UDC";
    // One plain word, one with a character of two bytes, which damage can split, and one excluded
    // word.
    WriteClam(old, "en_US", "+zork\n+na\xC3\xAFve\n-teh\n");
    const std::string valid = ReadFile(old);
    const Strings dictionaries = DictionaryNames();
    // The speller is not restarted between the rounds, so the neutral dictionary gathers the words
    // of all of them, and they are checked together after the loop.
    for (const std::string& bytes : Mutations(valid, 50)) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        WriteFile(old, bytes);
        TheSpeller().Q5Convert();
        EXPECT_EQ(DictionaryNames(), dictionaries);
        EXPECT_FALSE(exists(HomeFolder() / ".zeltrix/Temporary/Q5-eng.clam"));
    }
    const Strings imported = UserWords(kAddedWords, kNeutralName);
    EXPECT_THAT(imported, testing::Contains("zork"));
    // A line break inside a word would split it in a dictionary file that has one word to a line.
    // The three bytes are U+FFFD, which decoders put in place of bytes they cannot read.
    for (const std::string& word : imported)
        EXPECT_TRUE(!word.empty() && word.find_first_of("\r\n") == word.npos &&
                    word.find("\xEF\xBF\xBD") == word.npos)
            << word;
}

} // namespace
} // namespace test
