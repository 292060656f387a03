#include "common/estr.h"

#include "common/c_library.h"
#include "common/estr_buffer.h"
#include "common/memory.h"
#include "common/string_ids.h"

#include <glib.h>
#include <string.h>

using enum EStrEncoding;

namespace {

constexpr size_t kMaxPrintedLength = 4096;
constexpr uint16_t kLocalizedBufferSize = 1026;

/// A record that has no buffer yet.
CEStr NewRecord(EStrEncoding encoding = kPDFDoc)
{
    CEStr string = CEStr::Adopt(NewHostArray<_EStrRec>(1).release());
    string.get()->encoding = encoding;
    return string;
}

void SetContents(_EStrRec* string, std::string_view bytes, EStrEncoding encoding)
{
    if (encoding == kBest || encoding == kUCS2)
        encoding = bytes.starts_with(kUCSMarker) ? kUCS2 : kPDFDoc;
    // Half a unit would put everything that is appended out of step.
    if (encoding == kUCS2)
        bytes.remove_suffix(bytes.size() % kUnitSize);
    StoreBytes(string, bytes, encoding);
    EStrCollapseCountryAndLanguageEscapes(string);
}

void SetUnits(_EStrRec* string, std::u16string_view units)
{
    StoreUnits(string, units);
    EStrCollapseCountryAndLanguageEscapes(string);
}

size_t CheckedSize(int32_t size)
{
    if (size < 0)
        Raise(kQSErrorBadParameter);
    return size_t(size);
}

bool IsLetterPair(char16_t unit)
{
    return g_ascii_isalpha(unit >> 8) && g_ascii_isalpha(unit & 0xFF);
}

} // namespace

CEStr::CEStr(const char* bytes, EStrEncoding encoding) : CEStr(EStrNewImpl(bytes, encoding)) {}

CEStr::CEStr(const _EStrRec* source) : CEStr(EStrCopyImpl(source)) {}

CEStr& CEStr::operator=(const _EStrRec* source)
{
    if (!source)
        EStrDeleteSecure(release());
    else if (mString)
        EStrAssign(get(), source);
    else
        *this = EStrCopyImpl(source);
    return *this;
}

CEStr CEStr::Adopt(_EStrRec* string)
{
    CEStr holder;
    holder.mString.reset(string);
    return holder;
}

void EStrDelete(_EStrRec* string) noexcept
{
    if (!string)
        return;
    QSIfNotNullFree(string->bytes);
    QSMemFree(string);
}

void EStrDeleteSecure(_EStrRec* string) noexcept
{
    if (!string)
        return;
    explicit_bzero(string->bytes, size_t(string->capacity));
    QSMemFree(string->bytes);
    explicit_bzero(string, sizeof *string);
    QSMemFree(string);
}

void EStrDestroy(_EStrRec** string) noexcept
{
    if (string)
        EStrDeleteSecure(std::exchange(*string, nullptr));
}

CEStr EStrNewImpl(const char* bytes, EStrEncoding encoding)
{
    CEStr string = NewRecord();
    EStrSetBytes(string, bytes, !bytes && encoding == kBest ? kPDFDoc : encoding);
    return string;
}

CEStr EStrNewSizeImpl(int32_t size, EStrEncoding encoding)
{
    CEStr string = NewRecord(encoding == kBest ? kPDFDoc : encoding);
    EStrSetSize(string, size, true);
    return string;
}

CEStr EStrCopyImpl(const _EStrRec* string)
{
    if (!string)
        return {};
    CEStr copy = NewRecord();
    EStrAssign(copy, string);
    copy.get()->hash = string->hash;
    return copy;
}

CEStr EStrCopySetEncodingImpl(const _EStrRec* string, EStrEncoding encoding)
{
    CEStr copy = EStrCopyImpl(string);
    if (copy)
        EStrSetEncoding(copy, encoding);
    return copy;
}

CEStr EStrNewFromEStr(std::initializer_list<const _EStrRec*> parts)
{
    CEStr joined;
    for (const _EStrRec* part : parts) {
        if (joined)
            EStrCatEStr(joined, part);
        else if (!EStrIsNull(part))
            joined = part;
    }
    if (joined)
        EStrCollapseCountryAndLanguageEscapes(joined);
    return joined;
}

