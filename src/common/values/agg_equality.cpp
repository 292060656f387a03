// When two values are equal.
#include "common/values/agg.h"

#include "common/color_value.h"
#include "hostapi/call.h"

#include <quil/cos.h>

#include <cstring>

namespace {

template <class Record>
bool SameFields(const Record& a, const Record& b)
{
    static_assert(std::has_unique_object_representations_v<Record>);
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

bool MyQFPDColorValueEqual(const PDColorValueRec& a, const PDColorValueRec& b)
{
    return QFPDColorValueEqual(&a, &b);
}

bool SamePage(PDPage a, PDPage b)
{
    if (!a || !b)
        return a == b;
    return PDPageGetDoc(a) == PDPageGetDoc(b) && PDPageGetNumber(a) == PDPageGetNumber(b);
}

} // namespace

bool CAgg::operator==(const CAgg& other) const
{
    if (getType() != other.getType())
        return false;

    const CAgg& b = other;
    switch (getType()) {
    case kVoid: return true;
    case kCosObj: return CosObjEqual(as<kCosObj>(), b.as<kCosObj>());
    case kCosDoc: return as<kCosDoc>() == b.as<kCosDoc>();
    case kPDAnnot: return PDAnnotEqual(as<kPDAnnot>(), b.as<kPDAnnot>());
    case kPDPage: return SamePage(as<kPDPage>().page, b.as<kPDPage>().page);
    case kPDDoc: return as<kPDDoc>() == b.as<kPDDoc>();
    case kCQSText: return as<kCQSText>() == b.as<kCQSText>();
    case kEStr: return as<kEStr>() == b.as<kEStr>();
    case kQSAtom: return as<kQSAtom>() == b.as<kQSAtom>();
    case kQSInt32: return as<kQSInt32>() == b.as<kQSInt32>();
    case kQSBool: return as<kQSBool>() == b.as<kQSBool>();
    case kDouble: return as<kDouble>() == b.as<kDouble>();
    case kPDColorValueRec:
        return MyQFPDColorValueEqual(as<kPDColorValueRec>(), b.as<kPDColorValueRec>());
    case kQSTimeRec: return SameFields(as<kQSTimeRec>(), b.as<kQSTimeRec>());
    case kFixedRect: return SameFields(as<kFixedRect>(), b.as<kFixedRect>());
    case kFixedPoint: return SameFields(as<kFixedPoint>(), b.as<kFixedPoint>());
    case kFixedQuad: return SameFields(as<kFixedQuad>(), b.as<kFixedQuad>());
    case kFixedMatrix: return SameFields(as<kFixedMatrix>(), b.as<kFixedMatrix>());
    case kCCosObjShadow:
        return CosObjEqual(as<kCCosObjShadow>().getCosObj(), b.as<kCCosObjShadow>().getCosObj());
    case kMap: return as<kMap>() == b.as<kMap>();
    case kQSAtomMap: return as<kQSAtomMap>() == b.as<kQSAtomMap>();
    case kVector: return as<kVector>() == b.as<kVector>();
    case kQSStm: return as<kQSStm>()->stream == b.as<kQSStm>()->stream;
    case kPDActionClipboardData:
        return as<kPDActionClipboardData>() == b.as<kPDActionClipboardData>();
    case kQVIcon: return as<kQVIcon>() == b.as<kQVIcon>();
    }
    return false;
}
