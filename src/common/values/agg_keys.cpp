#include "common/values/agg_keys.h"

#include "common/values/agg_texts.h"
#include "hostapi/call.h"

#include <algorithm>
#include <utility>

namespace {

/// Orders numbers of any length by their value.
std::pair<size_t, std::string_view> Magnitude(std::string_view digits)
{
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return {digits.size(), digits};
}

} // namespace

bool IsAllDigits(std::string_view bytes)
{
    return std::ranges::all_of(bytes, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumberKey(const _EStrRec* key)
{
    return key && EStrGetEncoding(key) == EStrEncoding::kPDFDoc && !EStrIsNull(key) &&
           IsAllDigits(EStrView(key));
}

bool EStrLessNumbersFirst(const _EStrRec* a, const _EStrRec* b)
{
    const bool aIsNumber = IsNumberKey(a);
    if (aIsNumber != IsNumberKey(b))
        return aIsNumber;
    if (aIsNumber)
        return Magnitude(EStrView(a)) < Magnitude(EStrView(b));
    return CEStrLess()(a, b);
}

bool CEStrLessNumbersFirst::operator()(const CEStr& a, const CEStr& b) const
{
    return b && (!a || EStrLessNumbersFirst(a, b));
}

CEStr KeyOfName(const char* name)
{
    return EStrNewImpl(name, EStrEncoding::kBest);
}

CEStr KeyOfAtom(QSAtom atom)
{
    return PDFDocString(AtomGetString(atom));
}

std::string AtomNameOfKey(const CEStr& key)
{
    if (key && !EStrIsUCS2(key))
        return EStrGetBytes(key);
    return EStrGetBytes(CopyIn(EStrEncoding::kPDFDoc, key));
}

QSAtom AtomOfKey(const CEStr& key)
{
    return AtomFromString(AtomNameOfKey(key).c_str());
}
