#include "engine/near_words.h"

#include "engine/text.h"

#include <unicode/uniset.h>

#include <sstream>

namespace zeltrix {
namespace {

// Among few words even the most similar one may be far off, so Nuspell is told to keep only close
// ones (7 admits about two slips in a long word), and not to split the misspelling in two.
constexpr char kRules[] = "SET UTF-8\n"
                          "NOSPLITSUGS\n"
                          "ONLYMAXDIFF\n"
                          "MAXDIFF 7\n";

/// The letters that Nuspell tries in the place of a wrong or missing one.
std::string LettersOf(const WordList& words)
{
    icu::UnicodeSet letters;
    for (const auto& word : words)
        letters.addAll(FromUtf8(word));

    icu::UnicodeString text;
    for (int32_t i = 0; i < letters.size(); ++i) {
        if (const UChar32 letter = letters.charAt(i); letter > u' ')
            text += letter;
    }
    return ToUtf8(text);
}

/// A bare slash would start the word's flags.
std::string Escaped(const std::string& word)
{
    return ToUtf8(FromUtf8(word).findAndReplace(u"/", u"\\/"));
}

} // namespace

NearWords::NearWords(const WordList& words)
{
    std::stringstream rules, entries;
    rules << kRules;
    if (const auto letters = LettersOf(words); !letters.empty())
        rules << "TRY " << letters << '\n';
    entries << std::to_string(words.size()) << '\n';
    for (const auto& word : words)
        entries << Escaped(word) << '\n';
    mDictionary.load_aff_dic(rules, entries);
}

std::vector<std::string> NearWords::Find(const std::string& misspelling) const
{
    std::vector<std::string> found;
    mDictionary.suggest(misspelling, found);
    return found;
}

} // namespace zeltrix
