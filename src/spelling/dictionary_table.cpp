// How the table is built, and how custom dictionaries come and go.
#include "spelling/dictionary_table.h"

#include "common/path_name.h"
#include "common/string_ids.h"
#include "hostapi/owned.h"
#include "spelling/conversions.h"
#include "spelling/guarded_calls.h"
#include "spelling/languages.h"
#include "spelling/revision.h"

#include <quil/application.h>
#include <quil/file_system.h>
#include <zeltrix/linguistic.h>

#include <algorithm>
#include <string_view>

using namespace corvix;

namespace {

constexpr const char* kNeutralCode = "lang_neutral";

/// The neutral entry comes first and the custom ones last.
int GroupOf(const CDictionaryTableEntry& entry)
{
    if (entry.HasAnyOf(kNeutralDictionary))
        return 0;
    return entry.HasAnyOf(kCustomDictionary) ? 2 : 1;
}

/// Negative when `a` comes first.
int32_t ArrayCompareDTE(const CDictionaryTableEntry& a, const CDictionaryTableEntry& b)
{
    const int32_t order = GroupOf(a) - GroupOf(b);
    return order != 0 ? order : a.Name().compare(b.Name());
}

std::vector<IDictionary*> DictionariesOf(IDictionarySet* set)
{
    std::vector<IDictionary*> dictionaries;
    IDictionarySet::iterator position;
    if (OLVO::DictionarySetBegin(set, position)) {
        for (; !OLVO::DictionarySetEnd(set, position); ++position)
            dictionaries.push_back(*position);
    }
    return dictionaries;
}

IDictionary* FirstOf(const std::vector<IDictionary*>& dictionaries)
{
    return dictionaries.empty() ? nullptr : dictionaries.front();
}

/// A custom dictionary's name becomes part of a path.
bool IsFileName(const CQSText& name)
{
    const std::u16string_view units = name.units();
    return !units.empty() && units.find(u'/') == units.npos && units != u"." && units != u"..";
}

} // namespace

CDictionaryTable::CDictionaryTable(LinguisticManager* manager)
    : mManager(manager), mPrefix(ToText(IDS_DICT_USER)), mSuffix(ToText(IDS_DICTIONARY_CUSTOM))
{
}

int32_t CDictionaryTable::FindDictionaries()
{
    if (!mManager ||
        CQSPathName().initSpecialFolder(kQVCategoryUser, kQVFolderDictionaries, true) != 0)
        return 0;

    AddNeutralEntry();
    const char* locale = mapLocalizationToLanguageCode(QVAppGetLanguage());
    LanguageIndexList languages;
    OLVO::GetLanguageIndexList(mManager, languages, kLMAnyLanguage);
    for (const auto& [language, code] : languages)
        AddLanguageEntries(language, code, locale);

    sort();
    return size();
}

void CDictionaryTable::AddNeutralEntry()
{
    if (IDictionarySet* set = OLVO::FindDictionarySetForLanguage(mManager, kNeutralLanguage)) {
        addDictEntry(ToText(IDS_DICTIONARY_ALL), kNeutralLanguage, set,
                     FirstOf(DictionariesOf(set)),
                     OLVO::GetDefaultProvider(mManager, kNeutralCode, 0),
                     kNeutralDictionary | kListedDictionary);
    }
}

void CDictionaryTable::AddLanguageEntries(uint16_t language, const char* code, const char* locale)
{
    IDictionarySet* set = OLVO::FindDictionarySetForLanguage(mManager, language);
    LM_UniString name;
    if (!set || !OLVO::GetLanguageName(mManager, code, locale, name))
        return;

    IProvider* provider = OLVO::GetDefaultProvider(mManager, code, 0);
    const std::vector<IDictionary*> dictionaries = DictionariesOf(set);
    addDictEntry(ToText(name), language, set, FirstOf(dictionaries), provider,
                 kLanguageDictionary | kListedDictionary);

    // Every custom dictionary of the set is one that the user made or opened, so one without words
    // is listed as well: it was made to be filled.
    for (IDictionary* dictionary : dictionaries) {
        if (OLVO::DictionaryType(dictionary) == kLMCustomDictionary &&
            OLVO::GetDisplayName(dictionary, name) &&
            !GetCustomDictionaryTableEntry(ToText(name))) {
            addDictEntry(ToText(name), language, set, dictionary, provider,
                         kCustomDictionary | kListedDictionary);
        }
    }
}