CEStr EStrNewFromIntImpl(int32_t number)
{
    CEStr string = NewRecord();
    EStrSetBytesFromInt(string, number);
    return string;
}

CEStr EStrNewFromIDImpl(StrIDS id)
{
    CEStr string = NewRecord();
    EStrSetBytesFromID(string, id);
    return string;
}

CEStr EStrNewFromUnits(std::u16string_view units)
{
    CEStr string = NewRecord();
    SetUnits(string, units);
    return string;
}

CEStr EStrNewFromQSUns16(const char16_t* units)
{
    return EStrNewFromUnits(units ? units : u"");
}

CEStr EStrNewFromQSUns16WithLen(const char16_t* units, int32_t size)
{
    return EStrNewFromUnits({units, units ? CheckedSize(size) / kUnitSize : 0});
}

CEStr EStrNewFromQSText(QSText text)
{
    int32_t size = 0;
    const HostBlock<char> bytes(text ? QSTextGetPDTextCopy(text, &size) : nullptr);
    CEStr string = NewRecord();
    SetContents(string, {bytes.get(), bytes ? size_t(size) : 0}, kBest);
    return string;
}

void EStrSetBytes(_EStrRec* string, const char* bytes, EStrEncoding encoding)
{
    if (!bytes && (encoding == kUCS2 || encoding == kBest))
        StoreUnits(string, {});
    else
        SetContents(string, DualView(bytes), encoding);
}

void EStrSetBytesWithSize(_EStrRec* string, const char* bytes, EStrEncoding encoding, int32_t size)
{
    if (bytes && size != 0)
        SetContents(string, {bytes, CheckedSize(size)}, encoding);
    else
        EStrSetBytes(string, nullptr, encoding == kBest ? kPDFDoc : encoding);
}

void EStrSetUCSBytesWithSize(_EStrRec* string, const char* units, int32_t size)
{
    if (!units)
        return StoreUnits(string, {});
    SetUnits(string, ReadUnits({units, size == 0 ? miUCSStrlen(units) : CheckedSize(size)}));
}

void EStrSetHostEndianUCSBytesWithSize(_EStrRec* string, const char16_t* units, int32_t size)
{
    if (!units)
        return StoreUnits(string, {});
    SetUnits(string, size == 0 ? units : std::u16string_view(units, CheckedSize(size) / kUnitSize));
}

void EStrSetBytesFromInt(_EStrRec* string, int32_t number)
{
    if (string)
        StoreBytes(string, std::to_string(number), kHost);
}

void EStrSetBytesFromID(_EStrRec* string, StrIDS id)
{
    char text[kLocalizedBufferSize];
    EStrSetBytes(string, mdGetString(id, text, sizeof text), kHost);
}

void EStrPrintf(_EStrRec* string, const char* format, ...)
{
    char text[kMaxPrintedLength + 1];
    va_list arguments;
    va_start(arguments, format);
    miVsnprintfSAFE(text, sizeof text, format, arguments);
    va_end(arguments);
    SetContents(string, text, string->encoding);
}

void EStrAssign(_EStrRec* target, const _EStrRec* source)
{
    if (target == source)
        return;
    StoreBytes(target, EStrView(source), source->encoding);
    target->language = source->language;
    target->country = source->country;
}

void swapEStrs(_EStrRec* a, _EStrRec* b)
{
    std::swap(*a, *b);
}

void EStrCollapseCountryAndLanguageEscapes(_EStrRec* string)
{
    if (!EStrIsUCS2(string) || EStrCharAt(string, 0) != kLanguageEscape)
        return;

    int32_t next = 1;
    const auto takeCode = [&]() -> uint16_t {
        return IsLetterPair(EStrCharAt(string, next)) ? EStrCharAt(string, next++) : 0;
    };
    string->language = takeCode();
    string->country = takeCode();
    if (EStrCharAt(string, next) == kLanguageEscape)
        ++next;
    EStrTruncFront(string, next);
}
