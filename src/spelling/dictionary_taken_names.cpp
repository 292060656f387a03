// The names that a new custom dictionary may not have, because a look-up by name would find
// something else first or instead.
#include "spelling/conversions.h"
#include "spelling/dictionary_table.h"
#include "spelling/guarded_calls.h"
#include "spelling/languages.h"

bool CDictionaryTable::IsTakenName(const CQSText& name) const
{
    // Any entry's plain or decorated name, "All Languages" among them, and every language code.
    uint16_t language = kNeutralLanguage;
    if (FindByName(name, kAnyDictionary) || mapLanguageCodeToLanguageID(name, &language))
        return true;

    // The table names its languages in the interface language, which may differ at the next start.
    for (const Language& locale : KnownLanguages()) {
        if (locale.hostCode.empty())
            continue;
        for (const auto& entry : mEntries) {
            const Language* named = LanguageWithID(entry->LanguageID());
            corvix::LM_UniString shown;
            if (named && entry->HasAnyOf(kLanguageDictionary) &&
                OLVO::GetLanguageName(mManager, named->code.data(), locale.code.data(), shown) &&
                ToText(shown) == name)
                return true;
        }
    }
    return false;
}
