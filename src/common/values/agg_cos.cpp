#include "common/values/agg_cos.h"

#include "common/color_value.h"
#include "common/estr_cos.h"
#include "common/fixed_number.h"
#include "common/values/agg_texts.h"
#include "hostapi/atoms.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"

#include <quil/cos.h>

namespace {

template <class Container, class Add>
QSBool AddTo(void* container, Add add)
{
    RaisingBoundary([&] { add(*static_cast<Container*>(container)); });
    return true;
}

QSBool CosObj2MapProc(CosObj key, CosObj value, void* map)
{
    return AddTo<CAgg::Map>(map,
                            [&](auto& into) { into[EStrNewFromCosObjImpl(key)] = CAgg(value); });
}

QSBool CosObj2QSAtomMapProc(CosObj key, CosObj value, void* map)
{
    return AddTo<CAgg::QSAtomMap>(map, [&](auto& into) { into[CosNameValue(key)] = CAgg(value); });
}

QSBool CosObj2VectorProc(CosObj element, CosObj, void* vector)
{
    return AddTo<CAgg::Vector>(vector, [&](auto& into) { into.emplace_back(element); });
}

template <class Container>
Container Enumerated(CosObj object, int32_t wantedType, CosEntryProc procedure)
{
    Container container;
    if (CosObjGetType(object) == wantedType)
        CosObjEnum(object, Wrapped(procedure), &container);
    return container;
}

QSAtom CosKeyOf(QSAtom atom)
{
    return atom;
}

QSAtom CosKeyOf(const CEStr& key)
{
    return AtomFromString(EStrGetBytes(CopyIn(EStrEncoding::kBest, key)));
}

template <class AnyMap>
CosObj NewDictOf(CosDoc doc, const AnyMap& map)
{
    const CosObj dict = CosNewDict(doc, true, int32_t(map.size()));
    IgnoreRaise([&] {
        for (const auto& [key, element] : map)
            CosDictPut(dict, CosKeyOf(key), CAgg(element).toCosObj(doc));
    });
    return dict;
}

} // namespace

std::optional<CAgg> IntegerOfCos(CosObj object)
{
    switch (CosObjGetType(object)) {
    case kCosInteger: return CAgg(CosIntegerValue(object));
    case kCosFixed: return CAgg(FixedToRoundedInt32(CosFixedValue(object)));
    default: return std::nullopt;
    }
}

std::optional<CAgg> DoubleOfCos(CosObj object)
{
    switch (CosObjGetType(object)) {
    case kCosInteger: return CAgg(double(CosIntegerValue(object)));
    case kCosFixed: return CAgg(double(FixedToFloat(CosFixedValue(object))));
    default: return std::nullopt;
    }
}

std::optional<CAgg> BoolOfCos(CosObj object)
{
    if (CosObjGetType(object) != kCosBoolean)
        return std::nullopt;
    return CAgg::of<CAgg::kQSBool>(CosBooleanValue(object));
}

std::optional<CAgg> AtomOfCos(CosObj object)
{
    if (CosObjGetType(object) != kCosName)
        return std::nullopt;
    return CAgg::of<CAgg::kQSAtom>(CosNameValue(object));
}

PDColorValueRec ColorOfCos(CosObj object)
{
    PDColorValueRec color{kPDColorGray, {}};
    QFPDColorValueFromCosObj(object, &color);
    return color;
}

CAgg PageOfCos(CosObj object)
{
    PDDoc doc = PDDocFromCosDoc(CosObjGetDoc(object));
    const int32_t number = doc ? PDPageNumFromCosObj(object) : -1;
    const Owned<PDPage, PDPageRelease> page(number >= 0 ? PDDocAcquirePage(doc, number) : nullptr);
    return CAgg(page.get());
}

CAgg PageOfAnnot(PDAnnot annot)
{
    const CosObj dict = PDAnnotGetCosObj(annot);
    if (CosObjGetType(dict) != kCosDict || !CosDictKnown(dict, Page_K))
        return CAgg(PDPage());
    return PageOfCos(CosDictGet(dict, Page_K));
}

CAgg::Map MapOfCos(CosObj object)
{
    return Enumerated<CAgg::Map>(object, kCosDict, CosObj2MapProc);
}

CAgg::QSAtomMap AtomMapOfCos(CosObj object)
{
    return Enumerated<CAgg::QSAtomMap>(object, kCosDict, CosObj2QSAtomMapProc);
}

CAgg::Vector VectorOfCos(CosObj object)
{
    return Enumerated<CAgg::Vector>(object, kCosArray, CosObj2VectorProc);
}

CosObj NewCosString(CosDoc doc, const CEStr& string)
{
    const CEStr best = CopyIn(EStrEncoding::kBest, string);
    return CosNewString(doc, false, EStrGetBytes(best), EStrGetLen(best));
}

CosObj NewCosArray(CosDoc doc, const CAgg::Vector& vector)
{
    const CosObj array = CosNewArray(doc, false, int32_t(vector.size()));
    IgnoreRaise([&] {
        int32_t index = 0;
        for (CAgg element : vector)
            CosArrayPut(array, index++, element.toCosObj(doc));
    });
    return array;
}

CosObj NewCosDict(CosDoc doc, const CAgg::Map& map)
{
    return NewDictOf(doc, map);
}

CosObj NewCosDict(CosDoc doc, const CAgg::QSAtomMap& map)
{
    return NewDictOf(doc, map);
}
