/*
 * Turns the break levels that libhyphen works out for a word into pairs of left and right parts.
 * The word is lowered and encoded in the pattern file's charset, Marks runs libhyphen over it, and
 * Hyphenate cuts the original word, so its capitals survive. Both steps must keep the number of
 * characters, because one character index serves the levels, the replacements and the original
 * word.
 */
#include "engine/hyphenator.h"

#include <unicode/uchar.h>

#include <cstdlib>
#include <string>

namespace zeltrix {
namespace {

/// What libhyphen says about one word, for each of its characters.
class Marks {
public:
    Marks(HyphenDict& patterns, const std::string& word)
        : mSize(static_cast<int>(word.size())), mLevels(word.size() + kLevelsSlack, '0')
    {
        mFailed = hnj_hyphen_hyphenate2(&patterns, word.c_str(), mSize, mLevels.data(), nullptr,
                                        &mReplacements, &mOffsets, &mLengths) != 0;
    }

    ~Marks()
    {
        // The library fills this array only when some break changes the spelling, so it may be
        // null. Its strings are allocated one by one and must go before the array that holds them.
        for (int i = 0; mReplacements && i < mSize; ++i)
            std::free(mReplacements[i]);
        std::free(mReplacements);
        std::free(mOffsets);
        std::free(mLengths);
    }

    Marks(const Marks&) = delete;
    Marks& operator=(const Marks&) = delete;

    // An odd level allows a break and an even one forbids it. The levels are digits in ASCII,
    // where '0' is 48, so the character has the parity of its digit.
    bool BreaksAfter(int character) const { return !mFailed && mLevels[character] % 2 == 1; }

    /// For a break that changes the spelling: the new letters, with "=" at the break. Else null.
    const char* Replacement(int character) const
    {
        return mReplacements ? mReplacements[character] : nullptr;
    }
    int FirstReplaced(int character) const { return character + 1 - mOffsets[character]; }
    int CountReplaced(int character) const { return mLengths[character]; }

private:
    static constexpr size_t kLevelsSlack = 5; // libhyphen writes this far past the word's length.

    int mSize;
    std::string mLevels;
    char** mReplacements = nullptr;
    int* mOffsets = nullptr;
    int* mLengths = nullptr;
    bool mFailed;
};

/// The patterns are in lower case. Unlike `toLower`, this keeps the number of characters.
icu::UnicodeString LowerEachCharacter(const icu::UnicodeString& word)
{
    // Full lowering can turn one character into two, as with a dotted capital I, and every later
    // index would then be off by one.
    icu::UnicodeString lower;
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1))
        lower += u_tolower(word.char32At(i));
    return lower;
}

} // namespace

// A file that does not load leaves the table null and the charset's name empty, which Charset
// refuses with kLMDamagedFile. The table must be set up first.
Hyphenator::Patterns::Patterns(const std::filesystem::path& file)
    : table(hnj_hyphen_load(file.c_str()), hnj_hyphen_free), charset(table ? table->cset : "")
{
}

std::vector<WordBreak> Hyphenator::Hyphenate(const icu::UnicodeString& word)
{
    const auto& [table, charset] = mPatterns.Get();
    Require(word.length() < kLMWordPartCapacity, kLMBadArgument);
    const int characters = word.countChar32();
    if (characters < 2)
        return {};

    const Marks marks(*table, charset.Encode(LowerEachCharacter(word)));
    std::vector<WordBreak> breaks;
    // The last character is left out, as a break after it would leave nothing on the right.
    for (int i = 0; i < characters - 1; ++i) {
        if (!marks.BreaksAfter(i))
            continue;
        auto spelled = word;
        const int32_t next = word.moveIndex32(0, i + 1);
        int32_t split = next;
        // If "Schiffahrt" has "ff=f" at i = 4, with offset 1 and length 2, units 4 to 6 are
        // replaced and split is 4 + 2 = 6, giving "Schiff" and "fahrt". The split is taken before
        // the "=" is removed.
        if (const char* replacement = marks.Replacement(i)) {
            auto letters = charset.Decode(replacement);
            const int32_t start = word.moveIndex32(0, marks.FirstReplaced(i));
            const int32_t end = word.moveIndex32(start, marks.CountReplaced(i));
            split = start + letters.indexOf(u'=');
            spelled.replaceBetween(start, end, letters.findAndReplace(u"=", u""));
        }
        // The point counts units of the word as given, not of the changed spelling.
        breaks.push_back({next - 1, {spelled, 0, split}, {spelled, split}});
    }
    return breaks;
}

} // namespace zeltrix
