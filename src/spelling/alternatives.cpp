#include "spelling/alternatives.h"

#include "spelling/string_list.h"

void Alternatives::Append(const _EStrRec* suggestion)
{
    AppendOnce(mEntries, suggestion);
}

const _EStrRec* Alternatives::GetNthEntry(int32_t n) const
{
    return n >= 0 && n < GetEntriesCount() ? mEntries[n].get() : nullptr;
}
