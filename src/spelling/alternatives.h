// The suggestions for a misspelled word: each once, in the order in which they were first made.
#pragma once

#include "common/estr.h"
#include "common/memory.h"

class Alternatives : public CmiAlloc {
public:
    /// Appends a copy, unless an equal text is held, in whatever encoding.
    void Append(const _EStrRec* suggestion);
    void Clear() { mEntries.clear(); }

    int32_t GetEntriesCount() const { return static_cast<int32_t>(mEntries.size()); }
    /// Null when there is no such entry.
    const _EStrRec* GetNthEntry(int32_t n) const;
    const miVector<CEStr>& Entries() const { return mEntries; }

private:
    miVector<CEStr> mEntries;
};
