#include "engine/dictionary_set.h"

#include "engine/failure.h"

#include <algorithm>

namespace zeltrix {

void DictionarySet::Insert(UserDictionary& dictionary, int32_t position)
{
    const auto index = position == kLMAtEnd ? std::ssize(mDictionaries) : position;
    Require(index > 0 && index <= std::ssize(mDictionaries), kLMBadArgument);
    Require(!dictionary.IsClosed() && dictionary.Contents().language == GetLanguage(),
            kLMBadArgument);
    if (std::ranges::find(mDictionaries, &dictionary) == mDictionaries.end())
        mDictionaries.insert(mDictionaries.begin() + index, &dictionary);
}

void DictionarySet::Remove(const UserDictionary& dictionary)
{
    Require(dictionary.Type() == kLMCustomDictionary, kLMBadArgument);
    std::erase(mDictionaries, &dictionary);
}

} // namespace zeltrix
