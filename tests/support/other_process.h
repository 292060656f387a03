// For showing that something outlasts its process.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace test {

/// Runs `work` in a copy of this process, so that only what it writes to files reaches the test.
/// `expectedErrors` is a pattern to be found in its standard error.
template <class Work>
void InAnotherProcess(Work work, const char* expectedErrors = "")
{
    EXPECT_EXIT(
        {
            work();
            std::_Exit(testing::Test::HasFailure());
        },
        testing::ExitedWithCode(0), expectedErrors);
}

} // namespace test
