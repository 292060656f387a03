// The arrays in which results go to other plug-ins and to scripts. Each is null when it would be
// empty, and nothing is left behind when making one raises.
#pragma once

#include "common/estr.h"
#include "common/memory.h"

#include <quil/script.h>

#include <algorithm>

/// Puts what smart pointers own into a new array. The receiver frees the array and its items.
template <class Owner>
typename Owner::pointer* HandOver(miVector<Owner> items)
{
    if (items.empty())
        return nullptr;
    auto array = NewHostArray<typename Owner::pointer>(items.size());
    std::ranges::transform(items, array.get(), &Owner::release);
    return array.release();
}

/// A temporary script value for each string, whose bytes must be a PDF text string.
inline HostBlock<KVVal[]> NewScriptStrings(KVContext context, const miVector<CEStr>& strings)
{
    if (strings.empty())
        return nullptr;
    auto values = NewHostArray<KVVal>(strings.size());
    std::ranges::transform(strings, values.get(), [&](const CEStr& string) {
        return KVValNewString(context, true, EStrGetBytes(string));
    });
    return values;
}
