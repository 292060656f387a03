#include "host/text/texts.h"

#include "host/core/memory.h"
#include "host/core/provide.h"
#include "host/text/pd_text.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

namespace quilhost {
namespace {

/// The platform has one encoding for every script.
constexpr QSHostEncoding kScriptEncoding = kUtf8;

/// Up to the zero byte.
std::string_view Bytes(const void* bytes)
{
    return bytes ? static_cast<const char*>(bytes) : "";
}

std::string_view Bytes(const void* bytes, int32_t size)
{
    if (size < 0)
        throw Error(kQSErrorBadParameter, "a negative size was passed");
    return bytes ? std::string_view(static_cast<const char*>(bytes), size_t(size)) : "";
}

std::u16string ReadSizedUnicode(const void* unicode, QSUnicodeFormat format, int32_t size)
{
    const std::string_view bytes = Bytes(unicode, size);
    if (format == kQSUnicodeUTF8)
        return Utf16FromUtf8(bytes);
    std::u16string units(bytes.size() / sizeof(char16_t), 0);
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
    return units;
}

std::u16string ReadUnicode(const void* unicode, QSUnicodeFormat format)
{
    if (format == kQSUnicodeUTF8)
        return Utf16FromUtf8(Bytes(unicode));
    return unicode ? static_cast<const char16_t*>(unicode) : u"";
}

char16_t* CopyUnicode(QSText text, QSUnicodeFormat format)
{
    const std::u16string_view units = UnitsOf(text);
    const std::string_view raw(reinterpret_cast<const char*>(units.data()),
                               units.size() * sizeof(char16_t));
    return reinterpret_cast<char16_t*>(format == kQSUnicodeUTF8 ? CopyToBlock(Utf8Of(text))
                                                                : CopyToBlock(raw));
}

char* CopyPDText(QSText text, int32_t* size)
{
    const std::string bytes = PDTextOf(text);
    if (size)
        *size = int32_t(bytes.size());
    return CopyToBlock(bytes);
}

char* CopyEncoded(QSText text, QSHostEncoding encoding)
{
    return CopyToBlock(Encode(UnitsOf(text), encoding).text);
}

const char* LendEncoded(QSText text, QSHostEncoding encoding)
{
    if (!text)
        return "";
    std::string bytes = Encode(text->units, encoding).text;
    const auto found = std::ranges::find_if(
        text->lent, [&](const auto& entry) { return entry.first == encoding; });
    std::string& lent =
        (found != text->lent.end() ? *found : text->lent.emplace_front(encoding, "")).second;
    // What was lent before must stay where it is while the text is the same.
    if (lent != bytes)
        lent = std::move(bytes);
    return lent.c_str();
}

void Assign(QSTextRec& text, DecodedPDText contents)
{
    text.units = std::move(contents.units);
    text.language = contents.language;
    text.country = contents.country;
}

DecodedPDText ContentsOf(const QSTextRec* text)
{
    return text ? DecodedPDText{text->units, text->language, text->country} : DecodedPDText{};
}

QSText NewTextOf(DecodedPDText contents)
{
    const QSText text = NewText({});
    Assign(*text, std::move(contents));
    return text;
}

QSText NewEncoded(std::string_view bytes, QSHostEncoding encoding)
{
    return NewText(Decode(bytes, encoding).text);
}

void Replace(QSText text, std::u16string_view find, QSText replacement)
{
    if (find.empty())
        return;
    std::u16string result;
    std::u16string_view rest = Require(text).units;
    for (size_t at = rest.find(find); at != rest.npos; at = rest.find(find)) {
        result.append(rest.substr(0, at)).append(UnitsOf(replacement));
        rest.remove_prefix(at + find.size());
    }
    text->units = result.append(rest);
}

gunichar Folded(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    return g_unichar_tolower(g_unichar_toupper(unit));
}

int32_t Sign(std::strong_ordering order)
{
    return (order > 0) - (order < 0);
}

void ProvideCreation()
{
    Provide(QSTextNew, [] { return NewText({}); });
    Provide(QSTextDup, [](QSText text) { return NewTextOf(ContentsOf(text)); });
    Provide<DestroyText>(QSTextDestroy);

    Provide(QSTextFromUnicode, [](auto... input) { return NewText(ReadUnicode(input...)); });
    Provide(QSTextFromSizedUnicode,
            [](auto... input) { return NewText(ReadSizedUnicode(input...)); });
    Provide(QSTextFromPDText, [](const char* bytes) { return NewTextFromPDText(PDTextAt(bytes)); });
    Provide(QSTextFromSizedPDText,
            [](const char* bytes, int32_t size) { return NewTextFromPDText(Bytes(bytes, size)); });
    Provide(QSTextFromEncoded, [](const char* bytes, QSHostEncoding encoding) {
        return NewEncoded(Bytes(bytes), encoding);
    });
    Provide(QSTextFromSizedEncoded, [](const char* bytes, int32_t size, QSHostEncoding encoding) {
        return NewEncoded(Bytes(bytes, size), encoding);
    });
    Provide(QSTextFromScriptText,
            [](const char* bytes, QSScript) { return NewEncoded(Bytes(bytes), kScriptEncoding); });
    Provide(QSTextFromSizedScriptText, [](const char* bytes, int32_t size, QSScript) {
        return NewEncoded(Bytes(bytes, size), kScriptEncoding);
    });

    const auto fromNumber = [](auto number) { return NewTextFromUtf8(std::to_string(number)); };
    Provide(QSTextFromInt32, fromNumber);
    Provide(QSTextFromUns32, fromNumber);
}

void ProvideChanges()
{
    Provide(QSTextMakeEmpty, [](QSText text) { SetText(text, {}); });
    Provide(QSTextCopy,
            [](QSText target, QSText source) { Assign(Require(target), ContentsOf(source)); });
    Provide(QSTextSetUnicode,
            [](QSText text, auto... input) { SetText(text, ReadUnicode(input...)); });
    Provide(QSTextSetSizedUnicode,
            [](QSText text, auto... input) { SetText(text, ReadSizedUnicode(input...)); });
    Provide(QSTextSetPDText, [](QSText text, const char* bytes) {
        Assign(Require(text), DecodePDText(PDTextAt(bytes)));
    });
    Provide(QSTextSetEncoded, [](QSText text, const char* bytes, QSHostEncoding encoding) {
        SetText(text, Decode(Bytes(bytes), encoding).text);
    });
    Provide(QSTextSetLanguage, [](QSText text, uint16_t code) { Require(text).language = code; });
    Provide(QSTextSetCountry, [](QSText text, uint16_t code) { Require(text).country = code; });

    Provide(QSTextCat, [](QSText text, QSText tail) { Require(text).units += UnitsOf(tail); });
    Provide(QSTextReplace, [](QSText text, QSText find, QSText replacement) {
        Replace(text, UnitsOf(find), replacement);
    });
    Provide(QSTextReplaceString, [](QSText text, const char* find, QSText replacement) {
        Replace(text, DecodePDText(PDTextAt(find)).units, replacement);
    });

    // GTK takes any text as it is, and this host has no filters.
    Provide(QSTextNormalize, [](QSText) {});
    Provide(QSTextApplyStringFilter, [](QSText, int16_t) {});
}

void ProvideQueries()
{
    Provide(QSTextGetUnicode, [](QSText text) { return UnitsOf(text).data(); });
    Provide<CopyUnicode>(QSTextGetUnicodeCopy);
    Provide<CopyPDText>(QSTextGetPDTextCopy);
    Provide<LendEncoded>(QSTextGetEncoded);
    Provide<CopyEncoded>(QSTextGetEncodedCopy);
    Provide(QSTextGetScriptText,
            [](QSText text, QSScript) { return LendEncoded(text, kScriptEncoding); });
    Provide(QSTextGetScriptTextCopy,
            [](QSText text, QSScript) { return CopyEncoded(text, kScriptEncoding); });
    Provide(QSTextGetBestEncoding, [](QSText text, QSHostEncoding preferred) {
        return BestEncoding(UnitsOf(text), preferred);
    });

    Provide(QSTextIsEmpty, [](QSText text) { return UnitsOf(text).empty(); });
    Provide(QSTextCmp, [](QSText a, QSText b) { return CompareTexts(UnitsOf(a), UnitsOf(b)); });
    Provide(QSTextCaseSensitiveCmp,
            [](QSText a, QSText b) { return Sign(UnitsOf(a) <=> UnitsOf(b)); });
}

} // namespace

QSText NewText(std::u16string units)
{
    return new QSTextRec(std::move(units));
}

QSText NewTextFromUtf8(std::string_view utf8)
{
    return NewText(Utf16FromUtf8(utf8));
}

QSText NewTextFromPDText(std::string_view bytes)
{
    return NewTextOf(DecodePDText(bytes));
}

void DestroyText(QSText text)
{
    delete text;
}

std::u16string_view UnitsOf(const QSTextRec* text)
{
    return text ? std::u16string_view(text->units) : u"";
}

std::string Utf8Of(const QSTextRec* text)
{
    return Utf8FromUtf16(UnitsOf(text));
}

std::string PDTextOf(const QSTextRec* text)
{
    return text ? EncodePDText(text->units, text->language, text->country) : "";
}

void SetText(QSText text, std::u16string units)
{
    Assign(Require(text), {std::move(units)});
}

void SetTextFromUtf8(QSText text, std::string_view utf8)
{
    SetText(text, Utf16FromUtf8(utf8));
}

int32_t CompareTexts(std::u16string_view a, std::u16string_view b)
{
    const auto [restOfA, restOfB] = std::ranges::mismatch(a, b);
    const auto caseBlind = std::lexicographical_compare_three_way(
        restOfA, a.end(), restOfB, b.end(),
        [](char16_t x, char16_t y) { return Folded(x) <=> Folded(y); });
    return Sign(caseBlind != 0 || restOfA == a.end() ? caseBlind : *restOfA <=> *restOfB);
}

void ProvideTexts()
{
    ProvideCreation();
    ProvideChanges();
    ProvideQueries();
}

} // namespace quilhost
