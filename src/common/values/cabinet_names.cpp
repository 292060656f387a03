#include "common/values/cabinet_names.h"

#include "common/values/agg_texts.h"

#include <glib.h>

#include <cstdio>

namespace {

constexpr char kEmptyName[] = "_sSs_";
constexpr char kEscape = '_';
constexpr int32_t kHexDigits = 4;

/// Lenient: a character that is no hex digit counts with its low four bits.
uint16_t decodeHexStr(const CEStr& key, int32_t from, int32_t to)
{
    uint16_t value = 0;
    for (int32_t index = from; index < to; ++index) {
        const uint16_t c = EStrCharAt(key, index);
        const int digit = c < 0x80 && g_ascii_isxdigit(c) ? g_ascii_xdigit_value(char(c)) : c & 0xF;
        value = uint16_t(value << 4 | digit);
    }
    return value;
}

} // namespace

CEStr QSCabEncodeName(const CEStr& key)
{
    const int32_t length = int32_t(EStrView(key).size());
    std::string encoded = length == 0 ? kEmptyName : "";
    for (int32_t index = 0; index < length; ++index) {
        const uint16_t c = EStrCharAt(key, index);
        if (c < 0x80 && g_ascii_isalnum(c)) {
            encoded += char(c);
        } else {
            char escaped[sizeof "_ffff"];
            std::snprintf(escaped, sizeof escaped, "%c%04x", kEscape, c);
            encoded += escaped;
        }
    }
    return PDFDocString(encoded);
}

void QSCabDecodeName(const CEStr& encoded, CEStr& out)
{
    if (!encoded || EStrIndexOf(encoded, kEscape, true) < 0) {
        out = encoded;
        return;
    }
    if (encoded == PDFDocString(kEmptyName))
        return;

    CEStr decoded(EStrEncoding::kPDFDoc);
    for (int32_t index = 0; index < EStrGetCharLen(encoded); ++index) {
        uint16_t c = EStrCharAt(encoded, index);
        if (c == kEscape) {
            c = decodeHexStr(encoded, index + 1, index + 1 + kHexDigits);
            index += kHexDigits;
        }
        EStrCatChar(decoded, c);
    }
    out = std::move(decoded);
}
