#include "host/text/pd_text.h"

#include "host/text/encodings.h"

#include <glib.h>

#include <algorithm>

namespace quilhost {
namespace {

constexpr std::string_view kMarker = "\xFE\xFF";
constexpr char16_t kEscape = 0x1B;

bool IsLetterPair(char16_t unit)
{
    return g_ascii_isalpha(unit >> 8) && g_ascii_isalpha(unit & 0xFF);
}

void TakeLanguageEscape(DecodedPDText& text)
{
    if (!text.units.starts_with(kEscape))
        return;
    const size_t close = text.units.find(kEscape, 1);
    const std::u16string codes = text.units.substr(1, close - 1);
    if (close == std::u16string::npos || codes.empty() || codes.size() > 2 ||
        !std::ranges::all_of(codes, IsLetterPair))
        return;
    text.language = codes.front();
    text.country = codes.size() == 2 ? codes.back() : 0;
    text.units.erase(0, close + 1);
}

} // namespace

std::string_view PDTextAt(const char* bytes)
{
    const std::string_view plain = bytes ? bytes : "";
    if (!plain.starts_with(kMarker))
        return plain;
    size_t size = kMarker.size();
    while (bytes[size] != 0 || bytes[size + 1] != 0)
        size += 2;
    return {bytes, size};
}

DecodedPDText DecodePDText(std::string_view bytes)
{
    if (!bytes.starts_with(kMarker))
        return {Decode(bytes, kQSEncodingPDFDoc).text};
    DecodedPDText text{Utf16FromBigEndian(bytes.substr(kMarker.size()))};
    TakeLanguageEscape(text);
    return text;
}

std::string EncodePDText(std::u16string_view units, uint16_t language, uint16_t country)
{
    std::u16string escape;
    if (language == 0) {
        auto [bytes, lossy] = Encode(units, kQSEncodingPDFDoc);
        // A text that opens with "þÿ" would be taken for UTF-16.
        if (!lossy && !bytes.starts_with(kMarker))
            return std::move(bytes);
    } else if (country == 0) {
        escape = {kEscape, language, kEscape};
    } else {
        escape = {kEscape, language, country, kEscape};
    }
    return std::string(kMarker) + BigEndianFromUtf16(escape) + BigEndianFromUtf16(units);
}

std::string Utf8FromPDText(std::string_view bytes)
{
    return Utf8FromUtf16(DecodePDText(bytes).units);
}

std::string PDTextFromUtf8(std::string_view utf8)
{
    return EncodePDText(Utf16FromUtf8(utf8));
}

} // namespace quilhost
