// PDF text strings: PDFDocEncoding, or FE FF followed by big-endian UTF-16, which may open with an
// escape that names a language and a country.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilhost {

struct DecodedPDText {
    std::u16string units;
    uint16_t language = 0;
    uint16_t country = 0;
};

/// A zero-ended PDF text string without its terminator; empty for null.
std::string_view PDTextAt(const char* bytes);

DecodedPDText DecodePDText(std::string_view bytes);
/// PDFDocEncoding where that holds the units and there is no language.
std::string EncodePDText(std::u16string_view units, uint16_t language = 0, uint16_t country = 0);

std::string Utf8FromPDText(std::string_view bytes);
std::string PDTextFromUtf8(std::string_view utf8);

} // namespace quilhost
