#include "common/memory.h"

#include <cstdint>
#include <cstring>

namespace {

void* Sure(void* block)
{
    if (!block)
        Raise(kQSErrorNoMemory);
    return block;
}

} // namespace

void* QScalloc(size_t count, size_t size)
{
    if (size != 0 && count > SIZE_MAX / size)
        return nullptr;
    void* block = QSMemAlloc(count * size);
    return block ? std::memset(block, 0, count * size) : nullptr;
}

void* QSSureMalloc(size_t size)
{
    return Sure(QSMemAlloc(size));
}

void* QSSureCalloc(size_t count, size_t size)
{
    return Sure(QScalloc(count, size));
}

void* QSSureRealloc(void* block, size_t size)
{
    return block ? Sure(QSMemRealloc(block, size)) : QSSureCalloc(1, size);
}

void QSIfNotNullFree(void* block) noexcept
{
    if (block)
        QSMemFree(block);
}

HostBlock<void> miCopyMem(const void* bytes, size_t size)
{
    HostBlock<void> copy(QSMemAlloc(size));
    if (copy && size > 0)
        std::memcpy(copy.get(), bytes, size);
    return copy;
}
