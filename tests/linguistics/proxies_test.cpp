/*
 * Tests the proxies that wrap engine handles for providers, dictionary sets, dictionaries and word
 * lists. The scripts use small numbers as handles, so a test can tell which engine object a proxy
 * stands for. Much of it concerns caching, where the call log shows which answers are kept and
 * which are requested again. The rest covers answers that are too large, null or refused.
 */
#include "linguistics/client_fixture.h"
#include "linguistics/dictionary_proxy.h"
#include "linguistics/dictionary_set_proxy.h"

using namespace corvix;
using namespace test;
using testing::ElementsAre;

namespace {

using ProviderTest = ClientTest;
using DictionarySetTest = ClientTest;
using DictionaryTest = ClientTest;
using WordListTest = ClientTest;

std::unique_ptr<IDictionary> MakeDictionary(uintptr_t number)
{
    return std::make_unique<IDictionaryProxy>(Handle(number));
}

std::vector<int> NumbersIn(IDictionarySet& set)
{
    // Lists a set by handle number in its own order, so tests can compare both content and
    // position.
    std::vector<int> numbers;
    for (const IDictionary* dictionary : set)
        numbers.push_back(NumberOf(IDictionaryProxy::HandleOf(dictionary)));
    return numbers;
}

} // namespace

TEST_F(ProviderTest, KeepsItsNameOnceItHasOne)
{
    IProvider* provider = Provider();
    // An empty name must not be kept, because the same provider is asked again once the engine has
    // one.
    EXPECT_EQ(Text(provider->DisplayName()), u"");
    EXPECT_EQ(Text(provider->LanguageName(kEnglish, kEnglish)), u"");

    engine.LMProvider_DisplayName = [](void*, uint16_t capacity, LMUnit* buffer) {
        if (capacity >= 5)
            Write(u"Name", buffer);
        // Four letters and the terminator need 5 units. The first call learns the size and the
        // second fetches the name; reading it again uses the stored copy.
        return 5;
    };
    engine.TakeCalls();
    EXPECT_EQ(Text(provider->DisplayName()), u"Name");
    EXPECT_EQ(Text(provider->DisplayName()), u"Name");
    EXPECT_EQ(engine.TakeCalls(), Calls(2, "LMProvider_DisplayName"));
}

TEST_F(ProviderTest, TakesNoMoreCapabilitiesThanItHasRoomFor)
{
    engine.LMProvider_GetCapabilityList = [](void*, uint16_t capacity, uint16_t* buffer) {
        std::fill_n(buffer, capacity, 7);
        // Claims 600 entries although the capacity offered is 512. The result is cut to 512, and
        // the old content is replaced.
        return 600;
    };
    std::vector<uint16_t> capabilities{1};
    Provider()->GetCapabilityList(capabilities);
    EXPECT_EQ(capabilities, std::vector<uint16_t>(512, 7));
}

TEST_F(ProviderTest, FetchesEachSetOncePerKeyAndLanguage)
{
    engine.LMProvider_GetDictionarySet = [](void*, uint16_t, uint16_t language, void*& set) {
        set = Handle(language);
        // Language 9 fails in the middle of the list. The three sets before it stay in the output,
        // language 4 is not reached, and the null entry is cleared.
        return language == 9 ? kLMNotFound : kLMSuccess;
    };
    std::vector<IDictionarySet*> sets{nullptr};
    EXPECT_EQ(FailureOf([&] {
                  Provider()->GetDictionarySetsFrom(1, {2, 3, 2, 9, 4}, sets);
              }),
              Failure(kLMNotFound, ""));

    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0], sets[2]);
    EXPECT_EQ(sets[1]->language(), 3);
    // The language is the same but the key differs, so this has to be another set.
    EXPECT_NE(Provider()->GetDictionarySet(2, 2), sets[0]);
}

TEST_F(DictionarySetTest, HoldsTheEnginesCountToItsCapacity)
{
    IDictionarySetProxy set(Handle(kEnglish));
    // The capacity is 100: a count of 101 is cut to 100 and a negative one becomes 0.
    for (const auto& [reported, taken] : {std::pair{101, 100u}, {-1, 0u}, {3, 3u}}) {
        engine.LMDictionarySet_GetArray = [&](void*, int32_t& count, void**) { count = reported; };
        EXPECT_EQ(set.Populate(), taken);
    }
}

TEST_F(DictionarySetTest, TellsTheEngineWhereADictionaryIsInserted)
{
    std::vector<int> positions;
    engine.LMDictionarySet_Insert = [&](void*, void* dictionary, int32_t position) {
        positions.push_back(position);
        return dictionary == Handle(13) ? kLMFailure : kLMSuccess;
    };
    IDictionarySetProxy set(Handle(kEnglish));
    const auto last = set.insert(set.end(), MakeDictionary(10));
    set.insert(set.begin(), MakeDictionary(11));
    // The set now holds 11, the dictionary it started with, and 10, so inserting before 10 is
    // position 2. The end is reported as -1 and not as an index.
    set.insert(last, MakeDictionary(12));
    EXPECT_THAT(positions, ElementsAre(-1, 0, 2));

    auto refused = MakeDictionary(13);
    EXPECT_EQ(FailureOf([&] { set.insert(set.end(), std::move(refused)); }),
              Failure(-1, "IDictionarySet::insert()"));
    // Ownership passes only after the engine has agreed, so the caller still has the refused
    // dictionary.
    ASSERT_TRUE(refused);
    EXPECT_THAT(NumbersIn(set), ElementsAre(11, kEnglish, 12, 10));

    EXPECT_FALSE(set.removeProxy(refused.get()));
    // A fresh proxy with the same handle is enough, because the match is by handle and not by
    // address.
    EXPECT_TRUE(set.removeProxy(MakeDictionary(12).get()));
    EXPECT_TRUE(set.remove(*set.begin()));
    EXPECT_THAT(NumbersIn(set), ElementsAre(kEnglish, 10));
}

