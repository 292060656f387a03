#include "common/values/agg_containers.h"

#include "common/c_library.h"
#include "common/values/agg_texts.h"
#include "hostapi/call.h"

#include <algorithm>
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

/// A map read as a vector takes at most this many places for each of its entries. A number key at
/// or beyond that is damage, and passed over: a vector stored by this system has a key for every
/// place, and one damaged key must not make each reading of the preferences ask for gigabytes.
constexpr size_t kPlacesPerEntry = 16;

/// Every element at the place of its number key, void where no key names a place. A negative key,
/// or one out of all proportion to the map, has no place and is left out.
template <class AnyMap>
CAgg::Vector PlacedByNumber(const AnyMap& map)
{
    const size_t places = map.size() * kPlacesPerEntry;
    CAgg::Vector vector;
    vector.reserve(map.size());
    for (const auto& [key, element] : map) {
        const int32_t number = NumberOfKey(key);
        if (number < 0 || std::cmp_greater_equal(number, places))
            continue;
        const auto index = size_t(number);
        vector.resize(std::max(vector.size(), index + 1));
        vector[index] = element;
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
