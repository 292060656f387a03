/*
 * Runs LinguisticManager against a ScriptedEngine while the library, or some of its functions,
 * cannot be found. Binding happens in two steps, the library first and then a function when it is
 * called, and each test follows a failure in one step to see what still works afterwards. The
 * engine's call log shows which calls got through.
 */
#include "linguistics/linguistic_dl_loader.h"

#include "linguistics/client_fixture.h"
#include "linguistics/folders.h"
#include "support/files.h"

using namespace corvix;
using namespace test;
using testing::Pair;
using testing::StartsWith;

TEST(LoaderTest, KeepsTryingAMissingLibraryAndThenKeepsTheOneItLoaded)
{
    ScriptedEngine engine;
    engine.LMGetVersionInfo = [] { return 7; };
    // No library can be found yet, so building and destroying a manager has to get by without one.
    EXPECT_NO_THROW(LinguisticManager());

    LinguisticManager manager;
    std::list<IProvider*> providers;
    EXPECT_THAT(FailureOf([&] { manager.GetProviderList(providers); }),
                Pair(-101, StartsWith("dlopen error: Failed to lookup symbol "
                                      "\"LMSetZeltrixLinguisticDataFolder\" due to the failure of "
                                      "loading \"libzeltrixlinguistic.so.2\" due to " +
                                      FindDefaultLinguisticFolderURL().path)));

    // The same manager is used again below, so its earlier failure must not have been remembered.
    std::filesystem::create_directory(HomeFolder() / ".zeltrix");
    std::filesystem::create_symlink(engine.folder, HomeFolder() / ".zeltrix/Linguistics");
    manager.GetProviderList(providers);
    EXPECT_THAT(engine.TakeCalls(), testing::Contains("LMSetZeltrixLinguisticDataFolder"));
    // The loaded library serves later managers too: this one names another folder and still gets
    // the 7 scripted above.
    EXPECT_EQ(LinguisticManager("/elsewhere", nullptr).GetVersionInfo(), 7);
}

TEST(LoaderTest, AMissingEntryPointFailsAloneAndNeverInADestructor)
{
    ScriptedEngine engine(ScriptedEngine::kIncomplete);
    engine.LMQueryThesaurusWord = [](void*, const LMUnit*, void*& result) {
        result = Handle(1);
        return kLMSuccess;
    };
    engine.LMCorrectWord = [&](void* service, const LMUnit* word, void*& result, uint16_t&) {
        return engine.LMQueryThesaurusWord(service, word, result);
    };
    engine.LMHyphenateWord = engine.LMCorrectWord;
    {
        LinguisticManager manager(engine.folder.c_str(), nullptr);
        // The second attempt must repeat the full error instead of calling through an empty
        // pointer.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(FailureOf([&] { manager.GetVersionInfo(); }),
                        Pair(-103, StartsWith("dlsym error: Failed to lookup symbol "
                                              "\"LMGetVersionInfo\" from file "
                                              "\"libzeltrixlinguistic.so.2\" due to /")));
        }

        const auto service = manager.CreateLinguisticService(nullptr, "en_US");
        EXPECT_TRUE(service->CorrectWord({}));
        EXPECT_TRUE(service->Hyphenate({}));
        EXPECT_TRUE(service->QueryThesaurusWord({}));
        engine.TakeCalls();
    }
    // LMReleaseSpellingManager is absent because this engine lacks it. The destructor skips it
    // without throwing, since an exception leaving a destructor would end the program.
    EXPECT_EQ(engine.TakeCalls(),
              (Calls{"LMReleaseDictionaryManager", "LMReleaseHyphenationManager"}));
}
