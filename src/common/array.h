// A growable array of pointer-sized items in host memory. It owns its slots and never its items;
// `OwningArray` adds the ownership of those.
#pragma once

#include "hostapi/owned.h"

#include <memory>
#include <ranges>
#include <span>

struct _ArrayRec;

/// Answers where a new item goes, from 0 to the count.
using ArrayPositionProc = int16_t (*)(_ArrayRec* array, void* item);
/// Answers -1 when `a` belongs after `b`.
using ArrayCompareProc = int32_t (*)(void* clientData, void* a, void* b);

struct _ArrayRec {
    int16_t count;
    int16_t capacity;
    /// Null appends.
    ArrayPositionProc position;
    void** items;
};

inline constexpr int16_t kMaxArrayCount = 32759;

/// Accepts null.
void ArrayDelete(_ArrayRec* array) noexcept;
using OwnedArray = Owned<_ArrayRec*, ArrayDelete>;

OwnedArray ArrayNew(ArrayPositionProc position = nullptr);

/// 0 for null.
int16_t ArrayGetCount(const _ArrayRec* array);
void* ArrayGetItem(const _ArrayRec* array, int16_t index);
/// The first place of the item, or -1.
int16_t ArrayGetItemIndex(const _ArrayRec* array, const void* item);

/// Answers the item's index. An array that is full, or cannot grow, raises `kQSErrorNoMemory` and
/// stays as it was.
int16_t ArrayAddItem(_ArrayRec* array, void* item);
void ArrayDeleteItem(_ArrayRec* array, int16_t index);
/// Fits the capacity to `count` items.
void ArrayCheck(_ArrayRec* array, int32_t count);

/// Not stable.
void ArraySort(_ArrayRec* array, ArrayCompareProc compare, void* clientData = nullptr);
/// For ascending dual strings, and for ascending numbers that are kept as items.
int32_t ArrayCompareStrings(void* clientData, void* a, void* b);
int32_t ArrayCompareUnsignedLongs(void* clientData, void* a, void* b);

/// The items as a range of `Item*`; empty for null.
template <class Item>
auto ItemsOf(const _ArrayRec* array)
{
    const std::span<void* const> items(array ? array->items : nullptr, ArrayGetCount(array));
    return items | std::views::transform([](void* item) { return static_cast<Item*>(item); });
}

/// An array with the items in it, which `release` frees. It passes wherever an `_ArrayRec*` is
/// borrowed; one that was moved from is null there.
template <class Item, const auto& release>
class OwningArray {
public:
    OwningArray() : mArray(ArrayNew()) {}
    OwningArray(OwningArray&&) = default;
    OwningArray& operator=(OwningArray other) noexcept
    {
        mArray.swap(other.mArray);
        return *this;
    }
    ~OwningArray()
    {
        for (Item* item : items())
            release(item);
    }

    _ArrayRec* get() const { return mArray.get(); }
    operator _ArrayRec*() const { return get(); }

    auto items() const { return ItemsOf<Item>(get()); }
    int16_t size() const { return ArrayGetCount(get()); }
    bool empty() const { return size() == 0; }
    Item* at(int16_t index) const { return static_cast<Item*>(ArrayGetItem(get(), index)); }

    /// Takes the item from its holder, such as a `HostBlock` or a `CEStr`.
    void add(auto holder)
    {
        Item* item = holder.get();
        ArrayAddItem(get(), item);
        (void)holder.release();
    }

    void remove(int16_t index)
    {
        const Owned<Item*, release> removed(at(index));
        ArrayDeleteItem(get(), index);
    }

private:
    OwnedArray mArray;
};

/// Names of dictionaries, languages or domains: PDF text strings in host memory. Whoever borrows
/// one reads it with `ItemsOf<const char>`.
class NameArray : public OwningArray<char, QSMemFree> {
public:
    /// A null name is left out.
    void addCopy(const char* name);
};
