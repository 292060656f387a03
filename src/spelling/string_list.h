// Lists of words or names in which each text stands once, in whatever encoding.
#pragma once

#include "common/estr.h"
#include "common/memory.h"

#include <algorithm>

inline bool Holds(const miVector<CEStr>& list, const _EStrRec* string)
{
    return std::ranges::any_of(list, [&](const CEStr& held) { return EStrCmp(held, string) == 0; });
}

/// Appends a copy unless the text is there already. Answers whether it did.
inline bool AppendOnce(miVector<CEStr>& list, const _EStrRec* string)
{
    if (Holds(list, string))
        return false;
    list.emplace_back(string);
    return true;
}
