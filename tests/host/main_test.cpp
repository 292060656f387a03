/*
 * Runs the built program as a child process and checks its exit code and output: 0 for help, 1 and
 * a single line with the cause for a failed start. The last test adds a virtual display and a
 * second child that answers the alert.
 */
#include "support/child_process.h"
#include "support/files.h"
#include "support/virtual_display.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Its output and its errors together.
test::ProgramResult RunHost(const std::string& argument)
{
    // The program and its argument arrive as $0 and $1, so the shell does not interpret characters
    // in them.
    return test::RunProgram(
        {"sh", "-c", R"("$0" "$1" 2>&1)", test::BuildFolder() / "bin/quilhost", argument});
}

TEST(ProgramTest, ExplainsItself)
{
    const auto [exitCode, output] = RunHost("--help");
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(output, HasSubstr("[FILE.pdf]"));
}

TEST(ProgramTest, FailsWithOneLineThatNamesTheCause)
{
    const std::pair<std::string, const char*> cases[] = {
        {"--unknown", "--unknown"},
        {"missing.pdf", "missing.pdf: No such file"},
        {test::SourceFolder() / "CMakeLists.txt", "not a PDF file"},
        {test::SourceFolder() / "examples/sample.pdf", "no display"},
    };
    for (const auto& [argument, cause] : cases) {
        const auto [exitCode, output] = RunHost(argument);
        EXPECT_EQ(exitCode, 1) << argument;
        EXPECT_THAT(output, HasSubstr(cause));
        // The expression has to match the whole output, so a second line would fail it.
        EXPECT_THAT(output, testing::MatchesRegex("quilhost: [^\n]*\n"));
    }
}

TEST(ProgramTest, ShowsAnErrorOpeningItsFileInAnAlertToo)
{
    // Declared first and so destroyed last, after both children.
    const test::VirtualDisplay display;
    test::ChildProcess program({"sh", "-c", R"(exec "$0" "$1" 2>&1)",
                                test::BuildFolder() / "bin/quilhost", "missing.pdf"});
    // Waits for the alert, then presses Return in it. After 20 seconds timeout ends it with a
    // nonzero code, which the first check reports.
    test::ChildProcess user({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible",
                             "--name", "^quilhost$", "windowfocus", "--sync", "key", "Return"});

    EXPECT_EQ(user.Wait(), 0);
    EXPECT_THAT(program.ReadToEnd(),
                testing::MatchesRegex("quilhost: Cannot open missing.pdf: No such file[^\n]*\n"));
    EXPECT_EQ(program.Wait(), 1);
}

} // namespace