int32_t CDictionaryTable::wordCount(IDictionary* dictionary, bool added)
{
    const auto words = OLVO::WordListWords(added ? OLVO::GetAddedWordList(dictionary)
                                                 : OLVO::GetExcludedWordList(dictionary));
    return words ? static_cast<int32_t>(words->size()) : 0;
}

CDictionaryTableEntry* CDictionaryTable::addDictEntry(const CQSText& name, uint16_t language,
                                                      IDictionarySet* set, IDictionary* dictionary,
                                                      IProvider* provider, uint32_t flags)
{
    if (name.isEmpty())
        return nullptr;
    for (const auto& entry : mEntries) {
        if (entry->contains(name, set))
            entry->addProviderServicePair(provider);
    }

    CQSText decoratedName;
    GetCustomDictionaryName(name, flags, decoratedName);
    auto entry =
        std::make_unique<Entry>(mManager, name, decoratedName, language, set, dictionary, flags);
    entry->addProviderServicePair(provider);
    ++gDictionaryRevision;
    return mEntries.emplace_back(std::move(entry)).get();
}

void CDictionaryTable::removeDictEntry(const Entry* entry)
{
    ++gDictionaryRevision;
    std::erase_if(mEntries, [entry](const auto& held) { return held.get() == entry; });
}

void CDictionaryTable::sort()
{
    std::ranges::stable_sort(
        mEntries, [](const auto& a, const auto& b) { return ArrayCompareDTE(*a, *b) < 0; });
}

template <class Obtain>
IDictionary* CDictionaryTable::AddCustomEntry(const CQSText& name, uint16_t language, bool shown,
                                              Obtain obtain)
{
    const Entry* main = GetTableEntry(language, kLanguageDictionary);
    if (!main || !IsFileName(name) || IsTakenName(name))
        return nullptr;

    Entry* entry =
        addDictEntry(name, language, main->DictionarySet(), nullptr, main->getProvider(0),
                     shown ? kCustomDictionary | kListedDictionary : kCustomDictionary);
    const OnExit dropUnlessFilled([&] {
        if (!entry->Dictionary())
            removeDictEntry(entry);
    });
    // A dictionary with two entries would be closed twice.
    if (IDictionary* dictionary = obtain(*entry); dictionary && !FindByDictionary(dictionary))
        entry->Adopt(dictionary);
    return entry->Dictionary();
}

bool CDictionaryTable::CreateCustomDictionary(const CQSText& name, uint16_t language, bool shown)
{
    return AddCustomEntry(name, language, shown,
                          [](const Entry& entry) { return entry.CreateCustomDictionary(); });
}

bool CDictionaryTable::OpenCustomDictionary(const CQSPathName& file, const CQSText& name,
                                            uint16_t language, bool shown)
{
    if (!file.isExistingFile())
        return false;
    IDictionary* opened = AddCustomEntry(name, language, shown, [&](const Entry& entry) {
        return entry.OpenCustomDictionary(file);
    });
    OLVO::Include(opened);
    return opened != nullptr;
}

bool CDictionaryTable::CloseCustomDictionary(const CQSText& name)
{
    return RemoveCustomEntry(name, &Entry::CloseCustomDictionary);
}

bool CDictionaryTable::ExportCustomDictionary(const CQSPathName& file, const CQSText& name, void*)
{
    const Entry* entry = GetCustomDictionaryTableEntry(name);
    return entry && entry->ExportCustomDictionary(file) && CloseCustomDictionary(name);
}

bool CDictionaryTable::DeleteCustomDictionary(const CQSText& name)
{
    return RemoveCustomEntry(name, &Entry::DeleteCustomDictionary);
}

bool CDictionaryTable::RemoveCustomEntry(const CQSText& name, bool (Entry::*release)())
{
    Entry* entry = GetCustomDictionaryTableEntry(name);
    if (!entry || !(entry->*release)())
        return false;
    removeDictEntry(entry);
    return true;
}
