#include "linguistics/file_system.h"

#include "support/files.h"

#include <gmock/gmock.h>

#include <vector>

using namespace corvix;
using namespace test;
using testing::UnorderedElementsAre;

namespace {

FileURL InHome(const std::string& name)
{
    return {FileURL(HomeFolder()), name};
}

std::vector<std::string> List(const FileURL& folder, bool foldersOnly)
{
    std::vector<std::string> names;
    FolderContainer listing(folder);
    for (auto name = listing.begin(foldersOnly); !listing.end(); name = listing.next())
        names.push_back(name);
    EXPECT_EQ(listing.next(), "");
    return names;
}

} // namespace

TEST(FileSystemTest, ClaimsATemporaryName)
{
    const FileURL first = CreateTemporaryFileURL(InHome("tXXXXXX").path.c_str());
    EXPECT_TRUE(FileExists(first));
    EXPECT_FALSE(DirectoryExists(first));
    EXPECT_NE(CreateTemporaryFileURL(InHome("tXXXXXX").path.c_str()).path, first.path);
    EXPECT_TRUE(CreateTemporaryFileURL(InHome("missing/tXXXXXX").path.c_str()).IsRoot());
}

TEST(FileSystemTest, CreatesAndDeletesFolders)
{
    const FileURL folder = InHome("a/b/c");
    EXPECT_TRUE(CreateFolderFromURL(folder));
    EXPECT_TRUE(CreateFolderFromURL(folder));
    EXPECT_TRUE(DirectoryExists(folder));

    EXPECT_FALSE(DeleteObjectFromURL(InHome("a")));
    EXPECT_TRUE(DeleteObjectFromURL(folder));
    EXPECT_TRUE(DeleteObjectFromURL(folder));
    EXPECT_FALSE(DirectoryExists(folder));

    WriteFile(folder.path, "a file in the way");
    EXPECT_FALSE(CreateFolderFromURL(folder));
    EXPECT_FALSE(CreateFolderFromURL({folder, "d"}));
}

TEST(FileSystemTest, CopiesAndOverwritesOnlyWhenAsked)
{
    const FileURL from = InHome("from"), to = InHome("to");
    const std::string bytes(2500, 'x');
    WriteFile(from.path, bytes);
    WriteFile(to.path, "old");

    EXPECT_FALSE(CopyFileByURL(from, to, false));
    EXPECT_EQ(ReadFile(to.path), "old");
    EXPECT_TRUE(CopyFileByURL(from, to, true));
    EXPECT_EQ(ReadFile(to.path), bytes);
}

TEST(FileSystemTest, AFailedCopyIsReportedAndDestroysNothing)
{
    const FileURL file = InHome("file");
    WriteFile(file.path, "kept");
    std::filesystem::create_symlink(file.path, InHome("link").path);

    for (const char* source : {"file", "link", "missing", "."}) {
        EXPECT_FALSE(CopyFileByURL(InHome(source), file, true)) << source;
        EXPECT_EQ(ReadFile(file.path), "kept") << source;
    }
    // So short a file is only written when it is closed.
    EXPECT_FALSE(CopyFileByURL(file, FileURL("/dev/full"), true));
}

TEST(FileSystemTest, ListsEntriesOrFoldersOnly)
{
    WriteFile(InHome("list/file").path, "");
    WriteFile(InHome("list/folder/inner").path, "");
    std::filesystem::create_symlink("nowhere", InHome("list/dangling").path);

    EXPECT_THAT(List(InHome("list"), false), UnorderedElementsAre("file", "folder", "dangling"));
    EXPECT_THAT(List(InHome("list"), true), UnorderedElementsAre("folder"));
    EXPECT_THAT(List(InHome("missing"), false), testing::IsEmpty());
}
