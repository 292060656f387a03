/*
 * Fetches the speller and its document state on first use and builds word checks and dictionary
 * listings on them; `InitSpelling` has to answer true before the other methods run, since they use
 * the speller pointer unchecked.
 */
#include "services/lazy_speller.h"

bool LazySpeller::InitSpelling()
{
    if (!mSpeller)
        mSpeller = SpellerGet();
    // Nothing is remembered of a failure, so the next call asks again.
    if (!mSpeller)
        return false;
    // The unset pointer also marks that the warm-up below has yet to run.
    if (!mSpellDoc) {
        mSpellDoc = SpellDocGet();
        // The engine reads a language's dictionary at the first word that it is asked about.
        const CEStr word("quillary", EStrEncoding::kHost);
        EStrSetEncoding(word, EStrEncoding::kUCS2);
        Accepts(word, nullptr);
    }
    return true;
}

bool LazySpeller::Accepts(const _EStrRec* word, const _ArrayRec* dictionaries) const
{
    return mSpeller->IsCorrect(word, nullptr, dictionaries) == kWordAccepted;
}

bool LazySpeller::Accepts(std::u16string_view word, const _ArrayRec* dictionaries) const
{
    return mSpeller->IsCorrect(word, dictionaries) == kWordAccepted;
}

miVector<CEStr> LazySpeller::DictionaryNames() const
{
    miVector<CEStr> names;
    for (int32_t n = 0; n < mSpeller->numDictionaries(); ++n)
        names.push_back(mSpeller->getNthDictionaryName(n));
    return names;
}

miVector<CEStr> LazySpeller::Languages() const
{
    miVector<CEStr> codes;
    for (int32_t n = 0; n < mSpeller->numDictionaries(); ++n) {
        CQSText code;
        const bool known = mSpeller->getNthLanguage(n, code) && !code.isEmpty();
        // A null item keeps the place, so item n here and in `DictionaryNames` means the same
        // dictionary.
        codes.push_back(known ? code.toEStr() : CEStr());
    }
    return codes;
}
