// The buffers that the engine fills, and the owners of what it leaves to the client to give back.
#pragma once

#include "linguistics/uni_string.h"

#include <zeltrix/linguistic.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <vector>

namespace corvix {

/// For destructors, which can do nothing about a missing library or entry point.
template <typename... Arguments>
void CallIfAvailable(void (*entryPoint)(Arguments...), Arguments... arguments) noexcept
{
    try {
        entryPoint(arguments...);
    } catch (const std::exception&) {
    }
}

template <void (*release)(void*)>
struct HandleReleaser {
    void operator()(void* handle) const { CallIfAvailable(release, handle); }
};

/// A handle that goes back to the engine through the entry point `release`.
template <void (*release)(void*)>
using OwnedHandle = std::unique_ptr<void, HandleReleaser<release>>;

struct BlockFreer {
    void operator()(void* block) const { std::free(block); }
};

/// A block that the engine took from the C library's allocator.
template <typename Item>
using OwnedBlock = std::unique_ptr<Item, BlockFreer>;

/// Room for the engine to write `capacity` units, and a terminator that is out of its reach.
template <size_t capacity>
using TextBuffer = std::array<LMUnit, capacity + 1>;

/// The items that the engine says it wrote into an array, but no more than the array holds.
template <typename Array>
auto WrittenItems(const Array& array, int32_t count)
{
    return std::span(array.data(), std::clamp<ptrdiff_t>(count, 0, std::ssize(array)));
}

/// Appends a copy of each text that is not null, and frees the texts and the list.
void TakeTextList(LMUnit** list, uint16_t count, std::vector<LM_UniString>& out);

} // namespace corvix