TEST_F(DictionaryTest, ReadsItsSetUpAndTakesNullTextsAsEmpty)
{
    for (const int32_t fourth : {-1, 0, 1}) {
        engine.LMDictionary_GetSetup = [&](void*, auto&... values) {
            // The pack binds the remaining output parameters and assigns them in order. The type
            // 0x10001 is cut to its low 16 bits, which gives 1.
            std::tie(values...) = std::tuple(0x10001, 3, 4, fourth);
        };
        IDictionaryProxy dictionary(Handle(1));
        EXPECT_EQ(std::tuple(dictionary.type(), dictionary.access(), dictionary.language()),
                  std::tuple(1, 3, 4));
        // Of the three values tried, just 1 means read-only; -1 does not, although it is nonzero.
        EXPECT_EQ(dictionary.IsReadOnly(), fourth == 1);
        EXPECT_STREQ(dictionary.path(), "");
        EXPECT_EQ(Text(dictionary.GetDisplayName()), u"");
    }
}

TEST_F(DictionaryTest, AsksForAWordListUntilItGetsOne)
{
    IDictionaryProxy dictionary(Handle(1));
    engine.LMDictionary_GetAddedWordList = nullptr;
    // A null list is not remembered, so a later call can still obtain one.
    EXPECT_EQ(dictionary.GetAddedWordList(), nullptr);

    // Returns the dictionary's own handle, which is enough for a list that is not null.
    engine.LMDictionary_GetAddedWordList = std::identity();
    engine.TakeCalls();
    const IWordList* added = dictionary.GetAddedWordList();
    EXPECT_EQ(dictionary.GetAddedWordList(), added);
    EXPECT_NE(dictionary.GetExcludedWordList(), added);
    EXPECT_EQ(engine.TakeCalls(),
              (Calls{"LMDictionary_GetAddedWordList", "LMDictionary_GetExcludedWordList"}));
}

TEST_F(DictionaryTest, ThrowsTheEnginesReasonForNotIncludingIt)
{
    IDictionaryProxy dictionary(Handle(1));
    int16_t answer = kLMSuccess;
    engine.LMDictionary_IncludeExclude = [&](void*, uint16_t include, int16_t& status) {
        status = answer;
        // Include gets a text even when the status is success, so the status alone decides whether
        // to throw. The null text for Exclude becomes an empty message.
        return include == 1 ? "reason" : nullptr;
    };
    EXPECT_NO_THROW(dictionary.Include());

    answer = kLMReadOnly;
    EXPECT_EQ(FailureOf([&] { dictionary.Include(); }), Failure(kLMReadOnly, "reason"));
    EXPECT_EQ(FailureOf([&] { dictionary.Exclude(); }), Failure(kLMReadOnly, ""));
}

TEST_F(WordListTest, FetchesTheWordOfAPositionOnce)
{
    engine.LMWordList_IteratorEnd = [](void*) { return Handle(3); };
    engine.LMWordList_IteratorNext = [](void* at) { return Handle(NumberOf(at) + 1); };
    engine.LMWordList_GetValue = [](void* at, int32_t&, LMUnit* buffer) {
        // Position 2 yields null, which must read as an empty word and not end the walk.
        return at == Handle(2) ? nullptr : Write(at == Handle(0) ? u"one" : u"two", buffer);
    };
    IWordListProxy list(Handle(1));
    EXPECT_EQ(TextsOf(list), (Texts{u"one", u"two", u""}));

    auto position = list.begin();
    engine.TakeCalls();
    EXPECT_EQ(position->length(), 3u);
    // The copy returned by the increment carries the word already fetched for its length, so the
    // log has a single fetch for this position.
    EXPECT_EQ(Text(*position++), u"one");
    EXPECT_EQ(Text(*position), u"two");
    EXPECT_EQ(engine.TakeCalls(),
              (Calls{"LMWordList_GetValue", "LMWordList_IteratorNext", "LMWordList_GetValue"}));

    // An answer of 2 counts as neither equal nor unequal, so both operators give false.
    engine.LMWordList_IteratorIsEqual = [](void*, void*) { return 2; };
    EXPECT_FALSE(position == list.end() || position != list.end());
}

TEST_F(WordListTest, ThrowsWhenTheEngineRefusesAChange)
{
    engine.LMWordList_Insert = [](auto...) { return -1; };
    engine.LMWordList_Erase = [](auto...) { return -2; };
    engine.LMWordList_Clear = [](auto...) { return -3; };
    IWordListProxy list(Handle(1));

    EXPECT_EQ(FailureOf([&] { list.insert(word); }),
              Failure(-1, "Unable to insert into the word list"));
    EXPECT_EQ(FailureOf([&] { list.erase(word); }),
              Failure(-2, "Unable to erase word from the word list"));
    EXPECT_EQ(FailureOf([&] { list.clear(); }), Failure(-3, "Unable to clear the word list"));
}
