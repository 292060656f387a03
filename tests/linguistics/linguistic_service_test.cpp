/*
 * Follows a linguistic service from its creation through spelling, hyphenation and thesaurus
 * queries to the release of the results. The engine is scripted to give oversized counts, null
 * texts, unterminated text and failures, and the tests check what the client copies, when it
 * fetches and what it releases. AnswerEighty provides a result whose count exceeds the fifty
 * entries the client has room for. TakeCalls empties the log, so it is often called just to drop
 * the calls made during setup.
 */
#include "linguistics/linguistic_service.h"

#include "linguistics/client_fixture.h"

#include <numeric>

using namespace corvix;
using namespace test;
using testing::IsEmpty;

namespace {

using ServiceTest = ClientTest;

/// Scripts LMCorrectWord or LMHyphenateWord to answer a result with a count of 80.
int16_t AnswerEighty(void*, const LMUnit*, void*& result, uint16_t& count)
{
    result = Handle(5);
    count = 80;
    return kLMSuccess;
}

} // namespace

TEST_F(ServiceTest, LooksEachKindUpWhenItIsFirstNeeded)
{
    engine.LMIsWord = [](void* service, const LMUnit* text, uint16_t& answer) {
        // The answer is 2 and not 1, so a nonzero value other than 1 has to count as true.
        answer = service == Handle(kEnglish) && Text(text) == u"word" ? 2 : 0;
        return kLMSuccess;
    };
    IProvider* provider = Provider();
    engine.TakeCalls();

    auto service = manager->CreateLinguisticService(provider, kEnglish);
    EXPECT_TRUE(service->IsWord(word));
    EXPECT_EQ(service->CorrectWord(word), nullptr);
    EXPECT_EQ(service->Hyphenate(word), nullptr);
    EXPECT_EQ(service->Hyphenate(word), nullptr);
    EXPECT_EQ(service->QueryThesaurusWord(word), nullptr);
    manager->ReleaseLinguisticService(std::move(service));
    // Corrections use the spelling service already found, and the second hyphenation reuses its
    // service too. Releasing the service adds no engine call.
    EXPECT_EQ(engine.TakeCalls(),
              (Calls{"LMFindSpellingService", "LMIsWord", "LMCorrectWord",
                     "LMFindHyphenationService", "LMHyphenateWord", "LMHyphenateWord",
                     "LMFindThesaurusService", "LMQueryThesaurusWord"}));
}

TEST_F(ServiceTest, NeedsOneKindToExistAndKeepsLookingForTheOthers)
{
    engine.LMFindSpellingService = engine.LMFindHyphenationService = nullptr;
    // Creation succeeds because the thesaurus can still be found. A request for a missing kind
    // then fails with -202.
    const auto service = Service();
    EXPECT_EQ(FailureOf([&] { service->IsWord(word); }), Failure(-202, ""));
    EXPECT_EQ(FailureOf([&] { service->Hyphenate(word); }), Failure(-202, ""));

    // Borrows a lookup that succeeds. The service asks again for the kind it lacked, so the call
    // now returns an answer where it threw before.
    engine.LMFindSpellingService = engine.LMFindThesaurusService;
    EXPECT_FALSE(service->IsWord(word));

    // With hyphenation still missing, no kind is left and creation itself fails, with -201 instead
    // of -202.
    engine.LMFindSpellingService = engine.LMFindThesaurusService = nullptr;
    EXPECT_EQ(FailureOf([&] { Service(); }), Failure(-201, ""));
}

TEST_F(ServiceTest, ThrowsTheEnginesStatus)
{
    // Generic parameters let one script stand in for functions with different signatures.
    const auto fail = [](auto&&...) { return kLMDamagedFile; };
    engine.LMIsWord = fail;
    engine.LMCorrectWord = engine.LMHyphenateWord = fail;
    engine.LMQueryThesaurusWord = fail;
    engine.LMGetThesaurusSuggestions = fail;

    std::vector<LM_UniString> out;
    const std::function<void()> operations[] = {
        [&] { Service()->IsWord(word); },
        [&] { Service()->CorrectWord(word); },
        [&] { Service()->Hyphenate(word); },
        [&] { Service()->QueryThesaurusWord(word); },
        [&] { Service()->GetThesaurusSuggestions(word, out); },
    };
    for (const auto& operation : operations)
        EXPECT_EQ(FailureOf(operation), Failure(kLMDamagedFile, ""));
}

TEST_F(ServiceTest, CopiesAtMostFiftySuggestionsAndReleasesThemOnce)
{
    LMUnit suggestion[] = {'a', 0};
    engine.LMCorrectWord = AnswerEighty;
    engine.LMSpellCheckedWord_Get = [&](void*, uint16_t& count, LMUnit** texts) {
        // The count arrives as the capacity of texts and leaves as 80. The exchange fills no more
        // than the capacity while still reporting the larger number.
        std::fill_n(texts, std::exchange(count, 80), &suggestion[0]);
        texts[0] = nullptr;
    };

    auto corrections = Service()->CorrectWord(word);
    // Changing the engine's text after the call proves that the corrections hold copies: they must
    // still read "a".
    suggestion[0] = 'b';
    Texts expected(50, u"a");
    // A null text keeps its place as an empty string, so fifty entries are walked. The size
    // reported is nevertheless the engine's 80.
    expected[0] = u"";
    EXPECT_EQ(TextsOf(*corrections), expected);
    EXPECT_EQ(corrections->size(), 80);

    engine.TakeCalls();
    corrections.reset();
    EXPECT_EQ(engine.TakeCalls(), Calls{"LMReleaseSpellCheckedWord"});
}

