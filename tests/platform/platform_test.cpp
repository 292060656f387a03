/*
 * Checks how the plug-in chooses the library its texts come from, and how it falls back to its own
 * when a language, a text or an icon is lacking. The language is read from a preference and from
 * QUIL_LANG during start-up or mdInit, so each test sets them beforehand. The last test covers
 * number parsing with the host's decimal separator.
 */
#include "platform/platform.h"

#include "common/string_ids.h"
#include "host/core/menus.h"
#include "host/core/plug_ins.h"
#include "host/core/provide.h"
#include "hostapi/owned.h"
#include "platform/icon_data.h"
#include "support/files.h"
#include "support/fixtures.h"

#include <quil/application.h>
#include <quil/preferences.h>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

/// The loader's search path is fixed when a process starts, but it also finds a library that is
/// loaded already under the name asked for.
void* InstallGerman()
{
    return dlopen(GERMAN_LIBRARY, RTLD_NOW);
}

using LanguageLibraryTest = test::LibraryTest;
using InstalledLanguageTest = test::HostTest;
using PlatformTest = test::PlugInTest;

TEST_F(LanguageLibraryTest, ChangesTheMenuTitlesThatItHas)
{
    ASSERT_TRUE(InstallGerman());
    // Has to be set before the start, since the menu titles are made then.
    setenv("QUIL_LANG", "DEU", 1);
    ASSERT_TRUE(mHost.Start());

    EXPECT_EQ(quilhost::FindMenuItem("Spelling:Spelling")->title, "&Rechtschreibprüfung");
    // The German library has no text for this item, so the plug-in's own title stays.
    EXPECT_EQ(quilhost::FindMenuItem("Spelling:Edit Dictionary")->title, "&Edit Dictionary...");
}

TEST_F(InstalledLanguageTest, IsFoundBesideThePlugIn)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer calls dlopen itself, so the plug-in's run path does not count";
#endif
    const fs::path folder = test::HomeFolder();
    // Both libraries go into one folder, and the plug-in is loaded from that copy, so the language
    // library can be found through the plug-in's run path without being loaded beforehand.
    fs::copy(test::SpellingLibrary(), folder);
    fs::copy(GERMAN_LIBRARY, folder);
    setenv("QUIL_LANG", "DEU", 1);
    quilhost::LoadPlugIn(folder / "Spelling.so");
    ASSERT_TRUE(mHost.Start());

    EXPECT_EQ(quilhost::FindMenuItem("Spelling:Spelling")->title, "&Rechtschreibprüfung");
}

TEST_F(PlatformTest, ThePreferenceChoosesTheLanguageBeforeTheEnvironment)
{
    void* german = InstallGerman();
    // A preference of zero leaves the choice to the variable. Any other value wins even when no
    // library is found for it: 0x585858 with "DEU" gives the plug-in's own handle, not the German
    // one. The last case is a variable far longer than a file name can be.
    const struct {
        int32_t preference;
        std::string variable;
        void* library;
    } cases[] = {
        {0x444555, "xx", german},
        {0, "DEU", german},
        {0x454E55, "DEU", gHandle},
        {0x585858, "DEU", gHandle},
        {0, "xx", gHandle},
        {0x465241, "DEU", gHandle},
        {0, std::string(100'000, 'x'), gHandle},
    };
    for (const auto& [preference, variable, library] : cases) {
        QVAppSetPrefInt("QVPrivate", "UnixLanguageStartup", preference);
        setenv("QUIL_LANG", variable.c_str(), 1);
        // Initialising again reads both settings afresh, and it succeeds even when it falls back
        // to the plug-in itself.
        EXPECT_TRUE(mdInit());
        EXPECT_EQ(mdGetLocaleDependentResourceHandle(), library) << std::hex << preference;
    }
}

TEST_F(PlatformTest, ALanguageWithASlashLoadsNoLibrary)
{
    // dlopen takes a name with a slash as a path relative to the current folder. With the folder
    // "Spelling.x" in place, the language "x/planted" would complete such a path to a real
    // library, so the test fails if the slash is let through.
    fs::current_path(test::HomeFolder());
    fs::create_directory("Spelling.x");
    fs::copy_file(GERMAN_LIBRARY, "Spelling.x/planted");
    setenv("QUIL_LANG", "x/planted", 1);

    mdInit();
    EXPECT_EQ(mdGetLocaleDependentResourceHandle(), gHandle);
}

TEST_F(PlatformTest, ALanguageLibraryNeedNotRepeatTheIcons)
{
    mdSetLocaleDependentResourceHandle(InstallGerman());
    EXPECT_EQ(GetString(IDS_MENU_SPELLING_TOOL), "&Rechtschreibprüfung");
    uint32_t size = 0;
    // The icon is not in the library just set, so the lookup has to go on to the plug-in.
    // HostBlock releases the returned data.
    EXPECT_TRUE(HostBlock<char>(mdGetDataFromName("C_Spelling_Lg_N.png", &size)));
}

TEST_F(PlatformTest, HandsNumbersToTheLocaleWithItsOwnSeparator)
{
    EXPECT_EQ(mdAtof("1.5"), 1.5);
    // No locale with a comma need be installed, so the "separator" is one that atof knows anyway.
    quilhost::Provide(QVAppGetDecimalSeparator, [] { return 'e'; });
    // The first point becomes an e, so atof reads 1e2, which is 100, and stops at what follows.
    EXPECT_EQ(mdAtof("1.2.3"), 1e2);
}

} // namespace
