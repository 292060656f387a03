#include "common/values/cabinet.h"

#include "common/c_library.h"
#include "common/memory.h"
#include "common/values/agg_texts.h"
#include "common/values/cabinet_names.h"
#include "hostapi/boundary.h"

#include <quil/text.h>

namespace {

constexpr char kStreamTypeName[] = "QSStm";
constexpr char kIconTypeName[] = "QVIcon";

constexpr CAgg::Types kStorableTypes{CAgg::kVector, CAgg::kMap,    CAgg::kEStr,
                                     CAgg::kQSAtom, CAgg::kQSBool, CAgg::kQSInt32,
                                     CAgg::kDouble, CAgg::kQSStm,  CAgg::kQVIcon};

void FreeStreamBlock(void* block)
{
    QSMemFree(block);
}

void PutStream(QSCab cabinet, const char* key, QSStm stream)
{
    auto* block = static_cast<QSStm*>(QSSureMalloc(sizeof(QSStm)));
    *block = stream;
    QSCabPutPointer(cabinet, key, kStreamTypeName, block, Wrapped(FreeStreamBlock));
}

void PutString(QSCab cabinet, const char* key, CEStr& string)
{
    string = CopyIn(EStrEncoding::kBest, string);
    QSCabPutText(cabinet, key, QSTextFromPDText(EStrGetBytes(string)));
}

struct Reading {
    CAgg& value;
    CAgg::CAggType mapType;
    /// Whether the keys so far were "0", "1", ... in that order.
    bool keysCount = true;
    int32_t entries = 0;
};

void ReadCabinet(CAgg& value, QSCab cabinet, CAgg::CAggType mapType);

void ReadEntry(Reading& reading, QSCab cabinet, const char* key, QSCabValueKind kind)
{
    reading.keysCount = reading.keysCount && IsAllDigits(key) && miAtoi(key) == reading.entries;
    ++reading.entries;

    const auto element = [&]() -> CAgg& {
        CEStr name(EStrEncoding::kPDFDoc);
        QSCabDecodeName(PDFDocOrUCS2String(key), name);
        return reading.value[name];
    };
    switch (kind) {
    case kQSCabBool: element() = CAgg::of<CAgg::kQSBool>(QSCabGetBool(cabinet, key, false)); break;
    case kQSCabInt: element() = CAgg(QSCabGetInt(cabinet, key, 0)); break;
    case kQSCabKind10: element() = CAgg(int32_t(QSCabGetKind10(cabinet, key, 0))); break;
    case kQSCabDouble: element() = CAgg(QSCabGetDouble(cabinet, key, 0.0)); break;
    case kQSCabAtom:
        element() = CAgg::of<CAgg::kQSAtom>(QSCabGetAtom(cabinet, key, kQSAtomNull));
        break;
    case kQSCabString: element() = CAgg(PDFDocOrUCS2String(QSCabGetString(cabinet, key))); break;
    case kQSCabText: element() = CAgg(EStrNewFromQSText(QSCabGetText(cabinet, key))); break;
    case kQSCabPointer:
        if (const void* block = QSCabGetPointer(cabinet, key, kStreamTypeName))
            element() = CAgg(*static_cast<const QSStm*>(block), false);
        break;
    case kQSCabCabinet: ReadCabinet(element(), QSCabGetCab(cabinet, key), reading.mapType); break;
    case kQSCabNull: element() = CAgg(); break;
    }
}

QSBool QSCab2CAggEnumProcCB(QSCab cabinet, const char* key, QSCabValueKind kind, void* reading)
{
    RaisingBoundary([&] { ReadEntry(*static_cast<Reading*>(reading), cabinet, key, kind); });
    return true;
}

void ReadCabinet(CAgg& value, QSCab cabinet, CAgg::CAggType mapType)
{
    // As a vector it would lose entries: all keys that are no numbers go to index 0.
    const bool staysMap = value.isCollectionType() && !value.isCollectionTypeEmpty();
    value.convert(mapType);

    Reading reading{value, mapType};
    if (cabinet && QSCabNumKeys(cabinet) > 0)
        QSCabEnum(cabinet, Wrapped(QSCab2CAggEnumProcCB), &reading);
    if (reading.keysCount && !staysMap)
        value.convert(CAgg::kVector);
}

} // namespace

QSCab CAgg2QSCab(CAgg& value)
{
    OwnedCab cabinet(QSCabNew());
    value.convert({CAgg::kVector, CAgg::kMap});
    if (value.getType() == CAgg::kMap) {
        for (auto& [key, element] : value.toMap()) {
            const CEStr encoded = QSCabEncodeName(CopyIn(EStrEncoding::kPDFDoc, key));
            CAgg2QSCabInt(cabinet.get(), EStrGetBytes(encoded), element);
        }
    } else {
        size_t index = 0;
        for (CAgg& element : value.toVector())
            CAgg2QSCabInt(cabinet.get(), std::to_string(index++).c_str(), element);
    }
    return cabinet.release();
}

void CAgg2QSCabInt(QSCab cabinet, const char* key, CAgg& value)
{
    value.convert(kStorableTypes);
    switch (value.getType()) {
    case CAgg::kEStr: PutString(cabinet, key, value.toEStr()); break;
    case CAgg::kQSAtom: QSCabPutAtom(cabinet, key, value.toQSAtom()); break;
    case CAgg::kQSInt32: QSCabPutInt(cabinet, key, value.toQSInt32()); break;
    case CAgg::kQSBool: QSCabPutBool(cabinet, key, value.toQSBool()); break;
    case CAgg::kDouble: QSCabPutDouble(cabinet, key, value.todouble()); break;
    case CAgg::kQSStm: PutStream(cabinet, key, value.toQSStm()); break;
    case CAgg::kQVIcon:
        QSCabPutPointer(cabinet, key, kIconTypeName, value.toQVIcon(), nullptr);
        break;
    default: QSCabPutCab(cabinet, key, CAgg2QSCab(value)); break;
    }
}

QSCab QSCabFromPDColorValue(const PDColorValueRec* color)
{
    CAgg value(color);
    return CAgg2QSCab(value);
}

void QSCab2CAgg(CAgg& value, QSCab cabinet)
{
    ReadCabinet(value, cabinet, CAgg::kMap);
}

void QSCabToCAggWithAtomMap(CAgg& value, QSCab cabinet)
{
    ReadCabinet(value, cabinet, CAgg::kQSAtomMap);
}
