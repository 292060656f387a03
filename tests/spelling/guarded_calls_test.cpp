// What the speller makes of an engine that fails.
#include "spelling/guarded_calls.h"

#include "spelling/alternatives.h"
#include "spelling/languages.h"
#include "spelling/spelling_fixture.h"
#include "support/scripted_engine/scripted_engine.h"

#include <cstdlib>
#include <stdexcept>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GuardedCallsTest : public SpellingTest {
protected:
    // googletest calls SetUp after the constructor, so the base fixture's SetUp already meets the
    // scripted engine.
    GuardedCallsTest() { mEngine.InstallFor(HomeFolder()); }

    void OfferEnglishAndGerman()
    {
        // The two codes are static because the engine hands out pointers to them, which must
        // outlast the call.
        mEngine.LMGetLanguageIndexList = [](uint16_t, uint16_t& count, uint16_t* ids,
                                            char** codes) {
            static char english[] = "en_US", german[] = "de_DE";
            count = 2;
            ids[0] = kEnglish, codes[0] = english;
            ids[1] = kGerman, codes[1] = german;
            return kLMSuccess;
        };
    }

    void GiveEveryListOneWord()
    {
        // Both answers ignore which list is asked, so any list that can be reached begins with the
        // word "w". The step to the next entry is left as it is, for a test to replace when it
        // needs a failing one.
        mEngine.LMWordList_IteratorBegin = [](void*) { return Handle(1); };
        mEngine.LMWordList_GetValue = [](void*, int32_t&, LMUnit* buffer) {
            buffer[0] = u'w';
            return buffer;
        };
    }

    void WithholdTheSetOf(uint16_t withheld)
    {
        // Captured by value, since the script runs after this method has returned. Handle(0) tells
        // the speller that the language has no set.
        mEngine.LMFindUserDictionarySet = [=](uint16_t language) {
            return Handle(language == withheld ? 0 : language);
        };
    }

    ScriptedEngine mEngine;
};

TEST_F(GuardedCallsTest, AnswersDefaultsForNullObjects)
{
    corvix::IWordList::Iterator word;
    EXPECT_FALSE(OLVO::WordListBegin(nullptr, word));
    EXPECT_TRUE(OLVO::WordListEnd(nullptr, word));
    EXPECT_EQ(OLVO::DictionaryLanguage(nullptr), kNeutralLanguage);
    EXPECT_EQ(OLVO::GetAddedWordList(nullptr), nullptr);
    EXPECT_FALSE(OLVO::CloseCustomDictionary(nullptr, nullptr));
    // The guards answer by themselves: a null object must not reach the engine.
    EXPECT_THAT(mEngine.calls, testing::IsEmpty());
}

TEST_F(GuardedCallsTest, AsksDictionariesInOrderUntilOneAcceptsThoughAnotherFails)
{
    OfferEnglishAndGerman();
    std::vector<int32_t> asked;
    mEngine.LMIsWord = [&](void* service, const LMUnit*, uint16_t& answer) {
        // The answer is set even for the call that fails, so it is the returned status that keeps
        // a German "yes" from counting.
        answer = true;
        return asked.emplace_back(NumberOf(service)) == kGerman ? kLMFailure : kLMSuccess;
    };
    EXPECT_TRUE(Accepts("word", {"de_DE", "en_US", "de_DE"}));
    // German is asked and fails, and English then accepts, so the second de_DE is not reached.
    EXPECT_THAT(asked, ElementsAre(kGerman, kEnglish));
    EXPECT_FALSE(Accepts("word", {"de_DE"}));
}

TEST_F(GuardedCallsTest, ReleasesAResultWithoutSuggestions)
{
    // The engine reports success and hands out a result, but leaves the count alone. The result
    // still has to be released, once, although there is nothing to read from it.
    mEngine.LMCorrectWord = [](void*, const LMUnit*, void*& corrections, uint16_t&) {
        corrections = Handle(7);
        return kLMSuccess;
    };
    Alternatives list;
    EXPECT_EQ(TheSpeller().FindAlternatives(Word("word"), &list, nullptr), 0);
    EXPECT_THAT(mEngine.calls, Contains("LMReleaseSpellCheckedWord").Times(1));
}

