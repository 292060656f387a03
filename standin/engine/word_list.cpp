#include "engine/word_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zeltrix {

WordList::WordList(std::vector<std::string> words) : mWords(std::move(words))
{
    std::ranges::sort(mWords);
    mWords.erase(std::unique(mWords.begin(), mWords.end()), mWords.end());
}

bool WordList::ContainsAny(std::span<const std::string> words) const
{
    return std::ranges::any_of(
        words, [&](const std::string& word) { return std::ranges::binary_search(mWords, word); });
}

void WordList::Insert(const std::string& word)
{
    const auto place = std::ranges::lower_bound(mWords, word);
    if (place == mWords.end() || *place != word)
        mWords.insert(place, word);
}

void WordList::Insert(const WordList& others)
{
    std::vector<std::string> all;
    std::ranges::set_union(mWords, others.mWords, std::back_inserter(all));
    mWords = std::move(all);
}

void WordList::Erase(const std::string& word)
{
    std::erase(mWords, word);
}

} // namespace zeltrix
