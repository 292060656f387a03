// Encoded strings: bytes in host memory with a tag that says how to read them. UCS-2 contents are
// a marked dual string. Lengths and sizes count bytes, the marker among them; indices and counts
// count characters. A new string comes in a `CEStr`, which passes wherever one is borrowed.
#pragma once

#include "common/array.h"
#include "common/dual_string.h"
#include "hostapi/owned.h"

#include <quil/text.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

enum StrIDS : uint16_t;

/// Opens and closes a language escape at the head of a text: a language and a country between two.
inline constexpr char16_t kLanguageEscape = 0x1B;

enum class EStrEncoding : uint32_t {
    kHost = 0,
    kPDFDoc = 1,
    kUCS2 = 2,
    /// PDFDocEncoding where that holds every character, else UCS-2. No string keeps this tag.
    kBest = 3,
    kShiftJIS = 4,
    // On this platform the other scripts are all written in PDFDocEncoding.
    kRoman = 5,
    kCyrillic = 6,
    kArabic = 7,
    kHebrew = 8,
    kEastEuropean = 9,
    kGreek = 10,
    kTurkish = 11,
    kTraditionalChinese = 12,
    kSimplifiedChinese = 13,
    kKorean = 14,
    /// The same bytes as `kHost`.
    kSystem = 15,
    kBaltic = 16,
    /// The script that the host finds best for the contents.
    kBestScript = 17,
    /// 16-bit for some operations and 8-bit for the others; nothing makes such strings.
    kWide = 18
};
using ESEncoding = EStrEncoding;

struct _EStrRec {
    EStrEncoding encoding;
    /// Two zero bytes follow the contents.
    char* bytes;
    int32_t length;
    int32_t capacity;
    /// 0 until it is asked for.
    mutable uint32_t hash;
    /// From the last language escape: two letters, the first in the high byte, or 0.
    uint16_t language;
    uint16_t country;
};

/// All three accept null. The last two wipe the memory first.
void EStrDelete(_EStrRec* string) noexcept;
void EStrDeleteSecure(_EStrRec* string) noexcept;
void EStrDestroy(_EStrRec** string) noexcept;

/// Owns one string, or none.
class CEStr {
public:
    CEStr() = default;
    /// An empty string.
    explicit CEStr(EStrEncoding encoding) : CEStr(nullptr, encoding) {}
    /// As `EStrNewImpl`.
    CEStr(const char* bytes, EStrEncoding encoding);
    /// A copy; none for null.
    explicit CEStr(const _EStrRec* source);
    CEStr(const CEStr& other) : CEStr(other.get()) {}
    CEStr(CEStr&&) noexcept = default;

    /// Takes the contents into the string that it holds. Null destroys that string.
    CEStr& operator=(const _EStrRec* source);
    CEStr& operator=(const CEStr& other) { return *this = other.get(); }
    CEStr& operator=(CEStr&&) noexcept = default;

    static CEStr Adopt(_EStrRec* string);
    static CEStr Adopt(const CEStr& owned) = delete;
    [[nodiscard]] _EStrRec* release() { return mString.release(); }

    _EStrRec* get() const { return mString.get(); }
    operator _EStrRec*() const { return get(); }

    /// The same characters, whatever the encodings; none equals only none.
    bool operator==(const CEStr& other) const;
    /// It would order the addresses; `CEStrLess` orders the strings.
    void operator<=>(const CEStr&) const = delete;

private:
    Owned<_EStrRec*, EStrDelete> mString;
};

/// For maps: none first, then by tag, then by `EStrCmp`. A borrowed string will do as a key to
/// find.
struct CEStrLess {
    using is_transparent = void;
    bool operator()(const _EStrRec* a, const _EStrRec* b) const;
};

using OwnedText = Owned<QSText, QSTextDestroy>;

// Making.

/// As `EStrSetBytes`, but null bytes with `kBest` give an empty PDFDocEncoding string.
CEStr EStrNewImpl(const char* bytes, EStrEncoding encoding);
/// Zeroed contents of `size` bytes.
CEStr EStrNewSizeImpl(int32_t size, EStrEncoding encoding);
/// Both give none for null.
CEStr EStrCopyImpl(const _EStrRec* string);
CEStr EStrCopySetEncodingImpl(const _EStrRec* string, EStrEncoding encoding);
/// The parts joined, in the encoding of the first that is not empty; none when all are.
CEStr EStrNewFromEStr(std::initializer_list<const _EStrRec*> parts);
/// Both are in the host encoding.
CEStr EStrNewFromIntImpl(int32_t number);
CEStr EStrNewFromIDImpl(StrIDS id);
/// UCS-2 from units in the machine's byte order.
CEStr EStrNewFromUnits(std::u16string_view units);
CEStr EStrNewFromQSUns16(const char16_t* units);
CEStr EStrNewFromQSUns16WithLen(const char16_t* units, int32_t size);

