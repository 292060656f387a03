// Finds the words of a list that lie close to a misspelling. Nuspell cannot add words to a loaded
// dictionary, so the list becomes a small dictionary of its own.
#pragma once

#include "engine/word_list.h"

#include <nuspell/dictionary.hxx>

#include <string>
#include <vector>

namespace zeltrix {

class NearWords {
public:
    explicit NearWords(const WordList& words);

    /// Best first, and capitalised as the misspelling is.
    std::vector<std::string> Find(const std::string& misspelling) const;

private:
    nuspell::Dictionary mDictionary;
};

} // namespace zeltrix
