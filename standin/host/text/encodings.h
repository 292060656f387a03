// Conversions between UTF-16, in which the host keeps its texts, and byte strings.
#pragma once

#include <quil/encoding.h>

#include <string>
#include <string_view>

namespace quilhost {

/// The encoding of platform strings and of the user interface.
inline constexpr char kUtf8[] = "UTF-8";

void ProvideEncodings();

template <class String>
struct Converted {
    String text;
    /// Whether something got a substitute: U+FFFD in Unicode, "?" elsewhere.
    bool lossy = false;
};

/// Both throw `Error` for an unknown encoding.
Converted<std::u16string> Decode(std::string_view bytes, QSHostEncoding encoding);
Converted<std::string> Encode(std::u16string_view units, QSHostEncoding encoding);

/// Malformed bytes, and lone surrogates, become U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view units);

/// Appends one character: a unit, or a surrogate pair above U+FFFF; U+FFFD beyond U+10FFFF.
void AppendUtf16(std::u16string& units, char32_t character);

/// An odd last byte is dropped.
std::u16string Utf16FromBigEndian(std::string_view bytes);
std::string BigEndianFromUtf16(std::u16string_view units);

/// An encoding that holds the units: `preferred`, which may be null, when that does.
QSHostEncoding BestEncoding(std::u16string_view units, QSHostEncoding preferred);

} // namespace quilhost
