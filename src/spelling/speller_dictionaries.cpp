// The speller's dictionaries and languages: their names, the current ones, and the custom ones.
#include "spelling/languages.h"
#include "spelling/speller_imp.h"

using namespace corvix;

bool Speller::customDictionaryCreate(const CQSText& name, const CQSText& language, bool shown)
{
    // The current language is the starting value, and it survives only when `language` is empty,
    // because the short circuit below then skips both lookups.
    uint16_t id = mLanguage;
    // The text is tried as a dictionary's name first and as a language code second.
    // `GetLanguageID` writes the neutral language to `id` before it looks, so a failed lookup does
    // not fall back on the current language. A text that is neither leaves `known` false, and the
    // table is not asked to create anything.
    const bool known = language.isEmpty() || GetLanguageID(language, &id, kAnyDictionary) ||
                       CDictionaryTable::mapLanguageCodeToLanguageID(language, &id);
    return known && mTable->CreateCustomDictionary(name, id, shown);
}

bool Speller::customDictionaryOpen(const CQSText& name, const CQSPathName& file, bool shown)
{
    // The dictionary is opened under the current language. Unlike creation, opening offers the
    // caller no choice, so the language has to be set beforehand.
    return mTable->OpenCustomDictionary(file, name, mLanguage, shown);
}

template <class Release>
bool Speller::ReleaseCustomDictionary(const CQSText& name, Release release)
{
    // The comparison has to come before the release. Afterwards the dictionary may be gone, and
    // its name could no longer lead to the pointer that `mUserDictionary` holds.
    const bool isCurrent = GetUserDict(name, kCustomDictionary) == mUserDictionary;
    // No service may outlive the dictionary that it checks with.
    mResolved.Drop();
    // After a failure the dictionary is still the table's, so `mUserDictionary` stays as it was.
    // The resolved services have been dropped in either case.
    if (!release())
        return false;
    // Without this the speller would keep a pointer to a freed dictionary. Null makes the next
    // `GetUserDict(flags)` look one up again by the current language.
    if (isCurrent)
        mUserDictionary = nullptr;
    return true;
}

bool Speller::customDictionaryClose(const CQSText& name)
{
    return ReleaseCustomDictionary(name, [&] { return mTable->CloseCustomDictionary(name); });
}

bool Speller::customDictionaryDelete(const CQSText& name)
{
    return ReleaseCustomDictionary(name, [&] { return mTable->DeleteCustomDictionary(name); });
}

bool Speller::customDictionaryExport(const CQSText& name, const CQSPathName& file, void* unused)
{
    // An export that succeeds also ends the dictionary's life in the table, hence the same path as
    // closing and deleting. A pointer got from `GetUserDict` earlier must not be used after it.
    return ReleaseCustomDictionary(
        name, [&] { return mTable->ExportCustomDictionary(file, name, unused); });
}

void Speller::addDictionaryNamesToList(const IZDMItem& list)
{
    mTable->addDictionaryNamesToList(list);
}

void Speller::addCustomDictionaryNamesToList(const IZDMItem& list,
                                             miVector<IDictionary*>& dictionaries)
{
    mTable->addCustomDictionaryNamesToList(list, dictionaries);
}

CEStr Speller::getDictionaryName(uint32_t flags)
{
    CQSText name;
    // An empty string stands for a language without a matching dictionary. `addUserWordsToList`
    // tests for that and then adds no rows.
    return GetDictionaryName(mLanguage, name, flags) ? name.toEStr() : CEStr();
}

CEStr Speller::getNthDictionaryName(int32_t n)
{
    CEStr name(EStrEncoding::kPDFDoc);
    mTable->getNthDictionaryName(n, name);
    return name;
}

bool Speller::getNthDictionaryName(int32_t* index, CQSText& out, uint32_t flags)
{
    return mTable->getNthDictionaryName(index, out, flags);
}

bool Speller::getNthLanguage(int32_t n, CQSText& out)
{
    return mTable->getNthLanguage(n, out);
}

int32_t Speller::numDictionaries()
{
    return mTable->size();
}

bool Speller::IsDictionaryName(const _EStrRec* name)
{
    // The language is only a place for the lookup to write to; the answer is whether the name was
    // found. A language code does not count here, as it does in `IsDictionary`.
    uint16_t language = 0;
    return GetLanguageID(name, &language, kAnyDictionary);
}

bool Speller::IsDictionary(const CEStr& name)
{
    return IsDictionary(CQSText(name));
}

