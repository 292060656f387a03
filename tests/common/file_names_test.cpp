#include "common/file_names.h"

#include "files_fixture.h"

namespace fs = std::filesystem;

namespace {

using FileNamesTest = FilesTest;

TEST_F(FileNamesTest, DotsNeverMakeARelativePathAbsolute)
{
    const std::pair<std::string, const char*> cases[] = {
        {"a/b/../c/./d", "a/c/d"}, {"ab/../c", "c"},         {"ab/..//c", "c"},
        {"/a/../c", "/c"},         {"/../c", "/../c"},       {"../../c", "../../c"},
        {"a/../../c", "../c"},     {"a/./../c", "c"},        {"./../c", "./../c"},
        {"a//../c", "c"},          {"a/b/c/../../d", "a/d"}, {"", ""},
    };
    for (auto [path, resolved] : cases) {
        miSubstituteDots(path.data());
        EXPECT_STREQ(path.c_str(), resolved);
    }
}

TEST_F(FileNamesTest, DerivesANameFromThePartsOfAnother)
{
    const struct {
        const char *path, *folder, *name, *extension, *derived;
    } cases[] = {
        {"dir/file.txt", nullptr, nullptr, "bak", "dir/file.bak"},
        {"file.txt", nullptr, nullptr, nullptr, "file.txt"},
        {"file.tar.gz", "to", "x", nullptr, "to/x.gz"},
        {"a.b/c", nullptr, "x", nullptr, "a.b/x"},
        {"/c.d", nullptr, "x", nullptr, "/x.d"},
    };
    for (const auto& [path, folder, name, extension, derived] : cases) {
        char out[32];
        miFNDerive(path, folder, name, extension, out);
        EXPECT_STREQ(out, derived);
    }
}

TEST_F(FileNamesTest, ShortNamesAreLimitedPartByPart)
{
    for (const char* path : {"", "C:/ABCDEFGH.TXT", "C:/~12345678", "a.1234"})
        EXPECT_TRUE(miIsValidDOSPath(path)) << path;
    for (const char* path : {"ABCD", "C:/~123456789", "a.12345", "a b"})
        EXPECT_FALSE(miIsValidDOSPath(path)) << path;
    EXPECT_TRUE(miIsValidDOSDIPath("ABCDEFGH/A"));
    EXPECT_FALSE(miIsValidDOSDIPath("/A"));
}

TEST_F(FileNamesTest, ATemporaryFileHasAFolderOfItsOwn)
{
    setenv("TMPDIR", mFolder.c_str(), 1);
    EXPECT_EQ(miCreateTempFile("folder/"), nullptr);
    EXPECT_EQ(miCreateTempFile(".."), nullptr);

    const QSPathName path = miCreateTempFile("../elsewhere/words.txt");
    const CEStr name(EStrEncoding::kHost);
    miQSPathNameToString(path, nullptr, name);
    const fs::path file = EStrView(name);
    EXPECT_EQ(file.filename(), "words.txt");
    EXPECT_EQ(file.parent_path().extension(), ".dir");
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(mFolder), {}),
                testing::ElementsAre(file.parent_path()));

    test::WriteFile(file, "x");
    miDestroyTempFile(path);
    EXPECT_TRUE(fs::is_empty(mFolder));
}

} // namespace
