// A set of words in byte order, which is what a user dictionary has two of.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zeltrix {

class WordList {
public:
    WordList() = default;
    explicit WordList(std::vector<std::string> words);

    /// Plain pointers, so that they can serve as the iterators of the C interface.
    const std::string* begin() const { return mWords.data(); }
    const std::string* end() const { return mWords.data() + mWords.size(); }
    bool empty() const { return mWords.empty(); }
    size_t size() const { return mWords.size(); }

    bool ContainsAny(std::span<const std::string> words) const;

    void Insert(const std::string& word);
    void Insert(const WordList& others);
    void Erase(const std::string& word);
    void Clear() { mWords.clear(); }

    bool operator==(const WordList&) const = default;

private:
    std::vector<std::string> mWords;
};

} // namespace zeltrix
