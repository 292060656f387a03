/*
 * Holds the fixed table that pairs language ids with locale codes, and looks languages up by
 * either. The references, pointers and spans handed out lead into that table, so they stay valid
 * for the whole run and nobody frees them.
 */
#include "engine/languages.h"

#include <zeltrix/linguistic.h>

#include <unicode/locid.h>

#include <algorithm>

namespace zeltrix {
namespace {

// clang-format off
constexpr Language kLanguages[] = {
    {kLMNeutralLanguage, "lang_neutral"},
    {2, "en_US"},  {3, "de_DE"},  {4, "fr_FR"},  {5, "es_ES"},  {6, "it_IT"},
    {7, "en_GB"},  {8, "sv_SE"},  {9, "da_DK"},  {10, "nb_NO"}, {11, "nl_NL"},
    {12, "pt_PT"}, {13, "pt_BR"}, {14, "fr_CA"}, {15, "de_CH"}, {16, "nn_NO"},
    {17, "fi_FI"}, {18, "ca_ES"}, {19, "ru_RU"}, {21, "bg_BG"}, {23, "cs_CZ"},
    {24, "pl_PL"}, {25, "ro_RO"}, {26, "el_GR"}, {27, "tr_TR"}, {29, "hu_HU"},
    {30, "en_CA"}, {31, "sk_SK"}, {32, "ar_AE"}, {33, "hr_HR"}, {34, "et_EE"},
    {35, "he_IL"}, {36, "lv_LV"}, {37, "lt_LT"}, {38, "sl_SI"}, {39, "th_TH"},
    {40, "vi_VN"}, {60, "zh_TW"}, {61, "zh_CN"}, {62, "ja_JP"}, {63, "ko_KR"},
};
// clang-format on

const Language* FindBy(auto field, auto value)
{
    // The ids have gaps, 20 for one, so an id is no index and the table is searched. A code must
    // come as a string_view, so that its text is compared and not its address.
    const auto found = std::ranges::find(kLanguages, value, field);
    return found == std::end(kLanguages) ? nullptr : found;
}

} // namespace

const Language& NeutralLanguage()
{
    return kLanguages[0];
}

std::span<const Language> NaturalLanguages()
{
    // Relies on the neutral language being the first entry.
    return std::span(kLanguages).subspan(1);
}

const Language* FindLanguage(uint16_t id)
{
    return FindBy(&Language::id, id);
}

const Language* FindLanguage(std::string_view code)
{
    // The match is exact: "en_US" is found, "en_us" is not.
    return FindBy(&Language::code, code);
}

icu::UnicodeString DisplayName(const Language& language, const Language& inLanguage)
{
    icu::UnicodeString name;
    icu::Locale(language.code).getDisplayName(icu::Locale(inLanguage.code), name);
    return name;
}

} // namespace zeltrix
