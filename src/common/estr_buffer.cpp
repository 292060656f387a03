/*
 * Changes the bytes of an encoded string and, with each change, renews its length, terminator and
 * cached hash. A change runs in three steps: `MakeRoom` grows the buffer if need be, the new bytes
 * are written, and `EndAt` closes the string and may let the buffer shrink. Growing comes first,
 * so a raise there finds the old contents and length untouched.
 */
#include "common/estr_buffer.h"

#include "common/memory.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr int32_t kCapacityStep = 32;
/// A buffer of this size or less never shrinks.
constexpr int32_t kSmallCapacity = 128;
constexpr int32_t kTerminatorSize = kUnitSize;

int32_t Narrowed(int64_t size)
{
    if (size > INT32_MAX)
        Raise(kQSErrorNoMemory);
    return int32_t(size);
}

bool LiesIn(const _EStrRec* string, std::string_view bytes)
{
    // `std::less` orders pointers into unrelated buffers, for which a bare `<` promises nothing.
    return !std::less()(bytes.data(), static_cast<const char*>(string->bytes)) &&
           std::less()(bytes.data(), static_cast<const char*>(string->bytes + string->capacity));
}

void MakeRoom(_EStrRec* string, int64_t length)
{
    // The capacity must exceed the terminator's end, as `EndAt` writes one byte more. When this
    // calls the check, it can only grow the buffer.
    if (length + kTerminatorSize >= string->capacity)
        EStrCheckImpl(string, Narrowed(length + kTerminatorSize));
}

void EndAt(_EStrRec* string, int32_t length)
{
    // The capacity always leaves a third byte. With it a walk over units ends within the buffer
    // even when the length is odd, as in 8-bit contents that happen to open with FE FF.
    std::fill_n(string->bytes + length, kTerminatorSize + 1, '\0');
    // Set before the check below, which counts the current length and would otherwise keep room
    // for the old one.
    string->length = length;
    string->hash = 0;
    if (string->capacity > kSmallCapacity)
        EStrCheckImpl(string, length + kTerminatorSize);
}

} // namespace

void EStrCheckImpl(_EStrRec* string, int32_t need)
{
    if (need < 0)
        Raise(kQSErrorBadParameter);
    // Rounds to a step strictly above the need: 31 gives 32, but 32 gives 64. A capacity of 256
    // with 100 bytes of contents wants 128, which is half, and shrinks.
    const int64_t wanted =
        int64_t(std::max(need, string->length + kTerminatorSize) / kCapacityStep + 1) *
        kCapacityStep;

    if (wanted > string->capacity) {
        int64_t capacity = string->capacity == 0 ? wanted : string->capacity;
        while (capacity < wanted)
            capacity *= 2;
        string->bytes = static_cast<char*>(QSSureRealloc(string->bytes, Narrowed(capacity)));
        string->capacity = int32_t(capacity);
    } else if (string->capacity > kSmallCapacity && wanted <= string->capacity / 2) {
        // A buffer that cannot shrink is still a good one.
        if (void* smaller = QSMemRealloc(string->bytes, size_t(wanted))) {
            string->bytes = static_cast<char*>(smaller);
            string->capacity = int32_t(wanted);
        }
    }
}

void EStrSetSize(_EStrRec* string, int32_t size, bool zero)
{
    if (size < 0)
        Raise(kQSErrorBadParameter);
    size = std::max(size, MarkerSize(string));
    MakeRoom(string, size);
    if (zero)
        std::fill_n(string->bytes, size, '\0');
    kUCSMarker.copy(string->bytes, size_t(MarkerSize(string)));
    EndAt(string, size);
}

void SpliceBytes(_EStrRec* string, int32_t from, int32_t to, std::string_view bytes)
{
    // Growing may move the buffer, and the tail's move overwrites it, so bytes of the string
    // itself are copied first. The copy lies elsewhere, which ends the recursion.
    if (!bytes.empty() && LiesIn(string, bytes))
        return SpliceBytes(string, from, to, std::string(bytes));

    // With length 10, putting 4 bytes in place of 2 up to 5 gives 11, and the 5 bytes of the tail
    // move from 5 to 6.
    const int64_t length = string->length - (to - from) + std::ssize(bytes);
    MakeRoom(string, length);
    std::memmove(string->bytes + from + bytes.size(), string->bytes + to,
                 size_t(string->length - to));
    std::ranges::copy(bytes, string->bytes + from);
    EndAt(string, int32_t(length));
}

void AppendBytes(_EStrRec* string, std::string_view bytes)
{
    SpliceBytes(string, string->length, string->length, bytes);
}

void StoreBytes(_EStrRec* string, std::string_view bytes, EStrEncoding encoding)
{
    SpliceBytes(string, 0, string->length, bytes);
    string->encoding = encoding;
}

void StoreUnits(_EStrRec* string, std::u16string_view units)
{
    const int32_t length = Narrowed((std::ssize(units) + 1) * kUnitSize);
    // `units` must not lie in this string: nothing here copies them before the buffer moves.
    MakeRoom(string, length);
    WriteUnits(std::ranges::copy(kUCSMarker, string->bytes).out, units);
    string->encoding = EStrEncoding::kUCS2;
    EndAt(string, length);
}
