// Installed dictionaries whose files are damaged: each costs only its own language, which the
// engine then answers for as for a language that is not installed.
#include "engine/engine_fixture.h"
#include "support/mutations.h"
#include "support/other_process.h"
#include "support/other_user.h"

#include <sys/stat.h>

namespace test {
namespace {

using namespace testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
namespace fs = std::filesystem;

// The suffix rule S takes nothing off and adds "s", so "hats" is known only if both files are in
// use. "hund" is the word that English does not know.
const DictionaryFiles kGermanFiles = {"SET UTF-8\nTRY aehnrstu\nSFX S Y 1\nSFX S 0 s .\n",
                                      "3\nhat/S\nhund\nschön\n"};

void InstallGerman(const std::filesystem::path& folder, const DictionaryFiles& files)
{
    WriteFile(folder / "de_DE.aff", files.affixes);
    WriteFile(folder / "de_DE.dic", files.words);
}

/// Something in place of a file that cannot be read as one, and what the user is told of it.
struct NoPlainFile {
    // Chooses what Put creates; the other text is compared with the message on stderr.
    const char* kind;
    const char* why;
};

const NoPlainFile kNoPlainFiles[] = {
    {"folder", "it is a folder"},
    {"pipe", "it is a pipe"},
    {"device", "it is a device"},
    {"loop", "its links go round in a loop"},
};

void Put(const NoPlainFile& thing, const fs::path& path)
{
    // Clears the path first, since neither mkfifo nor a symlink can be made where something
    // already exists.
    fs::remove_all(path);
    fs::create_directories(path.parent_path());
    // The device is reached by a link, because making one takes special rights. The loop is a link
    // to its own file name.
    const std::string_view kind = thing.kind;
    if (kind == "folder")
        fs::create_directories(path);
    else if (kind == "pipe")
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    else if (kind == "device")
        fs::create_symlink("/dev/null", path);
    else
        fs::create_symlink(path.filename(), path);
}

class DamagedDictionaryTest : public EngineFixture {
protected:
    static bool Offers(uint16_t language) { return Languages().contains(language); }

