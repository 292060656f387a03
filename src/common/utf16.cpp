#include "common/utf16.h"

#include "common/c_library.h"
#include "common/characters.h"
#include "common/stripping.h"

#include <cstdlib>
#include <cwchar>
#include <string_view>

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char32_t kSurrogateOffset = 0x35FDC00;

bool StartsPair(const char16_t* units)
{
    return IsSurrogate(units[0]) && units[1] != 0;
}

char32_t CharacterAt(const char16_t* units)
{
    return StartsPair(units) ? (char32_t(units[0]) << 10) + units[1] - kSurrogateOffset : units[0];
}

const char16_t* NextCharacter(const char16_t* units)
{
    return units + (StartsPair(units) ? 2 : 1);
}

char16_t* AfterByteOrderMark(char16_t* units)
{
    return *units == kByteOrderMark ? units + 1 : units;
}

} // namespace

size_t utf16len(const char16_t* units)
{
    return std::char_traits<char16_t>::length(units);
}

size_t utf16bytelen(const char16_t* units)
{
    return units ? utf16len(units) * sizeof(char16_t) : 0;
}

const char16_t* utf16strstr(const char16_t* text, const char16_t* wanted)
{
    const size_t index = std::u16string_view(text).find(wanted);
    return index == std::u16string_view::npos ? nullptr : text + index;
}

int32_t utf16tomb(char* byte, char16_t unit)
{
    if (!byte)
        return 0;
    *byte = char(unit);
    return 1;
}

size_t utf16tombs(char* bytes, const char16_t* units, size_t size)
{
    if (!bytes || !units)
        return 0;
    size_t count = 0;
    while (count < size && units[count] != 0)
        count += utf16tomb(bytes + count, units[count]);
    if (count < size)
        bytes[count] = '\0';
    return count;
}

int32_t unix_wtoi(const char16_t* units)
{
    std::string bytes(utf16bytelen(units), '\0');
    utf16tombs(bytes.data(), units, bytes.size());
    return miAtoi(bytes.c_str());
}

int32_t unix_wtoi(const wchar_t* characters)
{
    std::string bytes(std::wcslen(characters) * MB_CUR_MAX, '\0');
    std::wcstombs(bytes.data(), characters, bytes.size());
    return miAtoi(bytes.c_str());
}

const char16_t* miUCSStrchr(const char16_t* units, char32_t character)
{
    if (*units == 0)
        return character == 0 ? units : nullptr;
    for (; *units != 0; units = NextCharacter(units)) {
        if (CharacterAt(units) == character)
            return units;
    }
    return nullptr;
}

const char16_t* miUCSStrrchr(const char16_t* units, char32_t character)
{
    const char16_t* last = miUCSStrchr(units, character);
    for (; *units != 0; units = NextCharacter(units)) {
        if (CharacterAt(units) == character)
            last = units;
    }
    return last;
}

char16_t* miUCSStrchr(char16_t* units, char32_t character)
{
    return const_cast<char16_t*>(miUCSStrchr(static_cast<const char16_t*>(units), character));
}

char16_t* miUCSStrrchr(char16_t* units, char32_t character)
{
    return const_cast<char16_t*>(miUCSStrrchr(static_cast<const char16_t*>(units), character));
}

bool miUCSStrip(char16_t* units)
{
    return units && StripEnds(AfterByteOrderMark(units), miUCSIsSpace);
}

bool miUCSStripAll(char16_t* units)
{
    return units && StripEverywhere(AfterByteOrderMark(units), miUCSIsSpace);
}
