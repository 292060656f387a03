#include "common/folder.h"

#include "files_fixture.h"
#include "host/files/paths.h"

namespace fs = std::filesystem;

namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class FolderTest : public FilesTest {
protected:
    FolderTest()
    {
        for (const char* file : {"a", "s/deep/g", "s/h", "z"})
            test::WriteFile(mFolder / file, "");
        fs::create_directory("empty");
        fs::create_directory_symlink(mFolder, "s/loop");
    }
};

TEST_F(FolderTest, WalksEachFolderBeforeItsContents)
{
    const CQSPathName top = Path("");
    Names seen;
    CQSFolder walk;
    for (bool more = walk.First(nullptr, top.path()); more; more = walk.Next()) {
        const fs::path item = quilhost::PathOf(walk.GetItem());
        EXPECT_EQ(quilhost::PathOf(walk.GetFolder()), item.parent_path());
        seen.push_back(item.lexically_relative(mFolder).string() + (walk.IsFolder() ? "/" : ""));
    }
    EXPECT_THAT(seen,
                ElementsAre("a", "empty/", "s/", "s/deep/", "s/deep/g", "s/h", "s/loop", "z"));
    EXPECT_FALSE(walk.Next());
    EXPECT_FALSE(walk.First(nullptr, Path("missing").path()));
}

TEST_F(FolderTest, EnumeratesUntilTheProcedureStops)
{
    const CQSFolder::EnumProc untilG = [](QSFileSys, QSPathName item, QSFileSysItemProps*,
                                          void* seen) -> QSBool {
        return static_cast<Names*>(seen)->emplace_back(quilhost::PathOf(item).filename()) == "g"
                   ? 5
                   : 0;
    };
    const CQSPathName top = Path("");
    Names flat, deep;
    EXPECT_EQ(CQSFolder().EnumFolderItems(nullptr, top.path(), untilG, &flat, false), 0);
    EXPECT_EQ(CQSFolder().EnumFolderItems(nullptr, top.path(), untilG, &deep, true), 5);
    EXPECT_THAT(flat, ElementsAre("a", "empty", "s", "z"));
    EXPECT_THAT(deep, ElementsAre("a", "empty", "s", "deep", "g"));
}

} // namespace
