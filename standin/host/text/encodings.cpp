/*
 * Converts text between UTF-16 and named encodings. `Decode` and `Encode` choose the way:
 * PDFDocEncoding and UTF-8 are handled here, and other names go through UTF-8 and GLib's iconv.
 * Conversions that can fail return their text with a `lossy` flag, which is set when a replacement
 * character had to go in; `BestEncoding` tries encodings until one leaves it unset. The functions
 * for plug-ins wrap these, mostly with UTF-16 as big-endian bytes and with sizes counted in bytes.
 */
#include "host/text/encodings.h"

#include "host/core/provide.h"

#include <glib.h>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

namespace quilhost {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char kSubstitute = '?';

bool IsAscii(char32_t character)
{
    return character < 0x80;
}

// The mask keeps the six bits that mark a surrogate: 0xD83D gives 0xD800, and 0xDE00 gives 0xDC00.
bool StartsWithSurrogatePair(std::u16string_view units)
{
    return units.size() >= 2 && (units[0] & 0xFC00) == 0xD800 && (units[1] & 0xFC00) == 0xDC00;
}

// A bad byte costs one U+FFFD, and decoding resumes at the next byte. The cut-off sequence E2 82
// thus gives two of them.
Converted<std::u16string> DecodeUtf8(std::string_view bytes)
{
    Converted<std::u16string> result;
    result.text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto first = uint8_t(bytes.front());
        // ASCII goes around GLib, which would report a zero byte as an error.
        const gunichar character =
            IsAscii(first) ? first : g_utf8_get_char_validated(bytes.data(), gssize(bytes.size()));
        // GLib's error results, -1 and -2, are far above U+10FFFF as unsigned numbers, so this one
        // test catches them along with surrogates.
        if (!IsAscii(character) && !g_unichar_validate(character)) {
            result.text += kReplacement;
            result.lossy = true;
            bytes.remove_prefix(1);
            continue;
        }
        AppendUtf16(result.text, character);
        // The sequence has been validated, so its length by the first byte cannot pass the end.
        bytes.remove_prefix(size_t(g_utf8_skip[first]));
    }
    return result;
}

Converted<std::string> EncodeUtf8(std::u16string_view units)
{
    Converted<std::string> result;
    result.text.reserve(units.size());
    while (!units.empty()) {
        gunichar character = units.front();
        if (StartsWithSurrogatePair(units)) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The first half is dropped here,
            // the second by the step that all units share.
            character = 0x10000 + ((character & 0x3FF) << 10) + (units[1] & 0x3FF);
            units.remove_prefix(1);
        } else if (!IsAscii(character) && !g_unichar_validate(character)) {
            // Only a surrogate without its partner gets here.
            character = kReplacement;
            result.lossy = true;
        }
        units.remove_prefix(1);

        char bytes[6];
        result.text.append(bytes, size_t(g_unichar_to_utf8(character, bytes)));
    }
    return result;
}

