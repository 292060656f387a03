/*
 * Finds the library that localised resources come from, and reads numbers written with a point. A
 * startup preference or, failing that, the environment names a language; its library is tried, and
 * the plug-in's own handle stands in when none loads. One file-wide pointer holds the result for
 * the getter, and the setter can replace it.
 */
#include "platform/platform.h"

#include "hostapi/call.h"

#include <quil/application.h>
#include <quil/preferences.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view kOwnLanguage = "ENU";
constexpr std::array kLanguages{"DEU", "CHT", "CHS", "ENU", "DAN", "ESP", "FRA", "NOR",
                                "KOR", "JPN", "NLD", "SUO", "PTB", "SVE", "ITA"};

void* gResourceHandle = nullptr;
bool s_bDidIt = false;

// Packs three letters with the first highest, so "DEU" becomes 0x444555. The text must have at
// least three characters.
int32_t Packed(const char* language)
{
    return language[0] << 16 | language[1] << 8 | language[2];
}

/// Null when none is chosen.
const char* ChosenLanguage()
{
    const int32_t code = QVAppGetPrefInt("QVPrivate", "UnixLanguageStartup", 0);
    if (code == 0)
        return std::getenv("QUIL_LANG");
    // A stored code that matches no entry gives null, and the environment is not consulted.
    const auto known = std::ranges::find(kLanguages, code, Packed);
    return known == kLanguages.end() ? nullptr : *known;
}

void* LoadLanguageLibrary(std::string_view language)
{
    // With a slash the name would be a path, and the environment could name any library.
    if (language == kOwnLanguage || language.find('/') != language.npos)
        return nullptr;
    void* library = dlopen(std::string("Spelling.").append(language).c_str(), RTLD_NOW);
    // Reading the loader's error also clears it, so a later check does not see this failed
    // attempt.
    if (!library)
        dlerror();
    return library;
}

} // namespace

bool mdInit()
{
    s_bDidIt = mdCommonInit();
    return s_bDidIt;
}

void mdTerm() {}

bool mdCommonInit()
{
    const char* language = ChosenLanguage();
    void* library = language ? LoadLanguageLibrary(language) : nullptr;
    gResourceHandle = library ? library : gHandle;
    return true;
}

void* mdGetLocaleDependentResourceHandle()
{
    return gResourceHandle;
}

void mdSetLocaleDependentResourceHandle(void* library)
{
    gResourceHandle = library;
}

double mdAtof(const char* text)
{
    std::string local = text;
    // "2.5" becomes "2,5" where the separator is a comma. Text without a point goes through
    // unchanged.
    if (const size_t point = local.find('.'); point != local.npos)
        local[point] = QVAppGetDecimalSeparator();
    return std::atof(local.c_str());
}