/// PDFDocEncoding where that holds the text, else UCS-2. A null text is empty.
CEStr EStrNewFromQSText(QSText text);
/// A null string is empty.
OwnedText QSTextFromEStr(const _EStrRec* string);

// Setting. Each takes a language escape off the front of the new contents.

/// From a dual string. `kUCS2` and `kBest` both mean UCS-2 for marked or null bytes, and
/// PDFDocEncoding for any others.
void EStrSetBytes(_EStrRec* string, const char* bytes, EStrEncoding encoding);
void EStrSetBytesWithSize(_EStrRec* string, const char* bytes, EStrEncoding encoding, int32_t size);
/// From units without a marker, big-endian or in the machine's order. Size 0 reads to a zero unit.
void EStrSetUCSBytesWithSize(_EStrRec* string, const char* units, int32_t size);
void EStrSetHostEndianUCSBytesWithSize(_EStrRec* string, const char16_t* units, int32_t size);
void EStrSetBytesFromInt(_EStrRec* string, int32_t number);
void EStrSetBytesFromID(_EStrRec* string, StrIDS id);
/// At most 4,096 bytes, in the string's own encoding.
[[gnu::format(printf, 2, 3)]] void EStrPrintf(_EStrRec* string, const char* format, ...);

void EStrAssign(_EStrRec* target, const _EStrRec* source);
void swapEStrs(_EStrRec* a, _EStrRec* b);
/// Sets the length, for a caller that writes the bytes itself.
void EStrSetSize(_EStrRec* string, int32_t size, bool zero);
/// Fits the buffer to `need` bytes, the terminator among them.
void EStrCheckImpl(_EStrRec* string, int32_t need);
void EStrCollapseCountryAndLanguageEscapes(_EStrRec* string);

// Reading.

inline char* EStrGetBytes(const _EStrRec* string)
{
    return string->bytes;
}

inline int32_t EStrGetLen(const _EStrRec* string)
{
    return string->length;
}

inline EStrEncoding EStrGetEncoding(const _EStrRec* string)
{
    return string->encoding;
}

inline uint16_t EStrGetLanguage(const _EStrRec* string)
{
    return string->language;
}

inline uint16_t EStrGetCountry(const _EStrRec* string)
{
    return string->country;
}

inline bool EStrIsUCS2(const _EStrRec* string)
{
    return string->encoding == EStrEncoding::kUCS2;
}

/// 0 for null.
inline int32_t EStrGetCharLen(const _EStrRec* string)
{
    if (!string)
        return 0;
    return EStrIsUCS2(string) ? string->length / kUnitSize - 1 : string->length;
}

/// Whether the string is null or has no characters.
inline bool EStrIsNull(const _EStrRec* string)
{
    return EStrGetCharLen(string) <= 0;
}

/// 0 outside the string. A byte from 0x80 up reads as 0xFF80 and up, which stored keys rely on.
inline char16_t EStrCharAt(const _EStrRec* string, int32_t index)
{
    if (index < 0 || index >= EStrGetCharLen(string))
        return 0;
    return EStrIsUCS2(string) ? ReadUnit(string->bytes + (index + 1) * kUnitSize)
                              : char16_t(int8_t(string->bytes[index]));
}

/// The contents, with the marker; empty for null.
inline std::string_view EStrView(const _EStrRec* string)
{
    return string ? std::string_view(string->bytes, size_t(string->length)) : "";
}

/// The characters as Unicode, whatever the encoding; empty for null.
std::u16string EStrUnits(const _EStrRec* string);
uint32_t EStrHash(const _EStrRec* string);

// Comparing. The sign is the order.

