/*
 * Checks how LinguisticManager turns its methods into engine calls and the engine's answers into
 * objects, lists and exceptions. A test scripts some engine functions, calls the manager, then
 * compares the results with the call log, which TakeCalls returns and empties. The user-dictionary
 * tests share one set of scripts that read two fields of the fixture, so changing a field changes
 * the next answer.
 */
#include "linguistics/linguistic_manager.h"

#include "linguistics/client_fixture.h"

#include <array>

using namespace corvix;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StrEq;

namespace {

using ManagerTest = ClientTest;

/// The engine answers every user-dictionary call with `handle` and `status`.
class UserDictionaryTest : public ClientTest {
protected:
    UserDictionaryTest()
    {
        engine.LMCreateUserDictionary = [this](auto, auto, void*& dictionary, int32_t& result) {
            dictionary = handle;
            result = status;
        };
        engine.LMOpenUserDictionary = [this](auto, auto, auto, void*& dictionary, int32_t& result) {
            dictionary = handle;
            result = status;
        };
        // The copied script captures the same fixture pointer, so later changes to the fields
        // reach it as well.
        engine.LMImportUserDictionary = engine.LMOpenUserDictionary;
        engine.LMCloseUserDictionary = [this](auto, int32_t& result) { result = status; };
        engine.LMDeleteUserDictionary = engine.LMCloseUserDictionary;
        engine.LMExportUserDictionary = [this](auto, char* path, auto, int32_t& result) {
            // Marks the engine's buffer, so a test can tell whether the caller's path was
            // replaced: "/file" would come back as "!file".
            path[0] = '!';
            result = status;
        };
        engine.LMDictionary_GetSetup = [](auto, auto&, auto&, int32_t& language, auto&) {
            language = kEnglish;
        };
    }

    void* handle = Handle(77);
    int32_t status = kLMSuccess;
};

} // namespace

TEST_F(ManagerTest, CallsTheEngineLateOnceAndInOrder)
{
    engine.LMSetZeltrixLinguisticDataFolder = [](const char* folder) {
        EXPECT_STREQ(folder, "/data");
    };
    // The name falls back to the language code, and finding that out must not wake the engine.
    EXPECT_EQ(Text(manager->GetLanguageName("de_DE", "en_US")), u"de_DE");
    EXPECT_THAT(engine.TakeCalls(), IsEmpty());

    IProvider* provider = Provider();
    EXPECT_EQ(engine.TakeCalls(), (Calls{"LMSetZeltrixLinguisticDataFolder", "LMGetDefaultProvider",
                                         "LMGetProviderList", "LMGetProviderList"}));

    // The null entry must be gone afterwards, so the list is replaced, not extended. The log at
    // the end of the test holds nothing but releases, which shows that this second request was
    // answered from what the manager had kept.
    std::list<IProvider*> providers{nullptr};
    manager->GetProviderList(providers);
    EXPECT_THAT(providers, ElementsAre(provider));

    manager.reset();
    EXPECT_EQ(engine.TakeCalls(), (Calls{"LMReleaseSpellingManager", "LMReleaseDictionaryManager",
                                         "LMReleaseHyphenationManager"}));
}

