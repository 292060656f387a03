// The one object through which the dialogs and the services reach the dictionaries: checking,
// suggestions, hyphenation, word lists, custom dictionaries and languages.
#pragma once

#include "common/array.h"
#include "common/estr.h"
#include "common/memory.h"
#include "common/text.h"
#include "hostapi/owned.h"
#include "linguistics/dictionary.h"
#include "spelling/dictionary_flags.h"

#include <quil/types.h>

#include <string_view>

class Alternatives;
class CHyphens;
class CQSPathName;
class IZDMItem;

enum CheckResult : int32_t { kWordAccepted = 0, kWordNotAccepted = 1 };

/// The two lists of a dictionary: words to accept although the engine does not know them, and
/// words to refuse although it does.
enum WordType : uint16_t { kAddedWords = 0, kExcludedWords = 1 };

/// Byte strings are PDF text strings. `names` holds such strings, each a dictionary's name or a
/// language code; when it is null or none of them is known, the current language takes its place.
/// A dictionary's name may be plain or decorated. `flags` admits the dictionaries that have any of
/// its bits. A failure of the engine answers false, null or 0; exhausted memory raises.
class ISpeller : public CmiAlloc {
public:
    virtual void InitSpeller() = 0;

    /// Accepted when any of the dictionaries knows the word. An empty or overlong word is not.
    virtual CheckResult IsCorrect(const _EStrRec* word, uint16_t* unused,
                                  const _ArrayRec* names) = 0;
    /// The same for a word given as its units, which spares making an encoded string of it.
    virtual CheckResult IsCorrect(std::u16string_view word, const _ArrayRec* names) = 0;
    /// For many words checked with one list that nothing changes meanwhile: until `ReleaseNames`,
    /// the speller compares that list's names with those it resolved only once, not at each word.
    virtual void HoldNames(const _ArrayRec* names) = 0;
    virtual void ReleaseNames() noexcept = 0;
    /// Answers how many suggestions the dictionaries gave, duplicates included.
    virtual int32_t FindAlternatives(const _EStrRec* word, Alternatives* out,
                                     const _ArrayRec* names) = 0;
    /// Answers the number of points. Strips "~" and "-" from `word` first.
    virtual int32_t Hyphenate(CQSText& word, CHyphens& out, const _ArrayRec* names) = 0;
    virtual int32_t Hyphenate(const _EStrRec* word, CHyphens& out, const _ArrayRec* names) = 0;

    virtual bool customDictionaryClose(const CQSText& name) = 0;
    /// `language` is a dictionary's name, a language code, or empty for the current language.
    virtual bool customDictionaryCreate(const CQSText& name, const CQSText& language,
                                        bool shown) = 0;
    virtual bool customDictionaryDelete(const CQSText& name) = 0;
    /// Closes the dictionary once it is exported.
    virtual bool customDictionaryExport(const CQSText& name, const CQSPathName& file,
                                        void* unused) = 0;
    virtual bool customDictionaryOpen(const CQSText& name, const CQSPathName& file, bool shown) = 0;

    /// Append a row for each listed dictionary: under its plain name, or under its decorated one
    /// and with the dictionary appended to `dictionaries`.
    virtual void addDictionaryNamesToList(const IZDMItem& list) = 0;
    virtual void addCustomDictionaryNamesToList(const IZDMItem& list,
                                                miVector<corvix::IDictionary*>& dictionaries) = 0;
    /// Append a row for each word; without a name or dictionary, of the current language's.
    virtual void addUserWordsToList(const IZDMItem& list, WordType type, bool hyphenate,
                                    uint32_t flags) = 0;
    virtual void addUserWordsToList(const _EStrRec* name, const IZDMItem& list, WordType type,
                                    bool hyphenate, uint32_t flags) = 0;
    virtual void addUserWordsToList(corvix::IDictionary* dictionary, const IZDMItem& list,
                                    WordType type, bool hyphenate, uint32_t flags) = 0;
    /// The sorted words of the named dictionary, or else of the current user dictionary. The caller
    /// frees the array and each word. Writes nothing when the list cannot be had.
    virtual void getUserWords(char*** words, int32_t* count, WordType type,
                              const char* dictionary) = 0;

    virtual void AddAllDictionaries() = 0;

    /// Make a word accepted or refused, using a list only where the language does not see to it
    /// already; false when no list had to change. A null or unknown dictionary means the current
    /// user dictionary.
    virtual bool AddWord(const char* word, const char* dictionary) = 0;
    virtual bool AddWord(const _EStrRec* word, corvix::IDictionary* dictionary) = 0;
    virtual bool RemoveWord(const char* word, const char* dictionary) = 0;
    virtual bool RemoveWord(const _EStrRec* word, corvix::IDictionary* dictionary) = 0;

