/*
 * Checks name patterns, the listing of a folder and the paths the plug-in finds for itself. A
 * listing is opened with a pattern, read until it gives null and then closed.
 */
#include "platform/directory.h"

#include "common/path_name.h"
#include "support/files.h"
#include "support/fixtures.h"

namespace {

using DirectoryTest = test::PlugInTest;

TEST_F(DirectoryTest, AStarMatchesAnyRun)
{
    // Letter case is ignored, and a star may match nothing, as the outer ones in the fifth pattern
    // do.
    for (const char* pattern : {"*", "A.B.TXT", "*.txt", "a*b*", "**a.b.txt*", "*.t*t"})
        EXPECT_TRUE(MatchName("a.b.txt", pattern)) << pattern;
    // The pattern has to cover the whole name, and a question mark is no wildcard here.
    for (const char* pattern : {"", "a.b", "*.b", "?.b.txt", "a.b.txt.*"})
        EXPECT_FALSE(MatchName("a.b.txt", pattern)) << pattern;
}

TEST_F(DirectoryTest, WalksTheEntriesThatMatch)
{
    const std::string folder = test::HomeFolder() / "listed";
    for (const char* name : {"/b.TXT", "/c.pdf", "/a.txt"})
        test::WriteFile(folder + name, "");

    DirListing* listing = mdReadDir(folder.c_str(), "*.txt");
    // The files were created with b first, so the listing is sorted and not in order of creation.
    EXPECT_EQ(mdReadNext(listing), folder + "/a.txt");
    EXPECT_EQ(mdReadNext(listing), folder + "/b.TXT");
    EXPECT_EQ(mdReadNext(listing), nullptr);
    mdCloseDir(listing);
    EXPECT_TRUE(GetAllDirEntries((folder + "/missing").c_str(), "*").empty());
}

TEST_F(DirectoryTest, KnowsWhereThePlugInIs)
{
    char folder[PATH_MAX];
    ASSERT_TRUE(mdGetAppDir(folder));
    EXPECT_EQ(folder, test::SpellingLibrary().parent_path());
    CQSPathName library;
    library.put(miCreatePathNameOfPluginBinary());
    EXPECT_EQ(library.diPath(), test::SpellingLibrary());
}

} // namespace
