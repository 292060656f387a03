// The questions that the dictionary table answers.
#include "spelling/conversions.h"
#include "spelling/dictionary_table.h"
#include "spelling/guarded_calls.h"
#include "spelling/languages.h"
#include "spelling/upcalls.h"

#include <algorithm>

using namespace corvix;

namespace {

using Entry = CDictionaryTableEntry;

template <class Test>
Entry* FindIn(const miVector<std::unique_ptr<Entry>>& entries, Test test)
{
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return test(*entry); });
    return found != entries.end() ? found->get() : nullptr;
}

IDictionary* DictionaryOf(const Entry* entry)
{
    return entry ? entry->Dictionary() : nullptr;
}

bool TellLanguage(const Entry* entry, uint16_t* out)
{
    if (entry)
        *out = entry->LanguageID();
    return entry != nullptr;
}

/// A language's entry without a service is as good as none: the language is no longer installed.
/// The neutral entry has no service of its own, yet a name that reaches it resolves: nothing is
/// asked, so it accepts no word, and the current language is not asked in its place.
bool MakeServices(const Entry* entry, LinguisticServices& services)
{
    if (entry)
        entry->getServices(services);
    return entry && (!services.empty() || entry->HasAnyOf(kNeutralDictionary));
}

} // namespace

int32_t CDictionaryTable::size() const
{
    return std::max(static_cast<int32_t>(mEntries.size()) - 1, 0);
}

Entry* CDictionaryTable::NthEntry(int32_t n) const
{
    return n >= 0 && n < size() ? mEntries[n + 1].get() : nullptr;
}

Entry* CDictionaryTable::FindByName(const CQSText& name, uint32_t flags) const
{
    return FindIn(mEntries,
                  [&](const Entry& entry) { return entry.HasAnyOf(flags) && entry.IsNamed(name); });
}

Entry* CDictionaryTable::FindByDictionary(const IDictionary* dictionary) const
{
    return FindIn(mEntries, [&](const Entry& entry) {
        return dictionary && entry.Dictionary() == dictionary;
    });
}

Entry* CDictionaryTable::GetTableEntry(uint16_t language, uint32_t flags) const
{
    return FindIn(mEntries, [&](const Entry& entry) {
        return entry.HasAnyOf(flags) && entry.LanguageID() == language;
    });
}

Entry* CDictionaryTable::GetCustomDictionaryTableEntry(const CQSText& name) const
{
    return FindByName(name, kCustomDictionary);
}

IDictionary* CDictionaryTable::GetDictionary(const CQSText& name, uint32_t flags) const
{
    return DictionaryOf(FindByName(name, flags));
}

IDictionary* CDictionaryTable::GetDictionary(const _EStrRec* name, uint32_t flags) const
{
    return GetDictionary(CQSText(name), flags);
}

IDictionary* CDictionaryTable::GetDictionary(uint16_t language, uint32_t flags) const
{
    return DictionaryOf(GetTableEntry(language, flags));
}

uint32_t CDictionaryTable::getFlags(const IDictionary* dictionary) const
{
    const Entry* entry = FindByDictionary(dictionary);
    return entry ? entry->Flags() : 0;
}

bool CDictionaryTable::GetDictionaryName(uint16_t language, CQSText& out, uint32_t flags) const
{
    const Entry* entry = GetTableEntry(language, flags);
    if (entry)
        out = entry->Name();
    return entry != nullptr;
}

bool CDictionaryTable::GetDictionaryName(uint16_t language, _EStrRec* out, uint32_t flags) const
{
    const Entry* entry = GetTableEntry(language, flags);
    if (entry)
        EStrAssign(out, entry->Name().toEStr());
    return entry != nullptr;
}

void CDictionaryTable::GetCustomDictionaryName(const CQSText& name, uint32_t flags,
                                               CQSText& out) const
{
    out = (flags & kCustomDictionary) != 0 ? mPrefix + name + mSuffix : name;
}

bool CDictionaryTable::getNthDictionaryName(int32_t* index, CQSText& out, uint32_t flags) const
{
    for (; *index >= 0 && *index < std::ssize(mEntries); ++*index) {
        if (const Entry& entry = *mEntries[*index]; entry.HasAllOf(flags)) {
            out = entry.DecoratedName();
            return true;
        }
    }
    return false;
}