TEST_F(ManagerTest, GrowsTheLanguageQueryUntilItFitsAndKeepsTheAnswer)
{
    std::vector<int> capacities;
    // On entry count is the capacity of both arrays, and on return the number of entries. The
    // final answer claims 301 entries for a capacity of 300, so a manager that believed it would
    // read past its arrays.
    engine.LMGetLanguageIndexList = [&](uint16_t, uint16_t& count, uint16_t* ids, char** codes) {
        capacities.push_back(count);
        if (count < 300)
            return kLMBufferTooSmall;
        // Static because the pointers handed out are read after the script has returned.
        static char german[] = "de_DE", french[] = "fr_FR";
        // Id 3 comes twice, first with "de_DE" and then with "fr_FR". The first one wins, so the
        // expected list is 3 for German and 4 for French.
        std::ranges::copy(std::array{4, 3, 3}, ids);
        std::ranges::copy(std::array{french, german, french}, codes);
        count = 301;
        return kLMSuccess;
    };

    // The stale entry for 9 must disappear both times. Just three capacities are recorded in the
    // end, so the second language and the service lookup by code were served from the first
    // answer.
    for (const uint16_t language : {0, 4}) {
        LanguageIndexList languages{{9, "stale"}};
        manager->GetLanguageIndexList(languages, language);
        EXPECT_THAT(languages, ElementsAre(Pair(3, StrEq("de_DE")), Pair(4, StrEq("fr_FR"))));
    }
    EXPECT_EQ(manager->CreateLinguisticService(nullptr, "fr_FR")->Language(), 4);
    EXPECT_THAT(capacities, ElementsAre(100, 200, 300));
}

TEST_F(ManagerTest, AFailedOrEmptyLanguageQueryIsAskedAgain)
{
    uint16_t capacity = 0;
    int16_t status = kLMBufferTooSmall;
    engine.LMGetLanguageIndexList = [&](uint16_t, uint16_t& count, auto, auto) {
        capacity = std::exchange(count, 0);
        return status;
    };
    LanguageIndexList languages;
    const auto query = [&] { manager->GetLanguageIndexList(languages, 0); };

    EXPECT_EQ(FailureOf(query), Failure(-50, ""));
    // The capacity grows in steps of 100, and 65500 is the last step a uint16_t can hold. Another
    // 100 would wrap around to 64, so the manager gives up with -50.
    EXPECT_EQ(capacity, 65500);
    status = kLMSuccess;
    // An empty success must not be kept as the answer, or the query after it would return quietly
    // instead of reporting the new failure.
    query();
    status = kLMFailure;
    EXPECT_EQ(FailureOf(query), Failure(-1, ""));
}

TEST_F(ManagerTest, ReportsWhatItCannotFind)
{
    EXPECT_EQ(FailureOf([&] { manager->CreateLinguisticService(nullptr, "en"); }),
              Failure(-201, "CreateLinguisticService"));

    engine.LMGetDefaultProvider = [] { return Handle(1); };
    // A default handle that the manager cannot match gives null here, and the request for a
    // service turns that into -201.
    EXPECT_EQ(Provider(), nullptr);
    EXPECT_EQ(FailureOf([&] { Service(); }), Failure(-201, ""));

    engine.LMFindUserDictionarySet = nullptr;
    EXPECT_EQ(FailureOf([&] { UserSet(); }), Failure(-201, "FindUserDictionarySetForLanguage"));
}

TEST_F(UserDictionaryTest, JoinsItsSetOnceAndLeavesItWhenClosedOrDeleted)
{
    IDictionary* created = manager->CreateUserDictionary(word, kEnglish, true);
    EXPECT_THAT(
        engine.TakeCalls(),
        testing::AllOf(testing::Not(testing::Contains("LMDictionarySet_Insert")),
                       testing::Not(testing::Contains("LMSetZeltrixLinguisticDataFolder"))));
    // The engine still answers with handle 77, so the manager must return the dictionary it
    // already has instead of adding a second one.
    EXPECT_EQ(manager->OpenUserDictionary("/same", word, Provider()), created);
    handle = Handle(78);
    IDictionary* opened = manager->OpenUserDictionary("/other", word, Provider());
    handle = Handle(79);
    const auto imported = manager->ImportUserDictionary("/third", word, Provider());
    EXPECT_TRUE(imported);
    // The first element was in the set before. The imported dictionary is handed to the caller and
    // does not join.
    EXPECT_THAT(std::vector(UserSet().begin(), UserSet().end()),
                ElementsAre(testing::_, created, opened));

    engine.TakeCalls();
    // Null is accepted and reaches neither the engine nor the set, as the log below shows.
    manager->DeleteUserDictionary(nullptr);
    manager->DeleteUserDictionary(created);
    manager->CloseUserDictionary(opened);
    EXPECT_EQ(engine.TakeCalls(), (Calls{"LMDeleteUserDictionary", "LMDictionarySet_Remove",
                                         "LMCloseUserDictionary", "LMDictionarySet_Remove"}));
    EXPECT_EQ(UserSet().size(), 1u);
}

