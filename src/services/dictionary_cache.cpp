/*
 * Picks the dictionaries for a caller's names and reuses the latest pick while the document, the
 * names in their order and the global dictionary revision are unchanged.
 */
#include "services/dictionary_cache.h"

#include "spelling/conversions.h"
#include "spelling/revision.h"
#include "spelling/spell_doc.h"
#include "spelling/speller.h"

#include <algorithm>

NameArray ChooseDictionaries(QVDoc doc, GivenNames names)
{
    ISpeller* speller = SpellerGet();
    NameArray chosen;
    for (const char* name : names) {
        const CQSText text = ToText(name);
        if (!text.isEmpty() && speller->IsDictionary(text))
            chosen.addCopy(name);
    }
    // One recognised name is enough to keep the document's and user's order out.
    if (chosen.empty() && doc)
        SpellDocGet()->getDictionaryOrder(doc, chosen, kDocumentThenUserOrder);
    return chosen;
}

const _ArrayRec* DictionaryCache::DictionaryArrayCreate(QVDoc doc, GivenNames names)
{
    if (!DictionaryArrayMatch(doc, names)) {
        // The entry is built whole before it replaces the old one, so an exception leaves the
        // previous answer in place. The revision is read before the choice, so a change during it
        // makes the next lookup miss.
        Entry entry{doc, {}, gDictionaryRevision, ChooseDictionaries(doc, names)};
        for (const char* name : names)
            entry.names.push_back(miCopyStrImpl(name));
        mLatest = std::move(entry);
    }
    return mLatest->dictionaries.empty() ? nullptr : mLatest->dictionaries.get();
}

bool DictionaryCache::DictionaryArrayMatch(QVDoc doc, GivenNames names) const
{
    return mLatest && mLatest->doc == doc && mLatest->revision == gDictionaryRevision &&
           std::ranges::equal(mLatest->names, names, miStrEq, &HostBlock<char>::get);
}
