// The entry points of the library as a whole, of its one provider, and for finding services.
#include "engine/calls/boundary.h"
#include "engine/engine.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

using namespace zeltrix;

namespace {

constexpr uint16_t kVersion = 0x0200;
constexpr char16_t kProviderName[] = u"Zeltrix";
constexpr std::array kServiceKinds{kLMSpellingService, kLMHyphenationService, kLMThesaurusService};

/// Only its address matters.
char sProvider;

std::vector<Language> InstalledLanguages(uint16_t only = kLMAnyLanguage)
{
    std::vector<Language> installed;
    for (const auto& language : NaturalLanguages()) {
        if ((only == kLMAnyLanguage || only == language.id) && Engine::Get().IsInstalled(language))
            installed.push_back(language);
    }
    return installed;
}

/// Fills the array as far as it goes, and answers how many items there are.
uint16_t List(const auto& items, auto* array, uint16_t capacity)
{
    CopyItems(items, array, capacity);
    return static_cast<uint16_t>(std::size(items));
}

/// Copies the whole text with a terminator, or nothing. `count` becomes the size that it needs.
void Convert(const auto& text, uint16_t& count, auto* out)
{
    const size_t capacity = out ? count : 0;
    const size_t needed = text.size() + 1;
    count = static_cast<uint16_t>(std::min<size_t>(needed, UINT16_MAX));
    Require(needed <= capacity, kLMBufferTooSmall);
    *std::ranges::copy(text, out).out = 0;
}

/// A language whose spelling dictionary is damaged counts as not installed for every kind.
LMStatus FindService(auto Engine::*services, uint16_t language, void*& service)
{
    service = nullptr;
    const auto status = StatusOf([&] {
        if (!Engine::Get().spellers.IsRefused(language))
            service = (Engine::Get().*services).Find(language);
    });
    return status == kLMSuccess && !service ? kLMNotFound : status;
}

} // namespace

// The folder holds the language-name files, which are for the caller. Dictionaries lie elsewhere.
void LMSetZeltrixLinguisticDataFolder(const char*) {}

uint16_t LMGetVersionInfo()
{
    return kVersion;
}

void LMReleaseSpellingManager()
{
    OrZero([] { Engine::Get().spellers.Release(); });
}

void LMReleaseDictionaryManager()
{
    OrZero([] { Engine::Get().ReleaseDictionaries(); });
}

void LMReleaseHyphenationManager()
{
    OrZero([] {
        Engine::Get().hyphenators.Release();
        Engine::Get().thesauri.Release();
    });
}

int16_t CharToUnicode(const char* text, uint16_t length, uint16_t& count, LMUnit* out)
{
    return StatusOf([&] {
        Require(text, kLMBadArgument);
        const auto units = FromUtf8({text, length});
        Convert(std::u16string_view(units.getBuffer(), units.length()), count, out);
    });
}

int16_t UnicodeToChar(const LMUnit* text, uint16_t length, uint16_t& count, char* out)
{
    return StatusOf([&] {
        Require(text, kLMBadArgument);
        Convert(ToUtf8(icu::UnicodeString(text, length)), count, out);
    });
}

uint16_t LMGetProviderList(uint16_t capacity, void** providers)
{
    return List(std::array{&sProvider}, providers, capacity);
}

void* LMGetDefaultProvider()
{
    return &sProvider;
}

int16_t LMGetLanguageIndexList(uint16_t language, uint16_t& count, uint16_t*& ids, char**& codes)
{
    const uint16_t capacity = std::exchange(count, 0);
    return StatusOf([&] {
        const auto languages = InstalledLanguages(language);
        Require(languages.size() <= (ids && codes ? capacity : 0), kLMBufferTooSmall);
        for (const auto& [id, code] : languages) {
            ids[count] = id;
            codes[count++] = const_cast<char*>(code);
        }
    });
}

uint16_t LMProvider_DisplayName(void*, uint16_t capacity, LMUnit* buffer)
{
    CopyText(kProviderName, buffer, capacity);
    return std::size(kProviderName);
}

uint16_t LMProvider_GetServiceList(void*, uint16_t capacity, uint16_t* kinds)
{
    return List(kServiceKinds, kinds, capacity);
}

uint16_t LMProvider_GetLanguageList(void*, uint16_t capacity, uint16_t* languages)
{
    return OrZero([&] {
        const auto installed = InstalledLanguages();
        return List(installed | std::views::transform(&Language::id), languages, capacity);
    });
}

LMUnit* LMProvider_LanguageName(void*, uint16_t language, uint16_t inLanguage, int32_t& capacity,
                                LMUnit* buffer)
{
    const Language* named = FindLanguage(language);
    const Language* speaker = FindLanguage(inLanguage);
    const bool isKnown = named && speaker && *named != NeutralLanguage();
    return AnswerText(isKnown ? DisplayName(*named, *speaker) : u"", capacity, buffer);
}

int16_t LMProvider_GetDictionarySet(void*, uint16_t kind, uint16_t language, void*& set)
{
    // Only spelling consults the user's dictionaries.
    set = kind == kLMSpellingService ? LMFindUserDictionarySet(language) : nullptr;
    return set ? kLMSuccess : kLMNotFound;
}

// The provider has no optional behaviours.
uint16_t LMProvider_GetCapabilityList(void*, uint16_t, uint16_t*)
{
    return 0;
}

void LMProvider_EnableCapability(void*, uint16_t) {}

void LMProvider_DisableCapability(void*, uint16_t) {}

uint16_t LMProvider_IsCapabilityEnabled(void*, uint16_t)
{
    return false;
}

int32_t LMFindDictionaryService(void*, uint16_t language)
{
    return LMFindUserDictionarySet(language) != nullptr;
}

int16_t LMFindSpellingService(void*, uint16_t language, void*& service)
{
    return FindService(&Engine::spellers, language, service);
}

int16_t LMFindHyphenationService(void*, uint16_t language, void*& service)
{
    return FindService(&Engine::hyphenators, language, service);
}

int16_t LMFindThesaurusService(void*, uint16_t language, void*& service)
{
    return FindService(&Engine::thesauri, language, service);
}
