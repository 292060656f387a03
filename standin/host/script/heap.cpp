/*
 * Carries text across the border of a Duktape heap. The Cesu8 functions prepare text on its way
 * in; `TopUnits` and `PopText` bring it back as UTF-16 and UTF-8. Work that may throw inside
 * Duktape goes through `Do`.
 */
#include "host/script/heap.h"

#include "host/text/encodings.h"

#include <glib.h>

#include <algorithm>
#include <cstdint>

namespace quilhost {
namespace {

constexpr char16_t kFirstNonAscii = 0x80;

// Duktape hands over the halves of a surrogate pair as two code points, and `AppendUtf16` adds a
// value below 0x10000 unchanged, so pairs come out whole.
void AppendCodePoint(void* data, duk_codepoint_t point)
{
    AppendUtf16(*static_cast<std::u16string*>(data), char32_t(point));
}

} // namespace

bool IsAscii(std::u16string_view units)
{
    return std::ranges::all_of(units, [](char16_t unit) { return unit < kFirstNonAscii; });
}

std::string Cesu8FromUtf16(std::u16string_view units)
{
    if (IsAscii(units))
        return {units.begin(), units.end()};
    std::string bytes;
    for (const char16_t unit : units) {
        // GLib encodes a surrogate like any other value, in three bytes: U+1F600 is D83D DE00 and
        // becomes ED A0 BD ED B8 80.
        char sequence[6];
        bytes.append(sequence, g_unichar_to_utf8(unit, sequence));
    }
    return bytes;
}

std::string Cesu8FromUtf8(std::string_view utf8)
{
    return Cesu8FromUtf16(Utf16FromUtf8(utf8));
}

Heap::Heap(void* owner)
    : mStack(duk_create_heap(nullptr, nullptr, nullptr, owner, nullptr), duk_destroy_heap)
{
    if (!mStack)
        throw Error(kQSErrorNoMemory, "the script engine could not start");
    // Its coroutines and finalisers would call a plug-in on another stack, or after its end.
    Do([](duk_context* duk) {
        duk_push_global_object(duk);
        duk_del_prop_string(duk, -1, "Duktape");
    });
}

void* Heap::OwnerOf(duk_context* duk)
{
    duk_memory_functions functions;
    duk_get_memory_functions(duk, &functions);
    return functions.udata;
}

std::u16string Heap::TopUnits()
{
    duk_size_t byteCount = 0;
    const char* bytes = duk_get_lstring(Stack(), -1, &byteCount);
    const std::string_view cesu8(bytes, byteCount);
    // Most strings are ASCII, whose bytes are their units.
    if (std::ranges::all_of(cesu8, [](char byte) { return uint8_t(byte) < kFirstNonAscii; }))
        return {cesu8.begin(), cesu8.end()};
    // With room for all of it, appending cannot throw through Duktape.
    std::u16string units;
    // A unit takes at least one byte, so the byte count is enough.
    units.reserve(byteCount);
    Do([&](duk_context* duk) { duk_decode_string(duk, -1, AppendCodePoint, &units); });
    return units;
}

std::string Heap::PopText()
{
    // Turns the value into a string in its place, even when its own conversion throws, as
    // `TopUnits` needs one.
    duk_safe_to_string(Stack(), -1);
    const std::u16string units = TopUnits();
    duk_pop(Stack());
    return Utf8FromUtf16(units);
}

} // namespace quilhost