/// Strings of different encodings compare as UCS-2. The second disregards ASCII case.
int16_t EStrCmp(const _EStrRec* a, const _EStrRec* b);
int16_t EStrICmp(const _EStrRec* a, const _EStrRec* b);
/// By encoding first, UCS-2 last.
int16_t EStrCmpStrict(const _EStrRec* a, const _EStrRec* b);
/// By the script that each is best written in, then by the platform's collation, of which this
/// platform has none.
int16_t EStrLexicalCmp(const _EStrRec* a, const _EStrRec* b, EStrEncoding preferred);

// Converting. A character that the target cannot hold becomes a bullet.

void EStrSetEncoding(_EStrRec* string, EStrEncoding target);
void EStrForceToHost(_EStrRec* string, EStrEncoding target);
/// Changes the tag and not the bytes.
void EStrThisIsTheEncoding(_EStrRec* string, EStrEncoding encoding);

// Editing. An index outside the string changes nothing, unless more is said.

/// Both take a dual string in the string's own encoding.
void EStrCat(_EStrRec* string, const char* bytes);
void EStrPrepend(_EStrRec* string, const char* bytes);
/// Converts what it appends. An empty first part appends nothing at all.
void EStrCatEStr(_EStrRec* string, std::initializer_list<const _EStrRec*> parts);
void EStrCatEStr(_EStrRec* string, const _EStrRec* tail);
void EStrCatChar(_EStrRec* string, char16_t character);
/// An index past the end appends.
void EStrInsertChar(_EStrRec* string, char16_t character, int32_t index);
void EStrReplaceChar(_EStrRec* string, char16_t character, int32_t index);
void EStrRemoveCharAt(_EStrRec* string, int32_t index);

/// Both keep the first `count` characters.
void EStrTrunc(_EStrRec* string, int32_t count);
void EStrCharTrunc(_EStrRec* string, int32_t count);
/// Removes the first `count` characters, or as many as there are.
void EStrTruncFront(_EStrRec* string, int32_t count);
/// `target` becomes the part of `source` that lies in the range; a count of -1 takes the rest.
void EStrSubstr(_EStrRec* target, const _EStrRec* source, int32_t start, int32_t count);

/// These two convert their other strings to the encoding of the first, in place.
void EStrReplace(_EStrRec* string, _EStrRec* find, _EStrRec* replacement);
/// Replaces from `from` up to `to`, each brought within the string.
void EStrReplaceByIndex(_EStrRec* string, _EStrRec* replacement, int32_t from, int32_t to);

/// Remove the spaces at both ends, every space, and every such character.
void EStrStrip(_EStrRec* string);
void EStrStripAll(_EStrRec* string);
void EStrStripChar(_EStrRec* string, char16_t character);

/// Swaps the bytes of every unit of a UCS-2 string, those of the marker too.
void EStrFlipBytes(_EStrRec* string);
/// Writes the ASCII digits in the system whose zero is given, which makes the string UCS-2.
void EStrReplaceDigits(_EStrRec* string, uint32_t zero);
/// Makes the string ASCII that is safe in markup.
void EStrIffyCharsToCharEntities(_EStrRec* string);

// Searching and splitting. A search answers -1 when it finds nothing. Patterns and delimiters are
// converted to the string's encoding, in place.

int32_t EStrIndexOf(const _EStrRec* string, char16_t character, bool forward = true);
int32_t EStrIndexOfStartAt(const _EStrRec* string, char16_t character, int32_t start, bool forward);
int32_t EStrFindStr(const _EStrRec* string, _EStrRec* pattern, int32_t start);
/// The tail from the last occurrence; none without one, for UCS-2, or for different encodings.
CEStr EStrrStr(const _EStrRec* string, const _EStrRec* pattern);
/// `out` gets what lies between the two one-character delimiters, either of which may be null.
/// Answers the index after `close`.
int32_t EStrSnarf(const _EStrRec* string, _EStrRec* open, _EStrRec* close, int32_t start,
                  _EStrRec* out);

using EStrArray = OwningArray<_EStrRec, EStrDelete>;

/// The pieces that are not empty. After a piece, as many characters are dropped as there are
/// delimiters.
EStrArray EStrSplit(const _EStrRec* string, _EStrRec* delimiters);
/// The same in exactly `count` pieces, unless that is 0: the last holds the rest, or empty ones
/// make up the number.
EStrArray EStrSplitNum(const _EStrRec* string, _EStrRec* delimiters, int32_t count);
/// Each piece ends with its delimiter.
EStrArray EStrSplitKeep(const _EStrRec* string, _EStrRec* delimiters);
