// The user dictionaries of one language, in order. The main dictionary is always the first.
#pragma once

#include "engine/user_dictionary.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zeltrix {

class DictionarySet {
public:
    explicit DictionarySet(UserDictionary& main) : mDictionaries{&main} {}

    const Language& GetLanguage() const { return mDictionaries.front()->Contents().language; }
    std::span<UserDictionary* const> Dictionaries() const { return mDictionaries; }

    /// A dictionary that is in the set already stays where it is.
    void Insert(UserDictionary& dictionary, int32_t position = kLMAtEnd);
    /// Does nothing for a dictionary that is not in the set.
    void Remove(const UserDictionary& dictionary);

private:
    std::vector<UserDictionary*> mDictionaries;
};

} // namespace zeltrix
