/*
 * Keeps copies of the latest names with slots for their services, and rebuilds both when the names
 * or gDictionaryRevision differ.
 */
#include "spelling/resolved_names.h"

#include "spelling/revision.h"

#include <algorithm>

void ResolvedNames::Use(const _ArrayRec* names)
{
    const bool held = mHeld && names == mHeld;
    if (held && mHeldIsKept && mKept && mRevision == gDictionaryRevision)
        return;
    mHeldIsKept = false;
    if (!Holds(names)) {
        Drop();
        for (const char* name : ItemsOf<const char>(names))
            mNames.push_back(miCopyStrImpl(name));
        // One more for the fallback when no name resolves.
        mSlots.resize(mNames.size() + 1);
        mRevision = gDictionaryRevision;
        // Set last: if copying a name raises, mKept is still false from Drop, and the next Use
        // starts over.
        mKept = true;
    }
    mHeldIsKept = held;
}

void ResolvedNames::Drop() noexcept
{
    mSlots.clear();
    mNames.clear();
    mDictionaries.clear();
    mKept = false;
}

bool ResolvedNames::Holds(const _ArrayRec* names) const
{
    return mKept && mRevision == gDictionaryRevision &&
           std::ranges::equal(mNames, ItemsOf<const char>(names), miStrEq, &HostBlock<char>::get);
}
