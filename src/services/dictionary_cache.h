// Turns the names that a caller of the "Spell" table passes into the dictionaries to check with.
// Callers pass the same names word after word, so the latest answer is kept.
#pragma once

#include "common/array.h"
#include "common/memory.h"

#include <quil/types.h>

#include <optional>
#include <span>

/// A caller's list, in which any name may be null.
using GivenNames = std::span<const char* const>;

/// Empty for a null list and for a negative count.
inline GivenNames NamesGiven(const char* const* names, int32_t count)
{
    return names && count > 0 ? GivenNames(names, size_t(count)) : GivenNames();
}

/// The names that stand for a dictionary; failing that, the order of `doc`, if there is one, and of
/// the user. There must be a speller.
NameArray ChooseDictionaries(QVDoc doc, GivenNames names);

class DictionaryCache {
public:
    /// What `ChooseDictionaries` answers, or null for none. It lasts until the next call.
    const _ArrayRec* DictionaryArrayCreate(QVDoc doc, GivenNames names);
    void DictionaryArrayDestroy() noexcept { mLatest.reset(); }

private:
    struct Entry {
        QVDoc doc;
        miVector<HostBlock<char>> names;
        uint64_t revision;
        NameArray dictionaries;
    };

    bool DictionaryArrayMatch(QVDoc doc, GivenNames names) const;

    std::optional<Entry> mLatest;
};
