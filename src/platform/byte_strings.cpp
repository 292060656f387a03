#include "platform/byte_strings.h"

#include "common/dual_string.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

template <auto convert>
HostBlock<char> Converted(const char* text)
{
    if (!text)
        return nullptr;
    const std::unique_ptr<char, decltype(&g_free)> converted(
        convert(text, -1, nullptr, nullptr, nullptr), g_free);
    return miCopyStrImpl(converted ? converted.get() : text);
}

} // namespace

int mdStricmp(const char* a, const char* b)
{
    return std::clamp(g_ascii_strcasecmp(a, b), -1, 1);
}

void mdSwab(const void* source, void* target, size_t size)
{
    const size_t even = size - size % 2;
    auto* bytes = static_cast<char*>(std::memmove(target, source, even));
    for (size_t i = 0; i < even; i += 2)
        std::swap(bytes[i], bytes[i + 1]);
}

char* mdGetButtonString(StrIDS id, char* buffer, uint16_t size)
{
    if (!mdGetString(id, buffer, size))
        return nullptr;
    // By whole characters, as a later byte of one may look like an ampersand.
    for (char* at = buffer; *at;) {
        if (*at == '&')
            std::memmove(at, at + 1, std::strlen(at));
        if (*at)
            at += std::max(std::mblen(at, std::strlen(at)), 1);
    }
    return buffer;
}

HostBlock<char> unix_locale_from_utf8(const char* text)
{
    return Converted<g_locale_from_utf8>(text);
}

HostBlock<char> unix_locale_to_utf8(const char* text)
{
    return Converted<g_locale_to_utf8>(text);
}

bool mdIsCommandLineSafe(const char* text)
{
    return text && g_utf8_validate(text, -1, nullptr) && !std::strpbrk(text, ";`$><|'{}*?&");
}
