/*
 * Converts strings between encodings with UCS-2 as the way station: `MakeUCS2` brings a string
 * there, and `ESUCS2Host` turns its units into bytes of the target. `EStrSetEncoding` settles what
 * a target such as `kBest` comes to and hands the fixed encodings to `EStrForceToHost`, which puts
 * bullets in place of what the target cannot hold. The host's table of converters is looked up on
 * first need and kept in a global. Text whose bytes are their own units is widened without a
 * converter.
 */
#include "common/estr_conversion.h"

#include "common/characters.h"
#include "common/estr_buffer.h"
#include "common/estr_script.h"
#include "common/memory.h"

#include <quil/application.h>
#include <quil/encoding.h>

#include <algorithm>

using enum EStrEncoding;

namespace {

constexpr uint32_t kOldestCoreToolVersion = 0x50010;
constexpr char16_t kBullet = 0x2022;
constexpr char16_t kEuro = 0x20AC;
/// PDFDocEncoding writes this unit as the euro sign.
constexpr char16_t kEuroAlias = 0xFF9B;

/// Where test conversions go, and the number of units whose bytes are sure to fit there.
char sScratch[4092];
// 4092 / 4 gives 1023 units. The bytes written to the scratch buffer are never read; a test looks
// at the error flag alone.
constexpr int32_t kUnitsPerTest = sizeof sScratch / 4;

bool HaveConverters()
{
    // A lookup that finds nothing is tried again at the next call, as only a found table stays in
    // the global.
    if (!gCoreToolHFT) {
        gCoreToolHFT = FindHostTable(AtomFromString(CoreToolTable::kName), kOldestCoreToolVersion);
        gCoreToolVersion = gCoreToolHFT ? kOldestCoreToolVersion : 0;
    }
    return gCoreToolHFT != nullptr;
}

/// A half of a surrogate pair converts to nothing on its own, so a range is never cut there.
int32_t CutAtOrAfter(const _EStrRec* string, int32_t index)
{
    const bool inPair = IsSurrogatePair(EStrCharAt(string, index - 1), EStrCharAt(string, index));
    return inPair ? index + 1 : index;
}

void ReplaceByHalving(_EStrRec* string, int32_t first, int32_t last, QSHostEncoding platform)
{
    QSBool error = false;
    ConvertUCSToHost(platform, string->bytes + ByteOffset(string, first),
                     (last - first) * kUnitSize, sScratch, sizeof sScratch, &error);
    if (!error)
        return;

    // For units 0 up to 8 with a bad one at 5, the failing ranges are 0-8, 4-8, 4-6 and 5-6, and
    // the last cannot be split. A lone surrogate pair cannot either, since the cut lands on
    // `last`; both its halves become bullets.
    const int32_t middle = CutAtOrAfter(string, first + (last - first) / 2);
    if (middle > first && middle < last) {
        ReplaceByHalving(string, first, middle, platform);
        ReplaceByHalving(string, middle, last, platform);
    } else {
        // A bullet takes the place of one unit, so the bounds held by the callers stay valid.
        for (int32_t index = first; index < last; ++index)
            EStrReplaceChar(string, kBullet, index);
    }
}

void RelabelEmpty(_EStrRec* string, EStrEncoding target)
{
    // An empty 16-bit string still holds its marker, while an empty string in another encoding
    // holds nothing. `kBest` comes to PDFDocEncoding here.
    if (target == kUCS2 || target == kWide)
        StoreBytes(string, kUCSMarker, target);
    else
        StoreBytes(string, {}, target == kBest ? kPDFDoc : target);
}

/// In PDFDocEncoding such a string would be taken for UCS-2.
bool OpensLikeMarker(const _EStrRec* string)
{
    return EStrCharAt(string, 0) == u'þ' && EStrCharAt(string, 1) == u'ÿ';
}

QSText NewTextOf(const _EStrRec* string)
{
    switch (string->encoding) {
    case kHost: return QSTextFromEncoded(string->bytes, QVAppGetLanguageEncoding());
    case kPDFDoc:
    case kUCS2:
    case kWide: return QSTextFromPDText(string->bytes);
    // The converted copy is a temporary that lives until the call returns, which keeps its bytes
    // valid for the host.
    default: return QSTextFromPDText(EStrGetBytes(EStrCopySetEncodingImpl(string, kUCS2)));
    }
}

} // namespace

