#include "support/child_process.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Its output and its errors together.
test::ProgramResult RunHost(const std::string& argument)
{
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
        EXPECT_THAT(output, testing::MatchesRegex("quilhost: [^\n]*\n"));
    }
}

} // namespace
