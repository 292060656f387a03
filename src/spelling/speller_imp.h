// The speller itself: it owns the linguistic manager and the dictionary table, and knows the
// current language. Only the spelling engine and its tests look behind `ISpeller`.
#pragma once

#include "spelling/dictionary_table.h"
#include "spelling/resolved_names.h"
#include "spelling/speller.h"

#include <memory>

/// The host's folders, from the environment; null when they are not named or do not exist.
HostBlock<char> GetNolvarConfigDir();
const char* GetNolvarResourceDir();

class Speller final : public ISpeller {
public:
    Speller();

    void InitSpeller() override;
    CheckResult IsCorrect(const _EStrRec* word, uint16_t* unused, const _ArrayRec* names) override;
    CheckResult IsCorrect(std::u16string_view word, const _ArrayRec* names) override;
    void HoldNames(const _ArrayRec* names) override { mResolved.Hold(names); }
    void ReleaseNames() noexcept override { mResolved.Release(); }
    int32_t FindAlternatives(const _EStrRec* word, Alternatives* out,
                             const _ArrayRec* names) override;
    int32_t Hyphenate(CQSText& word, CHyphens& out, const _ArrayRec* names) override;
    int32_t Hyphenate(const _EStrRec* word, CHyphens& out, const _ArrayRec* names) override;

    bool customDictionaryClose(const CQSText& name) override;
    bool customDictionaryCreate(const CQSText& name, const CQSText& language, bool shown) override;
    bool customDictionaryDelete(const CQSText& name) override;
    bool customDictionaryExport(const CQSText& name, const CQSPathName& file,
                                void* unused) override;
    bool customDictionaryOpen(const CQSText& name, const CQSPathName& file, bool shown) override;
    void addDictionaryNamesToList(const IZDMItem& list) override;
    void addCustomDictionaryNamesToList(const IZDMItem& list,
                                        miVector<corvix::IDictionary*>& dictionaries) override;
    void addUserWordsToList(const IZDMItem& list, WordType type, bool hyphenate,
                            uint32_t flags) override;
    void addUserWordsToList(const _EStrRec* name, const IZDMItem& list, WordType type,
                            bool hyphenate, uint32_t flags) override;
    void addUserWordsToList(corvix::IDictionary* dictionary, const IZDMItem& list, WordType type,
                            bool hyphenate, uint32_t flags) override;
    void getUserWords(char*** words, int32_t* count, WordType type,
                      const char* dictionary) override;

    void AddAllDictionaries() override;
    bool AddWord(const char* word, const char* dictionary) override;
    bool AddWord(const _EStrRec* word, corvix::IDictionary* dictionary) override;
    bool RemoveWord(const char* word, const char* dictionary) override;
    bool RemoveWord(const _EStrRec* word, corvix::IDictionary* dictionary) override;
    bool Check(QVDoc doc, const _ArrayRec* domains, const _ArrayRec* names) override;
    HostBlock<char> CheckText(QVDoc doc, const char* text, const _ArrayRec* names) override;
    CEStr getDictionaryName(uint32_t flags) override;
    CEStr getNthDictionaryName(int32_t n) override;
    bool getNthDictionaryName(int32_t* index, CQSText& out, uint32_t flags) override;
    bool getNthLanguage(int32_t n, CQSText& out) override;
    int32_t numDictionaries() override;
    bool IsDictionaryName(const _EStrRec* name) override;
    bool IsDictionary(const CEStr& name) override;
    bool IsDictionary(const CQSText& name) override;
    bool userDictContainsWord(corvix::IDictionary* dictionary, const _EStrRec* word,
                              WordType type) override;
    bool AddToUserDict(const _EStrRec* word, WordType type) override;
    bool AddToUserDict(corvix::IDictionary* dictionary, const _EStrRec* word,
                       WordType type) override;
    bool RemoveFromUserDict(const _EStrRec* word, WordType type) override;
    bool RemoveFromUserDict(corvix::IDictionary* dictionary, const _EStrRec* word,
                            WordType type) override;
    bool RemoveFromMainDict(const _EStrRec* word) override;
    bool RemoveFromMainDict(corvix::IDictionary* dictionary, const _EStrRec* word) override;
    bool UndoRemoveFromMainDict(const _EStrRec* word) override;
    bool UndoRemoveFromMainDict(corvix::IDictionary* dictionary, const _EStrRec* word) override;
    bool GetDictionaryName(uint16_t language, _EStrRec* out, uint32_t flags) override;
    bool GetDictionaryName(uint16_t language, CQSText& out, uint32_t flags) override;
    bool GetLanguageFromDictionaryName(CQSText& out, const _EStrRec* name, uint32_t flags) override;
    bool GetDictionaryNameFromLanguage(const CQSText& code, CEStr& out) override;
    uint16_t GetLanguageID() override;
    bool GetLanguageID(corvix::IDictionary* dictionary, uint16_t* out) override;
    bool GetLanguageID(const _EStrRec* name, uint16_t* out, uint32_t flags) override;
    bool GetLanguageID(const CQSText& name, uint16_t* out, uint32_t flags) override;
    uint32_t GetFlags(corvix::IDictionary* dictionary) override;
    corvix::IDictionary* GetUserDict(uint32_t flags) override;
    corvix::IDictionary* GetUserDict(const _EStrRec* name, uint32_t flags) override;
    corvix::IDictionary* GetUserDict(const CQSText& name, uint32_t flags) override;
    bool SetLanguageID(uint16_t language) override;
    bool SetLanguage(const _EStrRec* name) override;
    void SetDefaultDictionary(uint16_t language) override;

