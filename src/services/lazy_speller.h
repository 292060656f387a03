// The lazy start that the "Spell" table and the script object share: neither loads a dictionary
// before it is asked for something that needs one.
#pragma once

#include "spelling/spell_doc.h"
#include "spelling/speller.h"

class LazySpeller {
protected:
    /// False when there is no usable speller. After true, both pointers hold.
    bool InitSpelling();
    bool Accepts(const _EStrRec* word, const _ArrayRec* dictionaries) const;
    bool Accepts(std::u16string_view word, const _ArrayRec* dictionaries) const;

    /// One item for each dictionary, which is null where there is nothing to tell.
    miVector<CEStr> DictionaryNames() const;
    miVector<CEStr> Languages() const;

    ISpeller* mSpeller = nullptr;
    ISpellDoc* mSpellDoc = nullptr;
};
