#include "linguistics/file_url.h"

#include "linguistics/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace corvix;

TEST(FileURLTest, TidiesAndSplitsAPath)
{
    const struct {
        const char *text, *path, *parent, *last;
    } cases[] = {
        {"", "/", "/", ""},           {"/", "/", "/", ""},        {"//", "/", "/", ""},
        {"a", "/a", "/", "a"},        {"a/", "/a", "/", "a"},     {"/a//", "/a/", "/a", ""},
        {"/a/b/", "/a/b", "/a", "b"}, {"a/b", "/a/b", "/a", "b"},
    };
    for (const auto& [text, path, parent, last] : cases) {
        SCOPED_TRACE(text);
        const FileURL url(text);
        EXPECT_EQ(url.path, path);
        EXPECT_EQ(url.GetParentFolderURL().path, parent);
        EXPECT_EQ(url.GetLastPathComponent(), last);
    }
}

TEST(FileURLTest, AppendingAndAssigningTidyNothing)
{
    FileURL url;
    url.AppendPathComponent("x");
    url.AppendPathExtension("clam");
    EXPECT_EQ(url.path, "//x.clam");
    url = "a/";
    EXPECT_EQ(url.path, "a/");
}

TEST(FileURLTest, FoldersFollowTheHomeFolder)
{
    setenv("HOME", "/home/u/", 1);
    EXPECT_EQ(FindLinguisticLocaleFolderURL(FindDefaultLinguisticFolderURL()).path,
              "/home/u/.zeltrix/Linguistics/LanguageNames");
    EXPECT_EQ(FindRootUserDictionaryFolderURL().path,
              "/home/u/.zeltrix/Linguistics/UserDictionaries");
    EXPECT_EQ(FindProviderDictionaryFolderURL(FileURL("/d"), "p").path, "/d/Providers/p");
    EXPECT_THROW(FindProviderDictionaryFolderURL(FileURL("/d"), nullptr), std::logic_error);

    unsetenv("HOME");
    EXPECT_THROW(FindDefaultLinguisticFolderURL(), std::logic_error);
}
