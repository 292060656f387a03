/*
 * Checks that ReplaceFile gives a file new text while keeping its owner, group and mode, that it
 * refuses a file without a write bit, and that it clears away leftovers of killed saves but
 * nothing else. The fixture makes a fresh folder per test; files start as "old", are replaced with
 * "new", and the folder is then listed to show that no extra file stayed behind. TemporaryFileFor
 * supplies the names at which leftovers and look-alikes are planted before a save. Changing owners
 * needs the superuser, so one test does less without that right and another is skipped.
 */
#include "host/files/replaced_file.h"

#include "support/files.h"
#include "support/other_process.h"
#include "support/other_user.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quilhost;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

/// Users and groups that no one is; only the superuser can make their files or become them.
constexpr uid_t kSaver = 4201;
constexpr gid_t kSaverGroup = 4201;
constexpr uid_t kOtherUser = 4202;
constexpr gid_t kOtherGroup = 4202;

// Passes the characters as bytes by pointer and length, so the text needs no ending zero but has
// to outlive the call, as the literals used here do.
void Replace(const fs::path& file, std::string_view text)
{
    ReplaceFile(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Uses lstat, so a symbolic link is described itself and not its target. If the call fails, the
// test is marked as failed but goes on with a zeroed status.
struct stat StatusOf(const fs::path& file)
{
    struct stat status {};
    EXPECT_EQ(lstat(file.c_str(), &status), 0) << file;
    return status;
}

// Gives full paths in no particular order, so lists of more than one entry need an unordered
// comparison.
std::vector<fs::path> EntriesOf(const fs::path& folder)
{
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

/// A folder of its own for each test, which other users may reach once its mode lets them.
class ReplacedFileTest : public testing::Test {
protected:
    // Throws on failure because a constructor cannot use the fatal ASSERT macros, which return
    // from the function they stand in.
    ReplacedFileTest()
    {
        // mkdtemp overwrites the six X in place, hence the writable string. It makes the folder
        // with mode 0700, which shuts other users out until a test changes that.
        std::string name = fs::temp_directory_path() / "replaced-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), name);
        mFolder = name;
    }
    ~ReplacedFileTest() override { fs::remove_all(mFolder); }

    // Writes the text before setting the mode, so that even a mode without write bits can be asked
    // for. Setting the mode explicitly also keeps the umask from cutting bits off it.
    fs::path File(const std::string& name, mode_t mode) const
    {
        const fs::path file = mFolder / name;
        test::WriteFile(file, "old");
        fs::permissions(file, fs::perms(mode));
        return file;
    }

    fs::path mFolder;
};

TEST_F(ReplacedFileTest, KeepsTheOwnerGroupAndModeOfTheFile)
{
    const bool root = geteuid() == 0;
    // Each of these modes lets the owner write, so File can fill the file that the round before
    // left. 02664 carries the set-group-ID bit, and 0220 has no read bit at all.
    for (const mode_t mode : {0600, 0640, 02664, 0220}) {
        SCOPED_TRACE(mode);
        const fs::path file = File("kept.pdf", 0600);
        if (root) {
            ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherGroup), 0);
        }
        // After the owner, whose change clears the set-group-ID bit.
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        // Compared with what the file really has, not with the mode asked for: chmod drops the
        // set-group-ID bit when an ordinary user is not in the file's group.
        const struct stat old = StatusOf(file);

        Replace(file, "new");
        const struct stat saved = StatusOf(file);
        EXPECT_EQ(saved.st_mode, old.st_mode);
        EXPECT_EQ(saved.st_uid, old.st_uid);
        EXPECT_EQ(saved.st_gid, old.st_gid);
        // Needed for 0220, which an ordinary user could not read back. It comes after the mode was
        // compared, so it does not disturb that check.
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(test::ReadFile(file), "new");
        EXPECT_EQ(EntriesOf(mFolder), std::vector{file});
    }
}

TEST_F(ReplacedFileTest, RemovesWhatKilledSavesLeftWithoutTakingTheirMode)
{
    // Fixes the mode a new file gets: 0666 without the bits of 022 is 0644, as expected of
    // made.pdf below. The umask belongs to the whole process, so the former one is put back at the
    // end.
    const mode_t former = umask(022);
    for (const mode_t leftoverMode : {0600, 0666, 0777}) {
        SCOPED_TRACE(leftoverMode);
        const fs::path existing = File("existing.pdf", 0640);
        // Does not exist until Replace creates it, so this path has no earlier mode to keep,
        // unlike existing.pdf with its 0640.
        const fs::path made = mFolder / "made.pdf";
        for (const fs::path& file : {existing, made}) {
            // Of this build, and of the fixed name that earlier builds saved through.
            fs::path fixed = file;
            // The += changes the path in place and yields it, giving for example
            // made.pdf.quilhost-save, while file itself stays as it is.
            for (const fs::path& leftover : {TemporaryFileFor(file), fixed += ".quilhost-save"}) {
                test::WriteFile(leftover, "half");
                fs::permissions(leftover, fs::perms(leftoverMode));
            }
            Replace(file, "new");
            EXPECT_EQ(test::ReadFile(file), "new");
        }
        EXPECT_EQ(StatusOf(existing).st_mode & ALLPERMS, 0640);
        EXPECT_EQ(StatusOf(made).st_mode & ALLPERMS, 0644);
        EXPECT_THAT(EntriesOf(mFolder), UnorderedElementsAreArray({existing, made}));
        // Both go, so that the next round creates made.pdf anew instead of keeping the mode of a
        // file already there.
        fs::remove(existing);
        fs::remove(made);
    }
    umask(former);
}

TEST_F(ReplacedFileTest, LeavesAloneWhatIsNoLeftoverOfItsOwnAndSavesAll)
{
    const fs::path other = File("other.txt", 0644);
    // Descriptors that stay open during the save, because a flock lock ends when its open file is
    // closed.
    std::vector<int> locks;
    // One thing to put in the way of a save: plant creates it and returns its path, and what names
    // the case in a failure message.
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& file)> plant;
    };
    const std::vector<Case> cases = {
        {"a running save's file",
         [&](const fs::path& file) {
             const fs::path theirs = TemporaryFileFor(file);
             test::WriteFile(theirs, "half");
             locks.push_back(open(theirs.c_str(), O_RDONLY | O_CLOEXEC));
             // The lock belongs to this open file and not to the process, so a try through another
             // open of the same file is refused even within this process.
             EXPECT_EQ(flock(locks.back(), LOCK_EX), 0);
             return theirs;
         }},
        {"a second name of another file",
         [&](const fs::path& file) {
             const fs::path link = TemporaryFileFor(file);
             // Both names now lead to one file, so writing or truncating through the link would
             // change other.txt, which has to stay "old".
             fs::create_hard_link(other, link);
             return link;
         }},
        {"a symbolic link",
         [&](const fs::path& file) {
             const fs::path link = TemporaryFileFor(file);
             fs::create_symlink(other, link);
             return link;
         }},
        {"a pipe that no one reads",
         [&](const fs::path& file) {
             const fs::path pipe = TemporaryFileFor(file);
             // Opening a pipe for writing normally blocks until a reader comes, so a save that
             // simply opened this name would hang.
             EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
             return pipe;
         }},
        {"a folder",
         [&](const fs::path& file) {
             const fs::path folder = TemporaryFileFor(file);
             // Left empty on purpose of the check: even a plain fs::remove would delete an empty
             // folder.
             fs::create_directory(folder);
             return folder;
         }},
        {"a name of another form",
         [&](const fs::path& file) {
             fs::path named = file;
             test::WriteFile(named += ".0123.quilhost-save", "kept");
             return named;
         }},
        {"a file of the same form for another file",
         [&](const fs::path&) {
             // Built from other.txt and not from the file being saved, so the ending of a name
             // alone must not be enough to have it removed.
             const fs::path theirs = TemporaryFileFor(other);
             test::WriteFile(theirs, "kept");
             return theirs;
         }},
    };

    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.what);
        const fs::path file = File("saved.pdf", 0644);
        const fs::path name = planted.plant(file);
        const fs::file_status status = fs::symlink_status(name);
        // Reading the pipe would block and a folder has no text, so for these only the type is
        // compared. A link is read through to other.txt.
        const bool readable = fs::is_regular_file(status) || fs::is_symlink(status);
        const std::string content = readable ? test::ReadFile(name) : "";

        EXPECT_NO_THROW(Replace(file, "new"));
        EXPECT_EQ(fs::symlink_status(name).type(), status.type());
        if (readable) {
            EXPECT_EQ(test::ReadFile(name), content);
        }
        EXPECT_EQ(test::ReadFile(file), "new");
        EXPECT_EQ(test::ReadFile(other), "old");
        // These are other.txt, saved.pdf and the planted entry; a fourth would be a temporary file
        // left by the save.
        EXPECT_EQ(EntriesOf(mFolder).size(), 3);
        for (const int lock : locks)
            close(lock);
        locks.clear();
        // Also removes a folder, and of a link only the link itself. saved.pdf stays and is filled
        // again by File in the next round.
        fs::remove_all(name);
    }
}

