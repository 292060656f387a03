/*
 * Checks which languages are found, which words are accepted and what is suggested, with installed
 * word files and user dictionaries acting together. Tests change files or lists through the
 * fixture and then ask Knows or Suggestions. What has been found and loaded is kept between calls,
 * so the order of writing files, asking and restarting matters.
 */
#include "engine/engine_fixture.h"

#include <cstdlib>
#include <map>

namespace test {
namespace {

using namespace testing;
using SpellerTest = EngineFixture;

TEST_F(SpellerTest, OffersOnlyTheWholeDictionariesOfDicpath)
{
    WriteFile(mElsewhere / "pl_PL.aff", "");
    WriteFile(mElsewhere / "pl_PL.dic", "1\nkot\n");
    // French gets only half of a dictionary, an .aff without a .dic, and so must not be offered;
    // Polish has both.
    WriteFile(mElsewhere / "fr_FR.aff", "");
    // The empty entry and the missing folder must not stop the search before the last folder.
    setenv("DICPATH", (mInstalled.string() + "::/no/such:" + mElsewhere.string()).c_str(), 1);

    EXPECT_THAT(Languages(), ElementsAre(Pair(2, "en_US"), Pair(3, "de_DE"), Pair(24, "pl_PL")));
    EXPECT_TRUE(Knows(u"kot", 24));
    EXPECT_TRUE(Knows(u"Tür", kGerman));
    EXPECT_EQ(Service(LMFindSpellingService, kFrench), nullptr);
    EXPECT_EQ(LMFindUserDictionarySet(kFrench), nullptr);
    EXPECT_EQ(Service(LMFindHyphenationService, kEnglish), nullptr);

    // There is room for one language but three are found, so the call must report this instead of
    // writing past the variables.
    uint16_t count = 1, id, *ids = &id;
    char *code, **codes = &code;
    EXPECT_EQ(LMGetLanguageIndexList(kLMAnyLanguage, count, ids, codes), kLMBufferTooSmall);

    // The engine remembers each language's files until it is released.
    Restart();
    // Without DICPATH the engine turns to its default places, so this check needs a French
    // dictionary installed on the machine.
    unsetenv("DICPATH");
    EXPECT_THAT(Languages(), Contains(Pair(kFrench, "fr_FR")));
}

TEST_F(SpellerTest, LoadsADictionaryOnceAndOnlyAtItsLanguagesFirstCheck)
{
    // Listing languages and fetching the main user dictionary must not load the word file;
    // otherwise "late", written afterwards, would be unknown.
    Languages();
    Main();
    WriteFile(mInstalled / "en_US.dic", "1\nlate\n");
    EXPECT_TRUE(Knows(u"late"));

    // The file has been loaded by now, so a later change goes unnoticed until a restart.
    WriteFile(mInstalled / "en_US.dic", "1\nlater\n");
    EXPECT_FALSE(Knows(u"later"));
}

TEST_F(SpellerTest, UserWordsCountInTheirLanguageAndCapitalised)
{
    Add(Main(), u"élan");
    Add(Main(), u"Zeltrix");
    Add(Main(kLMNeutralLanguage), u"quil");
    void* custom = Create(u"Mine").dictionary;
    Add(custom, u"both");
    // "both" is added in one list and excluded in another, and the exclusion wins.
    Exclude(Main(), u"both");
    Exclude(custom, u"hat");
    Exclude(Main(), u"Rose");

    // An added word also counts with a capital first letter or all in capitals, but a capital in
    // the stored form is required: "ZELTRIX" passes and "zeltrix" does not. Excluding "hat" rules
    // out "Hat" and "HAT" too, while excluding "Rose" leaves "rose" alone.
    for (const auto* word : {u"élan", u"Élan", u"ÉLAN", u"Zeltrix", u"ZELTRIX", u"quil", u"rose"})
        EXPECT_TRUE(Knows(word)) << PrintToString(word);
    for (const auto* word : {u"éLan", u"zeltrix", u"both", u"hat", u"Hat", u"HAT", u"Rose", u""})
        EXPECT_FALSE(Knows(word)) << PrintToString(word);
    // Words of the neutral language count in German as well; those of the English lists do not.
    EXPECT_TRUE(Knows(u"Quil", kGerman));
    EXPECT_TRUE(Knows(u"hat", kGerman));
    EXPECT_FALSE(Knows(u"élan", kGerman));
}

TEST_F(SpellerTest, ADictionaryThatIsNotIncludedHasNoSay)
{
    void* custom = Create(u"Mine").dictionary;
    Add(custom, u"quillary");
    Exclude(custom, u"hat");
    ASSERT_TRUE(LMDictionary_IsIncluded(custom));

    int16_t status = kLMFailure;
    LMDictionary_IncludeExclude(custom, false, status);
    EXPECT_EQ(status, kLMSuccess);
    // Both effects must go: the added word is unknown again, and the installed "hat" is no longer
    // suppressed.
    EXPECT_FALSE(Knows(u"quillary"));
    EXPECT_TRUE(Knows(u"hat"));
    EXPECT_THAT(Suggestions(u"quilary"), IsEmpty());
}

TEST_F(SpellerTest, SuggestsNearAddedWordsAndNoExcludedOnes)
{
    Exclude(Main(), u"hat");
    // The odd ones would mean something else in a dictionary file of Nuspell's.
    for (const auto* word : {u"quillary", u"and/or", u"/", u" ", u"\t", u"#", u"x\\", u"x po:y"})
        Add(Main(), word);
    EXPECT_THAT(Suggestions(u"Zat"), UnorderedElementsAre(u"Bat", u"Cat"));
    // "rosehat" could be split into two installed words, but "hat" is excluded and must not return
    // as a part of a suggestion.
    EXPECT_THAT(Suggestions(u"rosehat"), Not(Contains(AnyOf(u"rose hat", u"rose-hat"))));
    EXPECT_THAT(Suggestions(u"Quilary"), ElementsAre(u"Quillary"));
    EXPECT_THAT(Suggestions(u"kwillary"), ElementsAre(u"quillary"));
    EXPECT_THAT(Suggestions(u"quiet"), IsEmpty());
    EXPECT_THAT(Suggestions(u"adn/or"), ElementsAre(u"and/or"));

    Add(Main(), u"vat");
    Add(Main(kLMNeutralLanguage), u"vat");
    // "vat" is in two lists but is offered once, ahead of the installed words.
    EXPECT_THAT(Suggestions(u"zat"), ElementsAre(u"vat", u"bat", u"cat"));
}

TEST_F(SpellerTest, ChecksWithoutAHomeFolder)
{
    // Installed words need no home folder, but user dictionaries do, so their set is null and
    // creating one fails.
    unsetenv("HOME");
    EXPECT_TRUE(Knows(u"cat"));
    EXPECT_EQ(LMFindUserDictionarySet(kEnglish), nullptr);
    EXPECT_EQ(Create(u"Mine").status, kLMNotFound);
}

} // namespace
} // namespace test
