#include "common/dual_string.h"

#include "common/characters.h"
#include "common/memory.h"
#include "common/stripping.h"
#include "common/utf16.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

size_t CharacterSize(const char* string)
{
    return IsMarked(string) ? kUnitSize : 1;
}

/// Copies as many whole characters as leave room for the terminator, and then that.
bool CopyWithin(char* target, size_t size, std::string_view source, size_t characterSize)
{
    if (size < characterSize) {
        std::fill_n(target, size, '\0');
        return false;
    }
    const size_t copied = source.copy(target, size - size % characterSize - characterSize);
    std::fill_n(target + copied, characterSize, '\0');
    return copied == source.size();
}

char16_t Unchanged(char16_t unit)
{
    return unit;
}

char16_t LowerCase(char16_t unit)
{
    return unit <= UINT8_MAX ? char16_t(std::tolower(unit)) : unit;
}

template <char16_t (*fold)(char16_t)>
int CompareUnits(const char* a, const char* b, size_t size)
{
    const auto compare = [](auto x, auto y) { return (x > y) - (x < y); };
    for (; size >= kUnitSize; a += kUnitSize, b += kUnitSize, size -= kUnitSize) {
        const char16_t unitOfA = fold(ReadUnit(a));
        const char16_t unitOfB = fold(ReadUnit(b));
        if (unitOfA != unitOfB || unitOfA == 0)
            return compare(unitOfA, unitOfB);
    }
    return size == 0 ? 0 : compare(uint8_t(*a), uint8_t(*b));
}

std::u16string UnitsOfMarked(const char* string)
{
    return ReadUnits(DualView(string));
}

const char* AtUnit(const char* string, size_t index)
{
    return index == std::u16string::npos ? nullptr : string + index * kUnitSize;
}

bool StripMarked(char* string, bool (*strip)(char16_t*))
{
    std::u16string units = UnitsOfMarked(string);
    const bool anythingLeft = strip(units.data());
    WriteUnit(WriteUnits(string, units.c_str()), 0);
    return anythingLeft;
}

char* ChangeCase(char* string, int (*change)(int))
{
    std::transform(string, string + std::strlen(string), string,
                   [=](uint8_t byte) { return char(change(byte)); });
    return string;
}

} // namespace

std::u16string ReadUnits(std::string_view bigEndian)
{
    std::u16string units(bigEndian.size() / kUnitSize, 0);
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = ReadUnit(&bigEndian[i * kUnitSize]);
    return units;
}

char* WriteUnits(char* bigEndian, std::u16string_view units)
{
    for (const char16_t unit : units) {
        WriteUnit(bigEndian, unit);
        bigEndian += kUnitSize;
    }
    return bigEndian;
}

std::string_view DualView(const char* string)
{
    return string ? std::string_view(string, miStrlen(string)) : "";
}

std::string_view WithoutMarker(const char* string)
{
    return DualView(string).substr(IsMarked(string) ? kUCSMarker.size() : 0);
}

size_t miStrlen(const char* string)
{
    return IsMarked(string) ? miUCSStrlen(string) : std::strlen(string);
}

size_t miUCSStrlen(const char* bytes)
{
    size_t length = 0;
    while (ReadUnit(bytes + length) != 0)
        length += kUnitSize;
    return length;
}

bool miStrEmpty(const char* string)
{
    return !string || *string == '\0';
}

HostBlock<char> miCopyStrImpl(const char* string)
{
    if (!string)
        return nullptr;
    HostBlock<char> copy(NewHostArray<char>(miStrlen(string) + kUnitSize).release());
    miStrcpySAFE(copy.get(), string);
    return copy;
}

char* miStrcpySAFE(char* target, const char* source)
{
    std::memmove(target, source, miStrlen(source) + CharacterSize(source));
    return target;
}

char* miStrcatSAFE(char* target, const char* source)
{
    miStrncatSAFE(target, source, SIZE_MAX);
    return target;
}

bool miStrncpySAFE(char* target, const char* source, size_t size)
{
    return CopyWithin(target, size, DualView(source), CharacterSize(source));
}

bool miStrncatSAFE(char* target, const char* source, size_t size)
{
    const size_t used = miStrlen(target);
    if (used >= size) {
        if (size > 0)
            target[size - 1] = '\0';
        return false;
    }
    std::string_view tail = IsMarked(target) ? DualView(source) : source;
    if (IsMarked(target))
        tail.remove_prefix(std::min(tail.size(), kUCSMarker.size()));
    return CopyWithin(target + used, size - used, tail, CharacterSize(target));
}

bool miStrncpy_StandardSAFE(char* target, const char* source, size_t size)
{
    const size_t length = miStrlen(source);
    std::copy_n(source, std::min(size, length + CharacterSize(source)), target);
    return length < size;
}

int miStrcmp(const char* a, const char* b)
{
    return IsMarked(a) && IsMarked(b) ? miUCSStrncmp(a, b, SIZE_MAX) : std::strcmp(a, b);
}

int miStricmp(const char* a, const char* b)
{
    return IsMarked(a) && IsMarked(b) ? miUCSStrnicmp(a, b, SIZE_MAX) : strcasecmp(a, b);
}

int miStrncmp(const char* a, const char* b, size_t size)
{
    return IsMarked(a) && IsMarked(b) ? miUCSStrncmp(a, b, size) : strncasecmp(a, b, size);
}

int miUCSStrncmp(const char* a, const char* b, size_t size)
{
    return CompareUnits<Unchanged>(a, b, size);
}

int miUCSStrnicmp(const char* a, const char* b, size_t size)
{
    return CompareUnits<LowerCase>(a, b, size);
}

bool miStrEq(const char* a, const char* b)
{
    return a && b ? miStrcmp(a, b) == 0 : a == b;
}

const char* miStrchr(const char* string, char16_t character)
{
    return IsMarked(string) ? AtUnit(string, UnitsOfMarked(string).find(character))
                            : std::strchr(string, character);
}

const char* miStrrchr(const char* string, char16_t character)
{
    return IsMarked(string) ? AtUnit(string, UnitsOfMarked(string).rfind(character))
                            : std::strrchr(string, character);
}

char* miStrchr(char* string, char16_t character)
{
    return const_cast<char*>(miStrchr(static_cast<const char*>(string), character));
}

char* miStrrchr(char* string, char16_t character)
{
    return const_cast<char*>(miStrrchr(static_cast<const char*>(string), character));
}

const char* miStrstr(const char* string, const char* wanted)
{
    return std::strstr(string, wanted);
}

char* miStrstr(char* string, const char* wanted)
{
    return std::strstr(string, wanted);
}

const char* miUCSStrstr(const char* string, const char* wanted)
{
    if (!IsMarked(string) || !IsMarked(wanted))
        return nullptr;
    return AtUnit(string, UnitsOfMarked(string).find(UnitsOfMarked(wanted).substr(1), 1));
}

bool miStrip(char* string)
{
    return IsMarked(string) ? StripMarked(string, miUCSStrip)
                            : string && StripEnds(string, miIsspace);
}

bool miStripAll(char* string)
{
    return IsMarked(string) ? StripMarked(string, miUCSStripAll)
                            : string && StripEverywhere(string, miIsspace);
}

void miTranslate(char* string, char from, char to)
{
    std::replace(string, string + std::strlen(string), from, to);
}

char* miStrlwr(char* string)
{
    return ChangeCase(string, tolower);
}

char* miStrupr(char* string)
{
    return ChangeCase(string, toupper);
}
