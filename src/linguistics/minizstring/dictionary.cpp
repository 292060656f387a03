/*
 * Parses a language-name file into a map and looks names up in it. Read takes the encoding from
 * the first four bytes, then pulls lines through GetLineUtf16 and gives each to AddLine, which
 * checks the quotes, splits the line and passes the pair to Add. The state of the stream steers
 * the loop: it is still good after a terminated line and no longer good once the data runs out.
 */
#include "linguistics/minizstring/dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <optional>
#include <stdexcept>

using namespace std::string_view_literals;

namespace corvix::minizstring {
namespace {

// Counted in UTF-16 units with both quotes: "a=b" has 5 and is rejected, "ab=c" has 6 and passes.
// The minimum also keeps a lone quote from serving as the opening and the closing one at once.
constexpr size_t kMinLineLength = 6;

constexpr char16_t bom = 0xFEFF;
constexpr auto bom8 = "\xEF\xBB\xBF"sv;
constexpr auto bom16le = "\xFF\xFE"sv;
constexpr auto bom16be = "\xFE\xFF"sv;
// The sv suffix keeps the zero bytes. A view made from a plain char pointer would end at the first
// of them and equal the UTF-16LE mark.
constexpr auto bom32le = "\xFF\xFE\0\0"sv;
constexpr auto bom32be = "\0\0\xFE\xFF"sv;

struct Mark {
    std::string_view bytes;
    Encoding encoding;
};

// Longest first, because the UTF-32LE mark begins with that of UTF-16LE.
constexpr Mark kMarks[] = {
    {bom32be, Encoding::kUTF32BE}, {bom32le, Encoding::kUTF32LE}, {bom8, Encoding::kUTF8},
    {bom16be, Encoding::kUTF16BE}, {bom16le, Encoding::kUTF16LE},
};

using UnitBytes = std::array<char, sizeof(char16_t)>;
using FileHead = std::array<char, 4>;

// On a little-endian machine 0xFEFF lies in memory as FF FE, so the first byte is not FE and the
// result is UTF-16LE.
constexpr Encoding kMachineEncoding =
    std::bit_cast<UnitBytes>(bom)[0] == bom16be[0] ? Encoding::kUTF16BE : Encoding::kUTF16LE;

/// A file begins with ASCII, so without a mark its zero bytes give the encoding away.
Encoding GuessEncoding(const FileHead& head)
{
    // For a file that begins with a quote and a k, the bytes 22 00 6B 00 give UTF-16LE, 00 22 00
    // 6B UTF-16BE, 22 00 00 00 UTF-32LE and 00 00 00 22 UTF-32BE. Four zeros, as left by an empty
    // file, are unrecognised.
    const bool firstHalfSet = head[0] || head[1];
    const bool secondHalfSet = head[2] || head[3];
    if (!firstHalfSet)
        return secondHalfSet ? Encoding::kUTF32BE : Encoding::kUnrecognised;
    if (!secondHalfSet)
        return Encoding::kUTF32LE;
    if (!head[0])
        return Encoding::kUTF16BE;
    return head[1] ? Encoding::kUnrecognised : Encoding::kUTF16LE;
}

std::optional<char16_t> ReadUnit(std::istream& stream, bool swap)
{
    UnitBytes bytes;
    // A single byte left at the end counts as no unit, because read fails unless both bytes
    // arrive.
    if (!stream.read(bytes.data(), bytes.size()))
        return std::nullopt;
    if (swap)
        std::ranges::reverse(bytes);
    return std::bit_cast<char16_t>(bytes);
}

bool IsTerminator(char16_t unit)
{
    return unit == u'\r' || unit == u'\n';
}

/// CR LF and LF CR are one line end each, but two equal terminators are two.
void SkipRestOfLineEnd(std::istream& stream, bool swap, char16_t terminator)
{
    // After CR LF the LF is swallowed. After CR CR the stream steps back two bytes, so the second
    // CR ends an empty line, which AddLine rejects as too short.
    const auto next = ReadUnit(stream, swap);
    // The end of the file right after a terminator must not spoil the line just read: without the
    // clear, Read would find the stream no longer good and drop that line.
    if (!next)
        stream.clear(stream.rdstate() & std::ios::badbit);
    else if (!IsTerminator(*next) || *next == terminator)
        stream.seekg(-std::streamoff{sizeof(char16_t)}, std::ios::cur);
}

} // namespace

void Dictionary::Read(std::istream* stream)
{
    assert(stream);
    const Encoding encoding = FindEncoding(stream);
    if (encoding != Encoding::kUTF16LE && encoding != Encoding::kUTF16BE)
        throw std::runtime_error("Unsupported encoding");

    while (stream->good()) {
        std::u16string line;
        GetLineUtf16(stream, encoding != kMachineEncoding, line);
        if (stream->good())
            AddLine(line);
    }
}

void Dictionary::AddLine(std::u16string_view line)
{
    if (line.size() < kMinLineLength)
        throw std::runtime_error("Syntax error");
    if (!line.starts_with(u'"') || !line.ends_with(u'"'))
        throw std::runtime_error("Double-quotation mark expected");

    const std::u16string_view entry = line.substr(1, line.size() - 2);
    // The first equals sign splits the entry, so "ab=c=d" gives the key ab and the value c=d.
    const size_t equals = entry.find(u'=');
    if (equals == entry.npos)
        throw std::runtime_error("Missing equal sign");
    Add(MakeAscii(entry.substr(0, equals)), std::u16string(entry.substr(equals + 1)));
}

void Dictionary::Add(std::string key, std::u16string value)
{
    mEntries.try_emplace(std::move(key), std::move(value));
}

ZString Dictionary::Lookup(const char* key) const
{
    const std::string_view text = key;
    // The key must not be null. Without an equals sign find gives npos, and substr then keeps the
    // whole text.
    const auto entry = mEntries.find(text.substr(0, text.find('=')));
    return entry == mEntries.end() ? ZString::emptyZString : entry->second;
}

Encoding Dictionary::FindEncoding(std::istream* stream)
{
    FileHead head{};
    stream->read(head.data(), head.size());

    for (const Mark& mark : kMarks) {
        if (std::string_view(head.data(), head.size()).starts_with(mark.bytes)) {
            stream->seekg(std::ssize(mark.bytes));
            return mark.encoding;
        }
    }
    // In a file shorter than four bytes the failed read leaves failbit set, which seekg does not
    // clear, so the stream is not good afterwards.
    stream->seekg(0);
    return GuessEncoding(head);
}

bool Dictionary::GetLineUtf16(std::istream* stream, bool swap, std::u16string& line)
{
    if (!stream->good())
        return true;
    while (const auto unit = ReadUnit(*stream, swap)) {
        if (IsTerminator(*unit)) {
            SkipRestOfLineEnd(*stream, swap, *unit);
            break;
        }
        line += *unit;
    }
    return false;
}

std::string Dictionary::MakeAscii(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace corvix::minizstring
