/*
 * Checks that icons come back from the plug-in as streams of exactly the bytes in their source
 * files, that other names give null, and that a lookup copes with running out of memory at any
 * point.
 */
#include "platform/icon_data.h"

#include "host/core/ledger.h"
#include "host/files/streams.h"
#include "hostapi/call.h"
#include "support/files.h"
#include "support/fixtures.h"

namespace {

using IconDataTest = test::PlugInTest;

TEST_F(IconDataTest, StreamsEachIconAsItWasDrawn)
{
    for (const char* name : {"C_Spelling_Lg_N.png", "C_Spelling_Md_N.png"}) {
        const quilhost::Stream stream(mdGetIconDataFromName(name));
        ASSERT_TRUE(stream) << name;
        EXPECT_EQ(quilhost::ReadAll(*stream),
                  test::ReadFile(test::SourceFolder() / "resources/icons" / name));
    }
}

TEST_F(IconDataTest, FindsNoOtherName)
{
    // Lookup is exact: a different letter case or a bare suffix finds nothing.
    for (const char* name : {"C_Spelling_Lg_N.PNG", "C_Spelling_Lg_D.png", "a.bundle", "png", ""})
        EXPECT_EQ(mdGetIconDataFromName(name), nullptr) << name;
}

TEST_F(IconDataTest, LeavesNothingWhicheverAllocationFails)
{
    // Each round makes the nth allocation fail. Once a failure is still pending after a round,
    // that round needed fewer than n allocations, so every one has had its turn and the loop ends.
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        IgnoreRaise([] {
            const quilhost::Stream stream(mdGetIconDataFromName("C_Spelling_Lg_N.png"));
            char byte = 0;
            QSStreamRead(&byte, 1, 1, stream.get());
        });
    }
}

} // namespace
