/*
 * Checks when the spelling plug-in starts, which dictionaries answer for a word, and how soon a
 * change of language or dictionary is seen. The speller is set up by the first SpellerGet and then
 * shared, so a test puts its environment variables, files and stored order in place before that
 * call, and SpellerTerm makes the next call start over. Most checks go through Accepts, which
 * builds a new list of names for each call. The last test holds one list object across many checks
 * instead, and compares its answers with those of fresh lists.
 */
#include "spelling/speller.h"

#include "host/core/ledger.h"
#include "linguistics/dictionary.h"
#include "spelling/alternatives.h"
#include "spelling/dictionary_flags.h"
#include "spelling/hyphens.h"
#include "spelling/spelling_fixture.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

using SpellerTest = SpellingTest;

TEST_F(SpellerTest, IsAbsentWithoutTheEngineLibrary)
{
    setenv("QUIL_CONFIG", ".", 1);
    EXPECT_EQ(SpellerGet(), nullptr);
}

TEST_F(SpellerTest, IsAbsentWithoutDictionariesAndStaysSo)
{
    // The dictionaries lie in "installed" below the home folder, so a search of the home folder
    // itself finds none.
    setenv("DICPATH", HomeFolder().c_str(), 1);
    EXPECT_EQ(SpellerGet(), nullptr);
    setenv("DICPATH", mInstalled.c_str(), 1);
    // The path is right by now, but a failed start is remembered until SpellerTerm, so the answer
    // stays null.
    EXPECT_EQ(SpellerGet(), nullptr);
}

TEST_F(SpellerTest, IsAbsentWithoutAHomeFolderAndSaysWhyOnce)
{
    // A plain file taken as the home folder makes the creation of folders below it fail with "Not
    // a directory".
    const std::string file = HomeFolder() / "file";
    WriteFile(file, "");
    const std::pair<const char*, std::string> homes[] = {
        {"", "HOME is not set"},
        {file.c_str(),
         "the folder " + file +
             "/.zeltrix/Linguistics/UserDictionaries cannot be made (Not a directory)"},
    };
    for (const auto& [home, why] : homes) {
        setenv("HOME", home, 1);
        CaptureStderr();
        EXPECT_EQ(SpellerGet(), nullptr) << home;
        EXPECT_EQ(SpellerGet(), nullptr) << home;
        // The whole captured text is compared, so a second message from the second SpellerGet
        // would fail here.
        EXPECT_EQ(GetCapturedStderr(), "Spelling: the speller did not start: " + why + "\n");
        // Forgets the failed start. Without this the next home would not be tried and would print
        // no reason.
        SpellerTerm();
    }
    // An unset HOME is another case than the empty one above: getenv answers null for it, not "".
    unsetenv("HOME");
    EXPECT_EQ(SpellerGet(), nullptr);

    SpellerTerm();
    unsetenv("QUIL_RES_DIR");
    EXPECT_EQ(SpellerGet(), nullptr) << "with the engine looked for in the home folder";
}

TEST_F(SpellerTest, IsSetUpWholeAfterMemoryRanOut)
{
    WriteClam(mUserFolder / "Mine.clam", "en_US", "+zork\n");
    const Strings names = DictionaryNames();
    SpellerTerm();

    // Makes the first allocation fail, then the second, and so on. The loop has no bound of its
    // own. It ends when the set-up finishes with the failure still pending: if it needs 200
    // allocations, that happens at n = 201.
    for (size_t n = 1;; ++n) {
        quilhost::FailAllocation(n);
        IgnoreRaise(SpellerGet);
        if (quilhost::AllocationFailurePending())
            break;
        // Whatever the failed attempt left behind, the speller must now have the full list of
        // dictionaries and the word from Mine.clam. A half-made speller that was kept would show
        // up as a missing name or word.
        ASSERT_EQ(DictionaryNames(), names) << "allocation " << n;
        ASSERT_TRUE(Accepts("zork")) << "allocation " << n;
        SpellerTerm();
    }
}

