// The kinds of dictionary, as bits that describe one and that filter look-ups.
#pragma once

#include <cstdint>

enum DictionaryEntryFlags : uint32_t {
    kLanguageDictionary = 1, ///< The main dictionary of a language.
    kCustomDictionary = 2,   ///< Its name is shown decorated.
    kListedDictionary = 4,   ///< Shown in the user's lists.
    kNeutralDictionary = 8,  ///< Its words count in every language.
    kAnyDictionary = 0xFFFFFFFF,
};
