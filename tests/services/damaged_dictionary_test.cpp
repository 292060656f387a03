// Installed dictionaries whose files are damaged, as scripts and client plug-ins meet them: as
// languages that are not installed. And word lists and homes that are not as the engine writes
// them.
#include "services/services_fixture.h"
#include "support/dictionaries.h"
#include "support/other_process.h"
#include "support/other_user.h"

#include <cstdlib>

#include <filesystem>
#include <string>

namespace {

using namespace test;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
namespace fs = std::filesystem;

using DamagedDictionaryTest = ServicesTest;

TEST_F(DamagedDictionaryTest, AnswersAsForALanguageThatIsNotInstalled)
{
    // The first line of a .dic file announces the number of words: here it is vastly more than the
    // single word that follows, and in the Spanish file nine words are announced and none given.
    WriteFile(mInstalled / "fr_FR.dic", "999999999999\nmaison\n");
    WriteFile(mInstalled / "es_ES.dic", "9\n");
    Script script;
    script.Expect({
        {"spell.available", "true"},
        {"spell.checkWord('house', ['fr_FR', 'es_ES'])", "null"},
    });
    // The expected answer is taken from a call with a language that is not installed instead of
    // being written out. If words of the damaged files were still used, "maison" or "casa" could
    // give a different answer.
    for (const char* word : {"maison", "casa"}) {
        EXPECT_EQ(script(std::string("spell.checkWord('") + word + "', ['fr_FR', 'es_ES'])"),
                  script(std::string("spell.checkWord('") + word + "', ['xx_YY'])"));
    }
    EXPECT_TRUE(IsCorrect("house", {"fr_FR"}));
}

TEST_F(DamagedDictionaryTest, WithEveryDictionaryDamagedNoWordIsMisspelled)
{
    WriteFile(mInstalled / "en_US.dic", "");
    // The count is the largest value of 64 bits, so adding anything to it would wrap round to a
    // small number.
    WriteFile(mInstalled / "fr_FR.dic", "18446744073709551615\nmaison\n");
    // This dictionary is damaged through its .aff file, which names a character set that does not
    // exist.
    WriteFile(mInstalled / "es_ES.aff", "SET no-such-charset\n");
    Script script;
    script.Expect({
        {"spell.checkWord('hosue')", "null"},
        {"spell.checkWord('hosue', ['fr_FR', 'es_ES'])", "null"},
    });
    // "hosue" is a misspelling, so it passes only because nothing is left to judge it by; callers
    // of the table get the same answer as scripts.
    EXPECT_TRUE(IsCorrect("hosue"));
}

TEST_F(DamagedDictionaryTest, AnInstalledFileThatIsAFolderIsNamed)
{
    const std::string codes[] = {"en_US", "fr_FR", "es_ES"};
    for (const std::string& code : codes) {
        // The file has to go first, because a folder cannot be created under a name that is taken.
        fs::remove(mInstalled / (code + ".dic"));
        fs::create_directory(mInstalled / (code + ".dic"));
    }
    // Capturing starts before the script exists, so that messages from starting the speller are
    // caught too.
    CaptureStderr();
    Script script;
    script.Expect({
        {"spell.available", "false"},
        {"(function() { try { spell.dictionaryNames; } catch (e) { return e.message; } })()",
         R"("Spell.dictionaryNames: the object is dead, or its service is not available")"},
    });
    const std::string errors = GetCapturedStderr();
    for (const std::string& code : codes) {
        EXPECT_THAT(errors, HasSubstr("zeltrix: cannot read " + (mInstalled / code).string() +
                                      ".dic: it is a folder\n"));
    }
    EXPECT_THAT(errors,
                HasSubstr("Spelling: the speller did not start: no dictionary can be used"));
}

TEST_F(DamagedDictionaryTest, AWordListFromAnotherSystemIsTheUsersList)
{
    const fs::path list = mUserFolder / "en_US.clam";
    // The list has carriage returns before its line feeds, and its last line has no ending at all.
    // A return left on a word would make it "zorblat\r", and the check of "zorblat" would fail.
    WriteFile(list, "Zeltrix word list 1\r\nlanguage en_US\r\n+zorblat\r\n+quux");
    Script script;
    script.Expect({
        {"spell.userWords()", R"(["quux","zorblat"])"},
        {"spell.checkWord('zorblat')", "null"},
        {"spell.addWord('wibble')", "true"},
    });
    // Adding a word writes the whole list anew: sorted, with plain line feeds and an ending on the
    // last line.
    EXPECT_EQ(ReadFile(list), "Zeltrix word list 1\nlanguage en_US\n+quux\n+wibble\n+zorblat\n");
}

TEST_F(DamagedDictionaryTest, AHomeThatCannotBeWrittenStillChecksAndNamesTheFolder)
{
    if (!CanBecomeAnotherUser())
        GTEST_SKIP() << "needs to become another user";
    // As in a home that was made read-only: the folder is there, but the user may not write in it.
    fs::create_directories(mUserFolder);
    // Execute permission lets the other user pass through the home to the folder without being
    // able to write there, so the failure comes from writing and not from reaching it.
    fs::permissions(HomeFolder(), fs::perms::others_exec, fs::perm_options::add);
    // The anchors at both ends demand that this is the whole output: two attempts to write fail
    // below, but the folder is named once.
    const std::string errors =
        "^zeltrix: cannot write in " + mUserFolder.string() + ": Permission denied\n$";
    // Giving up the user's rights cannot be relied on to be reversible, so it happens in a process
    // of its own and the rest of the tests keep theirs.
    InAnotherProcess(
        [] {
            ASSERT_TRUE(BecomeUser(kNobody, kNoGroup));
            Script script;
            script.Expect({
                {"spell.available", "true"},
                {"spell.checkWord('house')", "null"},
                {"spell.checkWord('hosue') !== null", "true"},
                {"spell.addWord('zorblat')", "false"},
                {"spell.customDictionaryCreate('Mine')", "false"},
            });
        },
        errors.c_str());
    fs::permissions(HomeFolder(), fs::perms::others_exec, fs::perm_options::remove);
    // Neither failed attempt may leave a partial file behind.
    EXPECT_TRUE(fs::is_empty(mUserFolder));
}

/// The current language is German, which is either not installed at all or, as the parameter
/// says, installed with a damaged dictionary.
class DamagedCurrentLanguageTest : public DamagedDictionaryTest,
                                   public testing::WithParamInterface<bool> {
protected:
    // The variable is set before the base class prepares anything, so that whatever reads the
    // language from then on sees German; TearDown undoes the two steps in reverse order.
    void SetUp() override
    {
        setenv("QUIL_LANG", "DEU", 1);
        DamagedDictionaryTest::SetUp();
    }
    void TearDown() override
    {
        DamagedDictionaryTest::TearDown();
        unsetenv("QUIL_LANG");
    }
};

// With German damaged, no word can be judged and "house" passes. With German not installed,
// "house" is reported as misspelled. Naming en_US gives the same answer in both cases, since that
// dictionary is intact.
TEST_P(DamagedCurrentLanguageTest, OnlyADamagedCurrentLanguageAcceptsEveryWord)
{
    const bool damaged = GetParam();
    if (damaged) {
        InstallDictionary(mInstalled, "de_DE", "haus\n");
        // Only the .dic file is overwritten after a complete installation, so the language still
        // counts as installed but its word count is absurd.
        WriteFile(mInstalled / "de_DE.dic", "999999999999\nhaus\n");
    }
    const char* accepted = damaged ? "true" : "false";
    Script script;
    // A list with only an unknown language is answered like a call without a list, so it follows
    // the current language too.
    script.Expect({
        {"spell.checkWord('house') === null", accepted},
        {"spell.checkWord('house', ['xx_YY']) === null", accepted},
        {"spell.checkWord('house', ['en_US']) === null", "true"},
    });
    EXPECT_EQ(IsCorrect("house"), damaged);
}

// The generator turns the parameter into a readable ending for the test's name in place of an
// index.
INSTANTIATE_TEST_SUITE_P(, DamagedCurrentLanguageTest, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Damaged" : "NotInstalled");
});

} // namespace
