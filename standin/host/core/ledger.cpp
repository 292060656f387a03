#include "host/core/ledger.h"

#include "host/core/frames.h"

namespace quilhost {
namespace {

constexpr std::array<const char*, size_t(Resource::kCount)> kResourceNames{
    "blocks", "cabinets", "files", "frames", "paths", "references", "streams", "texts"};

size_t sAllocations = 0;
size_t sFailingAllocation = 0;

} // namespace

std::map<std::string, long> Leftovers()
{
    std::map<std::string, long> leftovers;
    for (size_t kind = 0; kind < gOutstanding.size(); ++kind) {
        if (gOutstanding[kind] != 0)
            leftovers[kResourceNames[kind]] = gOutstanding[kind];
    }
    return leftovers;
}

void FailAllocation(size_t n)
{
    sFailingAllocation = sAllocations + n;
}

bool AllocationFailurePending()
{
    return sFailingAllocation > sAllocations;
}

bool MayAllocate()
{
    return ++sAllocations != sFailingAllocation;
}

size_t AllocationCount()
{
    return sAllocations;
}

void RequireAllocation()
{
    if (!MayAllocate())
        throw Error(kQSErrorNoMemory, "out of memory");
}

} // namespace quilhost
