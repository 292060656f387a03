/*
 * Checks how word lists are kept on disk: the format, what is refused, and that neither failed
 * writes, killed or competing processes nor damaged files lose words. Tests change a list through
 * the engine and compare the file byte for byte, or write bytes and see what the engine makes of
 * them after a restart. Spawn and WaitFor run work in forked processes, and FullDisk makes writes
 * fail by limiting file size.
 */
#include "engine/engine_fixture.h"
#include "support/mutations.h"
#include "support/other_user.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace test {
namespace {

using namespace testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
namespace fs = std::filesystem;
using UserDictionaryTest = EngineFixture;

/// Runs the work in a new process, whose exit code is the status that the work answers.
pid_t Spawn(auto work)
{
    // The child must end in _exit, or it would return into the test and run the rest of it a
    // second time. Only the low eight bits of the status reach the parent.
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    return child;
}

int WaitFor(pid_t child)
{
    // Returns the raw wait status, which is 0 only for a normal exit with code 0. It stays -1 if
    // the wait fails.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Lets no file grow past a few bytes, for the superuser too.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. The handler is
    // therefore set before the limit; with SIG_IGN the write fails with an error instead.
    explicit FullDisk(sighandler_t onOverflow) : mHandler(std::signal(SIGXFSZ, onOverflow))
    {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        // Only the soft limit is lowered. Keeping the hard one lets the destructor raise the limit
        // again without special rights.
        const rlimit small{10, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~FullDisk()
    {
        // The limit is lifted before the old handler returns, so no write can meet both the small
        // limit and the default action.
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    sighandler_t mHandler;
    rlimit mLimit;
};

std::u16string Numbered(std::u16string stem, int number)
{
    const auto digits = std::to_string(number);
    // The digits are ASCII, so each char widens to the right UTF-16 unit.
    return stem.append(digits.begin(), digits.end());
}

TEST_F(UserDictionaryTest, EveryChangeIsInTheFileAtOnce)
{
    void* added = LMDictionary_GetAddedWordList(Main());
    // Covers a character outside the basic plane, a word that starts with the exclusion mark, and
    // a duplicate.
    for (const auto* word : {u"𝔷ulu", u"-dash", u"café", u"café", u"gone"})
        EXPECT_EQ(Add(Main(), word), kLMSuccess);
    EXPECT_EQ(Exclude(Main(), u"hat"), kLMSuccess);
    EXPECT_EQ(LMWordList_Erase(added, Units(u"gone")), kLMSuccess);
    EXPECT_EQ(LMWordList_Erase(added, Units(u"never there")), kLMSuccess);
    // Added words come first and in order, then the excluded ones. "-dash" is stored as "+-dash",
    // so the first character alone tells the kind; erasing a word that is not there counts as
    // success.
    EXPECT_EQ(ReadFile(mMainFile), Clam("+-dash\n+café\n+𝔷ulu\n-hat\n"));

    Restart();
    EXPECT_THAT(Added(Main()), ElementsAre(u"-dash", u"café", u"𝔷ulu"));
    EXPECT_EQ(LMWordList_Clear(LMDictionary_GetAddedWordList(Main())), kLMSuccess);
    EXPECT_EQ(ReadFile(mMainFile), Clam("-hat\n"));
}

TEST_F(UserDictionaryTest, RefusesWordsThatCannotStandOnALine)
{
    Add(Main(), u"kept");
    // "two\n-lines" would be read back as the added word "two" and the excluded word "lines". A
    // lone surrogate such as \xD800 has no valid UTF-8 form.
    for (const auto* word : {u"", u"two\n-lines", u"return\r", u"half\xD800"})
        EXPECT_EQ(Add(Main(), word), kLMBadArgument) << PrintToString(word);
    EXPECT_EQ(ReadFile(mMainFile), Clam("+kept\n"));
}

TEST_F(UserDictionaryTest, ProcessesThatAddAtTheSameTimeLoseNothing)
{
    constexpr int kWordsEach = 40;
    // Fetched before the forks, so each child starts from the same empty list in memory. A child
    // that wrote only what it remembers would erase the words of the others.
    void* dictionary = Main();
    std::vector<pid_t> children;
    for (const auto* stem : {u"a", u"b", u"c"}) {
        children.push_back(Spawn([&] {
            int32_t status = kLMSuccess;
            for (int i = 0; i < kWordsEach && status == kLMSuccess; ++i)
                status = Add(dictionary, Numbered(stem, i));
            return status;
        }));
    }
    for (const pid_t child : children)
        EXPECT_EQ(WaitFor(child), 0);

    // The parent's list predates the children's changes, so it must be read again; three children
    // with 40 words each make 120.
    Restart();
    EXPECT_THAT(Added(Main()), SizeIs(children.size() * kWordsEach));
}

TEST_F(UserDictionaryTest, AProcessKilledWhileWritingLeavesTheOldList)
{
    Add(Main(), u"old");
    const int ending = WaitFor(Spawn([] {
        // The first write past ten bytes kills the child in the middle of its work. The list must
        // then be the old one, neither cut short nor mixed.
        const FullDisk disk([](int) { raise(SIGKILL); });
        return Add(Main(), u"lost");
    }));
    ASSERT_TRUE(WIFSIGNALED(ending));
    EXPECT_EQ(ReadFile(mMainFile), Clam("+old\n"));

    EXPECT_EQ(Add(Main(), u"new"), kLMSuccess);
    // After the next change the folder holds just the main file, so leftovers of the killed
    // process do not pile up.
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(mUserFolder), {}),
                ElementsAre(mMainFile));
}

TEST_F(UserDictionaryTest, AFullDiskOrProtectedFileChangesNothing)
{
    Add(Main(), u"old");
    // The lambda ends the limit's life before the checks that follow.
    const auto statuses = [] {
        const FullDisk disk(SIG_IGN);
        void* added = LMDictionary_GetAddedWordList(Main());
        return std::vector{Add(Main(), u"new"), LMWordList_Erase(added, Units(u"old")),
                           LMWordList_Clear(added), Create(u"Mine").status};
    }();
    EXPECT_THAT(statuses, Each(kLMFileError));

    fs::permissions(mMainFile, fs::perms::owner_read);
    EXPECT_GT(SetupOf(Main()).readOnly, 0);
    EXPECT_EQ(Add(Main(), u"new"), kLMReadOnly);

    // The refused changes must not linger in memory either: "old" is still there and "new" is not.
    EXPECT_THAT(Added(Main()), ElementsAre(u"old"));
    EXPECT_EQ(ReadFile(mMainFile), Clam("+old\n"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(mUserFolder)), 1);
}

TEST_F(UserDictionaryTest, AFolderThatCannotBeWrittenIsNamedOnce)
{
    // File permissions do not bind the superuser, so the test has to act as somebody else.
    if (!CanBecomeAnotherUser())
        GTEST_SKIP() << "needs to become another user";
    // The folder is there, as in a home that was made read-only, but nobody else may write in it.
    fs::create_directories(mUserFolder);
    // Execute permission on the home lets the other user pass through to the folder without being
    // able to write there.
    fs::permissions(HomeFolder(), fs::perms::others_exec, fs::perm_options::add);
    Restart();
    // The block runs in a child process, so the change of user does not affect later tests. Exit
    // code 2 means that the user could not be changed, 1 that an answer was wrong. Two changes are
    // refused, but the message may appear only once.
    EXPECT_EXIT(
        {
            if (!BecomeUser(kNobody, kNoGroup))
                std::_Exit(2);
            const bool refused = Add(Main(), u"new") == kLMFileError &&
                                 Create(u"Mine").status == kLMFileError && Knows(u"hat");
            std::_Exit(refused ? 0 : 1);
        },
        ExitedWithCode(0),
        Eq("zeltrix: cannot write in " + mUserFolder.string() + ": Permission denied\n"));
    fs::permissions(HomeFolder(), fs::perms::others_exec, fs::perm_options::remove);
    EXPECT_TRUE(fs::is_empty(mUserFolder));
}

TEST_F(UserDictionaryTest, AChangeKeepsALinkAndTheFilesPermissions)
{
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    const auto target = mElsewhere / "words";
    WriteFile(target, Clam(""));
    fs::permissions(target, kPrivate);
    fs::create_directories(mUserFolder);
    // The main file is a link here. Putting a new file in the link's place would leave the target
    // without the word, so the change has to reach the target and keep its permissions.
    fs::create_symlink(target, mMainFile);

    Add(Main(), u"word");
    EXPECT_EQ(ReadFile(target), Clam("+word\n"));
    EXPECT_EQ(fs::status(target).permissions(), kPrivate);
}

TEST_F(UserDictionaryTest, DamagedFilesAreRefusedAndKept)
{
    // The same bytes are tried as a main and as a custom list. The main one still exists, but
    // empty and read-only; the custom one is left out of the set, and neither opening nor creating
    // it may replace the file.
    const auto customFile = mUserFolder / "Mine.clam";
    for (const std::string& bytes :
         {std::string(), std::string("cat\n"), std::string("\x89PNG\r\n\x1A\n\0\0", 10),
          std::string("Zeltrix word list 2\nlanguage en_US\n"), Clam("+good\nno mark\n"),
          Clam("+\xFF\n"), Clam("+cr\ralone\n"), Clam("\n+after a blank line\n"),
          std::string("Zeltrix word list 1\nlanguage xx\n")}) {
        SCOPED_TRACE(bytes);
        Restart();
        WriteFile(mMainFile, bytes);
        WriteFile(customFile, bytes);

        EXPECT_THAT(Dictionaries(), SizeIs(1));
        EXPECT_THAT(Added(Main()), IsEmpty());
        EXPECT_GT(SetupOf(Main()).readOnly, 0);
        EXPECT_EQ(Add(Main(), u"word"), kLMReadOnly);
        EXPECT_EQ(Open(customFile).status, kLMDamagedFile);
        EXPECT_EQ(Create(u"Mine").status, kLMDamagedFile);
        EXPECT_EQ(ReadFile(mMainFile), bytes);
        EXPECT_EQ(ReadFile(customFile), bytes);
    }
}

TEST_F(UserDictionaryTest, ReadsOtherLineEndsAsTheSameListAndWritesLineFeeds)
{
    const auto customFile = mElsewhere / "Lines.clam";
    // Accepted variations are CRLF ends, mixed ends, a missing last line end, a lone carriage
    // return at the very end, and blank lines after the last word. A blank line before a word is
    // refused, as the damaged files show.
    for (const std::string& bytes :
         {std::string("Zeltrix word list 1\r\nlanguage en_US\r\n+colour\r\n-hat\r\n"),
          std::string("Zeltrix word list 1\r\nlanguage en_US\r\n+colour\r\n-hat\r"),
          Clam("+colour\n-hat"), Clam("+colour\r\n-hat"), Clam("+colour\n-hat\r\n"),
          Clam("+colour\n-hat\n\n"), Clam("+colour\r\n-hat\r\n\r\n\n")}) {
        SCOPED_TRACE(PrintToString(bytes));
        Restart();
        WriteFile(mMainFile, bytes);
        WriteFile(customFile, bytes);

        EXPECT_THAT(Added(Main()), ElementsAre(u"colour"));
        EXPECT_FALSE(Knows(u"hat"));
        EXPECT_EQ(SetupOf(Main()).readOnly, 0);
        const Made opened = Open(customFile);
        ASSERT_EQ(opened.status, kLMSuccess);
        EXPECT_THAT(Added(opened.dictionary), ElementsAre(u"colour"));
        // Reading changes no file; the next change writes line feeds.
        EXPECT_EQ(ReadFile(mMainFile), bytes);
        EXPECT_EQ(Add(Main(), u"zorblat"), kLMSuccess);
        EXPECT_EQ(ReadFile(mMainFile), Clam("+colour\n+zorblat\n-hat\n"));
    }
}

TEST_F(UserDictionaryTest, SaysOnceWhichListCannotBeReadAndWhy)
{
    // A home of the test's own, so that no other test has had the same complaint.
    const fs::path home = mElsewhere / "home";
    // The engine remembers its complaints across Restart, so a path used by another test could
    // already have been reported.
    setenv("HOME", home.c_str(), 1);
    const fs::path mainFile = home / ".zeltrix/Linguistics/UserDictionaries/en_US.clam";
    const struct {
        std::string bytes;
        const char* why;
    } kLists[] = {
        {std::string("\x7F"
                     "ELF\x02\x01\0\0",
                     8),
         "it is not a word list"},
        {"Zeltrix word list 2\nlanguage en_US\n+colour\n", "it is a word list of another version"},
        {"Zeltrix word list 1\nlanguage de_DE\n+farbe\n", "it is a list of de_DE, not of en_US"},
        {Clam("+colour\n*hat\n"), "line 4 is neither an added nor an excluded word"},
        {"Zeltrix word list 1\rlanguage en_US\r+colour\r",
         "its lines are ended by carriage returns, not by line feeds"},
        {"\xEF\xBB\xBF" + Clam("+colour\n"), "it begins with a byte-order mark"},
    };
    for (const auto& [bytes, why] : kLists) {
        SCOPED_TRACE(why);
        WriteFile(mainFile, bytes);
        CaptureStderr();
        // Two starts meet the same file but must give one message. All cases share one path, so a
        // new reason has to be reported again even for a file already complained about.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_THAT(Added(Main()), IsEmpty());
            EXPECT_EQ(Add(Main(), u"word"), kLMReadOnly);
        }
        EXPECT_EQ(GetCapturedStderr(), "zeltrix: cannot read " + mainFile.string() + ": " + why +
                                           "; it is left as it is\n");
        EXPECT_EQ(ReadFile(mainFile), bytes);
    }
}

TEST_F(UserDictionaryTest, ADamagedCopyIsRefusedUntouchedOrReadAsWellFormedWords)
{
    const std::string valid = Clam("+colour\n+na\xC3\xAFve\n-teh\n+two words\n");
    for (const std::string& bytes : Mutations(valid, 200)) {
        SCOPED_TRACE(PrintToString(bytes));
        Restart();
        WriteFile(mMainFile, bytes);
        // A damaged copy may go either way. If it is refused, the file must keep its bytes; if it
        // is read, the checks below apply.
        if (SetupOf(Main()).readOnly > 0) {
            EXPECT_EQ(ReadFile(mMainFile), bytes);
            continue;
        }
        const Texts added = Added(Main());
        // U+FFFD in a word would mean that broken UTF-8 had been replaced instead of refused.
        for (const std::u16string& word : added)
            EXPECT_TRUE(!word.empty() && word.find_first_of(u"\n\r\uFFFD") == word.npos);
        // What was accepted is stored again as it was read.
        ASSERT_EQ(Add(Main(), u"zyzzyva"), kLMSuccess);
        Restart();
        Texts expected = added;
        expected.push_back(u"zyzzyva");
        EXPECT_THAT(Added(Main()), UnorderedElementsAreArray(expected));
    }
}

TEST_F(UserDictionaryTest, AFileDamagedWhileInUseIsNotOverwritten)
{
    Add(Main(), u"old");
    WriteFile(mMainFile, "damaged");
    // The list was loaded while the file was good, so the damage can be noticed only by reading
    // the file again before writing. The words in memory stay usable.
    EXPECT_EQ(Add(Main(), u"new"), kLMDamagedFile);
    EXPECT_EQ(ReadFile(mMainFile), "damaged");
    EXPECT_THAT(Added(Main()), ElementsAre(u"old"));
}

TEST_F(UserDictionaryTest, HandlesFiftyThousandWords)
{
    constexpr int kWords = 50'000;
    std::string lines;
    for (int i = 0; i < kWords; ++i)
        lines += "+word" + std::to_string(i) + '\n';
    WriteFile(mMainFile, Clam(lines));

    EXPECT_EQ(Add(Main(), u"quillary"), kLMSuccess);
    EXPECT_THAT(Added(Main()), SizeIs(kWords + 1));
    // Asks for the last word, "word49999", in its capitalised form, so that the case rule is also
    // tried on a long list.
    EXPECT_TRUE(Knows(Numbered(u"Word", kWords - 1)));
    EXPECT_THAT(Suggestions(u"quilary"), ElementsAre(u"quillary"));
}

TEST_F(UserDictionaryTest, CutsAWordToTheBufferBetweenCharacters)
{
    Add(Main(), u"ab𝔷");
    LMUnit buffer[4];
    int32_t capacity = std::size(buffer);
    void* first = LMWordList_IteratorBegin(LMDictionary_GetAddedWordList(Main()));
    // The word has four units and needs a fifth for the ending zero. Three units would fit beside
    // the zero, but the third is half of "𝔷", so the cut falls before it.
    EXPECT_EQ(TextOf(LMWordList_GetValue(first, capacity, buffer)), u"ab");
    // Two units and the ending zero are used.
    EXPECT_EQ(capacity, 3);
}

} // namespace
} // namespace test
