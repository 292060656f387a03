// One thing that words can be checked against: a language, the neutral dictionary or a custom one.
#pragma once

#include "common/memory.h"
#include "common/text.h"
#include "linguistics/linguistic_manager.h"
#include "spelling/dictionary_flags.h"

#include <memory>

class CQSPathName;

/// One for each provider of an entry; null where none could be made.
using LinguisticServices = miVector<std::unique_ptr<corvix::LM_LinguisticService>>;

class CDictionaryTableEntry : public CmiAlloc {
public:
    CDictionaryTableEntry(corvix::LinguisticManager* manager, const CQSText& name,
                          const CQSText& decoratedName, uint16_t language,
                          corvix::IDictionarySet* set, corvix::IDictionary* dictionary,
                          uint32_t flags);
    CDictionaryTableEntry(const CDictionaryTableEntry&) = delete;
    CDictionaryTableEntry& operator=(const CDictionaryTableEntry&) = delete;
    /// Closes a custom dictionary.
    ~CDictionaryTableEntry();

    const CQSText& Name() const { return mName; }
    const CQSText& DecoratedName() const { return mDecoratedName; }
    uint16_t LanguageID() const { return mLanguage; }
    uint32_t Flags() const { return mFlags; }
    corvix::IDictionarySet* DictionarySet() const { return mSet; }
    corvix::IDictionary* Dictionary() const { return mDictionary; }

    bool HasAnyOf(uint32_t flags) const { return flags == kAnyDictionary || (mFlags & flags) != 0; }
    bool HasAllOf(uint32_t flags) const
    {
        return flags == kAnyDictionary || (mFlags & flags) == flags;
    }
    /// The neutral dictionary is not, as the dialogs give it a place of its own.
    bool IsListed() const { return HasAnyOf(kListedDictionary) && !HasAnyOf(kNeutralDictionary); }
    /// By its plain or its decorated name.
    bool IsNamed(const CQSText& name) const;
    bool contains(const CQSText& name, const corvix::IDictionarySet* set) const;

    /// Each provider is held once. Its service is not kept, but made whenever it is needed.
    void addProviderServicePair(corvix::IProvider* provider);
    corvix::IProvider* getProvider(int32_t n) const;
    /// Replaces what `services` holds. A provider that no longer offers the language, as when its
    /// dictionary turned out to be damaged, gives none.
    void getServices(LinguisticServices& services) const;

    /// These fail on any but a custom entry. What the first two answer is not yet the entry's, as
    /// the engine may hand out a dictionary that is in use already.
    corvix::IDictionary* CreateCustomDictionary() const;
    corvix::IDictionary* OpenCustomDictionary(const CQSPathName& file) const;
    bool ExportCustomDictionary(const CQSPathName& file) const;
    bool CloseCustomDictionary();
    bool DeleteCustomDictionary();

    /// Takes a custom dictionary over, with the language and set that the engine has for it.
    void Adopt(corvix::IDictionary* dictionary);

private:
    /// Null for any but a custom entry, which makes the guarded calls fail.
    corvix::LinguisticManager* CustomManager() const;
    bool ForgetDictionaryIf(bool gone);

    corvix::LinguisticManager* const mManager;
    const uint32_t mFlags;
    const CQSText mName;
    const CQSText mDecoratedName;
    uint16_t mLanguage;
    corvix::IDictionarySet* mSet;
    corvix::IDictionary* mDictionary;
    miVector<corvix::IProvider*> mProviders;
};
