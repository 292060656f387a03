// How the speller reads and edits the lists of added and excluded words.
#include "common/dual_string.h"
#include "spelling/conversions.h"
#include "spelling/guarded_calls.h"
#include "spelling/hand_over.h"
#include "spelling/hyphens.h"
#include "spelling/languages.h"
#include "spelling/speller_imp.h"
#include "spelling/upcalls.h"

#include <algorithm>

using namespace corvix;

namespace {

IWordList* ListOf(IDictionary* dictionary, WordType type)
{
    // Every type other than `kAddedWords` is taken to mean the excluded words.
    return type == kAddedWords ? OLVO::GetAddedWordList(dictionary)
                               : OLVO::GetExcludedWordList(dictionary);
}

/// Empty, too, for a list that cannot be read.
std::vector<LM_UniString> WordsOf(IDictionary* dictionary, WordType type)
{
    return OLVO::WordListWords(ListOf(dictionary, type)).value_or(std::vector<LM_UniString>());
}

CEStr WithoutOuterSpaces(const char* word)
{
    CQSText text = ToText(word);
    text.stripSpaces(false);
    return text.toEStr(EStrEncoding::kUCS2);
}

} // namespace

bool Speller::AddWord(const char* word, const char* dictionary)
{
    // The length is checked on the word as it was given, before its spaces are stripped.
    // `AddToUserDict` checks the stripped word again if it comes to an insertion.
    return HasWordLength(EStrNewImpl(word, EStrEncoding::kBest)) &&
           AddWord(WithoutOuterSpaces(word), GetUserDict(ToText(dictionary), kAnyDictionary));
}

bool Speller::RemoveWord(const char* word, const char* dictionary)
{
    // If no dictionary has that name and the lookup gives null, `SettleWord` falls back on the
    // current user dictionary.
    return RemoveWord(WithoutOuterSpaces(word), GetUserDict(ToText(dictionary), kAnyDictionary));
}

bool Speller::AddWord(const _EStrRec* word, IDictionary* dictionary)
{
    return SettleWord(word, dictionary, kAddedWords);
}

bool Speller::RemoveWord(const _EStrRec* word, IDictionary* dictionary)
{
    return SettleWord(word, dictionary, kExcludedWords);
}

// Adding and removing are one operation with opposite wishes: the word should end up accepted or
// not accepted. Take the adding of a word that stands on the excluded list but that the language
// knows. It is taken off that list, the language then accepts it, and the answer is true with
// nothing inserted. Had it been on neither list, the answer would be false, since nothing had to
// change.
bool Speller::SettleWord(const _EStrRec* word, IDictionary* dictionary, WordType type)
{
    if (!dictionary)
        dictionary = GetUserDict(kAnyDictionary);
    if (!dictionary)
        return false;

    // Off both lists first, so that it is the language which judges the word.
    bool changed = false;
    for (const WordType list : {kAddedWords, kExcludedWords}) {
        if (userDictContainsWord(dictionary, word, list))
            changed = RemoveFromUserDict(dictionary, word, list);
    }

    // A neutral dictionary has no language to judge by, so the word is judged by that of the
    // current user dictionary.
    uint16_t language = OLVO::DictionaryLanguage(dictionary);
    if (language == kNeutralLanguage)
        language = OLVO::DictionaryLanguage(GetUserDict(kAnyDictionary));
    const CheckResult wanted = type == kAddedWords ? kWordAccepted : kWordNotAccepted;
    // An entry is made only where the language's own verdict differs from the wanted one, which
    // keeps the lists free of needless words.
    return IsCorrect(word, language) == wanted ? changed : AddToUserDict(dictionary, word, type);
}

bool Speller::userDictContainsWord(IDictionary* dictionary, const _EStrRec* word, WordType type)
{
    // Asked at each key stroke, so the list is not copied, and few of its words become host texts.
    const CQSText wanted(word);
    // Comparing lengths is cheap and comes first. For a wanted word of 4 units, a listed word of 7
    // is passed over without being converted.
    const size_t length = wanted.units().size();
    return OLVO::WordListAnyOf(ListOf(dictionary, type), [&](const LM_UniString& listed) {
        return listed.length() == length && ToText(listed) == wanted;
    });
}

bool Speller::AddToUserDict(const _EStrRec* word, WordType type)
{
    return AddToUserDict(GetUserDict(kCustomDictionary), word, type);
}

bool Speller::AddToUserDict(IDictionary* dictionary, const _EStrRec* word, WordType type)
{
    if (!HasWordLength(word))
        return false;
    // Only a language dictionary gets entries on its excluded list here. For the others, excluding
    // a word means taking it off the added words, and the answer is that of the removal.
    if (type == kExcludedWords && (GetFlags(dictionary) & kLanguageDictionary) == 0)
        return RemoveFromUserDict(dictionary, word, kAddedWords);
    return OLVO::WordListInsert(ListOf(dictionary, type), ToUniString(word));
}