TEST_F(ServiceTest, ReleasesAResultForWhichMemoryRunsOut)
{
    engine.LMCorrectWord = AnswerEighty;
    // Fails after the engine has handed out a result and before the client has copied it. The
    // result must still be released, and the exception arrives as status -2.
    engine.LMSpellCheckedWord_Get = [](auto&&...) { throw std::bad_alloc(); };

    EXPECT_EQ(FailureOf([&] { Service()->CorrectWord(word); }), Failure(-2, ""));
    EXPECT_EQ(engine.TakeCalls().back(), "LMReleaseSpellCheckedWord");
}

TEST_F(ServiceTest, FetchesAtMostFiftyPointsWhenTheyAreFirstWalked)
{
    engine.LMHyphenateWord = AnswerEighty;
    engine.LMHyphenWordGet = [](void*, uint16_t& count, int32_t* values, int32_t* points) {
        // Of the value 0x10002 the low 16 bits are kept, which gives the 2 expected below.
        std::fill_n(values, count, 0x10002);
        // Points are numbered from 3, so the second one is 4 and GetParts answers -4 for it.
        std::iota(points, points + std::exchange(count, 80), 3);
    };
    engine.LMHyphenWord_GetParts = [](void*, int32_t point, LMUnit* left, LMUnit* right) {
        Write(u"left", left);
        // Fills the whole buffer and leaves no terminator. Such a part is taken as empty, and the
        // stale text in the output is replaced.
        std::fill_n(right, kLMWordPartCapacity, 'x');
        return -point;
    };
    auto hyphenated = Service()->Hyphenate(word);
    engine.TakeCalls();
    // The count came with the hyphenation itself, so reading it needs no further engine call.
    EXPECT_EQ(hyphenated->GetPointsCount(), 80u);
    EXPECT_THAT(engine.TakeCalls(), IsEmpty());

    // Walking starts the single fetch. Later calls to begin and end reuse its points, as the log
    // shows.
    const auto first = hyphenated->begin();
    EXPECT_EQ(hyphenated->end() - first, 50);
    EXPECT_EQ(first->value, 2);
    LM_UniString left, right(u"stale");
    EXPECT_EQ(hyphenated->GetHyphenatedParts(hyphenated->begin() + 1, left, right), -4);
    EXPECT_EQ(Text(left), u"left");
    EXPECT_EQ(Text(right), u"");

    hyphenated.reset();
    EXPECT_EQ(engine.TakeCalls(),
              (Calls{"LMHyphenWordGet", "LMHyphenWord_GetParts", "LMReleaseHyphenWord"}));
}

TEST_F(ServiceTest, AppendsAndFreesThesaurusSuggestions)
{
    engine.LMGetThesaurusSuggestions = [](void*, const LMUnit*, LMUnit*** list, uint16_t& count) {
        *list = AllocateList({nullptr, Allocate(u"term"), nullptr});
        count = 3;
        return kLMSuccess;
    };
    // The result is added after the word already present, and null entries are left out, unlike in
    // corrections, where they become empty texts.
    std::vector out{word};
    Service()->GetThesaurusSuggestions(word, out);
    EXPECT_EQ(TextsOf(out), (Texts{u"word", u"term"}));
}

TEST_F(ServiceTest, FetchesEachMeaningAndKindOfAssociationOnce)
{
    engine.LMQueryThesaurusWord = [](void*, const LMUnit*, void*& entry) {
        entry = Handle(5);
        return kLMSuccess;
    };
    engine.LMThesaurusWord_GetMeaningCount = [](void*) { return 2; };
    // Leaves the middle text unset, which must show up as an empty part of speech.
    engine.LMThesaurusWord_GetMeaning = [](void*, uint16_t, LMUnit** a, LMUnit**, LMUnit** c) {
        *a = Allocate(u"first");
        *c = Allocate(u"third");
    };
    engine.LMThesaurusWord_GetAssociatedWords = [](void*, uint16_t meaning, uint16_t,
                                                   LMUnit*** list, uint16_t& count) {
        // Meaning 1 gets neither list nor count, so its request must end with an empty vector and
        // not with the words of meaning 0.
        if (meaning == 0) {
            *list = AllocateList({Allocate(u"z"), nullptr, Allocate(u"a")});
            count = 3;
        }
    };
    auto entry = Service()->QueryThesaurusWord(word);
    engine.TakeCalls();

    const LM_ThesaurusEntry* meaning = entry->GetThesaurusEntry(1);
    EXPECT_EQ(TextsOf(std::vector{meaning->word, meaning->partOfSpeech, meaning->definition}),
              (Texts{u"first", u"", u"third"}));
    EXPECT_EQ(entry->GetThesaurusEntry(1), meaning);
    // With two meanings the end index is 2. It is turned down without an engine call, so the log
    // holds one fetch of a meaning.
    EXPECT_EQ(entry->GetThesaurusEntry(entry->end().index), nullptr);

    std::vector<LM_UniString> words;
    entry->GetAssociatedWords(entry->begin(), kLMSynonyms, words);
    EXPECT_EQ(TextsOf(words), (Texts{u"z", u"a"}));
    entry->GetAssociatedWords({entry.get(), 1}, kLMSynonyms, words);
    EXPECT_THAT(words, IsEmpty());

    entry.reset();
    EXPECT_EQ(engine.TakeCalls(),
              (Calls{"LMThesaurusWord_GetMeaning", "LMThesaurusWord_GetAssociatedWords",
                     "LMThesaurusWord_GetAssociatedWords", "LMReleaseThesaurusWord"}));
}
