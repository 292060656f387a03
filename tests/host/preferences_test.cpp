/*
 * Checks that preferences survive from one host to the next through a file per section, and that a
 * file which cannot be read is moved aside with a message instead of being lost. Values are set
 * and fetched through the QVApp functions, while PreferenceFile tells where a section is stored so
 * that tests can plant or inspect its text. Work that stands for another run of the host happens
 * in another process, which leaves this process to read the file for itself.
 */
#include "host/values/preferences.h"

#include "common/values/cabinet.h"
#include "host/core/memory.h"
#include "host/values/cabinets.h"
#include "host/values/stored_values.h"
#include "hostapi/owned.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/mutations.h"
#include "support/other_process.h"

#include <quil/preferences.h>

#include <csignal>
#include <limits>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

using PreferencesTest = test::PlugInTest;
using OwnedCabinet = Owned<QSCab, QSCabDestroy>;
using quilhost::PreferenceFile;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Built anew by each call, so one copy can be given away and another compared with what comes
// back. The entries are awkward on purpose: an empty key, bytes that are not UTF-8, quotes and
// line breaks, a null atom and a null entry.
OwnedCabinet CabinetOfEveryKind()
{
    OwnedCabinet cab(QSCabNew());
    QSCabPutInt(cab.get(), "z", INT32_MIN);
    QSCabPutBool(cab.get(), "", true);
    // A third has no finite decimal form, so it comes back equal only if enough digits are
    // written. The 2 must stay distinct from an integer.
    QSCabPutDouble(cab.get(), "third", 1.0 / 3);
    QSCabPutDouble(cab.get(), "whole", 2);
    QSCabPutDouble(cab.get(), "endless", std::numeric_limits<double>::infinity());
    QSCabPutAtom(cab.get(), "\xE9'\\\n", AtomFromString("\xFF name"));
    QSCabPutAtom(cab.get(), "no atom", kQSAtomNull);
    // The last character lies beyond U+FFFF and takes two UTF-16 units.
    QSCabPutText(cab.get(), "text", quilhost::NewText(u"'\u0416\"\n\U0001F600"));
    QSCabPutCab(cab.get(), "empty", QSCabNew());
    cab->Put("string", std::string("'\xFE\""));
    cab->Put("unsigned", UINT32_MAX);
    cab->Put("null", {});
    return cab;
}

// Keeps the order of the entries, so comparing two such lists compares their order as well.
std::vector<std::string> KeysOf(const OwnedCabinet& cab)
{
    std::vector<std::string> keys;
    for (const QSCabRec::Entry& entry : cab->entries)
        keys.push_back(entry.key);
    return keys;
}

