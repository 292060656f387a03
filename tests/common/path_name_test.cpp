/*
 * Builds paths from texts, host paths and the user's folders, then checks how they split, compare,
 * change and meet the disk. A refused name or a special folder that cannot be found leaves an
 * empty path behind, which is the state a caller can test for.
 */
#include "common/path_name.h"

#include "common/text.h"
#include "files_fixture.h"
#include "host/core/atoms.h"
#include "host/core/ledger.h"
#include "host/text/texts.h"

namespace fs = std::filesystem;

namespace {

using PathNameTest = FilesTest;

TEST_F(PathNameTest, TellsItsSevenForms)
{
    CQSPathName path;
    path.set(CQSText(u"/a b/wörter.v2.clam"), true);
    // The order matters, since the position in this list is the number turned into a path type. In
    // the URL the blank becomes %20 and ö its two UTF-8 bytes; the base name loses the last
    // extension alone.
    const char* forms[] = {"/a b/wörter.v2.clam",
                           "/a b/wörter.v2.clam",
                           "/a b/wörter.v2.clam",
                           "file:///a%20b/w%C3%B6rter.v2.clam",
                           "wörter.v2.clam",
                           "wörter.v2",
                           "clam"};
    for (int type = 0; const char* form : forms) {
        const auto pathType = CQSPathName::pathType(type++);
        EXPECT_EQ(quilhost::Utf8Of(OwnedText(path.getNewQSText(pathType)).get()), form);
        EXPECT_EQ(CQSPathName().getNewQSText(pathType), nullptr);
    }
    EXPECT_EQ(CQSPathName("/plain", false).getNewQSText(CQSPathName::kExtension), nullptr);
}

TEST_F(PathNameTest, IsAValue)
{
    CQSPathName path("/a/b", false), copy;
    EXPECT_EQ(copy, CQSPathName("", true));
    EXPECT_NE(copy, path);
    copy = path;
    // Setting a path from the very path it holds must leave it unchanged.
    path.set(path.path(), nullptr);
    EXPECT_EQ(copy, path);
    EXPECT_NE(path, CQSPathName("/a/./b", false));
    EXPECT_EQ(path.getParent().diPath(), "/a");
    // The steps up from /a/b are /a, the root and then the empty path.
    EXPECT_EQ(path.getParent().getParent().getParent(), CQSPathName());
}

TEST_F(PathNameTest, AppendsOneNameAndNeverLeavesTheFolder)
{
    // A name that is not a plain file name empties the whole path, folder included, so no
    // half-made path is left to use. Without a name the extension is ignored.
    const struct {
        const char *name, *extension, *result;
    } cases[] = {
        {"words", "txt", "/a/words.txt"},
        {"words", nullptr, "/a/words"},
        {nullptr, "txt", "/a"},
        {"../words", "txt", ""},
        {"/etc/words", nullptr, ""},
        {"..", nullptr, ""},
        {".", "", ""},
    };
    for (const auto& [name, extension, result] : cases) {
        CQSPathName path("/a/", false);
        path.appendFile(name, extension);
        EXPECT_EQ(path.diPath(), result);
    }
}

TEST_F(PathNameTest, ReplacesThePartsThatAreGiven)
{
    // The last case needs this folder on disk: an existing folder keeps its name and gets a
    // wildcard name with the extension below it.
    fs::create_directory("folder");
    const struct {
        const char *path, *name, *extension, *result;
    } cases[] = {
        {"a/b.txt", nullptr, "clam", "a/b.clam"}, {"a/b.txt", "c", nullptr, "a/c.txt"},
        {"a/b.txt", "c", "clam", "a/c.clam"},     {"a/b", "c", nullptr, "a/c"},
        {"a/b.txt", nullptr, nullptr, "a/b.txt"}, {"folder", nullptr, "clam", "folder/*.clam"},
    };
    for (const auto& [before, name, extension, result] : cases) {
        CQSPathName path = Path(before);
        path.replaceParts(name, extension);
        EXPECT_EQ(path.diPath(), mFolder / result);
    }
}

TEST_F(PathNameTest, CreatesTestsAndRemoves)
{
    const CQSPathName folder = Path("a/b");
    // This fails because the parent is missing too; with true the parents are created as well.
    EXPECT_FALSE(folder.createFolder(false));
    EXPECT_TRUE(folder.createFolder(true));
    EXPECT_TRUE(folder.isExistingFolder());
    EXPECT_FALSE(folder.isExistingFile());

    const CQSPathName file = FileWith("f", "");
    EXPECT_TRUE(file.isExistingFile());
    file.rmFile();
    EXPECT_FALSE(file.isExistingFile());
}

TEST_F(PathNameTest, KnowsADocumentByItsExtensionAndHeader)
{
    // Extension and header must agree, though the extension may be in capitals. The header may
    // start at offset 1018 but not at 1019.
    const struct {
        const char* name;
        std::string bytes;
        CQSPathName::DocumentKinds which;
        bool accepted;
    } cases[] = {
        {"x.PDF", "%PDF-1.4", CQSPathName::kPDF, true},
        {"x.fdf", "%PDF-1.4", CQSPathName::kPDF, false},
        {"x.fdf", "%PDF-1.4", CQSPathName::kFDF, false},
        {"x.fdf", "%FDF-1.2", CQSPathName::kPDFOrFDF, true},
        {"x.pdf", "", CQSPathName::kPDF, false},
        {"x.pdf", std::string(1018, '\0') + "%PDF-1.4", CQSPathName::kPDF, true},
        {"x.pdf", std::string(1019, '\0') + "%PDF-1.4", CQSPathName::kPDF, false},
    };
    for (const auto& [name, bytes, which, accepted] : cases)
        EXPECT_EQ(FileWith(name, bytes).isPDF(true, which), accepted) << name << bytes.size();
    // With false the name alone decides, so the file need not exist.
    EXPECT_TRUE(Path("missing.pdf").isPDF(false, CQSPathName::kPDF));
    EXPECT_FALSE(Path("missing.pdf").isPDF(true, CQSPathName::kPDF));
}

TEST_F(PathNameTest, APathOfARemoteFileSystemIsNotLocal)
{
    QSFileSysRec remote{sizeof remote, {}, [] { return quilhost::AtomOf("EWHFileSys"); }};
    // A file system without a name function still counts as local.
    QSFileSysRec nameless{sizeof nameless, {}, nullptr};
    const CQSPathName path = Path("f");
    EXPECT_TRUE(path.isLocalPath());
    EXPECT_TRUE(CQSPathName(path.path(), &nameless).isLocalPath());
    EXPECT_FALSE(CQSPathName(path.path(), &remote).isLocalPath());
}

TEST_F(PathNameTest, TheUsersFoldersAreBelowHome)
{
    const fs::path dictionaries = test::HomeFolder() / ".zeltrix/Linguistics/UserDictionaries";
    CQSPathName path;
    // Zero means success. This call must come before the creating one, which leaves the folder on
    // disk.
    EXPECT_NE(path.initSpecialFolder(kQVCategoryUser, kQVFolderDictionaries, false), 0);
    EXPECT_EQ(path.initSpecialFolder(kQVCategoryUser, kQVFolderDictionaries, true), 0);
    EXPECT_EQ(path.diPath(), dictionaries);
    EXPECT_EQ(path.initSpecialFile(kQVCategoryUser, kQVFolderDictionaries, "a.clam"), 0);
    EXPECT_EQ(path.diPath(), dictionaries / "a.clam");

    unsetenv("HOME");
    // The failed call also clears the path left by the calls before it.
    EXPECT_NE(path.initSpecialFolder(kQVCategoryUser, kQVFolderDictionaries, true), 0);
    EXPECT_EQ(path, CQSPathName());
    EXPECT_TRUE(fs::is_empty(mFolder));
}

TEST_F(PathNameTest, LeavesNothingWhicheverAllocationFails)
{
    // Round n makes the nth allocation fail. A failure still pending after the body means that it
    // made fewer than n allocations and ran through, so the loop can end.
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        IgnoreRaise([] {
            CQSPathName path("/a/b.txt", true);
            path.replaceParts("c", nullptr);
            const OwnedText base(path.getNewQSText(CQSPathName::kBaseName));
            EXPECT_EQ(path.diPath(), "/a/c.txt");
        });
    }
}

} // namespace