    /// Sets the speller up, and answers whether it has any dictionary.
    bool GoodSpeller();
    bool dictionaryEnumProc(const CQSText& name, uint16_t language, bool checked);

    /// By a dictionary's name or else by a language code.
    bool getServices(const CQSText& name, LinguisticServices& services) const;
    /// Also accepts an empty word, and any word of a language without a dictionary.
    CheckResult IsCorrect(const _EStrRec* word, uint16_t language) const;
    /// Within a protected region.
    CheckResult IsCorrectIn(const corvix::LM_UniString& word, const _ArrayRec* names) const;
    static CheckResult IsCorrect(const corvix::LM_UniString& word,
                                 const LinguisticServices& services);
    static int32_t FindAlternatives(const corvix::LM_UniString& word, Alternatives* out,
                                    const LinguisticServices& services);
    static int32_t Hyphenate(corvix::LM_LinguisticService* service,
                             const corvix::LM_UniString& word, CHyphens& out);

    bool GetLanguageFromDictionaryName(CQSText& out, const CQSText& name, uint32_t flags);
    bool GetDictionaryNameFromLanguage(const CQSText& code, CQSText& out);

    /// Between two neutral or custom dictionaries. False unless every word was copied.
    bool copyWords(const CQSText& to, const CQSText& from, WordType type);

    /// Always true, so that nobody starts the import below; `mark` records that it has run.
    static bool Q5Converted(bool mark);
    /// Copies the words of an earlier version's user dictionary into the neutral one.
    void Q5Convert();

private:
    /// Neither empty nor too long.
    static bool HasWordLength(const _EStrRec* word);

    /// The entry that a name stands for: a dictionary of that name, else the first of the language
    /// of that code, that gives services, which `services` then holds. An entry that `known`
    /// holds is answered as it is.
    template <class Known>
    const CDictionaryTableEntry* ResolveName(const CQSText& name, LinguisticServices& services,
                                             Known known) const;
    /// Offers `visit` the services of each name in turn, until it answers true. A name that stands
    /// for the dictionary of an earlier one is not asked again: `repeat` is given that dictionary's
    /// place among those visited, and answers as `visit` would.
    template <class Visit, class Repeat>
    void Consult(const _ArrayRec* names, Visit visit, Repeat repeat) const;
    /// Puts a word on the list of that type only when the language would judge it otherwise.
    bool SettleWord(const _EStrRec* word, corvix::IDictionary* dictionary, WordType type);
    /// Runs an operation that frees the custom dictionary of that name when it succeeds.
    template <class Release>
    bool ReleaseCustomDictionary(const CQSText& name, Release release);
    void MakeCurrent(uint16_t language, const CQSText& dictionaryName);

    bool mInitialised = false;
    std::unique_ptr<corvix::LinguisticManager> mManager;
    /// Never null: until the set-up has succeeded it is an empty one.
    std::unique_ptr<CDictionaryTable> mTable;
    uint16_t mLanguage;
    /// One of the table's, or null until it is needed.
    corvix::IDictionary* mUserDictionary = nullptr;
    /// After the table, so that its services go before the dictionaries they stand on.
    mutable ResolvedNames mResolved;
};
