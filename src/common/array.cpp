#include "common/array.h"

#include "common/dual_string.h"
#include "common/memory.h"

#include <algorithm>

namespace {

constexpr int32_t kCapacityStep = 8;

std::span<void*> Slots(const _ArrayRec* array)
{
    return {array->items, size_t(array->count)};
}

void RequireIndex(int32_t index, int32_t limit)
{
    if (index < 0 || index >= limit)
        Raise(kQSErrorBadParameter);
}

/// What a comparator answers for an ascending order.
int32_t Ascending(auto a, auto b)
{
    return (a < b) - (a > b);
}

} // namespace

OwnedArray ArrayNew(ArrayPositionProc position)
{
    OwnedArray array(NewHostArray<_ArrayRec>(1).release());
    array->position = position;
    return array;
}

void ArrayDelete(_ArrayRec* array) noexcept
{
    if (!array)
        return;
    QSIfNotNullFree(array->items);
    QSMemFree(array);
}

int16_t ArrayGetCount(const _ArrayRec* array)
{
    return array ? array->count : 0;
}

void* ArrayGetItem(const _ArrayRec* array, int16_t index)
{
    RequireIndex(index, ArrayGetCount(array));
    return array->items[index];
}

int16_t ArrayGetItemIndex(const _ArrayRec* array, const void* item)
{
    const std::span<void*> items = Slots(array);
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : int16_t(found - items.begin());
}

int16_t ArrayAddItem(_ArrayRec* array, void* item)
{
    const int16_t index = array->position ? array->position(array, item) : array->count;
    RequireIndex(index, array->count + 1);
    ArrayCheck(array, array->count + 1);

    ++array->count;
    const std::span<void*> tail = Slots(array).subspan(index);
    std::shift_right(tail.begin(), tail.end(), 1);
    tail.front() = item;
    return index;
}

void ArrayDeleteItem(_ArrayRec* array, int16_t index)
{
    RequireIndex(index, array->count);
    const std::span<void*> tail = Slots(array).subspan(index);
    std::shift_left(tail.begin(), tail.end(), 1);
    --array->count;
    // The item is gone either way, and a block that cannot shrink is still a good one.
    IgnoreRaise([&] { ArrayCheck(array, array->count); });
}

void ArrayCheck(_ArrayRec* array, int32_t count)
{
    if (count > kMaxArrayCount)
        Raise(kQSErrorNoMemory);
    count = std::max<int32_t>(count, array->count);
    const int32_t capacity = count / kCapacityStep * kCapacityStep + kCapacityStep;
    if (capacity <= array->capacity && capacity > array->capacity / 2)
        return;
    array->items = static_cast<void**>(QSSureRealloc(array->items, capacity * sizeof(void*)));
    array->capacity = int16_t(capacity);
}

// A Shell sort. Comparators only promise to answer -1 or not, which is too little for `std::sort`.
void ArraySort(_ArrayRec* array, ArrayCompareProc compare, void* clientData)
{
    const int32_t count = ArrayGetCount(array);
    for (int32_t gap = count; gap > 1;) {
        gap = gap <= 4 ? 1 : (5 * gap - 1) / 11;
        for (int32_t i = count - gap - 1; i >= 0; --i) {
            void* const item = array->items[i];
            int32_t next = i + gap;
            for (; next < count && compare(clientData, item, array->items[next]) == -1; next += gap)
                array->items[next - gap] = array->items[next];
            array->items[next - gap] = item;
        }
    }
}

int32_t ArrayCompareStrings(void*, void* a, void* b)
{
    return Ascending(miStrcmp(static_cast<const char*>(a), static_cast<const char*>(b)), 0);
}

int32_t ArrayCompareUnsignedLongs(void*, void* a, void* b)
{
    return Ascending(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
}

void NameArray::addCopy(const char* name)
{
    if (name)
        add(miCopyStrImpl(name));
}
