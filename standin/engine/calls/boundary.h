// What the entry points share: exceptions become statuses, handles become objects, and texts and
// arrays are copied between the caller's memory and ours.
#pragma once

#include "engine/failure.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <string>

namespace zeltrix {

/// The status for the exception that is being handled.
LMStatus CurrentStatus() noexcept;

LMStatus StatusOf(auto work) noexcept
{
    try {
        work();
        return kLMSuccess;
    } catch (...) {
        return CurrentStatus();
    }
}

/// For the entry points without a status: the result of the work, or zero when it fails.
template <class Work>
auto OrZero(Work work) noexcept
{
    using Result = decltype(work());
    try {
        return work();
    } catch (...) {
        return Result();
    }
}

/// The object behind a handle or another pointer of the caller's, which must not be null.
template <class Object>
Object& From(void* handle)
{
    Require(handle, kLMBadArgument);
    return *static_cast<Object*>(handle);
}

/// The caller's text as UTF-8. It must not be null.
std::string TextFrom(const LMUnit* text);

/// Copies as much as fits before a terminator, and answers the number of units written.
int32_t CopyText(const icu::UnicodeString& text, LMUnit* buffer, int32_t capacity);

/// Answers a text the way the entry points with a `capacity` and a `buffer` do.
template <class Count>
LMUnit* AnswerText(const icu::UnicodeString& text, Count& capacity, LMUnit* buffer)
{
    capacity = static_cast<Count>(CopyText(text, buffer, capacity));
    return capacity > 0 ? buffer : nullptr;
}

/// Copies as many items as fit, and answers how many that were.
template <class Item, class Count>
Count CopyItems(std::ranges::sized_range auto&& items, Item* array, Count capacity)
{
    const auto count = std::clamp<std::ptrdiff_t>(array ? capacity : 0, 0, std::ssize(items));
    std::ranges::copy_n(std::ranges::begin(items), count, array);
    return static_cast<Count>(count);
}

} // namespace zeltrix
