// The languages that have an id, whether or not a dictionary is installed for them.
#pragma once

#include <unicode/unistr.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace zeltrix {

struct Language {
    uint16_t id;
    const char* code;

    bool operator==(const Language& other) const { return id == other.id; }
};

/// The language of the words that count in every other.
const Language& NeutralLanguage();
/// All but the neutral one, by ascending id.
std::span<const Language> NaturalLanguages();

/// Null when there is none. The neutral language is found too.
const Language* FindLanguage(uint16_t id);
const Language* FindLanguage(std::string_view code);

/// Such as "English (United States)".
icu::UnicodeString DisplayName(const Language& language, const Language& inLanguage);

} // namespace zeltrix
