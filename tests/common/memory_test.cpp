/*
 * Makes a chosen allocation fail and checks how the failure comes out: as a HostError, a null
 * pointer or a SimpleException, depending on the functions called.
 */
#include "common/memory.h"

#include "common/exceptions.h"
#include "common/qc_memory.h"
#include "host/core/ledger.h"
#include "support/fixtures.h"

using quilhost::FailAllocation;

namespace {

using MemoryTest = test::PlugInTest;

TEST_F(MemoryTest, ExhaustionRaisesInTheSureFunctionsAndWhatStandsOnThem)
{
    struct Object : CmiAlloc {};
    void (*const allocations[])() = {[] { QSMemFree(QSSureMalloc(1)); },
                                     [] { QSMemFree(QSSureRealloc(nullptr, 1)); },
                                     [] { std::make_unique<Object>(); }, [] { miVector<int>(1); },
                                     [] { miMap<int, int>()[1] = 1; }};
    for (const auto allocate : allocations) {
        FailAllocation(1);
        EXPECT_THAT(allocate, testing::Throws<HostError>(
                                  testing::Property(&HostError::Code, kQSErrorNoMemory)));
        // The failure set above is used up by one allocation, so the same call now succeeds.
        allocate();
    }
}

TEST_F(MemoryTest, ThePlainFunctionsAnswerNull)
{
    // (SIZE_MAX / 2 + 2) * 2 wraps round to 2, so an unchecked product would ask for 2 bytes and
    // succeed.
    EXPECT_EQ(QScalloc(SIZE_MAX / 2 + 2, 2), nullptr);
    FailAllocation(1);
    EXPECT_EQ(miCopyMem("a", 1), nullptr);
}

TEST_F(MemoryTest, TheThrowingAllocatorNamesItsCode)
{
    using QSUtil::SimpleException;
    FailAllocation(1);
    EXPECT_THAT(
        [] { qc_free(QSUtil::qc_sure_alloc(1)); },
        testing::Throws<SimpleException>(testing::Property(&SimpleException::code, 0x10000002u)));
}

} // namespace
