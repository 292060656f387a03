#include "common/characters.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

struct Range {
    char16_t first;
    char16_t last = first;
};

constexpr Range kSpaces[] = {{0x0001, 0x000A}, {0x000D},         {0x0020}, {0x00A0},
                             {0x2001, 0x2003}, {0x2007, 0x200B}, {0x3000}, {0xE009},
                             {0xFEFF},         {0xFF01},         {0xFF9F}};
constexpr Range kCommas[] = {{0x002C}, {0x3001}, {0xFF0C}};
constexpr Range kOtherDigits[] = {{0x0660, 0x0669}, {0x06F0, 0x06F9}, {0x0966, 0x096F}};

constexpr std::pair<char16_t, char16_t> kQuotes[] = {
    {0x0022, 0x0022}, {0x0027, 0x0027}, {0x00AB, 0x00BB}, {0x2018, 0x2019},
    {0x201A, 0x201B}, {0x201C, 0x201D}, {0x201E, 0x201F}, {0x2039, 0x203A}};

bool IsIn(std::span<const Range> ranges, char16_t unit)
{
    return std::ranges::any_of(
        ranges, [=](Range range) { return unit >= range.first && unit <= range.last; });
}

} // namespace

bool miIsspace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

bool miUCSIsSpace(char16_t unit)
{
    return IsIn(kSpaces, unit);
}

bool miUCSIsComma(char16_t unit)
{
    return IsIn(kCommas, unit);
}

bool miUCSIsQuote(char16_t unit, char16_t* partner)
{
    for (const auto& [open, close] : kQuotes) {
        if (unit != open && unit != close)
            continue;
        if (partner)
            *partner = unit == open ? close : open;
        return true;
    }
    return false;
}

bool miUCSIsDigit(char16_t unit, bool asciiOnly)
{
    return (unit >= u'0' && unit <= u'9') || (!asciiOnly && IsIn(kOtherDigits, unit));
}

char16_t miGetUserNativeZeroDigit()
{
    return u'0';
}

bool miIsCurrentKeyBoardRightToLeft()
{
    return false;
}
