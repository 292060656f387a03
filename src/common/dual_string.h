// Byte strings of two forms. A marked one is FE FF, big-endian 16-bit units and a zero unit; any
// other is plain and ends at a zero byte. Lengths and sizes count bytes, the marker among them.
#pragma once

#include "hostapi/owned.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kUCSMarker = "\xFE\xFF";
inline constexpr int32_t kUnitSize = 2;

/// A null string counts as plain.
inline bool IsMarked(const char* string)
{
    return string && string[0] == kUCSMarker[0] && string[1] == kUCSMarker[1];
}

inline char16_t ReadUnit(const char* bigEndian)
{
    return char16_t(uint8_t(bigEndian[0]) << 8 | uint8_t(bigEndian[1]));
}

inline void WriteUnit(char* bigEndian, char16_t unit)
{
    bigEndian[0] = char(unit >> 8);
    bigEndian[1] = char(unit);
}

std::u16string ReadUnits(std::string_view bigEndian);
/// Answers the end of what it wrote.
char* WriteUnits(char* bigEndian, std::u16string_view units);

/// The string without its terminator; empty for null.
std::string_view DualView(const char* string);
/// The same without the marker of a marked string.
std::string_view WithoutMarker(const char* string);

size_t miStrlen(const char* string);
/// The bytes before the first zero unit.
size_t miUCSStrlen(const char* bytes);
/// True for null; false for every marked string.
bool miStrEmpty(const char* string);

/// A copy in host memory; null for null.
HostBlock<char> miCopyStrImpl(const char* string);

char* miStrcpySAFE(char* target, const char* source);
/// Both strings must have the same form.
char* miStrcatSAFE(char* target, const char* source);
/// Both cut the result to a buffer of `size`, terminate it, and answer whether all of it fitted.
bool miStrncpySAFE(char* target, const char* source, size_t size);
bool miStrncatSAFE(char* target, const char* source, size_t size);
/// Like `strncpy`, it does not terminate what it has to cut.
bool miStrncpy_StandardSAFE(char* target, const char* source, size_t size);

/// Two marked strings compare by their units, any others by their bytes.
int miStrcmp(const char* a, const char* b);
/// The same without regard to ASCII case.
int miStricmp(const char* a, const char* b);
/// Unlike `miStrcmp`, it disregards the case of plain strings; the date parser relies on that.
int miStrncmp(const char* a, const char* b, size_t size);
/// Both compare at most `size` bytes of big-endian units.
int miUCSStrncmp(const char* a, const char* b, size_t size);
int miUCSStrnicmp(const char* a, const char* b, size_t size);
/// Accepts null, which equals only null.
bool miStrEq(const char* a, const char* b);

/// The first and the last place of a character, or null.
const char* miStrchr(const char* string, char16_t character);
const char* miStrrchr(const char* string, char16_t character);
char* miStrchr(char* string, char16_t character);
char* miStrrchr(char* string, char16_t character);
/// For plain strings.
const char* miStrstr(const char* string, const char* wanted);
char* miStrstr(char* string, const char* wanted);
/// For marked strings.
const char* miUCSStrstr(const char* string, const char* wanted);

/// Remove spaces at both ends, or everywhere among the first 65,535 characters, and answer whether
/// any character is left. Both accept null.
bool miStrip(char* string);
bool miStripAll(char* string);

/// These change a plain string in place.
void miTranslate(char* string, char from, char to);
char* miStrlwr(char* string);
char* miStrupr(char* string);
