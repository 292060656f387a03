// The operations of a `CQSText` that work through its units.
#include "common/characters.h"
#include "common/fields.h"
#include "common/text.h"
#include "common/utf16.h"

#include <quil/encoding.h>

#include <algorithm>

namespace {

// Digit n of a system lies n places after its entry: 0x0660 + 5 is 0x0665. `replaceDigits` relies
// on this for its arithmetic.
constexpr char16_t ucZeroDigits[] = {0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                     0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0E50, 0x0ED0,
                                     0x0F20, 0x1040, 0x1368, 0x17E0, 0x1810, 0xFF10};

/// Tamil and Ethiopic: their entry is only the place before the digit one.
bool LacksZero(char16_t zero)
{
    return zero == 0x0BE6 || zero == 0x1368;
}

} // namespace

bool IsValidZeroDigit(char16_t unit)
{
    return std::ranges::find(ucZeroDigits, unit) != std::end(ucZeroDigits);
}

void CQSText::replaceDigits(char16_t fromZero, char16_t toZero)
{
    if (isEmpty() || fromZero == toZero || !IsValidZeroDigit(fromZero) || !IsValidZeroDigit(toZero))
        return;
    // For a system without a zero, the unit at the entry itself is no digit and has to stay as it
    // is.
    const int lowestDigit = LacksZero(fromZero) ? 1 : 0;
    std::u16string text(units());
    for (char16_t& unit : text) {
        // A signed difference, so units below the zero come out negative and fail the range test.
        // From 0x0660 to 0x0966, the unit 0x0663 gives 3 and becomes 0x0969. A zero bound for a
        // system that lacks one becomes the ASCII zero.
        const int digit = unit - fromZero;
        if (digit >= lowestDigit && digit <= 9)
            unit = digit == 0 && LacksZero(toZero) ? u'0' : char16_t(toZero + digit);
    }
    setUnits(text);
}

void CQSText::stripSpaces(bool all)
{
    // Stripping writes in place, so it works on a copy rather than on the host's units.
    std::u16string text(units());
    // `text` keeps its old size after stripping; `c_str` makes the new view end at the zero that
    // stripping wrote.
    if (all ? miUCSStripAll(text.data()) : miUCSStrip(text.data()))
        setUnits(text.c_str());
    else
        erase();
}

void CQSText::normalizeEndOfLineFast()
{
    if (isEmpty())
        return;
    const std::u16string_view text = units();
    std::u16string result;
    for (auto unit = text.begin(); unit != text.end(); ++unit) {
        result += IsLineEnd(*unit) ? u'\n' : *unit;
        // Two different line ends in a row count as one, two equal ones as two. A carriage return
        // and line feed give one line feed; two line feeds stay two.
        if (IsLineEnd(*unit) && unit + 1 != text.end() && IsLineEnd(unit[1]) && unit[1] != *unit)
            ++unit;
    }
    // `text` still views the old units, so the host text is overwritten only once the result is
    // complete.
    QSTextSetSizedUnicode(get(), result.data(), kQSUnicodeUTF16,
                          int32_t(result.size()) * kUnitSize);
}

int32_t CQSText::snarf(int32_t start, const CQSText& open, const CQSText& close, CQSText& out) const
{
    // Cleared before the inputs are read, so `out` must be a different object from this text and
    // from both delimiters.
    out.erase();
    const std::u16string_view text = units();
    if (start < 0 || size_t(start / kUnitSize) >= text.size())
        return 0;

    const char16_t* first = &text[size_t(start / kUnitSize)];
    if (!open.isEmpty()) {
        first = UCSFindString(first, open.units().data());
        if (!first)
            return 0;
        first += open.charLen();
    }

    const char16_t* last = close.isEmpty() ? nullptr : UCSFindString(first, close.units().data());
    out.setUnits(last ? std::u16string_view(first, last) : first);
    // In "a(b)c" with "(" and ")", `first` is at index 2 and `last` at 3, so the answer is (3 + 1)
    // * 2 = 8. Without a closing match the rest is taken and the answer is 10, from which a
    // further call answers 0.
    return int32_t(last ? last + close.charLen() - text.data() : std::ssize(text)) * kUnitSize;
}

bool CQSText::snarfEntry(int32_t* position, CQSText& out, bool keepEscapes) const
{
    out.erase();
    if (*position < 0 || *position / kUnitSize >= charLen())
        return false;

    auto next = size_t(*position / kUnitSize);
    const std::u16string field = ReadField(units(), next, keepEscapes, miUCSIsSpace);
    *position = int32_t(next) * kUnitSize;
    // The position has been stored even for an empty field, so a false answer need not mean the
    // end of the text.
    if (!field.empty())
        out.setUnits(field);
    return !field.empty();
}