/// The unit of each byte, as qpdf has it; U+FFFD for the three that the encoding leaves undefined.
const std::array<char16_t, 256>& PDFDocUnits()
{
    // Built at the first use and shared from then on.
    static const auto units = [] {
        std::array<char16_t, 256> table{};
        for (size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = Utf16FromUtf8(QUtil::pdf_doc_to_utf8(std::string(1, char(byte))))[0];
        return table;
    }();
    return units;
}

/// Undefined bytes are read as Latin-1, which is what the programs that write them mean.
Converted<std::u16string> DecodePDFDoc(std::string_view bytes)
{
    const auto& table = PDFDocUnits();
    Converted<std::u16string> result{std::u16string(bytes.size(), 0)};
    std::ranges::transform(bytes, result.text.begin(), [&](uint8_t byte) {
        // 0xAD, for example, becomes U+00AD. This does not count as lossy.
        return table[byte] == kReplacement ? char16_t(byte) : table[byte];
    });
    return result;
}

Converted<std::string> EncodePDFDoc(std::u16string_view units)
{
    const auto& table = PDFDocUnits();
    Converted<std::string> result{std::string(units.size(), 0)};
    std::ranges::transform(units, result.text.begin(), [&](char16_t unit) {
        // Most units equal their byte, such as U+00E9; the search is for the rest, such as the
        // euro sign, U+20AC, at 0xA0. A surrogate pair is not found and becomes two question
        // marks.
        if (unit < table.size() && table[unit] == unit)
            return char(unit);
        const auto found = std::ranges::find(table, unit);
        // The table holds U+FFFD only as a mark for undefined bytes, so finding it there is no
        // match.
        if (found != table.end() && unit != kReplacement)
            return char(found - table.begin());
        result.lossy = true;
        return kSubstitute;
    });
    return result;
}

/// Any other encoding is GLib's affair. What it refuses is replaced by `substitute`.
Converted<std::string> Recode(std::string_view bytes, const char* to, const char* from,
                              std::string_view substitute)
{
    const GIConv opened = g_iconv_open(to, from);
    if (opened == reinterpret_cast<GIConv>(-1))
        throw Error(kQSErrorBadParameter, "unknown encoding");
    const std::unique_ptr<std::remove_pointer_t<GIConv>, decltype(&g_iconv_close)> converter(
        opened, g_iconv_close);

    Converted<std::string> result;
    char* in = const_cast<char*>(bytes.data());
    gsize inLeft = bytes.size();
    while (inLeft > 0) {
        char piece[256];
        char* out = piece;
        gsize outLeft = sizeof piece;
        // A full `piece` is no refusal: `in` and `inLeft` have moved on, and the next round
        // continues from there.
        const bool refused =
            g_iconv(opened, &in, &inLeft, &out, &outLeft) == gsize(-1) && errno != E2BIG;
        // Comes before the substitute, since `piece` may hold text converted ahead of the refused
        // input.
        result.text.append(piece, out);
        if (refused) {
            // iconv stops at the start of what it refuses. In UTF-8 the whole character is
            // skipped, so that it gets one substitute rather than one for each byte; `Encode`
            // passes only valid UTF-8, so this stays within the input. Elsewhere the character's
            // length is unknown, and one byte is skipped.
            const gsize skipped =
                from == std::string_view(kUtf8) ? gsize(g_utf8_skip[uint8_t(*in)]) : 1;
            in += skipped;
            inLeft -= skipped;
            result.text += substitute;
            result.lossy = true;
        }
    }
    return result;
}

std::string_view NameOf(QSHostEncoding encoding)
{
    return &Require(encoding);
}

// Null or a negative size reads as empty input.
std::string_view Input(const char* bytes, int32_t size)
{
    return {bytes, bytes ? size_t(std::max(size, 0)) : 0};
}

// Returns the full size even when `out` is null or too small, so a caller can measure first. Five
// bytes with a capacity of 3 write three and return 5. No zero byte is added.
int32_t Deliver(const Converted<std::string>& result, char* out, int32_t capacity, QSBool* error)
{
    if (out)
        result.text.copy(out, size_t(std::max(capacity, 0)));
    if (error)
        *error = result.lossy;
    return int32_t(result.text.size());
}

int32_t UCSToHost(QSHostEncoding encoding, const char* ucs, int32_t size, char* out,
                  int32_t capacity, QSBool* error)
{
    return Deliver(Encode(Utf16FromBigEndian(Input(ucs, size)), encoding), out, capacity, error);
}

int32_t HostToUCS(QSHostEncoding encoding, const char* bytes, int32_t size, char* out,
                  int32_t capacity, QSBool* error)
{
    const auto [units, lossy] = Decode(Input(bytes, size), encoding);
    return Deliver({BigEndianFromUtf16(units), lossy}, out, capacity, error);
}

// Unlike its neighbours, this takes units in the machine's own byte order that end with a zero
// unit. An empty `wanted` is found at the start.
const char16_t* FindString(const char16_t* text, const char16_t* wanted)
{
    const size_t index = std::u16string_view(&Require(text)).find(&Require(wanted));
    return index == std::u16string_view::npos ? nullptr : text + index;
}

QSHostEncoding BestEncodingOfUCS(const char* ucs, int32_t size, QSHostEncoding preferred)
{
    return BestEncoding(Utf16FromBigEndian(Input(ucs, size)), preferred);
}

} // namespace