QSHostEncoding PlatformEncodingOf(EStrEncoding encoding)
{
    if (encoding == kHost || encoding == kSystem)
        return PDGetHostEncoding();
    return encoding == kShiftJIS ? kQSEncodingShiftJIS : kQSEncodingPDFDoc;
}

namespace {

/// As `PlatformEncodingOf` answers PDFDocEncoding, without asking the host.
bool ReadsAsPDFDoc(EStrEncoding encoding)
{
    // Must agree with `PlatformEncodingOf`: a tag that gets an encoding of its own there has to be
    // excluded here too, or its bytes would be widened as if they were PDFDocEncoding.
    return encoding != kHost && encoding != kSystem && encoding != kShiftJIS;
}

/// Nearly all prose is plain ASCII, whose bytes are its units; the host's converter costs more than
/// the spelling library takes for a word.
bool ReadsAsItsUnits(const _EStrRec* string)
{
    // True for an empty string, and possibly for a UCS-2 one, whose tag passes the first test.
    // Callers deal with UCS-2 before they ask.
    return ReadsAsPDFDoc(string->encoding) &&
           std::ranges::all_of(CharacterBytes(string), ReadsAsItself);
}

std::u16string UnitsOfPlainBytes(std::string_view bytes)
{
    // Each byte widens to one unit, 0x41 to 0x0041. Where char is signed, a byte of 0x80 or more
    // would come out as 0xFF80 or above, so only plain bytes may come here.
    return {bytes.begin(), bytes.end()};
}

} // namespace

HostBlock<char[]> ESUCS2Host(const _EStrRec* string, QSHostEncoding platform, int32_t* length,
                             QSBool* error)
{
    const std::string_view units = CharacterBytes(string);
    const auto convert = [&](char* out, int32_t capacity) {
        return ConvertUCSToHost(platform, units.data(), int32_t(units.size()), out, capacity,
                                error);
    };
    // The first call has no buffer and only measures, the second writes. Two characters of one
    // byte each give a size of 2 and a `length` of 3, from which callers take the zero byte off
    // again.
    const int32_t size = convert(nullptr, 0);
    auto bytes = NewHostArray<char>(size_t(size) + 1);
    convert(bytes.get(), size);
    *length = size + 1;
    return bytes;
}

HostBlock<char[]> ESHost2UCS(const _EStrRec* string, QSHostEncoding platform, int32_t* length,
                             QSBool* error)
{
    const auto convert = [&](char* out, int32_t capacity) {
        return ConvertHostToUCS(platform, string->bytes, string->length, out, capacity, error);
    };
    const int32_t size = convert(nullptr, 0);
    // Room for the marker, the units and a terminator. Three units make 6 bytes: 10 are allocated,
    // and `length` is 8, which counts the marker but not the terminator.
    auto marked = NewHostArray<char>(kUCSMarker.size() + size_t(size) + kUnitSize);
    convert(std::ranges::copy(kUCSMarker, marked.get()).out, size);
    *length = size + kUnitSize;
    return marked;
}

bool MakeUCS2(_EStrRec* string)
{
    // Comes before the test for UCS-2, so that true also tells a caller that it can convert
    // onwards from there.
    if (!HaveConverters())
        return false;
    if (EStrIsUCS2(string))
        return true;
    if (ReadsAsItsUnits(string)) {
        StoreUnits(string, UnitsOfPlainBytes(CharacterBytes(string)));
        return true;
    }
    int32_t length = 0;
    const auto marked = ESHost2UCS(string, PlatformEncodingOf(string->encoding), &length, nullptr);
    StoreBytes(string, {marked.get(), size_t(length)}, kUCS2);
    return true;
}

