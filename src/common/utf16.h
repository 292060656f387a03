// Zero-ended strings of 16-bit units in the machine's byte order, as the host's texts hand them
// out.
#pragma once

#include <cstddef>
#include <cstdint>

size_t utf16len(const char16_t* units);
/// 0 for null.
size_t utf16bytelen(const char16_t* units);
/// The first occurrence, or null.
const char16_t* utf16strstr(const char16_t* text, const char16_t* wanted);

/// Stores the unit's low byte and answers 1; 0 for a null target.
int32_t utf16tomb(char* byte, char16_t unit);
/// Narrows at most `size` units to their low bytes and answers how many. A zero byte follows where
/// there is room for it.
size_t utf16tombs(char* bytes, const char16_t* units, size_t size);

/// The leading decimal number.
int32_t unix_wtoi(const char16_t* units);
int32_t unix_wtoi(const wchar_t* characters);

/// The first and the last place of a character, or null. A surrogate pair is one character.
const char16_t* miUCSStrchr(const char16_t* units, char32_t character);
const char16_t* miUCSStrrchr(const char16_t* units, char32_t character);
char16_t* miUCSStrchr(char16_t* units, char32_t character);
char16_t* miUCSStrrchr(char16_t* units, char32_t character);

/// Remove spaces at both ends, or everywhere among the first 65,535 units, and answer
/// whether anything is left. A leading U+FEFF stays and does not count. Both accept null.
bool miUCSStrip(char16_t* units);
bool miUCSStripAll(char16_t* units);
