// What the speller keeps of the latest list of dictionary names it was given: the services that
// each name resolved to. Callers pass the same list word after word, and resolving a name costs
// more than checking a word.
#pragma once

#include "common/array.h"
#include "common/memory.h"
#include "spelling/dictionary_entry.h"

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

    /// The services of the name at `index`, or after the last name of the fallback; null when it
    /// named nothing. `resolve` fills services and answers whether it found any, and is asked once.
    template <class Resolve>
    const LinguisticServices* At(size_t index, Resolve resolve);

private:
    struct Slot {
        bool asked = false;
        bool found = false;
        LinguisticServices services;
    };

    bool Holds(const _ArrayRec* names) const;

    miVector<HostBlock<char>> mNames;
    uint64_t mRevision = 0;
    bool mKept = false;
    const _ArrayRec* mHeld = nullptr;
    /// Whether the kept names are those of the held list, as a comparison found.
    bool mHeldIsKept = false;
    miVector<Slot> mSlots;
};

template <class Resolve>
const LinguisticServices* ResolvedNames::At(size_t index, Resolve resolve)
{
    Slot& slot = mSlots.at(index);
    if (!slot.asked) {
        slot.found = resolve(slot.services);
        slot.asked = true;
    }
    return slot.found ? &slot.services : nullptr;
}
