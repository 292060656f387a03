// Everything that words can be checked against: the neutral dictionary, then the languages by name,
// then the custom dictionaries. Every name, list and choice of services goes through this table.
#pragma once

#include "common/estr.h"
#include "spelling/dictionary_entry.h"

#include <array>

class IZDMItem;

/// A look-up takes the first entry that matches and has any of `flags`; a name may be plain or
/// decorated. What counts dictionaries or takes a number `n` leaves out entry 0, the neutral one.
class CDictionaryTable : public CmiAlloc {
public:
    using Entry = CDictionaryTableEntry;

    /// The manager must outlive the table. Without one the table stays empty.
    explicit CDictionaryTable(corvix::LinguisticManager* manager);

    /// Fills the table from the engine, and answers its size.
    int32_t FindDictionaries();
    /// Null for an empty name.
    Entry* addDictEntry(const CQSText& name, uint16_t language, corvix::IDictionarySet* set,
                        corvix::IDictionary* dictionary, corvix::IProvider* provider,
                        uint32_t flags);
    void removeDictEntry(const Entry* entry);
    void sort();
    int32_t size() const;

    Entry* GetTableEntry(uint16_t language, uint32_t flags) const;
    Entry* GetCustomDictionaryTableEntry(const CQSText& name) const;

    corvix::IDictionary* GetDictionary(const CQSText& name, uint32_t flags) const;
    corvix::IDictionary* GetDictionary(const _EStrRec* name, uint32_t flags) const;
    corvix::IDictionary* GetDictionary(uint16_t language, uint32_t flags) const;
    uint32_t getFlags(const corvix::IDictionary* dictionary) const;

    /// The plain name.
    bool GetDictionaryName(uint16_t language, CQSText& out, uint32_t flags) const;
    bool GetDictionaryName(uint16_t language, _EStrRec* out, uint32_t flags) const;
    /// Decorates a name when `flags` is that of a custom dictionary.
    void GetCustomDictionaryName(const CQSText& name, uint32_t flags, CQSText& out) const;
    /// Moves `index` on until it stands on an entry with all of `flags`.
    bool getNthDictionaryName(int32_t* index, CQSText& out, uint32_t flags) const;
    void getNthDictionaryName(int32_t n, _EStrRec* out) const;
    bool getNthLanguage(int32_t n, CQSText& out) const;

    bool GetLanguageID(const CQSText& name, uint16_t* out, uint32_t flags) const;
    bool GetLanguageID(const _EStrRec* name, uint16_t* out, uint32_t flags) const;
    bool GetLanguageID(const corvix::IDictionary* dictionary, uint16_t* out) const;
    /// As the engine reports it.
    bool GetLanguageIDCustomDictionary(const CQSText& name, uint16_t* out) const;

    /// These make new services, and answer false when no entry matches or the engine no longer
    /// offers the entry's language.
    bool getServicesFromDictionaryName(const CQSText& name, LinguisticServices& services) const;
    bool getServicesFromLanguage(const CQSText& code, LinguisticServices& services) const;
    bool getServicesFromLangID(uint16_t language, LinguisticServices& services) const;
    void releaseServices(LinguisticServices& services) const;
    /// The entries that a name may stand for, in the order in which they are tried: the dictionary
    /// of that name, then the first dictionary of the language of that code. Either may be null.
    std::array<Entry*, 2> EntriesNamed(const CQSText& name) const;
    /// Makes new services for an entry, which may be null, as the three above do.
    bool getServices(const Entry* entry, LinguisticServices& services) const;

    static int32_t wordCount(corvix::IDictionary* dictionary, bool added);

    /// These two append an entry. An opened dictionary keeps the language that its file has.
    bool CreateCustomDictionary(const CQSText& name, uint16_t language, bool shown);
    bool OpenCustomDictionary(const CQSPathName& file, const CQSText& name, uint16_t language,
                              bool shown);
    /// These three remove the entry when they succeed.
    bool CloseCustomDictionary(const CQSText& name);
    bool ExportCustomDictionary(const CQSPathName& file, const CQSText& name, void* unused);
    bool DeleteCustomDictionary(const CQSText& name);

    void addDictionaryNamesToList(const IZDMItem& list) const;
    void addCustomDictionaryNamesToList(const IZDMItem& list,
                                        miVector<corvix::IDictionary*>& dictionaries) const;

    /// After a failure `out` is empty, and `id` the neutral language.
    static bool mapLanguageIDToLanguageCode(CQSText& out, uint16_t id);
    static bool mapLanguageCodeToLanguageID(const CQSText& code, uint16_t* id);
    /// From the host's three letters; American English for any that are not known.
    static const char* mapLocalizationToLanguageCode(const char* hostCode);
    static uint16_t mapLocalizationToLanguageType(const char* hostCode);

private:
    Entry* FindByName(const CQSText& name, uint32_t flags) const;
    Entry* FindByDictionary(const corvix::IDictionary* dictionary) const;
    Entry* NthEntry(int32_t n) const;

    void AddNeutralEntry();
    void AddLanguageEntries(uint16_t language, const char* code, const char* locale);
    /// Adds an entry for the dictionary that `obtain` gets from the engine; null when refused.
    template <class Obtain>
    corvix::IDictionary* AddCustomEntry(const CQSText& name, uint16_t language, bool shown,
                                        Obtain obtain);
    bool RemoveCustomEntry(const CQSText& name, bool (Entry::*release)());
    /// Whether a custom dictionary of this name would be hidden by a name that the table resolves,
    /// in this interface language or in another that the user may choose.
    bool IsTakenName(const CQSText& name) const;

    corvix::LinguisticManager* const mManager;
    const CQSText mPrefix;
    const CQSText mSuffix;
    miVector<std::unique_ptr<Entry>> mEntries;
};
