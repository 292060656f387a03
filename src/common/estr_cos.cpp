/*
 * Turns Cos objects into encoded strings and stores such strings in dictionaries.
 * `EStrSetBytesFromCosObj` picks the text form by the object's type; strings and streams keep
 * their own contents, while dictionaries and arrays become a fixed word. Going back,
 * `EStrCosDictPut` writes a copy in the best encoding and leaves the caller's string alone.
 */
#include "common/estr_cos.h"

#include "common/estr_buffer.h"

#include <quil/cos.h>
#include <quil/fixed.h>
#include <quil/stream.h>

using enum EStrEncoding;

namespace {

constexpr size_t kFixedTextSize = 34;
constexpr int16_t kFixedDecimals = 4;
constexpr size_t kStreamPieceSize = 1024;

void SetFromFixed(_EStrRec* string, QSFixed value)
{
    char text[kFixedTextSize] = {};
    QSFixedToCString(value, text, sizeof text, kFixedDecimals);
    EStrSetBytes(string, text, kPDFDoc);
}

void SetFromString(_EStrRec* string, CosObj object)
{
    int32_t length = 0;
    const char* bytes = CosStringValue(object, &length);
    // The length is passed along, so a zero byte within the string does not end it.
    EStrSetBytesWithSize(string, bytes, kBest, length);
}

/// A stream is text in pieces, each of which ends at its first zero.
void SetFromStream(_EStrRec* string, CosObj stream)
{
    const std::string data = getStreamBuff(stream);
    const bool isUCS2 = data.starts_with(kUCSMarker);
    const size_t markerSize = isUCS2 ? kUCSMarker.size() : 0;
    // Only the start of the stream has a marker. UCS-2 pieces therefore begin at 2, 1024 and 2046,
    // plain ones at 0, 1024 and 2048.
    const size_t pieceSize = kStreamPieceSize - markerSize;

    std::string text = data.substr(0, markerSize);
    for (size_t offset = markerSize; offset < data.size(); offset += pieceSize) {
        // The added zeros make sure that the search for the end succeeds in a piece that has none.
        const std::string piece = data.substr(offset, pieceSize).append(kUnitSize, '\0');
        text.append(piece, 0, isUCS2 ? miUCSStrlen(piece.c_str()) : piece.find('\0'));
    }
    EStrSetBytesWithSize(string, text.data(), kBest, int32_t(text.size()));
}

} // namespace

std::string getStreamBuff(CosObj stream)
{
    const Owned<QSStm, QSStreamClose> reader(CosStreamOpenStm(stream, kCosStreamDecoded));
    std::string data;
    char piece[kStreamPieceSize];
    // Appends by count, which keeps zero bytes in the data. A count of zero or less ends the loop.
    for (int32_t size; (size = QSStreamRead(piece, 1, sizeof piece, reader.get())) > 0;)
        data.append(piece, size_t(size));
    return data;
}

CEStr EStrNewFromCosObjImpl(CosObj object)
{
    CEStr string(kPDFDoc);
    EStrSetBytesFromCosObj(string, object);
    return string;
}

void EStrSetBytesFromCosObj(_EStrRec* string, CosObj object)
{
    const auto setPlain = [&](const char* text) { StoreBytes(string, text, kPDFDoc); };
    // An object of a type not listed leaves the string as it was.
    switch (CosObjGetType(object)) {
    case kCosNull: return setPlain("");
    case kCosInteger: return EStrPrintf(string, "%d", CosIntegerValue(object));
    case kCosFixed: return SetFromFixed(string, CosFixedValue(object));
    case kCosBoolean: return setPlain(CosBooleanValue(object) ? "true" : "false");
    case kCosName: return setPlain(AtomGetString(CosNameValue(object)));
    case kCosString: return SetFromString(string, object);
    case kCosDict: return setPlain("<<dict>>");
    case kCosArray: return setPlain("[array]");
    case kCosStream: return SetFromStream(string, object);
    }
}

void EStrCosDictPut(CosObj dict, QSAtom key, const _EStrRec* string)
{
    // Tested before the dictionary, so a null string or key raises nothing even when `dict` is no
    // dictionary.
    if (!string || key == kQSAtomNull)
        return;
    const CosDoc doc = CosObjGetDoc(dict);
    if (!doc || CosObjGetType(dict) != kCosDict)
        Raise(kQSErrorNoMemory);
    const CEStr best = EStrCopySetEncodingImpl(string, kBest);
    CosDictPut(dict, key, CosNewString(doc, false, EStrGetBytes(best), EStrGetLen(best)));
}

CEStr EStrCosDictGet(CosObj dict, QSAtom key)
{
    return OrOnRaise(CEStr(), [&] {
        const CosObj value = CosDictGet(dict, key);
        // Without the test a number or an array would come back as its text form, such as "12" or
        // "[array]".
        return CosObjGetType(value) == kCosString ? EStrNewFromCosObjImpl(value) : CEStr();
    });
}
