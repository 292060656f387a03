/*
 * Converts text between UTF-8, ICU's UTF-16 strings and the charsets of dictionary files, and
 * lists the spellings under which a capitalised word may be looked up. A conversion goes through
 * UnicodeString, and a charset that ICU cannot open fails with kLMDamagedFile.
 */
#include "engine/text.h"

#include "engine/failure.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace zeltrix {

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

icu::UnicodeString FromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(text);
}

bool IsOneLine(std::string_view text)
{
    // Decoding puts U+FFFD in the place of malformed bytes, so refusing it also refuses text that
    // is not valid UTF-8.
    constexpr char16_t kRefused[] = {u'\0', u'\n', u'\r', u'\uFFFD'};
    const auto units = FromUtf8(text);
    return !text.empty() &&
           std::ranges::none_of(kRefused, [&](char16_t unit) { return units.indexOf(unit) >= 0; });
}

std::vector<std::string> Readings(const std::string& word, const Language& language)
{
    std::vector readings{word};
    const auto text = FromUtf8(word);
    // A word that does not start with a capital stands only for itself.
    if (text.isEmpty() || !u_hasBinaryProperty(text.char32At(0), UCHAR_CHANGES_WHEN_LOWERCASED))
        return readings;

    const icu::Locale locale(language.code);
    const auto lower = [&](icu::UnicodeString part) { return part.toLower(locale); };
    const icu::UnicodeString initial(text.char32At(0));
    const icu::UnicodeString rest(text, initial.length());

    readings.push_back(ToUtf8(lower(initial) + rest));
    // "House" gives "House" and "house". "PARIS", whose rest is all capitals, gives "PARIS",
    // "pARIS", "paris" and "Paris". A single capital repeats some readings, which does not change
    // a look-up.
    if (icu::UnicodeString(rest).toUpper(locale) == rest) {
        readings.push_back(ToUtf8(lower(text)));
        // The lowered initial is measured, not assumed to be one unit, because lowering may
        // lengthen it.
        readings.push_back(ToUtf8(initial + lower(text).remove(0, lower(initial).length())));
    }
    return readings;
}

Charset::Charset(std::string_view name)
{
    // Dictionaries write "microsoft-cp1251" for what ICU calls "cp1251".
    constexpr std::string_view kVendorPrefix = "microsoft-";
    if (name.starts_with(kVendorPrefix))
        name.remove_prefix(kVendorPrefix.size());
    // Tested after the prefix is cut, so a name that is nothing but the prefix is refused too.
    Require(!name.empty(), kLMDamagedFile);

    UErrorCode error = U_ZERO_ERROR;
    mConverter.adoptInstead(ucnv_open(std::string(name).c_str(), &error));
    Require(U_SUCCESS(error), kLMDamagedFile);
}

std::string Charset::Encode(const icu::UnicodeString& text) const
{
    // Character by character, because ICU silently drops the invisible ones that it cannot map.
    std::string bytes;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        char encoded[U8_MAX_LENGTH];
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = icu::UnicodeString(text.char32At(i))
                                   .extract(encoded, sizeof encoded, mConverter.getAlias(), error);
        // A character that cannot be mapped, or needs more bytes than the buffer has, becomes "?".
        // It still counts as one character, which keeps Hyphenate's indexes in step.
        bytes += U_SUCCESS(error) && length > 0 ? std::string_view(encoded, length) : "?";
    }
    return bytes;
}

icu::UnicodeString Charset::Decode(std::string_view bytes) const
{
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), mConverter.getAlias(),
                            error);
    Require(U_SUCCESS(error), kLMDamagedFile);
    return text;
}

} // namespace zeltrix
