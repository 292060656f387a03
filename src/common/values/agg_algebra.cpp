// Maps as sets of entries: union, intersection and difference.
#include "common/values/agg.h"

namespace {

/// Runs `work` on both values as maps of the kind that `other` selects. It gets a copy of the
/// other's entries, as that may be the value itself or one of its elements.
template <class Work>
CAgg& AsMaps(CAgg& value, CAgg& other, Work work)
{
    if (other.getType() == CAgg::kQSAtomMap) {
        CAgg::QSAtomMap entries = other.toQSAtomMap();
        work(value.toQSAtomMap(), entries);
    } else {
        CAgg::Map entries = other.toMap();
        work(value.toMap(), entries);
    }
    return value;
}

} // namespace

bool CAgg::isCollectionTypeEmpty() const
{
    return (getType() == kMap && as<kMap>().empty()) ||
           (getType() == kQSAtomMap && as<kQSAtomMap>().empty());
}

CAgg& CAgg::combine(CAgg& other, bool deep)
{
    return AsMaps(*this, other, [deep](auto& mine, auto& theirs) {
        for (auto& [key, element] : theirs) {
            if (deep && element.isCollectionType() && mine.contains(key))
                mine[key].combine(element, deep);
            else
                mine[key] = std::move(element);
        }
    });
}

CAgg& CAgg::intersect(CAgg& other)
{
    return AsMaps(*this, other, [](auto& mine, auto& theirs) {
        std::erase_if(mine, [&](const auto& entry) {
            const auto match = theirs.find(entry.first);
            return match == theirs.end() || match->second != entry.second;
        });
    });
}

CAgg& CAgg::difference(CAgg& other, bool deep)
{
    const auto nothingIsLeft = [deep](CAgg& mine, CAgg& theirs) {
        if (deep && mine.isCollectionType() && mine.getType() == theirs.getType())
            return mine.difference(theirs, deep).isCollectionTypeEmpty();
        return mine == theirs;
    };
    return AsMaps(*this, other, [&](auto& mine, auto& theirs) {
        for (auto& [key, element] : theirs) {
            const auto match = mine.find(key);
            if (match != mine.end() && nothingIsLeft(match->second, element))
                mine.erase(match);
        }
    });
}