// The superuser may write to a file whatever its mode, so a refusal that relied on a failing open
// would not hold when the tests run as root.
TEST_F(ReplacedFileTest, RefusesAFileWithoutAWriteBitWhoeverSaves)
{
    for (const mode_t mode : {0444, 0400, 0}) {
        SCOPED_TRACE(mode);
        const fs::path file = File("read-only.pdf", mode);
        EXPECT_THAT([&] { Replace(file, "new"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("it is read-only")));
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(test::ReadFile(file), "old");
        EXPECT_EQ(EntriesOf(mFolder), std::vector{file});
        // File could not write over a read-only file as an ordinary user. Removing it works, since
        // that takes rights on the folder and not on the file.
        fs::remove(file);
    }
}

TEST_F(ReplacedFileTest, AnotherUsersFilesInASharedFolderDoNotTakeOverASave)
{
    if (!test::CanBecomeAnotherUser())
        GTEST_SKIP() << "only the superuser can plant another user's files and save as a third";
    for (fs::path folder = mFolder.parent_path(); folder != folder.root_path();
         folder = folder.parent_path()) {
        // Passing through a folder takes its execute bit, so one parent without it for others
        // would keep the saver from the file. The test's own folder is opened further down.
        if ((StatusOf(folder).st_mode & S_IXOTH) == 0)
            GTEST_SKIP() << "other users cannot reach " << folder;
    }

    // Open to all, and open to all but for removing the files of others.
    for (const mode_t folderMode : {0777, 01777}) {
        SCOPED_TRACE(folderMode);
        ASSERT_EQ(chmod(mFolder.c_str(), folderMode), 0);
        const fs::path file = File("shared.pdf", 0644);
        ASSERT_EQ(chown(file.c_str(), kSaver, kSaverGroup), 0);
        // At the names that a save of it might take, with a random part and without one.
        fs::path fixed = file;
        const std::vector<fs::path> planted = {fixed += ".quilhost-save", TemporaryFileFor(file)};
        for (const fs::path& name : planted) {
            test::WriteFile(name, "planted");
            ASSERT_EQ(chown(name.c_str(), kOtherUser, kOtherGroup), 0);
            // Writable by all, so a save could write into the planted file without an error. The
            // result would then belong to kOtherUser, which the owner checks below would show.
            ASSERT_EQ(chmod(name.c_str(), 0666), 0);
        }

        // The change of user stays within the other process; this one still needs its rights for
        // the chown calls of the next round.
        test::InAnotherProcess([&] {
            ASSERT_TRUE(test::BecomeUser(kSaver, kSaverGroup));
            EXPECT_NO_THROW(Replace(file, "new"));
        });

        const struct stat saved = StatusOf(file);
        EXPECT_EQ(saved.st_uid, kSaver);
        EXPECT_EQ(saved.st_gid, kSaverGroup);
        EXPECT_EQ(saved.st_mode & ALLPERMS, 0644);
        EXPECT_EQ(test::ReadFile(file), "new");
        for (const fs::path& name : planted) {
            EXPECT_EQ(test::ReadFile(name), "planted") << name;
            EXPECT_EQ(StatusOf(name).st_uid, kOtherUser) << name;
        }
        EXPECT_EQ(EntriesOf(mFolder).size(), 3);
        // The list is complete before the first removal, so deleting does not disturb the
        // iteration.
        for (const fs::path& name : EntriesOf(mFolder))
            fs::remove(name);
    }
}

} // namespace
