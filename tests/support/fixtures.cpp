/*
 * Prepares the host in a fixed order: a plug-in is loaded before the host starts, and leftovers
 * are looked for only after it has stopped.
 */
#include "support/fixtures.h"

#include "host/core/environment.h"
#include "host/core/ledger.h"
#include "host/core/plug_ins.h"
#include "host/core/provide.h"
#include "hostapi/imports.h"
#include "shell/handshake.h"

namespace test {

std::filesystem::path SpellingLibrary()
{
    return quilhost::PlugInFolder() / "Spelling.so";
}

void HostTest::TearDown()
{
    quilhost::FailAllocation(0);
    mHost.Stop();
    if (!mLeftoversAllowed) {
        EXPECT_THAT(quilhost::Leftovers(), testing::IsEmpty());
    }
}

void PlugInTest::LoadLinkedPlugIn()
{
    // The path is the built library's, but the entry point is the `PIMain` linked into the test.
    quilhost::LoadPlugIn(SpellingLibrary(), {.main = PIMain});
}

void PlugInTest::SetUp()
{
    LoadLinkedPlugIn();
    ASSERT_TRUE(mHost.Start());
}

void LibraryTest::SetUp()
{
    quilhost::LoadPlugIn(SpellingLibrary());
    ASSERT_TRUE(ImportRequiredTables(quilhost::gSlotsOf<CoreTable>.Table()));
}

} // namespace test
