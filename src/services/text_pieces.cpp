#include "services/text_pieces.h"

#include "common/characters.h"
#include "common/estr_buffer.h"
#include "spelling/scanner.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

/// Large enough that making a piece costs little beside scanning it.
constexpr size_t kMostLeast = 65'536;
constexpr size_t kMarkSize = kUCSMarker.size();
/// An escape holds a language and a country between two escape characters.
constexpr size_t kLongestEscape = 4;

/// What the host makes of each byte of PDFDocEncoding, which it converts byte by byte, worked out
/// once. Should the host not give one unit for each byte, only the bytes known to read as the same
/// ASCII character are known.
const std::array<std::optional<char16_t>, 256>& PDFDocUnits()
{
    static const auto units = [] {
        constexpr int kBytes = 256;
        std::string bytes;
        for (int byte = 1; byte < kBytes; ++byte)
            bytes += char(byte);
        CEStr converted(EStrEncoding::kPDFDoc);
        EStrSetBytesWithSize(converted, bytes.data(), EStrEncoding::kPDFDoc, int32_t(bytes.size()));
        EStrSetEncoding(converted, EStrEncoding::kUCS2);
        const bool isOneEach = EStrGetCharLen(converted) == int32_t(bytes.size());
        std::array<std::optional<char16_t>, kBytes> known{};
        for (int byte = 1; byte < kBytes; ++byte) {
            if (isOneEach)
                known[byte] = EStrCharAt(converted, byte - 1);
            else if (ReadsAsItself(char(byte)))
                known[byte] = char16_t(byte);
        }
        return known;
    }();
    return units;
}

const unsigned char* BytesOf(const void* start)
{
    return static_cast<const unsigned char*>(start);
}

/// How many units the language escape at the head of marked bytes takes. The head alone is read
/// the way the whole text would be, one unit past the longest escape.
size_t EscapeUnits(const char* bytes)
{
    std::string head(bytes, kMarkSize);
    size_t units = 0;
    for (const char* unit = bytes + kMarkSize; units <= kLongestEscape && (unit[0] || unit[1]);
         unit += 2, ++units)
        head.append(unit, 2);
    head.append(2, '\0');
    return units - size_t(EStrGetCharLen(EStrNewImpl(head.data(), EStrEncoding::kBest)));
}

} // namespace

TextUnits TextUnits::OfPDText(const char* bytes)
{
    if (!IsMarked(bytes))
        return {bytes, Form::kPDFDoc};
    return {bytes + kMarkSize + 2 * EscapeUnits(bytes), Form::kBigEndian};
}

TextUnits TextUnits::OfUnicode(const char16_t* units)
{
    return {units, Form::kMachineOrder};
}

char16_t TextUnits::RawAt(size_t index) const
{
    switch (form) {
    case Form::kPDFDoc: return BytesOf(start)[index];
    case Form::kBigEndian:
        return char16_t(BytesOf(start)[2 * index] << 8 | BytesOf(start)[2 * index + 1]);
    case Form::kMachineOrder: return static_cast<const char16_t*>(start)[index];
    }
    return 0;
}

std::optional<char16_t> TextUnits::KnownAt(size_t index) const
{
    const char16_t unit = RawAt(index);
    return form == Form::kPDFDoc ? PDFDocUnits()[unit] : unit;
}

CEStr TextUnits::Piece(size_t first, size_t count) const
{
    if (form == Form::kPDFDoc) {
        // The host converts PDFDocEncoding byte by byte, so a piece converts as the whole would.
        CEStr piece(EStrEncoding::kPDFDoc);
        EStrSetBytesWithSize(piece, static_cast<const char*>(start) + first, EStrEncoding::kPDFDoc,
                             int32_t(count));
        EStrSetEncoding(piece, EStrEncoding::kUCS2);
        return piece;
    }
    std::u16string units(count, 0);
    for (size_t index = 0; index < count; ++index)
        units[index] = RawAt(first + index);
    // An escape character that opens a piece is part of the text.
    return UnitsAsTheyAre(units);
}

CEStr UnitsAsTheyAre(std::u16string_view units)
{
    CEStr string(EStrEncoding::kUCS2);
    StoreUnits(string, units);
    return string;
}

TextPieces::TextPieces(TextUnits text, size_t from, size_t least)
    : mText(text), mNext(from), mLeast(least)
{
}

bool TextPieces::Next(CEStr& piece, int32_t& base)
{
    if (mAtEnd)
        return false;
    size_t end = mNext;
    for (;; ++end) {
        const char16_t unit = mText.RawAt(end);
        if (unit == 0) {
            mAtEnd = true;
            break;
        }
        if (end + 1 - mNext >= mLeast && MayEndAfter(end)) {
            ++end;
            break;
        }
    }
    // The unit before the first piece goes with it, for the scanner to see what it adjoins: the
    // high half of a surrogate pair whose low half opens the piece. Later pieces follow a unit
    // where a cut is allowed.
    mScanFrom = mNext > 0 && !mStarted ? 1 : 0;
    mStarted = true;
    piece = mText.Piece(mNext - mScanFrom, end - mNext + mScanFrom);
    base = int32_t(mNext - mScanFrom);
    mNext = end;
    mLeast = std::min(2 * mLeast, kMostLeast);
    return true;
}

bool TextPieces::MayEndAfter(size_t index) const
{
    const std::optional<char16_t> at = mText.KnownAt(index);
    if (!at)
        return false;
    // The stored neighbours tell whether a surrogate has its other half; the known ones, what the
    // scanner reads on either side of the unit.
    const char16_t previous = index > 0 ? mText.RawAt(index - 1) : 0;
    const char16_t next = mText.RawAt(index + 1);
    const char16_t afterNext = IsSurrogate(next) ? mText.RawAt(index + 2) : 0;
    const std::optional<char16_t> before = index > 0 ? mText.KnownAt(index - 1) : char16_t{0};
    const std::optional<char16_t> after = mText.KnownAt(index + 1);
    return Scanner::MayCutAfter(before, Scanner::ReadAs(previous, *at, next),
                                after ? std::optional(Scanner::ReadAs(*at, *after, afterNext))
                                      : std::nullopt);
}

bool ReadExtent::GoesOn(const TextUnits& text, size_t position) const
{
    return text == mText && mAnswered && position >= *mAnswered;
}

bool ReadExtent::RecordReach(const TextUnits& text, size_t position)
{
    if (!GoesOn(text, position))
        Forget();
    Take(text);
    mAnswered.reset();
    size_t index = std::min(mKnown, position);
    while (index < position && text.RawAt(index) != 0)
        ++index;
    mKnown = std::max(mKnown, index);
    return index == position;
}

void ReadExtent::Note(const TextUnits& text, size_t reached)
{
    Take(text);
    mKnown = reached;
}

void ReadExtent::Answered(const TextUnits& text, size_t end)
{
    Take(text);
    mAnswered = end;
}

void ReadExtent::Forget()
{
    *this = ReadExtent();
}

void ReadExtent::Take(const TextUnits& text)
{
    if (text != mText) {
        Forget();
        mText = text;
    }
}

std::optional<size_t> ConvertedHead::SkipOf(const char16_t* units, std::u16string_view converted)
{
    const std::u16string_view raw(units);
    if (converted.size() > raw.size())
        return std::nullopt;
    const size_t skip = raw.size() - converted.size();
    return raw.substr(skip) == converted ? std::optional(skip) : std::nullopt;
}
