/*
 * Holds a constant table of languages and finds rows by id, code or host code. The lookups share
 * Find, a linear search of one column that answers null when nothing matches; LanguageOfHost alone
 * puts the default language in its place. Rows have static storage, so the pointers handed out
 * stay valid.
 */
#include "spelling/languages.h"

#include <algorithm>

namespace {

// clang-format off
constexpr Language kLanguages[] = {
    {2, "en_US", "ENU", "en"},
    {3, "de_DE", "DEU", "de"},
    {4, "fr_FR", "FRA", "fr"},
    {5, "es_ES", "ESP", "es"},
    {6, "it_IT", "ITA", "it"},
    {7, "en_GB", "", "en-GB"},
    {8, "sv_SE", "SVE", "sv"},
    {9, "da_DK", "DAN", "da"},
    {10, "nb_NO", "NOR", "no"},
    {11, "nl_NL", "NLD", "nl"},
    {12, "pt_PT", "", "pt"},
    {13, "pt_BR", "PTB", "pt-BR"},
    {14, "fr_CA", "", "fr-CA"},
    {15, "de_CH", "", "de-CH"},
    {16, "nn_NO", "NON", "nn"},
    {17, "fi_FI", "SUO", "fi"},
    {18, "ca_ES", "", "ca"},
    {19, "ru_RU", "RUS", "ru"},
    {21, "bg_BG", "", ""},
    {23, "cs_CZ", "CZE", ""},
    {24, "pl_PL", "POL", "pl"},
    {25, "ro_RO", "RUM", ""},
    {26, "el_GR", "GRE", ""},
    {27, "tr_TR", "TUR", ""},
    {29, "hu_HU", "HUN", ""},
    {30, "en_CA", "", ""},
    {31, "sk_SK", "", ""},
    {32, "ar_AE", "ARA", ""},
    {33, "hr_HR", "HRV", ""},
    {34, "et_EE", "", ""},
    {35, "he_IL", "HEB", ""},
    {36, "lv_LV", "", ""},
    {37, "lt_LT", "", ""},
    {38, "sl_SI", "SLV", ""},
    {39, "th_TH", "", ""},
    {40, "vi_VN", "", ""},
    {60, "zh_TW", "CHT", ""},
    {61, "zh_CN", "CHS", ""},
    {62, "ja_JP", "JPN", ""},
    {63, "ko_KR", "KOR", ""},
};
// clang-format on

template <class Key>
const Language* Find(Key Language::*column, Key key)
{
    const auto* row = std::ranges::find(kLanguages, key, column);
    // An empty code means that a row lacks one, so an empty key is refused instead of matching the
    // first such row.
    return key != Key() && row != std::end(kLanguages) ? row : nullptr;
}

} // namespace

std::span<const Language> KnownLanguages()
{
    return kLanguages;
}

const Language* LanguageWithID(uint16_t id)
{
    return Find(&Language::id, id);
}

const Language* LanguageWithCode(std::string_view code)
{
    const Language* language = Find(&Language::code, code);
    // Full codes go first: "pt_BR" is found above, while "pt" is found only here, as the short
    // code of pt_PT.
    return language ? language : Find(&Language::shortCode, code);
}

const Language& LanguageOfHost(const char* hostCode)
{
    const Language* language =
        hostCode ? Find<std::string_view>(&Language::hostCode, hostCode) : nullptr;
    // Dereferenced unchecked, so the table must keep its row for kDefaultLanguage.
    return language ? *language : *LanguageWithID(kDefaultLanguage);
}