TEST_F(UserDictionaryTest, NoNameGoesInAndNoDictionaryComesOutAsNull)
{
    // With false as the last argument the word is withheld and null is passed. The script sets no
    // output, so the null result rests on the manager's own starting values.
    engine.LMCreateUserDictionary = [](const LMUnit* name, auto&&...) { EXPECT_EQ(name, nullptr); };
    handle = nullptr;
    EXPECT_EQ(manager->CreateUserDictionary(word, kEnglish, false), nullptr);
    EXPECT_EQ(manager->OpenUserDictionary("/file", word, Provider()), nullptr);
    EXPECT_EQ(manager->ImportUserDictionary("/file", word, Provider()), nullptr);
}

TEST_F(UserDictionaryTest, AStatusBecomesAnExceptionAndChangesNothing)
{
    IDictionary* dictionary = *UserSet().begin();
    std::string path = "/file";
    const std::pair<std::string, std::function<void()>> operations[] = {
        {"Create", [&] { manager->CreateUserDictionary(word, kEnglish, true); }},
        {"Open", [&] { manager->OpenUserDictionary(path, word, Provider()); }},
        {"Import", [&] { manager->ImportUserDictionary(path, word, Provider()); }},
        {"Export", [&] { manager->ExportUserDictionary(dictionary, path, Provider()); }},
        {"Close", [&] { manager->CloseUserDictionary(dictionary); }},
        {"Delete", [&] { manager->DeleteUserDictionary(dictionary); }},
    };

    // Just the low 16 bits count as the status: 0x1FFF9 becomes 0xFFF9, which is -7 as a signed
    // value.
    status = 0x1FFF9;
    for (const auto& [verb, operation] : operations)
        EXPECT_EQ(FailureOf(operation), Failure(-7, verb + "CustomDictionary"));
    // The export script did write its mark, but into a buffer that is copied back on success
    // alone.
    EXPECT_EQ(path, "/file");
    EXPECT_EQ(UserSet().size(), 1u);
}

TEST_F(UserDictionaryTest, ADictionaryOutlivesAFailedRemoval)
{
    IDictionary* dictionary = *UserSet().begin();
    engine.LMDictionarySet_Remove = [](auto...) { return kLMFailure; };

    EXPECT_EQ(FailureOf([&] { manager->CloseUserDictionary(dictionary); }),
              Failure(-1, "IDictionarySet::remove"));
    // The dictionary has left the set although the engine refused the removal. The object itself
    // must survive, because the caller still holds the pointer that is read next.
    EXPECT_EQ(UserSet().size(), 0u);
    EXPECT_EQ(dictionary->language(), kEnglish);
}

TEST_F(UserDictionaryTest, ExportTakesThePathBackAndRefusesOneThatDoesNotFit)
{
    // With its terminating null this path takes 2048 bytes and is still accepted. One character
    // more is refused with -50 before the engine is called, which the script set further down
    // verifies.
    std::string path(2047, 'p');
    const auto exportTo = [&] {
        manager->ExportUserDictionary(*UserSet().begin(), path, Provider());
    };
    exportTo();
    EXPECT_EQ(path, '!' + std::string(2046, 'p'));

    path += 'p';
    engine.LMExportUserDictionary = [](auto&&...) { ADD_FAILURE(); };
    EXPECT_EQ(FailureOf(exportTo), Failure(-50, "ExportCustomDictionary"));
}
