// The classes of UTF-16 units by which a text is cut into words, and the limits on a word.
#pragma once

#include <cstdint>

/// A longer word is never checked, corrected or added.
inline constexpr int32_t kMaxWordLength = 48;

/// The marks: what may not begin or end a word. The apostrophes, the low line and the dollar sign
/// are not among them.
inline constexpr char16_t kNotWordSelect[] =
    u",.:\";()!?/\\<>@#%*^&+={}[]|`~-\u2011\u2013\u2014\uE000\u2026\u201C\u201D\u2018";

/// Whether `c` is in a zero-ended table.
constexpr bool IterateTable(char16_t c, const char16_t* table)
{
    while (*table != 0 && *table != c)
        ++table;
    return *table != 0;
}

/// Both are true for the marks.
bool IsWordBreak(char16_t c);
bool IsWordCharacter(char16_t c);

/// Despite its name, false only for the marks that also separate words: all but "-" and ".".
bool IsPunctuation(char16_t c);
/// True for just those.
bool TestIsPunctuation(char16_t c);

bool TestIsSpace(char16_t c);

/// Outside the alphabets that dictionaries exist for. Combining marks and U+2019 are, too.
bool IsOtherScript(char16_t c);