    /// English, which is installed whole, answers as ever.
    static void ExpectEnglishWhole()
    {
        EXPECT_TRUE(Offers(kEnglish));
        EXPECT_TRUE(Knows(u"hat"));
        // Would be true if words of the German files had got into English.
        EXPECT_FALSE(Knows(u"hund"));
    }
};

TEST_F(DamagedDictionaryTest, AFileWithoutUsableWordsCountsAsNotInstalled)
{
    std::vector<DictionaryFiles> damaged = {
        {"SET no-such-charset\nTRY a\n", kGermanFiles.words},
    };
    for (const std::string& words : UnusableWordFiles(kGermanFiles.words))
        damaged.push_back({kGermanFiles.affixes, words});

    for (const DictionaryFiles& files : damaged) {
        SCOPED_TRACE(PrintToString(files.words));
        // Each round needs an engine that has not yet given up on German.
        Restart();
        InstallGerman(mInstalled, files);
        // Nothing is read before the language is first checked.
        EXPECT_TRUE(Offers(kGerman));
        // This first check reads the files and fails, which is what turns the offer from true to
        // false below.
        EXPECT_EQ(Service(LMFindSpellingService, kGerman), nullptr);
        EXPECT_FALSE(Offers(kGerman));
        // Without a usable dictionary the language has no user dictionaries either, and none can
        // be created for it.
        EXPECT_EQ(LMFindUserDictionarySet(kGerman), nullptr);
        EXPECT_EQ(Create(u"Mine", kGerman).status, kLMNotFound);
        ExpectEnglishWhole();
    }

    // Whole files after a restart bring the language back, so nothing of the earlier failures is
    // kept.
    Restart();
    InstallGerman(mInstalled, kGermanFiles);
    EXPECT_TRUE(Offers(kGerman));
    EXPECT_TRUE(Knows(u"hats", kGerman));
}

// A pipe is never opened, so that nothing waits for a writer that does not come.
TEST_F(DamagedDictionaryTest, WhatIsNoPlainFileIsNamedAndPassedOver)
{
    for (const NoPlainFile& thing : kNoPlainFiles) {
        SCOPED_TRACE(thing.kind);
        for (const char* extension : {".aff", ".dic"}) {
            Restart();
            InstallGerman(mInstalled, kGermanFiles);
            const fs::path file = mInstalled / (std::string("de_DE") + extension);
            Put(thing, file);
            CaptureStderr();
            // Unlike a file with damaged contents, this is noticed before any check, so the
            // language is not offered at all.
            EXPECT_FALSE(Offers(kGerman));
            EXPECT_EQ(Service(LMFindSpellingService, kGerman), nullptr);
            ExpectEnglishWhole();
            EXPECT_THAT(GetCapturedStderr(), HasSubstr("zeltrix: cannot read " + file.string() +
                                                       ": " + thing.why + "\n"));
            // The next round writes plain files again and would otherwise write into the pipe, the
            // device or the link.
            fs::remove_all(file);
        }

        Restart();
        // Now the user's main dictionary itself is replaced. It counts as read-only, so adding a
        // word is refused and whatever stands at the path is left alone.
        Put(thing, mMainFile);
        CaptureStderr();
        EXPECT_GT(SetupOf(Main()).readOnly, 0);
        EXPECT_EQ(Add(Main(), u"word"), kLMReadOnly);
        EXPECT_TRUE(Knows(u"hat"));
        // Compared as a whole, so the message may come only once although several calls need the
        // file.
        EXPECT_EQ(GetCapturedStderr(), "zeltrix: cannot read " + mMainFile.string() + ": " +
                                           thing.why + "; it is left as it is\n");
        fs::remove_all(mMainFile);
    }
}

TEST_F(DamagedDictionaryTest, AFileThatMayNotBeReadIsNamedWithTheSystemsReason)
{
    // Permission bits do not hold back the superuser, so the files have to be read as someone
    // else.
    if (!CanBecomeAnotherUser())
        GTEST_SKIP() << "needs to become another user";
    // Other users may reach the installed files, as they may a system's own folders.
    fs::permissions(HomeFolder(), fs::perms::others_exec, fs::perm_options::add);
    for (const char* name :
         {"de_DE.aff", "de_DE.dic", "hyph_de_DE.dic", "th_de_DE_v2.idx", "th_de_DE_v2.dat"}) {
        SCOPED_TRACE(name);
        Restart();
        InstallGerman(mInstalled, kGermanFiles);
        WriteFile(mInstalled / "hyph_de_DE.dic", "ISO8859-1\n1a1\n");
        // The 10 is where the entry for "hund" starts in the .dat file: its first line takes nine
        // characters and a line break.
        WriteFile(mInstalled / "th_de_DE_v2.idx", "ISO8859-1\n1\nhund|10\n");
        WriteFile(mInstalled / "th_de_DE_v2.dat", "ISO8859-1\nhund|1\n(noun)|tier\n");
        const fs::path file = mInstalled / name;
        fs::permissions(file, fs::perms::none);
        // True for the .aff and .dic files only. Losing a hyphenation or thesaurus file must leave
        // spelling as it was.
        const bool spelling = std::string_view(name).starts_with("de_DE");
        // Anchored at both ends, so a second message of any kind fails the test.
        const std::string errors =
            "^zeltrix: cannot read " + file.string() + ": Permission denied\n$";
        // The change of user ends with this process, and the test itself keeps its rights for the
        // clean-up.
        InAnotherProcess(
            [&] {
                ASSERT_TRUE(BecomeUser(kNobody, kNoGroup));
                // Asked for twice, told of once.
                for (int asked = 0; asked < 2; ++asked) {
                    Service(LMFindHyphenationService, kGerman);
                    Service(LMFindThesaurusService, kGerman);
                }
                // As any dictionary that does not load: offered until it is first checked.
                EXPECT_TRUE(Offers(kGerman));
                EXPECT_EQ(Service(LMFindSpellingService, kGerman) == nullptr, spelling);
                EXPECT_EQ(Offers(kGerman), !spelling);
                ExpectEnglishWhole();
            },
            errors.c_str());
        // The next round writes this file anew, and it should not inherit the missing permissions.
        fs::remove(file);
    }
    fs::permissions(HomeFolder(), fs::perms::others_exec, fs::perm_options::remove);
}

TEST_F(DamagedDictionaryTest, ARoughCountInASmallFileStillLoads)
{
    // Announces 65536 words and holds one. The count is only a hint, so the file must not be
    // refused for it.
    InstallGerman(mInstalled, {kGermanFiles.affixes, "65536\nhund\n"});
    EXPECT_TRUE(Knows(u"hund", kGerman));
}

TEST_F(DamagedDictionaryTest, AnyDamageEitherLoadsOrCountsAsNotInstalled)
{
    for (const DictionaryFiles& files : DictionaryMutations(kGermanFiles, 200)) {
        SCOPED_TRACE(PrintToString(files.affixes) + " " + PrintToString(files.words));
        Restart();
        InstallGerman(mInstalled, files);
        // Has to come before the offers are compared, since a language that was not yet checked is
        // offered in any case.
        void* german = Service(LMFindSpellingService, kGerman);
        // Either outcome will do, but the three answers must agree: all for a loaded dictionary or
        // all for one not installed.
        EXPECT_EQ(Offers(kGerman), german != nullptr);
        EXPECT_EQ(LMFindUserDictionarySet(kGerman) != nullptr, german != nullptr);
        // A damaged dictionary that loads has to stand use. Only the status is checked, as the
        // damage may have changed the words themselves.
        if (german) {
            uint16_t answer = 0;
            void* corrections = nullptr;
            EXPECT_EQ(LMIsWord(german, Units(u"hund"), answer), kLMSuccess);
            EXPECT_EQ(LMCorrectWord(german, Units(u"hnud"), corrections, answer), kLMSuccess);
            // The corrections belong to the caller, who has to give them back.
            LMReleaseSpellCheckedWord(corrections);
        }
        ExpectEnglishWhole();
    }
}

} // namespace
} // namespace test
