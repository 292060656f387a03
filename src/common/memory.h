// Allocation from the host, so that either side can free what the other made: the functions that
// never answer null, and the host's memory behind objects and standard containers.
#pragma once

#include "hostapi/owned.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Zeroed; null when memory is exhausted or the size overflows.
[[nodiscard]] void* QScalloc(size_t count, size_t size);

/// These raise `kQSErrorNoMemory` in place of answering null.
[[nodiscard]] void* QSSureMalloc(size_t size);
[[nodiscard]] void* QSSureCalloc(size_t count, size_t size);
/// A null block gives a zeroed one. After a raise the block is as it was.
[[nodiscard]] void* QSSureRealloc(void* block, size_t size);

void QSIfNotNullFree(void* block) noexcept;

/// Null when memory is exhausted.
HostBlock<void> miCopyMem(const void* bytes, size_t size);

/// `QSSureCalloc` with a type and an owner.
template <class T>
HostBlock<T[]> NewHostArray(size_t count)
{
    static_assert(std::is_trivial_v<T>);
    return HostBlock<T[]>(static_cast<T*>(QSSureCalloc(count, sizeof(T))));
}

/// The base of objects that live in host memory.
class CmiAlloc {
public:
    static void* operator new(size_t size) { return QSSureCalloc(size, 1); }
    static void operator delete(void* object) noexcept { QSIfNotNullFree(object); }
};

template <class T>
struct CmiAllocator {
    using value_type = T;

    CmiAllocator() = default;
    template <class Other>
    CmiAllocator(const CmiAllocator<Other>&) noexcept
    {
    }

    T* allocate(size_t count) { return static_cast<T*>(QSSureCalloc(count, sizeof(T))); }
    void deallocate(T* block, size_t) noexcept { QSIfNotNullFree(block); }

    friend bool operator==(CmiAllocator, CmiAllocator) { return true; }
};

template <class T>
using miVector = std::vector<T, CmiAllocator<T>>;

template <class Char>
using miBasicString = std::basic_string<Char, std::char_traits<Char>, CmiAllocator<Char>>;

template <class Key, class Value, class Less = std::less<Key>>
using miMap = std::map<Key, Value, Less, CmiAllocator<std::pair<const Key, Value>>>;