TEST_F(SpellerTest, StartsInTheHostsLanguageUnlessAnOrderIsStored)
{
    // The language 17 is taken over although it is none of the three that the fixture installs,
    // while "RUS" and "XYZ" fall back to English.
    const std::pair<const char*, uint16_t> cases[] = {
        {"DEU", kGerman}, {"SUO", 17}, {"RUS", kEnglish}, {"XYZ", kEnglish}};
    for (const auto& [hostCode, language] : cases) {
        setenv("QUIL_LANG", hostCode, 1);
        // Makes a speller of its own for each case, so that QUIL_LANG is read again. The shared
        // one would keep the language of its first use.
        EXPECT_EQ(Speller().GetLanguageID(), language) << hostCode;
    }

    // Must be filled before the first TheSpeller in this test. QUIL_LANG is still "XYZ", which
    // alone would give English, so French can come only from the head of this order.
    gStoredOrder = {kFrench, kGerman};
    EXPECT_EQ(TheSpeller().GetLanguageID(), kFrench);
    EXPECT_TRUE(Accepts("maison"));
    EXPECT_EQ(TheSpeller().GetUserDict(kAnyDictionary),
              TheSpeller().GetUserDict(Text(kFrenchName), kAnyDictionary));
}

TEST_F(SpellerTest, ChecksAgainstTheNamedDictionariesOrElseTheCurrentLanguage)
{
    EXPECT_TRUE(Accepts("house"));
    EXPECT_FALSE(Accepts("haus"));
    EXPECT_TRUE(Accepts("schön", {kGermanName}));
    EXPECT_FALSE(Accepts("house", {kGermanName}));
    // One of the named dictionaries is enough, and a name may be a locale, a bare language code or
    // the name shown to users.
    EXPECT_TRUE(Accepts("maison", {"de_DE", "fr"}));
    // An unknown name is passed over while another one is known: only German is asked here, and it
    // lacks "house". In the next check neither name leads to a dictionary, so the current
    // language, English, answers.
    EXPECT_FALSE(Accepts("house", {"xx_YY", "de_DE"}));
    EXPECT_TRUE(Accepts("house", {"xx_YY", "ru_RU"}));
    // The neutral dictionary is a known name even while it has no words, so there is no falling
    // back to English.
    EXPECT_FALSE(Accepts("house", {kNeutralName}));

    // The fixture puts both words into the English dictionary, so the second is refused for its
    // length alone: 48 characters are the limit.
    EXPECT_TRUE(Accepts(std::string(48, 'a')));
    EXPECT_FALSE(Accepts(std::string(49, 'a')));
    EXPECT_FALSE(Accepts(""));
}

TEST_F(SpellerTest, SuggestsInDictionaryOrderWithoutDuplicates)
{
    Alternatives list;
    // The number answered counts duplicates, the list does not hold them: "hand" from English plus
    // "hand" and "hund" from German make 3, with two entries left.
    EXPECT_EQ(TheSpeller().FindAlternatives(Word("hxnd"), &list, Names({"en_US", "de_DE"})), 3);
    EXPECT_THAT(Utf8(list.Entries()), ElementsAre("hand", "hund"));
    // A dictionary named again counts its suggestions again, though it is asked once.
    const int32_t english = TheSpeller().FindAlternatives(Word("hxnd"), &list, Names({"en_US"}));
    // "en" and the English name stand for en_US again. With one English suggestion the sum is 3 +
    // 2 * 1 = 5, and the list is no longer than before.
    EXPECT_EQ(TheSpeller().FindAlternatives(Word("hxnd"), &list,
                                            Names({"en_US", "de_DE", "en", kEnglishName})),
              3 + 2 * english);
    EXPECT_THAT(Utf8(list.Entries()), ElementsAre("hand", "hund"));

    TheSpeller().FindAlternatives(Word("haud"), &list, Names({"de_DE", "en_US"}));
    // The two German suggestions come first, in whichever order the engine gives them. English
    // then adds only what is not listed yet.
    EXPECT_THAT(Utf8(list.Entries()), ElementsAre(testing::_, testing::_, "hard"));
    // An empty word leaves the list as it was, with its three entries, whereas a word without
    // suggestions empties it.
    EXPECT_EQ(TheSpeller().FindAlternatives(Word(""), &list, nullptr), 0);
    EXPECT_EQ(list.GetEntriesCount(), 3);
    EXPECT_EQ(TheSpeller().FindAlternatives(Word("zzzzzzzz"), &list, nullptr), 0);
    EXPECT_THAT(list.Entries(), IsEmpty());
}

