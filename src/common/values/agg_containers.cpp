#include "common/values/agg_containers.h"

#include "common/c_library.h"
#include "common/values/agg_texts.h"
#include "hostapi/call.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

int32_t NumberOfKey(QSAtom atom)
{
    return miAtoi(AtomGetString(atom));
}

int32_t NumberOfKey(const CEStr& key)
{
    // Digits are the same in every 8-bit encoding, which spares most keys a conversion.
    return IsNumberKey(key) ? miAtoi(EStrGetBytes(key)) : IntegerOfString(key);
}

/// Every element up to the largest number key, void where no key names it. A negative key has no
/// place and is left out.
template <class AnyMap>
CAgg::Vector PlacedByNumber(const AnyMap& map)
{
    size_t size = 0;
    for (const auto& entry : map) {
        if (const int32_t number = NumberOfKey(entry.first); number >= 0)
            size = std::max(size, size_t(number) + 1);
    }

    // The standard allocator throws where the host's raises.
    CAgg::Vector vector;
    try {
        vector.resize(size);
    } catch (const std::bad_alloc&) {
        Raise(kQSErrorNoMemory);
    }
    for (const auto& [key, element] : map) {
        if (const int32_t number = NumberOfKey(key); number >= 0)
            vector[size_t(number)] = element;
    }
    return vector;
}

} // namespace

CAgg::QSAtomMap AtomMapOf(const CAgg::Map& map)
{
    CAgg::QSAtomMap atomMap;
    for (const auto& [key, element] : map)
        atomMap[AtomOfKey(key)] = element;
    return atomMap;
}

CAgg::Map MapOf(const CAgg::QSAtomMap& map)
{
    CAgg::Map stringMap;
    for (const auto& [atom, element] : map)
        stringMap[KeyOfAtom(atom)] = element;
    return stringMap;
}

CAgg::Map MapOf(const CAgg::Vector& vector)
{
    CAgg::Map map;
    for (const CAgg& element : vector)
        map.emplace(PDFDocString(std::to_string(map.size())), element);
    return map;
}

CAgg::Vector VectorOf(const CAgg::Map& map)
{
    return PlacedByNumber(map);
}

CAgg::Vector VectorOf(const CAgg::QSAtomMap& map)
{
    return PlacedByNumber(map);
}