TEST_F(PreferencesTest, EveryKindOutlastsTheHostEvenUncommitted)
{
    test::InAnotherProcess([&] {
        // An extra atom in this process shifts the numbers of those made later, so an atom stored
        // by its number would not come back as the same name.
        AtomFromString("so that the numbers differ");
        QVAppSetPrefInt("Test", "int", -5);
        QVAppSetPrefBool("Test", "bool", true);
        QVAppSetPrefString("Test", "string", quilhost::CopyToBlock("\xFE\xFF x"));
        QVAppSetPrefCab("../Test", "cab", CabinetOfEveryKind().release());
        // No commit comes before this, so stopping the host has to store the values.
        mHost.Stop();
    });

    EXPECT_EQ(QVAppGetPrefInt("Test", "int", 0), -5);
    EXPECT_TRUE(QVAppGetPrefBool("Test", "bool", false));
    EXPECT_STREQ(HostBlock<char>(QVAppGetPrefString("Test", "string")).get(), "\xFE\xFF x");
    // The entry holds a boolean, so asking for an integer gives the default.
    EXPECT_EQ(QVAppGetPrefInt("Test", "bool", 9), 9);
    EXPECT_EQ(QVAppGetPrefString("Test", "absent"), nullptr);

    const OwnedCabinet read(QVAppGetPrefCab("../Test", "cab"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(QSCabEqual(read.get(), CabinetOfEveryKind().get()));
    EXPECT_EQ(KeysOf(read), KeysOf(CabinetOfEveryKind()));
    // A section name with "../" in it must not lead out of the preferences folder.
    EXPECT_EQ(PreferenceFile("../Test").parent_path(), PreferenceFile("Test").parent_path());
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndSaysSo)
{
    using namespace std::string_literals;
    int number = 0;
    // The s suffix keeps the zero byte and the "!" after it; as a plain C string that text would
    // end at the zero and look valid. "[1]" is well formed but holds no named entries, and the
    // 9999 braces try deep nesting.
    for (const std::string& damaged : {""s, "{'n': <1>"s, "[1]"s, "{'n': <'\xFF'>}"s,
                                       "{'n': <1>}\0!"s, std::string(9999, '{')}) {
        // A section per text, so no round meets values or set-aside files of an earlier one.
        const std::string section = "Damaged" + std::to_string(++number);
        const fs::path file = PreferenceFile(section);
        test::WriteFile(file, damaged);

        CaptureStderr();
        EXPECT_EQ(QVAppGetPrefInt(section.c_str(), "n", 9), 9);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr(file));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(test::ReadFile(file.string() + ".damaged"), damaged);
    }
}

TEST_F(PreferencesTest, KeepsEveryDamagedFileAsideUnderANameOfItsOwn)
{
    const fs::path file = PreferenceFile("Kept");
    // Whatever has a name already keeps it, a folder too.
    fs::create_directories(file.string() + ".damaged.1");
    // The first file takes .damaged; the folder holds .damaged.1, so the next two move on to
    // .damaged.2 and .damaged.3.
    const std::pair<const char*, const char*> cases[] = {
        {"{'n': <1>", ".damaged"}, {"[2]", ".damaged.2"}, {"{'n': <3>", ".damaged.3"}};
    for (const auto& [damaged, aside] : cases) {
        test::WriteFile(file, damaged);
        // Each host reads the file anew, as after a restart.
        test::InAnotherProcess(
            [] { EXPECT_EQ(QVAppGetPrefInt("Kept", "n", 9), 9); },
            ("keeping the file as Kept.prefs" + std::string(aside) + "\n").c_str());
    }
    EXPECT_FALSE(fs::exists(file));
    // Read only after all rounds, which shows that no later file replaced an earlier one.
    for (const auto& [damaged, aside] : cases)
        EXPECT_EQ(test::ReadFile(file.string() + aside), damaged) << aside;
}

// Changes a valid file in many ways. Each result may be rejected, but a cabinet that is read must
// survive both the conversion to a tree and being stored again.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideOrReadAsItIsStoredAgain)
{
    QVAppSetPrefCab("Valid", "cab", CabinetOfEveryKind().release());
    QVAppSetPrefInt("Valid", "int", 7);
    QVAppCommitPrefs("Valid");
    const std::string valid = test::ReadFile(PreferenceFile("Valid"));

    int number = 0;
    for (const std::string& damaged : test::Mutations(valid, 400)) {
        SCOPED_TRACE(testing::PrintToString(damaged));
        const std::string section = "Mutated" + std::to_string(++number);
        test::WriteFile(PreferenceFile(section), damaged);
        // Keeps the messages about damaged files out of the test's output. Only one capture can
        // run at a time, so it is ended before the loop goes on.
        CaptureStderr();
        const OwnedCabinet read(QVAppGetPrefCab(section.c_str(), "cab"));
        QVAppGetPrefInt(section.c_str(), "int", 0);
        GetCapturedStderr();
        // Without a cabinet there is nothing to convert or compare.
        if (!read)
            continue;

        // The plug-in's reading of it, as a tree and back.
        CAgg tree;
        QSCab2CAgg(tree, read.get());
        const OwnedCab again(CAgg2QSCab(tree));
        EXPECT_TRUE(again);

        // What was read is stored as it was read.
        const auto stored =
            quilhost::ParseEntries(quilhost::PrintEntries(quilhost::StoredEntriesOf(*read)));
        ASSERT_TRUE(stored);
        EXPECT_TRUE(QSCabEqual(quilhost::CabinetOf(*stored).get(), read.get()));
    }
}

// Tries keys that resemble list positions but are negative or leave gaps, such as 999999999 beside
// 0, and keys with escapes, empty values and unusual types.
TEST_F(PreferencesTest, OddButWellFormedValuesReadAsTrees)
{
    int number = 0;
    for (const char* odd :
         {"{'cab': <{'999999999': <1>, '-1': <2>, '0': <3>}>}", "{'cab': <{'2': <1>, '0': <2>}>}",
          "{'cab': <{'a\\\\tb': <int64 5>, 'c\\\\': <['a']>, 'b': <[byte 0x61]>}>}",
          "{'cab': <{'0': <@may nothing>, '1': <@may b''>, '2': <b'\\xff'>, '3': <()>}>}",
          "{'cab': <{'_': <{'_sSs_': <{'_zzzz': <{'_00': <nan>}>}>}>}>}", "{'cab': <1>}",
          "{'cab': <@a{sv} {}>}"}) {
        SCOPED_TRACE(odd);
        const std::string section = "Odd" + std::to_string(++number);
        test::WriteFile(PreferenceFile(section), odd);
        // Not asserted to be set, since in one case 'cab' is the integer 1. Even then the
        // conversion has to yield a tree that makes a cabinet again.
        const OwnedCabinet read(QVAppGetPrefCab(section.c_str(), "cab"));
        CAgg tree;
        QSCab2CAgg(tree, read.get());
        const OwnedCab again(CAgg2QSCab(tree));
        EXPECT_TRUE(again);
        // The text still stands under the section's own name, so it was not set aside as damaged.
        EXPECT_FALSE(test::ReadFile(PreferenceFile(section)).empty());
    }
}

TEST_F(PreferencesTest, KeepsTheOldFileWhenTheNewOneCannotBeWrittenWhole)
{
    QVAppSetPrefInt("Test", "n", 1);
    QVAppCommitPrefs("Test");
    const std::string before = test::ReadFile(PreferenceFile("Test"));

    test::InAnotherProcess(
        [] {
            // No file may grow beyond 1000 bytes, which the string of 2000 characters exceeds.
            // SIGXFSZ would end the process by default; ignored, it lets the write fail with an
            // error instead. Both settings last as long as the process, hence a separate one.
            constexpr rlimit kFullDisk{1000, 1000};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &kFullDisk);
            QVAppSetPrefString("Test", "long", quilhost::CopyToBlock(std::string(2000, 'x')));
            QVAppCommitPrefs("Test");
        },
        "cannot store");
    EXPECT_EQ(test::ReadFile(PreferenceFile("Test")), before);
}

TEST_F(PreferencesTest, WorksInMemoryWithoutAHomeFolder)
{
    unsetenv("HOME");
    // The empty capture shows that a commit with nowhere to store is not reported as an error, and
    // the value set before is still returned afterwards.
    CaptureStderr();
    QVAppSetPrefInt("Test", "n", 1);
    QVAppCommitPrefs("Test");
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(QVAppGetPrefInt("Test", "n", 0), 1);
}

} // namespace
