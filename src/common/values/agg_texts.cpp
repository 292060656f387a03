#include "common/values/agg_texts.h"

#include "common/c_library.h"
#include "common/time_record.h"
#include "platform/platform.h"

#include <quil/stream.h>

#include <algorithm>
#include <charconv>

namespace {

std::string BytesIn(EStrEncoding encoding, const CEStr& string)
{
    return EStrGetBytes(CopyIn(encoding, string));
}

CEStr StringOfBytes(std::string_view bytes, EStrEncoding encoding)
{
    CEStr string(EStrEncoding::kPDFDoc);
    EStrSetBytesWithSize(string, bytes.data(), encoding, int32_t(bytes.size()));
    return string;
}

} // namespace

CEStr PDFDocString(std::string_view bytes)
{
    return StringOfBytes(bytes, EStrEncoding::kPDFDoc);
}

CEStr PDFDocOrUCS2String(std::string_view bytes)
{
    return StringOfBytes(bytes, EStrEncoding::kBest);
}

CEStr CopyIn(EStrEncoding encoding, const CEStr& string)
{
    return string ? EStrCopySetEncodingImpl(string, encoding) : CEStr(encoding);
}

int32_t IntegerOfString(const CEStr& string)
{
    return miAtoi(BytesIn(EStrEncoding::kHost, string).c_str());
}

double DoubleOfString(const CEStr& string)
{
    return mdAtof(BytesIn(EStrEncoding::kHost, string).c_str());
}

bool BoolOfString(const CEStr& string)
{
    const std::string bytes = BytesIn(EStrEncoding::kHost, string);
    return bytes == "1" || miStricmp(bytes.c_str(), "true") == 0;
}

QSAtom AtomOfString(const CEStr& string)
{
    return AtomFromString(BytesIn(EStrEncoding::kPDFDoc, string).c_str());
}

QSTimeRec TimeOfString(const CEStr& string)
{
    QSTimeRec time{};
    miTimeStringToTimeRec(BytesIn(EStrEncoding::kPDFDoc, string).c_str(), &time);
    return time;
}

CEStr StringOfDouble(double value)
{
    constexpr int kDecimals = 6;
    char digits[1024];
    const auto printed = std::to_chars(std::begin(digits), std::end(digits), value,
                                       std::chars_format::fixed, kDecimals);
    return EStrNewImpl(std::string(digits, printed.ptr).c_str(), EStrEncoding::kHost);
}

CEStr StringOfStream(QSStm stream)
{
    constexpr int32_t kChunkSize = 4094;
    CEStr string(EStrEncoding::kPDFDoc);
    char buffer[kChunkSize + kUnitSize];
    // UCS-2 keeps its marker in the buffer, so that each chunk is a dual string.
    int32_t start = 0;
    for (bool first = true; stream; first = false) {
        const int32_t count = QSStreamRead(buffer + start, 1, kChunkSize - start, stream);
        if (count <= 0)
            break;
        std::fill(buffer + start + count, std::end(buffer), '\0');
        if (first)
            EStrSetBytes(string, buffer, EStrEncoding::kBest);
        else
            EStrCat(string, buffer);
        start = EStrIsUCS2(string) ? int32_t(kUCSMarker.size()) : 0;
    }
    return string;
}
