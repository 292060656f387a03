// `quilhost --script`, with the installed dictionaries.
#include "support/child_process.h"
#include "support/files.h"
#include "support/virtual_display.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using testing::HasSubstr;

/// Its standard error goes to the file "errors".
ProgramResult RunHost(const std::vector<std::string>& arguments)
{
    // `sh` takes the first argument after the script as `$0` and the rest as `$@`, so the quoted
    // forms pass each path on whole, spaces included. The bare `cd` goes to the home folder, which
    // is why a relative name such as "test.js" is found there and "errors" is written there.
    std::vector<std::string> command = {"sh", "-c", R"(cd && "$0" "$@" 2>errors)",
                                        BuildFolder() / "bin/quilhost"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
}

ProgramResult RunSource(const std::string& source, std::vector<std::string> arguments = {})
{
    WriteFile(HomeFolder() / "test.js", source);
    // The pair goes in front of what the caller gives: {"--unprivileged"} becomes `--script
    // test.js --unprivileged`.
    arguments.insert(arguments.begin(), {"--script", "test.js"});
    return RunHost(arguments);
}

std::string Errors()
{
    // The `2>` of each run empties the file first, so this holds the errors of the latest run
    // alone.
    return ReadFile(HomeFolder() / "errors");
}

TEST(ScriptProgramTest, RunsTheExample)
{
    const auto [exitCode, output] = RunHost({"--script", SourceFolder() / "examples/check_words.js",
                                             SourceFolder() / "examples/sample.pdf"});
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(output, "house: correct\nrecieve: did you mean receive?\nmaison: correct\n");
    EXPECT_EQ(Errors(), "");
}

TEST(ScriptProgramTest, KnowsAWordThatAnEarlierRunAdded)
{
    const std::string check = "console.log('Dvořákish', spell.checkWord('Dvořákish') === null)";
    const std::string add = "spell.addWord('Dvořákish')";
    // The refused run comes first, and the "false" after it shows that it stored nothing. Each run
    // is a process of its own, so the last "true" can only come from what the earlier one left on
    // disk.
    EXPECT_EQ(RunSource(add, {"--unprivileged"}).exitCode, 1);
    EXPECT_EQ(RunSource(check).output, "Dvořákish false\n");
    EXPECT_EQ(RunSource(add).exitCode, 0);
    EXPECT_EQ(RunSource(check).output, "Dvořákish true\n");
}

TEST(ScriptProgramTest, FindsAnEmptyCustomDictionaryThatAnEarlierRunMade)
{
    EXPECT_EQ(RunSource("console.log(spell.customDictionaryCreate('Mine'))").output, "true\n");
    EXPECT_EQ(RunSource("console.log(spell.dictionaryNames.indexOf('User: Mine') >= 0, "
                        "spell.addWord('zork', 'Mine'))")
                  .output,
              "true true\n");
}

TEST(ScriptProgramTest, ExportsIntoTheFolderThatTheUserChooses)
{
    // Declared before the clicking process, so that it is destroyed after it.
    const VirtualDisplay display;
    // The chooser ignores its button until it has read the folder, which is the working one.
    const ChildProcess user(
        {"sh", "-c",
         "while sleep 0.2; do xdotool search --onlyvisible --name 'Choose Folder' "
         "windowfocus --sync key alt+s 2>/dev/null; done"});
    const ProgramResult result = RunSource("spell.customDictionaryCreate('Mine');"
                                           "console.log(spell.customDictionaryExport('Mine'))");
    EXPECT_EQ(result.output, "true\n");
    EXPECT_TRUE(exists(HomeFolder() / "Mine.clam"));
}

TEST(ScriptProgramTest, ReportsAnUncaughtErrorWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\nspell.checkWord()", "test.js:2: Error: Spell.checkWord: missing argument cWord"},
        {"\n\nvar 1", "test.js:3: SyntaxError"},
        {"throw new Error('𝒳')", "test.js:1: Error: 𝒳"},
        {"throw null", "test.js: null"},
    };
    for (const auto& [source, message] : cases) {
        const auto [exitCode, output] = RunSource(source);
        EXPECT_EQ(exitCode, 1) << source;
        EXPECT_EQ(output, "");
        EXPECT_THAT(Errors(), HasSubstr(message));
    }

    EXPECT_EQ(RunHost({"--script", "missing.js"}).exitCode, 1);
    EXPECT_THAT(Errors(), HasSubstr("missing.js"));
}

} // namespace
