// Between the forms that a word or name takes: encoded string, host text, PDF text string, and the
// engine's UTF-16.
#pragma once

#include "common/estr.h"
#include "common/text.h"
#include "linguistics/uni_string.h"

#include <string>

/// Null counts as empty.
inline CQSText ToText(const char* pdfTextString)
{
    return CQSText(pdfTextString, CQSText::kPDText);
}

inline CQSText ToText(StrIDS id)
{
    CQSText text;
    text.set(id);
    return text;
}

inline std::u16string UnitsOf(const corvix::LM_UniString& string)
{
    return {string.units().begin(), string.units().end()};
}

inline CQSText ToText(const corvix::LM_UniString& string)
{
    return CQSText(UnitsOf(string));
}

inline corvix::LM_UniString ToUniString(const _EStrRec* string)
{
    return corvix::LM_UniString(EStrUnits(string));
}

inline corvix::LM_UniString ToUniString(const CQSText& text)
{
    return corvix::LM_UniString(text.units());
}
