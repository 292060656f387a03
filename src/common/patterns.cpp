#include "common/patterns.h"

#include "common/characters.h"
#include "common/dual_string.h"
#include "common/fields.h"

#include <algorithm>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

/// The offset of the first match, or `kNotFound`.
size_t Find(std::string_view text, std::string_view pattern, bool inUnits = false)
{
    const auto compare = inUnits ? miUCSStrncmp : miStrncmp;
    const size_t step = inUnits ? kUnitSize : 1;
    for (size_t at = 0; !pattern.empty() && at + pattern.size() <= text.size(); at += step) {
        if (compare(&text[at], pattern.data(), pattern.size()) == 0)
            return at;
    }
    return kNotFound;
}

std::string_view Plain(const char* string)
{
    return string ? string : "";
}

} // namespace

int32_t miCountStr(const char* string, const char* pattern)
{
    const std::string_view wanted = WithoutMarker(pattern);
    std::string_view rest = DualView(string);
    int32_t count = 0;
    for (size_t at; (at = Find(rest, wanted, IsMarked(string))) != kNotFound; ++count)
        rest.remove_prefix(at + wanted.size());
    return count;
}

char* miReplaceStrSAFE(char* target, const char* source, const char* find, const char* replacement)
{
    const std::string_view old = WithoutMarker(find);
    const std::string_view fresh = WithoutMarker(replacement);
    return miReplaceStrExSAFE(target, source, old.data(), old.size(), fresh.data(), fresh.size());
}

char* miReplaceStrExSAFE(char* target, const char* source, const char* find, size_t findSize,
                         const char* replacement, size_t replacementSize)
{
    const bool inUnits = IsMarked(source);
    std::string_view rest = DualView(source);
    char* end = target;
    for (size_t at; (at = Find(rest, {find, findSize}, inUnits)) != kNotFound;) {
        end = std::copy_n(rest.data(), at, end);
        if (replacement)
            end = std::copy_n(replacement, replacementSize, end);
        rest.remove_prefix(at + findSize);
    }
    std::fill_n(std::ranges::copy(rest, end).out, inUnits ? kUnitSize : 1, '\0');
    return target;
}

const char* miSnarf(const char* source, const char* open, const char* close, char* out, size_t max)
{
    *out = '\0';
    if (!source)
        return nullptr;
    std::string_view rest = source;
    if (!miStrEmpty(open)) {
        const size_t at = Find(rest, open);
        if (at == kNotFound)
            return nullptr;
        rest.remove_prefix(at + Plain(open).size());
    }

    const size_t taken = std::min({Find(rest, Plain(close)), rest.size(), max});
    if (miStrEmpty(close))
        miStrncpySAFE(out, rest.data(), max);
    else
        *std::copy_n(rest.data(), taken, out) = '\0';
    return rest.data() + std::min(taken + Plain(close).size(), rest.size());
}

HostBlock<char> miSnarfEntry(const char* string, int32_t* position, bool keepEscapes)
{
    auto next = size_t(*position);
    const std::string field = ReadField<char>(string, next, keepEscapes, miIsspace);
    *position = int32_t(next);
    // The extra zero ends the field even if it opens like a marked string.
    return miCopyStrImpl((field + '\0' + '\0').c_str());
}