    /// Run the Spell Check dialog: on a document, answering whether it ran, or on a text.
    virtual bool Check(QVDoc doc, const _ArrayRec* domains, const _ArrayRec* names) = 0;
    virtual HostBlock<char> CheckText(QVDoc doc, const char* text, const _ArrayRec* names) = 0;

    /// The plain name of the current language's dictionary, or null.
    virtual CEStr getDictionaryName(uint32_t flags) = 0;
    /// The decorated name, for `n` below `numDictionaries`; empty otherwise.
    virtual CEStr getNthDictionaryName(int32_t n) = 0;
    /// Moves `index` on until it stands on a dictionary that has all of `flags`. Index 0 is the
    /// neutral dictionary, which the other operations by number leave out.
    virtual bool getNthDictionaryName(int32_t* index, CQSText& out, uint32_t flags) = 0;
    virtual bool getNthLanguage(int32_t n, CQSText& out) = 0;
    virtual int32_t numDictionaries() = 0;
    virtual bool IsDictionaryName(const _EStrRec* name) = 0;
    /// Also true for the code of a language that has a dictionary.
    virtual bool IsDictionary(const CEStr& name) = 0;
    virtual bool IsDictionary(const CQSText& name) = 0;

    /// These touch one list only; without a dictionary argument, the current user dictionary's.
    virtual bool userDictContainsWord(corvix::IDictionary* dictionary, const _EStrRec* word,
                                      WordType type) = 0;
    /// Only a language's main dictionary keeps an exclusion; any other just loses the added word.
    virtual bool AddToUserDict(const _EStrRec* word, WordType type) = 0;
    virtual bool AddToUserDict(corvix::IDictionary* dictionary, const _EStrRec* word,
                               WordType type) = 0;
    virtual bool RemoveFromUserDict(const _EStrRec* word, WordType type) = 0;
    virtual bool RemoveFromUserDict(corvix::IDictionary* dictionary, const _EStrRec* word,
                                    WordType type) = 0;
    /// Excludes a word, in a dictionary of any kind.
    virtual bool RemoveFromMainDict(const _EStrRec* word) = 0;
    virtual bool RemoveFromMainDict(corvix::IDictionary* dictionary, const _EStrRec* word) = 0;
    virtual bool UndoRemoveFromMainDict(const _EStrRec* word) = 0;
    virtual bool UndoRemoveFromMainDict(corvix::IDictionary* dictionary, const _EStrRec* word) = 0;

    /// The plain name of a language's first dictionary.
    virtual bool GetDictionaryName(uint16_t language, _EStrRec* out, uint32_t flags) = 0;
    virtual bool GetDictionaryName(uint16_t language, CQSText& out, uint32_t flags) = 0;
    /// Between a dictionary's name and its language's code; `out` is empty after a failure.
    virtual bool GetLanguageFromDictionaryName(CQSText& out, const _EStrRec* name,
                                               uint32_t flags) = 0;
    virtual bool GetDictionaryNameFromLanguage(const CQSText& code, CEStr& out) = 0;

    /// The current language.
    virtual uint16_t GetLanguageID() = 0;
    /// A dictionary's language; `out` is the neutral one after a failure.
    virtual bool GetLanguageID(corvix::IDictionary* dictionary, uint16_t* out) = 0;
    virtual bool GetLanguageID(const _EStrRec* name, uint16_t* out, uint32_t flags) = 0;
    virtual bool GetLanguageID(const CQSText& name, uint16_t* out, uint32_t flags) = 0;
    virtual uint32_t GetFlags(corvix::IDictionary* dictionary) = 0;

    /// The current user dictionary. `flags` matters only while none has been chosen.
    virtual corvix::IDictionary* GetUserDict(uint32_t flags) = 0;
    virtual corvix::IDictionary* GetUserDict(const _EStrRec* name, uint32_t flags) = 0;
    virtual corvix::IDictionary* GetUserDict(const CQSText& name, uint32_t flags) = 0;

    /// These choose the current language and user dictionary together.
    virtual bool SetLanguageID(uint16_t language) = 0;
    virtual bool SetLanguage(const _EStrRec* name) = 0;
    virtual void SetDefaultDictionary(uint16_t language) = 0;

protected:
    ~ISpeller() = default;
};

/// The speller, which is made and set up on first use. Null when there are no dictionaries.
ISpeller* SpellerGet();
ISpeller* SpellerInit();
void SpellerTerm();

/// Holds a list of names for the checks of one call, and releases it when the call ends.
class HeldNames {
public:
    HeldNames(ISpeller* speller, const _ArrayRec* names) : mSpeller(speller)
    {
        mSpeller->HoldNames(names);
    }
    HeldNames(const HeldNames&) = delete;
    HeldNames& operator=(const HeldNames&) = delete;
    ~HeldNames() { mSpeller->ReleaseNames(); }

private:
    ISpeller* mSpeller;
};