void EStrForceToHostR(_EStrRec* string, int32_t first, int32_t last, QSHostEncoding platform)
{
    // Halving within pieces of bounded size keeps the time linear, however many units are bad.
    while (first < last) {
        // 2500 units are taken as 0-1023, 1023-2046 and 2046-2500, if no cut falls within a pair.
        const int32_t end =
            last - first > kUnitsPerTest ? CutAtOrAfter(string, first + kUnitsPerTest) : last;
        ReplaceByHalving(string, first, end, platform);
        first = end;
    }
}

void StoreIfConvertible(_EStrRec* string, QSHostEncoding platform, EStrEncoding encoding)
{
    int32_t length = 0;
    QSBool error = false;
    const auto bytes = ESUCS2Host(string, platform, &length, &error);
    // On an error the string stays as it is, in UCS-2.
    if (!error)
        StoreBytes(string, {bytes.get(), size_t(length - 1)}, encoding);
}

void EStrSetEncoding(_EStrRec* string, EStrEncoding target)
{
    if (target == string->encoding)
        return;
    if (EStrIsNull(string))
        return RelabelEmpty(string, target);

    switch (target) {
    case kUCS2: MakeUCS2(string); break;
    case kBest:
        // A string that PDFDocEncoding cannot hold, or that opens with þÿ, ends up as UCS-2.
        // Without converters it keeps its encoding.
        if (string->encoding != kPDFDoc && MakeUCS2(string) && !OpensLikeMarker(string))
            StoreIfConvertible(string, kQSEncodingPDFDoc, kPDFDoc);
        break;
    // The answer must not be `kBestScript`, which `EStrForceToHost` would send straight back here
    // without end.
    case kBestScript: EStrForceToHost(string, EStrGetBestESEEncoding(string)); break;
    default: EStrForceToHost(string, target);
    }
}

void EStrForceToHost(_EStrRec* string, EStrEncoding target)
{
    if (target == kUCS2 || target == kBest || target == kBestScript)
        return EStrSetEncoding(string, target);
    if (target == string->encoding || !MakeUCS2(string))
        return;

    const QSHostEncoding platform = PlatformEncodingOf(target);
    const int32_t count = EStrGetCharLen(string);
    // Compares the names by their characters, not by their addresses.
    if (std::string_view(platform) == kQSEncodingPDFDoc) {
        for (int32_t index = 0; index < count; ++index) {
            if (EStrCharAt(string, index) == kEuroAlias)
                EStrReplaceChar(string, kEuro, index);
        }
    }
    // The string is still UCS-2 and keeps its number of units, so `count` holds throughout.
    EStrForceToHostR(string, 0, count, platform);

    // An encoding without a bullet still reports an error, and has a substitute of its own.
    int32_t length = 0;
    const auto bytes = ESUCS2Host(string, platform, &length, nullptr);
    StoreBytes(string, {bytes.get(), size_t(length - 1)}, target);
}

void EStrThisIsTheEncoding(_EStrRec* string, EStrEncoding encoding)
{
    // No byte changes, and the marker is neither added nor removed; the caller answers for the
    // match. The cached hash stays right because it does not cover the tag.
    string->encoding = encoding;
}

std::u16string EStrUnits(const _EStrRec* string)
{
    if (EStrIsNull(string))
        return {};
    if (EStrIsUCS2(string))
        return ReadUnits(CharacterBytes(string));
    // Asks for the converters though it needs none, so that without them a plain string raises
    // below like any other.
    if (ReadsAsItsUnits(string) && HaveConverters())
        return UnitsOfPlainBytes(CharacterBytes(string));
    const CEStr copy(string);
    if (!MakeUCS2(copy))
        Raise(kQSErrorGeneric);
    // The copy is UCS-2 by now, so this goes one level deep.
    return EStrUnits(copy);
}

OwnedText QSTextFromEStr(const _EStrRec* string)
{
    if (EStrIsNull(string))
        return OwnedText(QSTextNew());
    OwnedText text(NewTextOf(string));
    // Language and country are fields of the string, not part of its bytes, and have to be carried
    // over on their own.
    if (text) {
        QSTextSetLanguage(text.get(), string->language);
        QSTextSetCountry(text.get(), string->country);
    }
    return text;
}
