// The names that a language goes by: the engine's id, its codes, and the host's three letters.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Has no code. Its words count in every language.
inline constexpr uint16_t kNeutralLanguage = 1;
/// American English.
inline constexpr uint16_t kDefaultLanguage = 2;

/// The texts are zero-ended, and empty where a language lacks one.
struct Language {
    uint16_t id;
    std::string_view code;
    std::string_view hostCode;
    std::string_view shortCode;
};

/// Every language that has a code, by id.
std::span<const Language> KnownLanguages();

/// Null for a language that is not known. A code may be the short one, and its case matters.
const Language* LanguageWithID(uint16_t id);
const Language* LanguageWithCode(std::string_view code);

/// The default language for a code that is not known.
const Language& LanguageOfHost(const char* hostCode);
