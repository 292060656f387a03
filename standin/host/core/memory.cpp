#include "host/core/memory.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"

#include <algorithm>
#include <cstdlib>

namespace quilhost {
namespace {

/// The C library may answer null for a size of 0, which would read as exhaustion.
size_t AtLeastOne(size_t size)
{
    return std::max<size_t>(size, 1);
}

void* ReallocateBlock(void* block, size_t size)
{
    if (!block)
        return AllocateBlock(size);
    return MayAllocate() ? std::realloc(block, AtLeastOne(size)) : nullptr;
}

} // namespace

void* AllocateBlock(size_t size)
{
    void* block = MayAllocate() ? std::malloc(AtLeastOne(size)) : nullptr;
    if (block)
        NoteTaken(Resource::kBlock);
    return block;
}

void FreeBlock(void* block)
{
    if (block)
        NoteReturned(Resource::kBlock);
    std::free(block);
}

char* CopyToBlock(std::string_view bytes)
{
    // Two zero bytes end bytes and 16-bit units alike; the third keeps a zero unit at an even
    // offset after an odd count, as in a cut PDF text string.
    constexpr size_t kTerminatorSize = 3;
    auto* block = static_cast<char*>(AllocateBlock(bytes.size() + kTerminatorSize));
    if (!block)
        throw Error(kQSErrorNoMemory, "out of memory");
    std::fill_n(std::ranges::copy(bytes, block).out, kTerminatorSize, '\0');
    return block;
}

void ProvideMemory()
{
    Provide<AllocateBlock>(QSMemAlloc);
    Provide<ReallocateBlock>(QSMemRealloc);
    Provide<FreeBlock>(QSMemFree);
}

} // namespace quilhost
