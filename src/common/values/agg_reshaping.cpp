// Giving a container another shape.
#include "common/values/agg.h"

#include "common/values/agg_cos.h"
#include "hostapi/call.h"

#include <quil/cos.h>

namespace {

/// A key without a value is dropped, and a later pair replaces an earlier one.
template <class AnyMap, class ToKey>
AnyMap PairedUp(CAgg::Vector vector, ToKey toKey)
{
    AnyMap map;
    for (size_t index = 0; index + 1 < vector.size(); index += 2)
        map[std::invoke(toKey, vector[index])] = std::move(vector[index + 1]);
    return map;
}

template <CAgg::CAggType keyType, class AnyMap>
CAgg::Vector Flattened(const AnyMap& map)
{
    CAgg::Vector vector;
    for (const auto& [key, element] : map) {
        vector.push_back(CAgg::of<keyType>(key));
        vector.push_back(element);
    }
    return vector;
}

CAgg::Vector Grouped(const CAgg::Vector& elements, size_t groupSize)
{
    CAgg::Vector groups;
    for (size_t index = 0; index < elements.size(); ++index) {
        if (index % groupSize == 0)
            groups.emplace_back();
        groups.back().toVector().push_back(elements[index]);
    }
    return groups;
}

} // namespace

CAgg::Vector& CAgg::splitVector(int32_t groupSize)
{
    if (groupSize < 1)
        Raise(kQSErrorBadParameter);
    if (getType() == kCosObj && CosObjGetType(as<kCosObj>()) == kCosArray)
        return splitVectorCosArray(size_t(groupSize));

    Vector& vector = toVector();
    return vector = Grouped(vector, size_t(groupSize));
}

CAgg::Vector& CAgg::splitVectorCosArray(size_t groupSize)
{
    CAgg groups = of<kVector>(Grouped(VectorOfCos(as<kCosObj>()), groupSize));
    groups.anchorTo(mAnchor);
    *this = std::move(groups);
    return toVector();
}

CAgg::Vector& CAgg::joinVector()
{
    Vector& vector = toVector();
    Vector joined;
    for (CAgg& group : vector)
        std::ranges::copy(group.toVector(), std::back_inserter(joined));
    return vector = std::move(joined);
}

template <CAgg::CAggType container>
CAgg::Held<container>& CAgg::toContainerOf(Types types)
{
    Held<container>& elements = to<container>();
    forEachElement([types](CAgg& element) { element.convert(types); });
    return elements;
}

CAgg::Vector& CAgg::toVectorOf(Types types)
{
    return toContainerOf<kVector>(types);
}

CAgg::Map& CAgg::toMapOf(Types types)
{
    return toContainerOf<kMap>(types);
}

CAgg::QSAtomMap& CAgg::toQSAtomMapOf(Types types)
{
    return toContainerOf<kQSAtomMap>(types);
}

CAgg::Vector& CAgg::map2VectorPERLStyle()
{
    *this = of<kVector>(getType() == kQSAtomMap ? Flattened<kQSAtom>(toQSAtomMap())
                                                : Flattened<kEStr>(toMap()));
    return toVector();
}

CAgg::Map& CAgg::vector2MapPERLStyle()
{
    *this = of<kMap>(PairedUp<Map>(toVector(), &CAgg::toEStr));
    return toMap();
}

CAgg::QSAtomMap& CAgg::vector2QSAtomMapPERLStyle()
{
    *this = of<kQSAtomMap>(PairedUp<QSAtomMap>(toVector(), &CAgg::toQSAtom));
    return toQSAtomMap();
}
