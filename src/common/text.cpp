/*
 * Builds, copies, joins and compares texts by handing the work to the host, after dealing with the
 * case that there is no host text. A missing host text and one without units both read as empty,
 * but they stay distinct states. Methods that write in place skip a missing text or make it
 * through `ensure`; the others replace `mText`, which frees the old one. Indexing and searching
 * work on the borrowed view from `units`, so no change to the text may come between taking the
 * view and using it.
 */
#include "common/text.h"

#include "common/string_ids.h"
#include "common/utf16.h"

namespace {

/// No text sorts before any other.
int32_t Compare(const auto& operation, QSText a, QSText b)
{
    // The host is only asked when both texts exist. Otherwise null against a text gives 0 - 1 =
    // -1, the reverse 1, and two nulls 0.
    return a && b ? operation(a, b) : (a != nullptr) - (b != nullptr);
}

std::u16string_view UnitsOf(QSText text)
{
    const char16_t* units = text ? QSTextGetUnicode(text) : nullptr;
    // The fallback is a literal because a default view has null data, while callers such as
    // `valueAsQSInt32` pass the data on as a zero-ended string.
    return units ? units : u"";
}

} // namespace

CQSText::CQSText() : mText(QSTextNew()) {}

CQSText::CQSText(QSText text) : mText(text ? QSTextDup(text) : nullptr) {}

CQSText::CQSText(std::u16string_view units)
{
    setUnits(units);
}

CQSText::CQSText(const char* bytes, encodingType type, Parameter parameter)
{
    set(bytes, type, parameter);
}

CQSText::CQSText(StrIDS id) : CQSText()
{
    set(id);
}

CQSText::CQSText(uint32_t number) : mText(QSTextFromUns32(number)) {}

CQSText::CQSText(char character) : CQSText(std::string{character}.c_str(), kPDText) {}

void CQSText::erase(bool)
{
    mText.reset();
    mLentPDText.reset();
}

QSText CQSText::ensure()
{
    if (!mText)
        mText.reset(QSTextNew());
    return get();
}

void CQSText::makeEmpty()
{
    if (mText)
        QSTextMakeEmpty(get());
}

void CQSText::set(QSText text)
{
    *this = CQSText(text);
}

void CQSText::set(StrIDS id)
{
    miGetQSText(id, ensure());
}

void CQSText::set(int32_t number)
{
    mText.reset(QSTextFromInt32(number));
}

void CQSText::set(const char16_t* units, int32_t size, QSUnicodeFormat format)
{
    mText.reset(size != 0 ? QSTextFromSizedUnicode(units, format, size)
                          : QSTextFromUnicode(units, format));
}

void CQSText::setUnits(std::u16string_view units)
{
    // The host takes the size in bytes, so three units are passed as 6.
    mText.reset(
        QSTextFromSizedUnicode(units.data(), kQSUnicodeUTF16, int32_t(units.size()) * kUnitSize));
}

CQSText& CQSText::operator+=(QSText tail)
{
    // Leaving early keeps a missing host text missing when nothing is added.
    if (!tail || QSTextIsEmpty(tail))
        return *this;
    if (mText)
        QSTextCat(get(), tail);
    else
        mText.reset(QSTextDup(tail));
    return *this;
}

CQSText CQSText::operator+(QSText tail) const
{
    CQSText sum(*this);
    sum += tail;
    return sum;
}

void CQSText::appendInt32(int32_t number)
{
    *this += OwnedText(QSTextFromInt32(number)).get();
}

void CQSText::appendUns32(uint32_t number, int16_t radix)
{
    // For a radix of 16, 4294967295 goes through the signed path and is appended as "-1".
    if (radix == 10)
        *this += CQSText(number);
    else
        appendInt32(int32_t(number));
}

void CQSText::replace(const CQSText& find, const CQSText& replacement)
{
    if (mText)
        QSTextReplace(get(), find, replacement);
}

void CQSText::replace(const char* find, const CQSText& replacement)
{
    if (mText)
        QSTextReplaceString(get(), find, replacement);
}

bool CQSText::isEmpty() const
{
    return !mText || QSTextIsEmpty(get());
}

int32_t CQSText::compare(QSText other) const
{
    return Compare(QSTextCmp, get(), other);
}

int32_t CQSText::compareCaseSensitive(QSText other) const
{
    return Compare(QSTextCaseSensitiveCmp, get(), other);
}

std::u16string_view CQSText::units() const
{
    return UnitsOf(get());
}

char16_t CQSText::operator[](int32_t index) const
{
    const std::u16string_view all = units();
    // The cast turns -1 into a huge number, so one comparison rejects indexes on both sides.
    return size_t(index) < all.size() ? all[size_t(index)] : 0;
}

int32_t CQSText::find(QSText wanted) const
{
    const std::u16string_view pattern = UnitsOf(wanted);
    // A view finds an empty pattern at 0, so that case is turned into "not found" beforehand.
    const size_t index = pattern.empty() ? pattern.npos : units().find(pattern);
    return index == pattern.npos ? -1 : int32_t(index);
}

CEStr CQSText::toEStr(EStrEncoding encoding) const
{
    CEStr string = toEStr();
    EStrSetEncoding(string, encoding);
    return string;
}

int32_t CQSText::valueAsQSInt32() const
{
    return unix_wtoi(units().data());
}

QSAtom CQSText::getQSAtom() const
{
    // The check comes first because `getString` answers null for an empty text.
    return isEmpty() ? QSAtom{kQSAtomNull} : AtomFromString(getString(nullptr, kUserInterface));
}
