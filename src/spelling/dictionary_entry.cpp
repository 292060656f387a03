#include "spelling/dictionary_entry.h"

#include "spelling/conversions.h"
#include "spelling/guarded_calls.h"

#include <algorithm>
#include <utility>

using namespace corvix;

CDictionaryTableEntry::CDictionaryTableEntry(LinguisticManager* manager, const CQSText& name,
                                             const CQSText& decoratedName, uint16_t language,
                                             IDictionarySet* set, IDictionary* dictionary,
                                             uint32_t flags)
    : mManager(manager),
      mFlags(flags),
      mName(name),
      mDecoratedName(decoratedName),
      mLanguage(language),
      mSet(set),
      mDictionary(dictionary)
{
}

CDictionaryTableEntry::~CDictionaryTableEntry()
{
    CloseCustomDictionary();
}

bool CDictionaryTableEntry::IsNamed(const CQSText& name) const
{
    return mName == name || (HasAnyOf(kCustomDictionary) && mDecoratedName == name);
}

bool CDictionaryTableEntry::contains(const CQSText& name, const IDictionarySet* set) const
{
    return mSet == set && mName == name;
}

void CDictionaryTableEntry::addProviderServicePair(IProvider* provider)
{
    if (std::ranges::count(mProviders, provider) == 0)
        mProviders.push_back(provider);
}

IProvider* CDictionaryTableEntry::getProvider(int32_t n) const
{
    return n >= 0 && n < std::ssize(mProviders) ? mProviders[n] : nullptr;
}

void CDictionaryTableEntry::getServices(LinguisticServices& services) const
{
    services.clear();
    for (IProvider* provider : mProviders) {
        if (auto service = OLVO::CreateUnicode(mManager, mSet, provider))
            services.push_back(std::move(service));
    }
}

IDictionary* CDictionaryTableEntry::CreateCustomDictionary() const
{
    return OLVO::CreateCustomDictionary(CustomManager(), ToUniString(mName), mLanguage);
}

IDictionary* CDictionaryTableEntry::OpenCustomDictionary(const CQSPathName& file) const
{
    return OLVO::OpenCustomDictionary(CustomManager(), file, ToUniString(mName), getProvider(0));
}

bool CDictionaryTableEntry::ExportCustomDictionary(const CQSPathName& file) const
{
    return OLVO::ExportCustomDictionary(CustomManager(), mDictionary, file, getProvider(0));
}

bool CDictionaryTableEntry::CloseCustomDictionary()
{
    return ForgetDictionaryIf(OLVO::CloseCustomDictionary(CustomManager(), mDictionary));
}

bool CDictionaryTableEntry::DeleteCustomDictionary()
{
    return ForgetDictionaryIf(OLVO::DeleteCustomDictionary(CustomManager(), mDictionary));
}

void CDictionaryTableEntry::Adopt(IDictionary* dictionary)
{
    mDictionary = dictionary;
    mLanguage = OLVO::DictionaryLanguage(dictionary);
    mSet = OLVO::FindDictionarySetForLanguage(mManager, mLanguage);
}

LinguisticManager* CDictionaryTableEntry::CustomManager() const
{
    return HasAnyOf(kCustomDictionary) ? mManager : nullptr;
}

bool CDictionaryTableEntry::ForgetDictionaryIf(bool gone)
{
    if (gone)
        mDictionary = nullptr;
    return gone;
}