TEST_F(GuardedCallsTest, CopiesAndTakesBackExclusionsOnlyWhereItReachesTheLists)
{
    GiveEveryListOneWord();
    Speller& speller = TheSpeller();
    const CQSText neutral = Text(kNeutralName);
    // Null for both lists, so neither the copy nor the undo has anything to work on, and both
    // answer false.
    mEngine.LMDictionary_GetAddedWordList =
        mEngine.LMDictionary_GetExcludedWordList = [](void*) -> void* { return nullptr; };
    EXPECT_FALSE(speller.copyWords(neutral, neutral, kAddedWords));
    EXPECT_FALSE(speller.UndoRemoveFromMainDict(Word("word")));

    // Once the lists are there, these two answer for them whatever each word's change answered.
    mEngine.LMDictionary_GetAddedWordList = mEngine.LMDictionary_GetExcludedWordList =
        std::identity();
    mEngine.LMWordList_Insert = mEngine.LMWordList_Erase = [](auto...) { return kLMFileError; };
    EXPECT_TRUE(speller.copyWords(neutral, neutral, kAddedWords));
    EXPECT_TRUE(speller.UndoRemoveFromMainDict(Word("word")));
    EXPECT_THAT(mEngine.calls, Contains("LMWordList_Insert"));
    EXPECT_THAT(mEngine.calls, Contains("LMWordList_Erase"));
    // Adding a single word does report the refused insertion, unlike the two calls above.
    EXPECT_FALSE(speller.AddWord("word", nullptr));
}

TEST_F(GuardedCallsTest, SurvivesAListThatFailsInMidWalk)
{
    GiveEveryListOneWord();
    Speller& speller = TheSpeller();
    corvix::IDictionary* dictionary = speller.GetUserDict(kAnyDictionary);
    EXPECT_THAT(UserWords(kAddedWords), ElementsAre("w"));
    EXPECT_TRUE(speller.userDictContainsWord(dictionary, Word("w"), kAddedWords));

    // Words can still be read, but the step after the first one throws. A listing then gives
    // nothing, not even the "w" already read, and a copy answers false.
    mEngine.LMWordList_IteratorNext = [](void*) -> void* { throw std::runtime_error("failed"); };
    EXPECT_THAT(UserWords(kAddedWords), ElementsAre());
    EXPECT_FALSE(speller.copyWords(Text(kNeutralName), Text(kNeutralName), kAddedWords));
    EXPECT_FALSE(speller.userDictContainsWord(dictionary, Word("x"), kAddedWords));

    mEngine.LMWordList_GetValue = [](void*, int32_t&, LMUnit*) -> LMUnit* {
        throw std::runtime_error("failed");
    };
    EXPECT_FALSE(speller.userDictContainsWord(dictionary, Word("w"), kAddedWords));
}

TEST_F(GuardedCallsTest, TellsWhenTheEngineRefusesToIncludeOrClose)
{
    mEngine.LMCreateUserDictionary = [](const LMUnit*, uint16_t, void*& dictionary, int32_t&) {
        dictionary = Handle(kGerman);
    };
    mEngine.LMCloseUserDictionary = [](void*, int32_t& status) { status = kLMFailure; };
    ASSERT_TRUE(TheSpeller().customDictionaryCreate(Text("Mine"), CQSText(), true));

    EXPECT_FALSE(OLVO::Include(TheSpeller().GetUserDict(Text("Mine"), kAnyDictionary)));
    EXPECT_FALSE(TheSpeller().customDictionaryClose(Text("Mine")));
    // A close that the engine refuses leaves the dictionary in place under its name.
    EXPECT_TRUE(TheSpeller().IsDictionary(Text("Mine")));
}

TEST_F(GuardedCallsTest, SkipsALanguageWithoutAUserSet)
{
    OfferEnglishAndGerman();
    WithholdTheSetOf(kEnglish);
    // The missing English set does not end the walk, and German still follows. The neutral entry
    // is the first, which the names leave out.
    EXPECT_THAT(DictionaryNames(), ElementsAre(kGermanName));
}

TEST_F(GuardedCallsTest, LeavesOutTheFirstEntryEvenWithoutANeutralOne)
{
    OfferEnglishAndGerman();
    WithholdTheSetOf(kNeutralLanguage);
    // Without the neutral set English moves up to the first place and is left out in its stead,
    // though it remains a known dictionary.
    EXPECT_THAT(DictionaryNames(), ElementsAre(kGermanName));
    EXPECT_TRUE(TheSpeller().IsDictionary(Text(kEnglishName)));
}

} // namespace
} // namespace test
