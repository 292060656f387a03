#include "spelling/characters.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

struct UnitRange {
    char16_t first;
    char16_t last;
};

constexpr UnitRange kSpaces[] = {
    {0x0001, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x0020}, {0x00A0, 0x00A0},
    {0x2001, 0x2003}, {0x2007, 0x200B}, {0x3000, 0x3000}, {0x33FF, 0x33FF},
    {0x4E00, 0x4E00}, {0x9FFF, 0x9FFF}, {0xFF01, 0xFF01}, {0xFF9F, 0xFF9F},
};

constexpr UnitRange kCheckedScripts[] = {
    {0x0000, 0x02AF}, // Latin
    {0x0370, 0x03FF}, // Greek
    {0x0400, 0x052F}, // Cyrillic
    {0x0590, 0x05FF}, // Hebrew
    {0x0600, 0x06FF}, // Arabic
    {0x0E01, 0x0E5B}, // Thai
    {0x1D00, 0x1D6A}, // phonetic extensions
    {0x1E00, 0x1EFF}, // Latin, extended
    {0x1F00, 0x1FFF}, // Greek, extended
};

/// A bit for each UTF-16 unit, set for those of `kNotWordSelect`. The scanner asks about every
/// character several times, and a search of the table would cost more than the check of the word.
constexpr auto kMarks = [] {
    std::array<uint64_t, 0x10000 / 64> bits{};
    for (const char16_t* mark = kNotWordSelect; *mark != 0; ++mark)
        bits[*mark / 64] |= uint64_t{1} << (*mark % 64);
    return bits;
}();

/// The ranges must ascend.
bool IsIn(std::span<const UnitRange> ranges, char16_t c)
{
    const auto range = std::ranges::find_if(ranges, [c](UnitRange r) { return c <= r.last; });
    return range != ranges.end() && range->first <= c;
}

} // namespace

bool IsWordBreak(char16_t c)
{
    return ((kMarks[c / 64] >> (c % 64)) & 1) != 0;
}

bool IsWordCharacter(char16_t c)
{
    return IsWordBreak(c);
}

bool IsPunctuation(char16_t c)
{
    return c == u'-' || c == u'.' || !IsWordBreak(c);
}

bool TestIsPunctuation(char16_t c)
{
    return !TestIsSpace(c) && !IsPunctuation(c);
}

bool TestIsSpace(char16_t c)
{
    return IsIn(kSpaces, c);
}

bool IsOtherScript(char16_t c)
{
    return !IsIn(kCheckedScripts, c);
}
