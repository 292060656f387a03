/*
 * Each stored line is text made from a format: Ini_Printf turns one argument after another into
 * fields, and Ini_Scanf takes the fields off again into the caller's pointers. The va_list goes by
 * reference to the function for a single field, so that each field takes up where the last one
 * stopped. Nothing checks the arguments against the letters, so their types must match exactly.
 * The functions for strings, integers and URLs go through these two with one-letter formats.
 */
#include "common/ini.h"

#include "common/c_library.h"
#include "common/dual_string.h"
#include "common/fixed_number.h"
#include "platform/platform.h"

#include <quil/fixed.h>
#include <quil/preferences.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <optional>
#include <string>

namespace {

constexpr size_t kMaxKeyLength = 31;
constexpr size_t kMaxLineLength = 256;
constexpr size_t kDigitsPerUnit = 4;
constexpr int16_t kFixedDecimals = 9;
constexpr char kSeparators[] = " ,";
constexpr std::string_view kFieldLetters = "bdlfxs";
constexpr char kURLSection[] = "URL";

IniRec InSection(const char* section)
{
    return {{}, section};
}

// The name "Link" with index 2 gives "Link2"; the digits count toward the key's length limit.
std::string KeyOf(const char* name, uint16_t index)
{
    return index == kIniNoIndex ? name : name + std::to_string(index);
}

std::string FixedField(QSFixed value)
{
    char digits[32];
    // Neighbouring values differ by 1/65536, about 0.000015, so nine decimals keep them apart.
    QSFixedToCString(value, digits, sizeof digits, kFixedDecimals);
    return digits;
}

// Unmarked text goes in as it stands, so a blank or comma in it ends the field on reading. Units
// of a marked string become four hex digits each: U+0020, whose bytes are a zero and a blank, is
// stored as "0020".
std::string StringField(const char* string)
{
    if (!IsMarked(string))
        return std::string(DualView(string));
    std::string field(kUCSMarker);
    for (const char16_t unit : ReadUnits(WithoutMarker(string))) {
        char digits[kDigitsPerUnit + 1];
        miSnprintfSAFE(digits, sizeof digits, "%04x", unsigned(unit));
        field += digits;
    }
    return field;
}

/// A dual string, once the `std::string` has added its own zero byte.
std::string StringOfField(std::string_view field)
{
    if (!field.starts_with(kUCSMarker))
        return std::string(field);
    std::string string(kUCSMarker);
    // Stops before an incomplete group: six digits after the marker give one unit, and the last
    // two are dropped. "0041" becomes the bytes 00 and 41, high byte first.
    for (size_t at = kUCSMarker.size(); at + kDigitsPerUnit <= field.size(); at += kDigitsPerUnit) {
        uint16_t unit = 0;
        std::from_chars(field.data() + at, field.data() + at + kDigitsPerUnit, unit, 16);
        string += {char(unit >> 8), char(unit)};
    }
    return string + '\0';
}

std::optional<std::string> WriteField(char letter, va_list& values)
{
    switch (letter) {
    case 'b': return va_arg(values, int) ? "Y" : "N";
    case 'd': return std::to_string(va_arg(values, int));
    case 'l': return std::to_string(va_arg(values, int32_t));
    case 'x': return FixedField(va_arg(values, QSFixed));
    case 's': return StringField(va_arg(values, const char*));
    case 'f': // a float is read back but never written; its argument still has to be taken
        static_cast<void>(va_arg(values, double));
        return std::nullopt;
    default: return std::nullopt;
    }
}

void ReadField(char letter, const char* field, va_list& destinations)
{
    switch (letter) {
    case 'b': *va_arg(destinations, QSBool*) = *field == 'Y'; break;
    // Keeps the low 16 bits: 65537 is read as 1.
    case 'd': *va_arg(destinations, uint16_t*) = uint16_t(miAtoi(field)); break;
    case 'l': *va_arg(destinations, int32_t*) = miAtol(field); break;
    case 'f': *va_arg(destinations, float*) = float(mdAtof(field)); break;
    case 'x': *va_arg(destinations, QSFixed*) = DoubleToFixed(mdAtof(field)); break;
    case 's': {
        char* buffer = va_arg(destinations, char*);
        const int size = va_arg(destinations, int);
        miStrncpySAFE(buffer, StringOfField(field).c_str(), std::max(size, 0));
        break;
    }
    }
}

/// Takes the first field off the line, and the separators after it.
std::string TakeField(std::string& line)
{
    const size_t end = line.find_first_of(kSeparators);
    std::string field = line.substr(0, end);
    // Takes "12, Y" apart into "12" and "Y", as a run of separators counts as one. With no
    // separator left, end is npos and the whole line is erased.
    line.erase(0, line.find_first_not_of(kSeparators, end));
    return field;
}

} // namespace