bool Speller::IsDictionary(const CQSText& name)
{
    uint16_t language = 0;
    CQSText dictionaryName;
    // A code counts only if some dictionary serves its language, so a known code without a
    // dictionary still gives false.
    return GetLanguageID(name, &language, kAnyDictionary) ||
           GetDictionaryNameFromLanguage(name, dictionaryName);
}

bool Speller::GetDictionaryName(uint16_t language, _EStrRec* out, uint32_t flags)
{
    return mTable->GetDictionaryName(language, out, flags);
}

bool Speller::GetDictionaryName(uint16_t language, CQSText& out, uint32_t flags)
{
    return mTable->GetDictionaryName(language, out, flags);
}

bool Speller::GetLanguageFromDictionaryName(CQSText& out, const _EStrRec* name, uint32_t flags)
{
    return GetLanguageFromDictionaryName(out, CQSText(name), flags);
}

bool Speller::GetLanguageFromDictionaryName(CQSText& out, const CQSText& name, uint32_t flags)
{
    uint16_t language = 0;
    const bool found = GetLanguageID(name, &language, flags);
    // `out` is written even when the name was not found, so a caller has to go by the answer and
    // not by the text.
    CDictionaryTable::mapLanguageIDToLanguageCode(out, language);
    return found;
}

bool Speller::GetDictionaryNameFromLanguage(const CQSText& code, CEStr& out)
{
    CQSText name;
    const bool found = GetDictionaryNameFromLanguage(code, name);
    out = name.toEStr();
    return found;
}

bool Speller::GetDictionaryNameFromLanguage(const CQSText& code, CQSText& out)
{
    out.makeEmpty();
    uint16_t language = 0;
    // The language is used only once the code has been mapped. A code that is unknown ends here,
    // with `out` already emptied above.
    return CDictionaryTable::mapLanguageCodeToLanguageID(code, &language) &&
           GetDictionaryName(language, out, kAnyDictionary);
}

uint16_t Speller::GetLanguageID()
{
    return mLanguage;
}

// Neutral is stored before the lookup, so `out` is defined whatever the table does, and a value
// that the caller put there is lost.
bool Speller::GetLanguageID(IDictionary* dictionary, uint16_t* out)
{
    *out = kNeutralLanguage;
    return mTable->GetLanguageID(dictionary, out);
}

bool Speller::GetLanguageID(const _EStrRec* name, uint16_t* out, uint32_t flags)
{
    return GetLanguageID(CQSText(name), out, flags);
}

bool Speller::GetLanguageID(const CQSText& name, uint16_t* out, uint32_t flags)
{
    *out = kNeutralLanguage;
    return mTable->GetLanguageID(name, out, flags);
}

uint32_t Speller::GetFlags(IDictionary* dictionary)
{
    return mTable->getFlags(dictionary);
}

IDictionary* Speller::GetUserDict(uint32_t flags)
{
    // The flags count only while no dictionary is held. Once one is, each call gets that same one,
    // whatever flags it passes. A lookup that finds nothing is not remembered and is repeated at
    // the next call.
    if (!mUserDictionary)
        mUserDictionary = mTable->GetDictionary(mLanguage, flags);
    return mUserDictionary;
}

IDictionary* Speller::GetUserDict(const _EStrRec* name, uint32_t flags)
{
    return mTable->GetDictionary(name, flags);
}

IDictionary* Speller::GetUserDict(const CQSText& name, uint32_t flags)
{
    return mTable->GetDictionary(name, flags);
}

bool Speller::SetLanguageID(uint16_t language)
{
    CQSText name;
    // A language without a dictionary is refused before anything changes, so the former language
    // and dictionary stay current.
    if (!GetDictionaryName(language, name, kAnyDictionary))
        return false;
    MakeCurrent(language, name);
    return true;
}

bool Speller::SetLanguage(const _EStrRec* name)
{
    const CQSText text(name);
    uint16_t language = 0;
    // Ordinary names go first, and the custom dictionaries are asked only when that lookup fails.
    // If both fail, the current language is kept.
    if (!GetLanguageID(text, &language, kAnyDictionary) &&
        !mTable->GetLanguageIDCustomDictionary(text, &language))
        return false;
    MakeCurrent(language, text);
    return true;
}

void Speller::SetDefaultDictionary(uint16_t language)
{
    // The answer is dropped: for a language without a dictionary this call changes nothing and
    // says nothing.
    SetLanguageID(language);
}
