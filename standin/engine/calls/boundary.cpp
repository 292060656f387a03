/*
 * Sorts a caught exception into a status, and carries texts over the boundary: in as UTF-8, out as
 * zero-ended units.
 */
#include "engine/calls/boundary.h"

#include "engine/text.h"

#include <filesystem>
#include <new>

namespace zeltrix {
namespace {

constexpr LMUnit kLastAscii = 0x7F;

} // namespace

LMStatus CurrentStatus() noexcept
{
    // Needs an exception in flight: called outside a handler, this would end the program.
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.status;
    } catch (const std::filesystem::filesystem_error&) {
        return kLMFileError;
    } catch (const std::bad_alloc&) {
        return kLMOutOfMemory;
    } catch (...) {
        return kLMFailure;
    }
}

std::string TextFrom(const LMUnit* text)
{
    Require(text, kLMBadArgument);
    // A word is nearly always ASCII, whose units are its UTF-8 bytes and need no conversion.
    size_t length = 0;
    for (; text[length] != 0; ++length) {
        if (text[length] > kLastAscii)
            return ToUtf8(icu::UnicodeString(text));
    }
    return std::string(text, text + length);
}

int32_t CopyText(const icu::UnicodeString& text, LMUnit* buffer, int32_t capacity)
{
    if (!buffer || capacity <= 0)
        return 0;
    // Backs off rather than split a surrogate pair: "a" and one pair, with a capacity of 3, give
    // "a" and the zero, so 2 is answered.
    const int32_t length =
        text.length() < capacity ? text.length() : text.getChar32Start(capacity - 1);
    std::copy_n(text.getBuffer(), length, buffer);
    buffer[length] = 0;
    return length + 1;
}

} // namespace zeltrix
