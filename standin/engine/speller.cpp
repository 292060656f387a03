/*
 * Judges words and gathers suggestions by combining the base dictionary with the user dictionaries
 * that are included. Each call builds a UserWords over the language's own set and the neutral one,
 * and asks it what the user has added or excluded. An exclusion outranks both the base dictionary
 * and the added words, in checking and in suggesting alike.
 */
#include "engine/speller.h"

#include "engine/text.h"

#include <algorithm>
#include <ranges>

namespace zeltrix {
namespace {

/// So that a long list of the user's cannot bury the base dictionary's suggestions.
constexpr size_t kMaxAddedSuggestions = 5;

/// What the included user dictionaries say about the words of one language.
class UserWords {
public:
    // Keeps spans into the sets and no copies, so neither set may gain or lose a dictionary while
    // this object lives.
    UserWords(const Language& language, DictionaryManager& dictionaries)
        : mLanguage(language),
          mOwn(DictionariesOf(language, dictionaries)),
          mNeutral(DictionariesOf(NeutralLanguage(), dictionaries))
    {
    }

    bool Excludes(const std::string& word) const
    {
        // Only the language's own dictionaries can exclude a word; exclusions in the neutral set
        // are not consulted.
        return AnyHolds(mOwn, &ClamContents::excluded, word);
    }

    bool Adds(const std::string& word) const
    {
        // Neutral words too are matched by the case rules of the language being checked.
        return AnyHolds(mOwn, &ClamContents::added, word) ||
               AnyHolds(mNeutral, &ClamContents::added, word);
    }

    std::vector<std::string> AddedNear(const std::string& misspelling) const
    {
        std::vector<std::string> words;
        for (const auto set : {mOwn, mNeutral}) {
            for (auto* dictionary : set | std::views::filter(&UserDictionary::IsIncluded))
                std::ranges::move(dictionary->AddedWordsNear(misspelling), back_inserter(words));
        }
        return words;
    }

private:
    using Dictionaries = std::span<UserDictionary* const>;

    static Dictionaries DictionariesOf(const Language& language, DictionaryManager& dictionaries)
    {
        const auto* set = dictionaries.FindSet(language);
        // A language without a set gets an empty span, which holds no word.
        return set ? set->Dictionaries() : Dictionaries();
    }

    bool AnyHolds(Dictionaries set, WordList ClamContents::*list, const std::string& word) const
    {
        // Worked out only when there is something to look up, as most lists are empty.
        std::vector<std::string> readings;
        return std::ranges::any_of(set, [&](const UserDictionary* dictionary) {
            const WordList& words = dictionary->Contents().*list;
            if (words.empty() || !dictionary->IsIncluded())
                return false;
            // Readings returns at least the word itself, so an empty list means that it has not
            // been worked out yet. The dictionaries after this one reuse it.
            if (readings.empty())
                readings = Readings(word, mLanguage);
            return words.ContainsAny(readings);
        });
    }

    Language mLanguage;
    Dictionaries mOwn;
    Dictionaries mNeutral;
};

/// A suggestion may be several words, as "a lot" and "a-lot" are for "alot".
bool HoldsExcludedWord(const std::string& suggestion, const UserWords& user)
{
    const auto isExcluded = [&](auto word) { return user.Excludes({word.begin(), word.end()}); };
    const auto anyPartExcluded = [&](char separator) {
        return std::ranges::any_of(std::views::split(suggestion, separator), isExcluded);
    };
    // If "lot" is excluded, both "a lot" and "a-lot" are dropped. The whole suggestion is tested
    // as well, to catch an excluded entry that itself contains a separator.
    return user.Excludes(suggestion) || anyPartExcluded(' ') || anyPartExcluded('-');
}

} // namespace

bool Speller::IsWord(const std::string& word, DictionaryManager& dictionaries)
{
    const UserWords user(mLanguage, dictionaries);
    // An empty word is wrong without any dictionary being asked.
    return !word.empty() && (mBase.spell(word) || user.Adds(word)) && !user.Excludes(word);
}

std::vector<std::string> Speller::Suggest(const std::string& word, DictionaryManager& dictionaries)
{
    const UserWords user(mLanguage, dictionaries);
    std::vector<std::string> suggestions;
    const auto offer = [&](const std::string& candidate) {
        // The first occurrence keeps its place, so a word that the user added and the base
        // dictionary suggests too stays among the leading ones.
        if (std::ranges::count(suggestions, candidate) == 0 && !HoldsExcludedWord(candidate, user))
            suggestions.push_back(candidate);
    };

    for (const auto& candidate : user.AddedNear(word)) {
        // The limit counts accepted suggestions, so duplicates and excluded words use up no place.
        // A near word must also pass Adds in the exact spelling in which it was returned.
        if (suggestions.size() < kMaxAddedSuggestions && user.Adds(candidate))
            offer(candidate);
    }
    std::vector<std::string> fromBase;
    mBase.suggest(word, fromBase);
    // These are not limited in number, but go through the same test for duplicates and exclusions.
    std::ranges::for_each(fromBase, offer);
    return suggestions;
}

} // namespace zeltrix