void CDictionaryTable::getNthDictionaryName(int32_t n, _EStrRec* out) const
{
    if (const Entry* entry = NthEntry(n))
        EStrAssign(out, entry->DecoratedName().toEStr());
}

bool CDictionaryTable::getNthLanguage(int32_t n, CQSText& out) const
{
    const Entry* entry = NthEntry(n);
    return entry && mapLanguageIDToLanguageCode(out, entry->LanguageID());
}

bool CDictionaryTable::GetLanguageID(const CQSText& name, uint16_t* out, uint32_t flags) const
{
    return TellLanguage(FindByName(name, flags), out);
}

bool CDictionaryTable::GetLanguageID(const _EStrRec* name, uint16_t* out, uint32_t flags) const
{
    return GetLanguageID(CQSText(name), out, flags);
}

bool CDictionaryTable::GetLanguageID(const IDictionary* dictionary, uint16_t* out) const
{
    return TellLanguage(FindByDictionary(dictionary), out);
}

bool CDictionaryTable::GetLanguageIDCustomDictionary(const CQSText& name, uint16_t* out) const
{
    IDictionary* dictionary = GetDictionary(name, kCustomDictionary);
    if (dictionary)
        *out = OLVO::DictionaryLanguage(dictionary);
    return dictionary != nullptr;
}

bool CDictionaryTable::getServicesFromDictionaryName(const CQSText& name,
                                                     LinguisticServices& services) const
{
    return MakeServices(FindByName(name, kAnyDictionary), services);
}

bool CDictionaryTable::getServicesFromLanguage(const CQSText& code,
                                               LinguisticServices& services) const
{
    uint16_t language = 0;
    return mapLanguageCodeToLanguageID(code, &language) &&
           getServicesFromLangID(language, services);
}

bool CDictionaryTable::getServicesFromLangID(uint16_t language, LinguisticServices& services) const
{
    return MakeServices(GetTableEntry(language, kAnyDictionary), services);
}

std::array<Entry*, 2> CDictionaryTable::EntriesNamed(const CQSText& name) const
{
    uint16_t language = 0;
    Entry* const byCode = mapLanguageCodeToLanguageID(name, &language)
                              ? GetTableEntry(language, kAnyDictionary)
                              : nullptr;
    return {FindByName(name, kAnyDictionary), byCode};
}

bool CDictionaryTable::getServices(const Entry* entry, LinguisticServices& services) const
{
    return MakeServices(entry, services);
}

void CDictionaryTable::releaseServices(LinguisticServices& services) const
{
    for (auto& service : services)
        OLVO::Release(mManager, std::move(service));
}

void CDictionaryTable::addDictionaryNamesToList(const IZDMItem& list) const
{
    for (const auto& entry : mEntries) {
        if (entry->IsListed())
            AppendListRow(list, entry->Name(), false, true);
    }
}

void CDictionaryTable::addCustomDictionaryNamesToList(const IZDMItem& list,
                                                      miVector<IDictionary*>& dictionaries) const
{
    for (const auto& entry : mEntries) {
        if (entry->IsListed()) {
            AppendListRow(list, entry->DecoratedName(), entry == mEntries.front(), true);
            dictionaries.push_back(entry->Dictionary());
        }
    }
}

bool CDictionaryTable::mapLanguageIDToLanguageCode(CQSText& out, uint16_t id)
{
    const Language* language = LanguageWithID(id);
    out = ToText(language ? language->code.data() : "");
    return language != nullptr;
}

bool CDictionaryTable::mapLanguageCodeToLanguageID(const CQSText& code, uint16_t* id)
{
    const char* bytes = code.getString(nullptr, CQSText::kUserInterface);
    const Language* language = bytes ? LanguageWithCode(bytes) : nullptr;
    *id = language ? language->id : kNeutralLanguage;
    return language != nullptr;
}

const char* CDictionaryTable::mapLocalizationToLanguageCode(const char* hostCode)
{
    return LanguageOfHost(hostCode).code.data();
}

uint16_t CDictionaryTable::mapLocalizationToLanguageType(const char* hostCode)
{
    return LanguageOfHost(hostCode).id;
}
