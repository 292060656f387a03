// What the speller keeps of the latest list of dictionary names it was given: the services that
// each name resolved to. Callers pass the same list word after word, and resolving a name costs
// more than checking a word. Names that stand for one dictionary resolve to it once: a list may
// repeat a name, or name a dictionary and its language, and each dictionary is asked once.
#pragma once

#include "common/array.h"
#include "common/memory.h"
#include "spelling/dictionary_entry.h"

#include <algorithm>
#include <cstdint>

class ResolvedNames {
public:
    /// Makes the kept services those of `names`, keeping them when they are already, and nothing
    /// that a name may resolve to has changed since.
    void Use(const _ArrayRec* names);
    /// The services back to the engine; the next `Use` resolves its names anew.
    void Drop() noexcept;

    /// For a caller that checks many words with one list, which nothing changes meanwhile: `Use`
    /// compares that list's names here, and until `Release`, no more for that list.
    void Hold(const _ArrayRec* names) noexcept
    {
        mHeld = names;
        mHeldIsKept = false;
    }
    void Release() noexcept { Hold(nullptr); }

    /// What a name stands for.
    struct Named {
        /// The place of its dictionary among those that the list's names stand for, in the order
        /// of their first names.
        size_t dictionary = 0;
        /// Whether an earlier name stands for that dictionary too; these services are then none.
        bool repeat = false;
        LinguisticServices services;
    };

    /// What the name at `index`, or after the last name the fallback, stands for; null when it
    /// named nothing. `resolve(services, known)` answers the entry that the name stands for, and
    /// fills services unless `known(entry)` says that an earlier name stands for it. Names must be
    /// asked in order, and each is resolved once.
    template <class Resolve>
    const Named* At(size_t index, Resolve resolve);

private:
    struct Slot : Named {
        bool asked = false;
        bool found = false;
    };

    bool Holds(const _ArrayRec* names) const;

    miVector<HostBlock<char>> mNames;
    uint64_t mRevision = 0;
    bool mKept = false;
    const _ArrayRec* mHeld = nullptr;
    /// Whether the kept names are those of the held list, as a comparison found.
    bool mHeldIsKept = false;
    miVector<Slot> mSlots;
    /// What the names asked so far stand for, each once, in the order of their first names.
    miVector<const CDictionaryTableEntry*> mDictionaries;
};

template <class Resolve>
const ResolvedNames::Named* ResolvedNames::At(size_t index, Resolve resolve)
{
    Slot& slot = mSlots.at(index);
    if (!slot.asked) {
        const auto known = [this](const CDictionaryTableEntry* entry) {
            return std::ranges::find(mDictionaries, entry) != mDictionaries.end();
        };
        const CDictionaryTableEntry* entry = resolve(slot.services, known);
        slot.asked = true;
        slot.found = entry != nullptr;
        if (slot.found) {
            const auto place = std::ranges::find(mDictionaries, entry);
            slot.dictionary = size_t(place - mDictionaries.begin());
            slot.repeat = place != mDictionaries.end();
            if (!slot.repeat)
                mDictionaries.push_back(entry);
        }
    }
    return slot.found ? &slot : nullptr;
}
