/*
 * Finds the name under which a language is shown, using up to three dictionaries from the locale
 * folder. The constructor fills the primary and fallback slots once, while GetDisplayLanguage
 * refills the display slot when the user-interface locale changes and then searches all three in
 * turn. An empty name counts as absent, so the search goes on to the next slot.
 */
#include "linguistics/minizstring/display_locale.h"

#include <cassert>
#include <fstream>
#include <string_view>

namespace corvix::displaylocale {
namespace {

constexpr const char* kKeyPrefix = "$$$/Olvo/DisplayLanguageName/";

std::u16string UnitsOf(const minizstring::ZString& text)
{
    const size_t size = text.GetUnicodeSize();
    // The size is in bytes: a name of four units reports 8, and 8 / 2 gives the length of the
    // string.
    std::u16string units(size / sizeof(char16_t), 0);
    text.GetUnicode(units.data(), size, true);
    return units;
}

std::u16string Widen(std::string_view bytes)
{
    std::u16string units;
    // Going through unsigned char keeps the byte E9 as U+00E9; a signed char would be extended to
    // U+FFE9.
    for (const unsigned char byte : bytes)
        units += byte;
    return units;
}

} // namespace

DisplayLocale::DisplayLocale(const char* folder, const char* primaryLocale,
                             const char* fallbackLocale)
    : mLocaleFolder(folder ? folder : "")
{
    minizstring::Startup();
    // When both locales are the same, only the fallback slot is filled, as a primary one would
    // give the same answers.
    if (primaryLocale && (!fallbackLocale || std::string_view(primaryLocale) != fallbackLocale))
        ReadDictionary(mPrimaryDict, primaryLocale);
    if (fallbackLocale)
        ReadDictionary(mFallbackDict, fallbackLocale);
}

DisplayLocale::~DisplayLocale()
{
    // The module stops only once no dictionary of it is left.
    mDisplayDict.reset();
    mPrimaryDict.reset();
    mFallbackDict.reset();
    minizstring::Shutdown();
}

std::u16string DisplayLocale::GetDisplayLanguage(const char* languageCode, const char* uiLocale)
{
    if (uiLocale && mDisplayLocaleName != uiLocale) {
        // Cleared before reading, because a malformed file throws with part of its entries in the
        // slot. The empty name makes the next request for that locale read again.
        mDisplayLocaleName.clear();
        ReadDictionary(mDisplayDict, uiLocale);
        if (mDisplayDict)
            mDisplayLocaleName = uiLocale;
    }

    const std::string key = std::string(kKeyPrefix) + languageCode + '=';
    for (const Slot* slot : {&mDisplayDict, &mPrimaryDict, &mFallbackDict}) {
        if (!*slot)
            continue;
        if (std::u16string name = UnitsOf((*slot)->Lookup(key.c_str())); !name.empty())
            return name;
    }
    return Widen(languageCode);
}

void DisplayLocale::ReadDictionary(Slot& slot, const char* locale) const
{
    assert(locale);
    // Emptied first, so that a missing file leaves no dictionary of the previous locale behind.
    slot.reset();
    std::ifstream file(mLocaleFolder + "/DisplayLanguageNames." + locale + ".txt",
                       std::ios::binary);
    if (file)
        slot.emplace().Read(&file);
}

} // namespace corvix::displaylocale