Converted<std::u16string> Decode(std::string_view bytes, QSHostEncoding encoding)
{
    if (NameOf(encoding) == kQSEncodingPDFDoc)
        return DecodePDFDoc(bytes);
    if (NameOf(encoding) == kUtf8)
        return DecodeUtf8(bytes);
    // The substitute is in UTF-8 because it goes into the output of `Recode`, before the step to
    // UTF-16.
    const auto [utf8, lossy] = Recode(bytes, kUtf8, encoding, "\uFFFD");
    return {Utf16FromUtf8(utf8), lossy};
}

Converted<std::string> Encode(std::u16string_view units, QSHostEncoding encoding)
{
    if (NameOf(encoding) == kQSEncodingPDFDoc)
        return EncodePDFDoc(units);
    Converted<std::string> utf8 = EncodeUtf8(units);
    if (NameOf(encoding) == kUtf8)
        return utf8;
    Converted<std::string> result = Recode(utf8.text, encoding, kUtf8, {&kSubstitute, 1});
    // A lone surrogate is already U+FFFD in `utf8`, and the target may well be able to hold that,
    // so the first step's loss has to be carried over.
    result.lossy |= utf8.lossy;
    return result;
}

void AppendUtf16(std::u16string& units, char32_t character)
{
    constexpr char32_t kFirstPair = 0x10000;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    constexpr char16_t kHighSurrogate = 0xD800;
    constexpr char16_t kLowSurrogate = 0xDC00;
    constexpr int kBitsInLow = 10;
    constexpr char32_t kLowBits = 0x3FF;
    // Surrogates pass unchanged too; `Heap::TopUnits` depends on it.
    if (character < kFirstPair) {
        units += char16_t(character);
    } else if (character <= kLastCharacter) {
        // For U+1F600, 0xF600 >> 10 is 0x3D, which gives D83D; the low ten bits, 0x200, give DE00.
        // Those need no subtraction, as 0x10000 has none of them set.
        units += char16_t(kHighSurrogate | (character - kFirstPair) >> kBitsInLow);
        units += char16_t(kLowSurrogate | (character & kLowBits));
    } else {
        units += kReplacement;
    }
}

std::u16string Utf16FromUtf8(std::string_view utf8)
{
    return DecodeUtf8(utf8).text;
}

std::string Utf8FromUtf16(std::u16string_view units)
{
    return EncodeUtf8(units).text;
}

// An odd last byte is dropped: five bytes give two units.
std::u16string Utf16FromBigEndian(std::string_view bytes)
{
    std::u16string units(bytes.size() / 2, 0);
    // Without the casts to `uint8_t`, a byte from 0x80 up could be negative and spoil the other
    // half of the unit.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(uint8_t(bytes[2 * i]) << 8 | uint8_t(bytes[2 * i + 1]));
    return units;
}

std::string BigEndianFromUtf16(std::u16string_view units)
{
    std::string bytes(2 * units.size(), 0);
    for (size_t i = 0; i < units.size(); ++i) {
        bytes[2 * i] = char(units[i] >> 8);
        bytes[2 * i + 1] = char(units[i]);
    }
    return bytes;
}

// The first encoding without loss wins, and a null `preferred` is passed over. UTF-8 is the last
// resort and is not tested, so a lone surrogate ends there as well. A preferred name that iconv
// does not know makes `Encode` throw.
QSHostEncoding BestEncoding(std::u16string_view units, QSHostEncoding preferred)
{
    for (QSHostEncoding encoding : {preferred, kQSEncodingPDFDoc, kQSEncodingShiftJIS}) {
        if (encoding && !Encode(units, encoding).lossy)
            return encoding;
    }
    return kUtf8;
}

void ProvideEncodings()
{
    Provide(PDGetHostEncoding, [] { return kUtf8; });
    Provide<UCSToHost>(ConvertUCSToHost);
    Provide<HostToUCS>(ConvertHostToUCS);
    Provide<FindString>(UCSFindString);
    Provide(UCSGetBestHostEncoding,
            [](const char* ucs, int32_t size) { return BestEncodingOfUCS(ucs, size, nullptr); });
    Provide<BestEncodingOfUCS>(UCSGetBestHostEncodingWithPref);
}

} // namespace quilhost