TEST_F(SpellerTest, HyphenatesOnlyWordsThatItKnows)
{
    // Needed before the hyphenations are turned into script values, since ScriptStrings can read
    // only strings made by this recorder.
    RecordScriptStrings();
    CHyphens points;
    CQSText word = Text("co-operate~");
    // German does not know the word, so English hyphenates it. The marks already in the word are
    // taken out of it, and the fixture's patterns o1o and op1e give the two points, after "co" and
    // after "coop".
    ASSERT_EQ(TheSpeller().Hyphenate(word, points, Names({"de_DE", "en_US"})), 2);
    EXPECT_EQ(Utf8(word), "cooperate");
    KVVal values[2];
    points.GetHypenationsAsKVVal(values, nullptr, kAnyHyphenType);
    EXPECT_THAT(ScriptStrings(values, 2), ElementsAre("co-operate", "coop-erate"));

    // The pattern l1l would fit this word, but it is misspelt, so no point is set and those of the
    // word before are cleared.
    EXPECT_EQ(TheSpeller().Hyphenate(Word("spellling"), points, nullptr), 0);
    EXPECT_EQ(points.Count(kAnyHyphenType), 0);
}

TEST_F(SpellerTest, ChangesLanguageOnlyToOneWithADictionary)
{
    Speller& speller = TheSpeller();
    EXPECT_FALSE(speller.SetLanguageID(19));
    EXPECT_FALSE(speller.SetLanguage(Word("Klingon")));
    EXPECT_EQ(Utf8(speller.getDictionaryName(kAnyDictionary)), kEnglishName);

    EXPECT_TRUE(speller.AddWord("zork", nullptr));
    EXPECT_TRUE(speller.SetLanguageID(kGerman));
    EXPECT_TRUE(Accepts("haus"));
    // The null dictionary meant the English user dictionary when "zork" was added. The German one
    // is empty, and the word is there again once the language is changed back.
    EXPECT_THAT(UserWords(kAddedWords), IsEmpty());
    EXPECT_TRUE(speller.SetLanguage(Word(kEnglishName)));
    EXPECT_THAT(UserWords(kAddedWords), ElementsAre("zork"));
}

TEST_F(SpellerTest, ChecksInTheNewLanguageAsSoonAsItChanges)
{
    const std::pair<uint16_t, const char*> cases[] = {{kGerman, "haus"}, {kEnglish, "house"}};
    for (const auto& [language, word] : cases) {
        EXPECT_FALSE(Accepts(word));
        // Asked twice, so that an answer kept from the first check would be used here and would
        // then have to be dropped when the language changes.
        EXPECT_FALSE(Accepts(word));
        ASSERT_TRUE(TheSpeller().SetLanguageID(language));
        EXPECT_TRUE(Accepts(word)) << word;
    }
}