bool Speller::RemoveFromUserDict(const _EStrRec* word, WordType type)
{
    return RemoveFromUserDict(GetUserDict(kCustomDictionary), word, type);
}

bool Speller::RemoveFromUserDict(IDictionary* dictionary, const _EStrRec* word, WordType type)
{
    // No length check is made, unlike for adding, so the word goes to the list's erase operation
    // as it is.
    return OLVO::WordListErase(ListOf(dictionary, type), ToUniString(word));
}

bool Speller::RemoveFromMainDict(const _EStrRec* word)
{
    return RemoveFromMainDict(GetUserDict(kAnyDictionary), word);
}

bool Speller::RemoveFromMainDict(IDictionary* dictionary, const _EStrRec* word)
{
    // The main dictionary itself is not edited: the word goes on the excluded list that stands
    // beside it. This does not pass through `AddToUserDict`, so the dictionary's flags are not
    // looked at.
    return HasWordLength(word) &&
           OLVO::WordListInsert(ListOf(dictionary, kExcludedWords), ToUniString(word));
}

bool Speller::UndoRemoveFromMainDict(const _EStrRec* word)
{
    return UndoRemoveFromMainDict(GetUserDict(kAnyDictionary), word);
}

bool Speller::UndoRemoveFromMainDict(IDictionary* dictionary, const _EStrRec* word)
{
    // A word that was never excluded is as it should be afterwards.
    IWordList* excluded = ListOf(dictionary, kExcludedWords);
    // A missing list is the only failure. The result of the erasing is ignored on purpose.
    if (!excluded)
        return false;
    OLVO::WordListErase(excluded, ToUniString(word));
    return true;
}

void Speller::getUserWords(char*** words, int32_t* count, WordType type, const char* dictionary)
{
    IDictionary* named = GetUserDict(ToText(dictionary), kAnyDictionary);
    const auto listed =
        OLVO::WordListWords(ListOf(named ? named : GetUserDict(kAnyDictionary), type));
    // `words` and `count` are left untouched when the list cannot be read, so the caller has to
    // initialise both. A list that is readable but empty does set them, with a count of 0.
    if (!listed)
        return;

    // A list may be longer than an `_ArrayRec` can be.
    miVector<HostBlock<char>> copies;
    for (const LM_UniString& word : *listed) {
        // Empty entries are left out, so the count given to the caller may be lower than the
        // length of the list.
        if (word.length() > 0)
            copies.push_back(ToText(word).getStringCopy(nullptr, CQSText::kPDText));
    }
    // The order is that of the converted texts, as `miStrcmp` compares them, and not the order in
    // which the list keeps its words.
    std::ranges::sort(copies,
                      [](const auto& a, const auto& b) { return miStrcmp(a.get(), b.get()) < 0; });

    // The size has to be read before `HandOver` takes the vector, which is not to be relied on
    // after the move.
    const auto size = static_cast<int32_t>(copies.size());
    *words = HandOver(std::move(copies));
    *count = size;
}

bool Speller::copyWords(const CQSText& to, const CQSText& from, WordType type)
{
    constexpr uint32_t kUsersOwn = kNeutralDictionary | kCustomDictionary;
    // Restricting the lookup to the neutral and custom dictionaries keeps a language dictionary
    // from being either end of the copy.
    IWordList* target = ListOf(GetUserDict(to, kUsersOwn), type);
    // The words are taken out as a vector of their own, so inserting into the target cannot
    // disturb the loop, even if both names lead to one dictionary.
    const auto words = OLVO::WordListWords(ListOf(GetUserDict(from, kUsersOwn), type));
    if (!target || !words)
        return false;

    // A word that one list refuses does not keep the others from the copy.
    for (const LM_UniString& word : *words) {
        if (word.length() > 0)
            OLVO::WordListInsert(target, word);
    }
    return true;
}

void Speller::addUserWordsToList(const IZDMItem& list, WordType type, bool hyphenate,
                                 uint32_t flags)
{
    if (const CEStr name = getDictionaryName(flags))
        addUserWordsToList(name, list, type, hyphenate, flags);
}

void Speller::addUserWordsToList(const _EStrRec* name, const IZDMItem& list, WordType type,
                                 bool hyphenate, uint32_t flags)
{
    addUserWordsToList(GetUserDict(name, flags), list, type, hyphenate, flags);
}

void Speller::addUserWordsToList(IDictionary* dictionary, const IZDMItem& list, WordType type,
                                 bool hyphenate, uint32_t)
{
    for (const LM_UniString& word : WordsOf(dictionary, type)) {
        CQSText row = ToText(word);
        // Marks are put in only when they are asked for and at least one hyphenation point is
        // found; otherwise the row shows the plain word. No dictionary names are passed for the
        // hyphenation.
        if (CHyphens points; hyphenate && Hyphenate(row, points, nullptr) > 0)
            points.Hyphenate(row, CQSText(kHyphenationMark), kAnyHyphenType);
        AppendListRow(list, row, false, true);
    }
}