IniRec* Ini_New()
{
    return std::make_unique<IniRec>().release();
}

void Ini_Delete(IniRec* ini) noexcept
{
    const std::unique_ptr<IniRec> deleting(ini);
}

void Ini_SetSection(IniRec* ini, const char* section)
{
    ini->section = section;
}

bool Ini_Printf(const IniRec* ini, const char* name, uint16_t index, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    std::string line;
    const char* separator = "";
    for (const char letter : std::string_view(format)) {
        if (const std::optional<std::string> field = WriteField(letter, values))
            line += std::exchange(separator, " ") + *field;
    }
    va_end(values);

    const std::string key = KeyOf(name, index);
    // Both limits are checked before anything is stored. 64 units of a marked string take 256
    // digits, so with the marker they are already too long.
    if (key.size() > kMaxKeyLength || line.size() > kMaxLineLength)
        return false;
    HostBlock<char[]> copy = NewHostArray<char>(line.size() + 1);
    // The copy adds no zero byte; the extra byte, as NewHostArray left it, ends the string.
    line.copy(copy.get(), line.size());
    QVAppSetPrefString(ini->section.c_str(), key.c_str(), copy.release());
    return true;
}

bool Ini_Scanf(const IniRec* ini, const char* name, uint16_t index, const char* format, ...)
{
    const std::string key = KeyOf(name, index);
    if (key.size() > kMaxKeyLength)
        return false;
    const HostBlock<char> stored(QVAppGetPrefString(ini->section.c_str(), key.c_str()));
    std::string line = stored ? stored.get() : "";
    // An empty line counts as missing, so after an empty string was saved Ini_ReadString gives its
    // default.
    if (line.empty() || line.size() > kMaxLineLength)
        return false;

    va_list destinations;
    va_start(destinations, format);
    for (const char letter : std::string_view(format)) {
        // The letter is checked before a field is taken, so that a blank in the format does not
        // use one up.
        if (!line.empty() && kFieldLetters.find(letter) != kFieldLetters.npos)
            ReadField(letter, TakeField(line).c_str(), destinations);
    }
    va_end(destinations);
    return true;
}

bool Ini_SaveString(const char* section, const char* key, const char* text)
{
    const IniRec ini = InSection(section);
    return Ini_Printf(&ini, key, kIniNoIndex, "s", text);
}

int16_t Ini_ReadString(const char* section, const char* key, const char* defaultText, char* buffer,
                       int16_t size)
{
    if (!buffer || size <= 0)
        return 0;
    const IniRec ini = InSection(section);
    if (!Ini_Scanf(&ini, key, kIniNoIndex, "s", buffer, size))
        miStrncpySAFE(buffer, defaultText ? defaultText : "", size);
    return int16_t(miStrlen(buffer));
}

bool Ini_SaveInt(const char* section, const char* key, int32_t value)
{
    // The digits are the same as those of an "l" field, which is how Ini_ReadInt reads them.
    return Ini_SaveString(section, key, std::to_string(value).c_str());
}

int32_t Ini_ReadInt(const char* section, const char* key, int32_t defaultValue)
{
    const IniRec ini = InSection(section);
    int32_t value = defaultValue;
    Ini_Scanf(&ini, key, kIniNoIndex, "l", &value);
    return value;
}

bool Ini_SaveURL(const char* name, const char* const* urls, uint16_t count)
{
    const IniRec ini = InSection(kURLSection);
    bool allStored = true;
    for (uint16_t index = 0; index < count; ++index) {
        // A null element leaves an earlier line under its key as it was, and a failure does not
        // stop the rest.
        if (urls[index] && !Ini_Printf(&ini, name, index, "s", urls[index]))
            allStored = false;
    }
    return allStored;
}

void Ini_RestoreURL(const char* name, char* const* buffers, uint16_t count, int16_t size)
{
    const IniRec ini = InSection(kURLSection);
    for (uint16_t index = 0; index < count; ++index) {
        if (buffers[index])
            Ini_Scanf(&ini, name, index, "s", buffers[index], size);
    }
}