// The same list of names, word after word, while what one of them stands for changes.
TEST_F(SpellerTest, WhatANameStandsForIsSeenByTheNextCheck)
{
    Speller& speller = TheSpeller();
    const CQSText mine = Text("Mine");
    const CQSPathName exported = Path(HomeFolder() / "Mine");
    // The export is given the path without an extension, and the file is then opened with ".clam",
    // which the export has to add.
    const CQSPathName file = Path(HomeFolder() / "Mine.clam");
    const auto dictionary = [&] { return speller.GetUserDict(mine, kCustomDictionary); };
    // The cases build on each other and must stay in this order. In each, `before` is the answer
    // until `make` has run, and the opposite is expected right after it. At first "Mine" names
    // nothing, so English answers and refuses "maison".
    const struct {
        const char* change;
        const char* word;
        bool before;
        std::function<bool()> make;
    } cases[] = {
        {"made", "maison", false,
         [&] { return speller.customDictionaryCreate(mine, Text("fr"), true); }},
        {"a word added", "zorblat", false,
         [&] { return speller.AddWord(Word("zorblat"), dictionary()); }},
        {"excluded", "zorblat", true, [&] { return dictionary()->Exclude(), true; }},
        {"included", "zorblat", false, [&] { return dictionary()->Include(), true; }},
        {"exported", "zorblat", true,
         [&] { return speller.customDictionaryExport(mine, exported, nullptr); }},
        {"opened", "zorblat", false,
         [&] { return speller.customDictionaryOpen(mine, file, true); }},
        {"closed", "maison", true, [&] { return speller.customDictionaryClose(mine); }},
        {"made again", "maison", false,
         [&] { return speller.customDictionaryCreate(mine, Text("fr"), true); }},
        {"deleted", "maison", true, [&] { return speller.customDictionaryDelete(mine); }},
    };
    for (const auto& [change, word, before, make] : cases) {
        SCOPED_TRACE(change);
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(Accepts(word, {"Mine"}), before);
        ASSERT_TRUE(make());
        EXPECT_EQ(Accepts(word, {"Mine"}), !before);
    }
}

TEST_F(SpellerTest, AHeldListAnswersAsAFreshOneAndSeesEveryChange)
{
    Speller& speller = TheSpeller();
    // Hands over the caller's own array, unlike Accepts, so that the speller meets the same list
    // object again.
    const auto accepts = [&](const char* word, const NameArray& names) {
        return speller.IsCorrect(Word(word), nullptr, names) == kWordAccepted;
    };
    const char* words[] = {"house", "haus", "schön", "maison", "Maison", "casa", "", "house"};
    const std::initializer_list<const char*> lists[] = {
        {}, {kGermanName}, {"de_DE", "fr"}, {"xx_YY", "de_DE"}, {"xx_YY"}, {kNeutralName}};
    for (const auto& list : lists) {
        // These answers are collected before the list is held, each from a newly built list.
        std::vector<bool> fresh;
        for (const char* word : words)
            fresh.push_back(Accepts(word, list));
        const NameArray held = Names(list);
        const HeldNames holding(&speller, held);
        for (size_t index = 0; index < std::size(words); ++index) {
            SCOPED_TRACE(words[index]);
            // Now and then another list between two words of the held one.
            if (index % 3 == 2)
                accepts("house", Names({"fr"}));
            EXPECT_EQ(accepts(words[index], held), fresh[index]);
        }
    }

    const CQSText mine = Text("Mine");
    NameArray names = Names({"Mine"});
    {
        // The list is held while its name gains a meaning: "Mine" is unknown at the first check
        // and a French dictionary at the second.
        const HeldNames holding(&speller, names);
        EXPECT_FALSE(accepts("maison", names));
        ASSERT_TRUE(speller.customDictionaryCreate(mine, Text("fr"), true));
        EXPECT_TRUE(accepts("maison", names));
    }
    // The same list, changed once it is no longer held.
    names.remove(0);
    names.addCopy("de_DE");
    // The array is the same object and again has one name, so neither its address nor its length
    // shows the change. A leftover answer for "Mine" would accept "maison".
    EXPECT_FALSE(accepts("maison", names));
    const HeldNames holding(&speller, names);
    EXPECT_TRUE(accepts("schön", names));
    EXPECT_FALSE(accepts("maison", names));
}

} // namespace

} // namespace test
