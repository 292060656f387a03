// Reaching the elements of a value by index or key.
#include "common/values/agg.h"

#include "common/values/agg_texts.h"
#include "hostapi/call.h"

namespace {

template <class AnyMap, class Key>
const CAgg* FindIn(const AnyMap& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

CAgg& CAgg::operator[](int32_t index)
{
    if (index < 0)
        Raise(kQSErrorBadParameter);
    Vector& vector = toVector();
    vector.resize(std::max(vector.size(), size_t(index) + 1));
    return vector[size_t(index)];
}

CAgg& CAgg::operator[](QSAtom atom)
{
    return getType() == kMap ? toMap()[KeyOfAtom(atom)] : toQSAtomMap()[atom];
}

CAgg& CAgg::operator[](const CEStr& key)
{
    if (getType() == kQSAtomMap)
        return toQSAtomMap()[AtomOfKey(key)];
    // The key may be part of what is converted.
    CEStr held = EStrCopyImpl(key);
    return toMap()[std::move(held)];
}

void CAgg::remove(const CEStr& key)
{
    // The key may be part of what is converted or erased.
    const CEStr held = EStrCopyImpl(key);
    toMap().erase(held);
}

CAgg& CAgg::operator[](const _EStrRec* key)
{
    return (*this)[CEStr(key)];
}

CAgg& CAgg::operator[](const char* name)
{
    return (*this)[KeyOfName(name)];
}

const CAgg* CAgg::find(QSAtom atom) const
{
    if (getType() == kMap)
        return FindIn(as<kMap>(), PDFDocOrUCS2String(AtomGetString(atom)));
    return getType() == kQSAtomMap ? FindIn(as<kQSAtomMap>(), atom) : nullptr;
}

bool CAgg::has(QSAtom atom) const
{
    return find(atom) != nullptr;
}

bool CAgg::has(const _EStrRec* key) const
{
    if (getType() == kMap)
        return as<kMap>().contains(CopyIn(EStrEncoding::kBest, CEStr(key)));
    QSAtom atom = kQSAtomNull;
    return AtomExistsForString(AtomNameOfKey(CEStr(key)).c_str(), &atom) && has(atom);
}

bool CAgg::has(const char* name) const
{
    return has(KeyOfName(name).get());
}

bool CAgg::hasSameValue(QSAtom atom, const CAgg& value) const
{
    const CAgg* element = find(atom);
    return element && *element == value;
}

bool CAgg::hasSameAtomValue(QSAtom atom, QSAtom value) const
{
    return hasSameValue(atom, of<kQSAtom>(value));
}
