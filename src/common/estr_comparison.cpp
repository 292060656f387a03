/*
 * Hashes encoded strings and puts them in order. `EStrCmp` and `EStrICmp` compare across encodings
 * by way of UCS-2 copies, while `EStrCmpStrict` and `CEStrLess` let a difference of encoding
 * decide and convert nothing. `EStrLexicalCmp` moves copies of both strings to a suitable script
 * and ranks them by the encoding reached.
 */
#include "common/estr.h"
#include "common/estr_script.h"

#include <array>
#include <compare>

using enum EStrEncoding;

namespace {

/// Also stands in for a hash of 0, which means that there is none yet.
constexpr uint32_t kHashSeed = 725005;

using HashState = std::array<uint32_t, 3>;

void Mix(HashState& state)
{
    auto& [a, b, c] = state;
    constexpr int kShifts[3][3] = {{13, 8, 13}, {12, 16, 5}, {3, 10, 15}};
    for (const auto& shift : kShifts) {
        // Each line uses the word that the line before has changed, so their order is part of the
        // hash.
        a = (a - b - c) ^ (c >> shift[0]);
        b = (b - c - a) ^ (a << shift[1]);
        c = (c - a - b) ^ (b >> shift[2]);
    }
}

/// Of the first four bytes, or as many as there are; removes them.
uint32_t TakeLittleEndianWord(std::string_view& bytes)
{
    uint32_t word = 0;
    for (int shift = 0; shift < 32 && !bytes.empty(); shift += 8) {
        // Goes through `uint8_t` because a signed char of 0x80 or more would fill the upper bits
        // with ones. "AB" gives 0x4241.
        word |= uint32_t(uint8_t(bytes.front())) << shift;
        bytes.remove_prefix(1);
    }
    return word;
}

/// Bob Jenkins' lookup2.
uint32_t Lookup2(std::string_view bytes, uint32_t seed)
{
    constexpr uint32_t kGoldenRatio = 0x9E3779B9;
    const auto length = uint32_t(bytes.size());
    HashState state{kGoldenRatio, kGoldenRatio, seed};
    while (bytes.size() >= sizeof state) {
        for (uint32_t& word : state)
            word += TakeLittleEndianWord(bytes);
        Mix(state);
    }

    state[0] += TakeLittleEndianWord(bytes);
    state[1] += TakeLittleEndianWord(bytes);
    // At most 11 bytes are left after the loop, so this word takes no more than 3, and the shift
    // past the lowest byte, where the length is added, loses none.
    state[2] += length + (TakeLittleEndianWord(bytes) << 8);
    Mix(state);
    return state[2];
}

int16_t Sign(auto difference)
{
    // A plain cast to 16 bits would turn a difference of 65536 into 0.
    return int16_t((difference > 0) - (difference < 0));
}

int16_t Compare(const _EStrRec* a, const _EStrRec* b, int (*compare)(const char*, const char*))
{
    if (a->encoding == b->encoding)
        return Sign(compare(a->bytes, b->bytes));
    const auto copyUnlessUCS2 = [](const _EStrRec* string) {
        return EStrIsUCS2(string) ? CEStr() : EStrCopySetEncodingImpl(string, kUCS2);
    };
    // The copies have names so that they outlive the comparison of their bytes. An empty one means
    // that the string itself serves.
    const CEStr copyOfA = copyUnlessUCS2(a);
    const CEStr copyOfB = copyUnlessUCS2(b);
    return Sign(compare(EStrGetBytes(copyOfA ? copyOfA : a), EStrGetBytes(copyOfB ? copyOfB : b)));
}

CEStr CopyInBestScript(const _EStrRec* string, EStrEncoding preferred)
{
    CEStr copy = EStrCopySetEncodingImpl(string, kUCS2);
    const bool suits = EStrGetBestEncodingWithPref(copy, preferred) == preferred;
    EStrSetEncoding(copy, suits ? preferred : kBestScript);
    return copy;
}

/// This platform has no collation.
int16_t ComparePtfmString(const _EStrRec*, const _EStrRec*)
{
    return 0;
}

} // namespace

uint32_t EStrHash(const _EStrRec* string)
{
    if (string->hash == 0) {
        // Covers the marker but not the tag. The same text in two encodings can therefore hash
        // differently even where `EStrCmp` gives 0.
        const uint32_t hash = Lookup2(EStrView(string), kHashSeed);
        string->hash = hash != 0 ? hash : kHashSeed;
    }
    return string->hash;
}

int16_t EStrCmp(const _EStrRec* a, const _EStrRec* b)
{
    return Compare(a, b, miStrcmp);
}

int16_t EStrICmp(const _EStrRec* a, const _EStrRec* b)
{
    return Compare(a, b, miStricmp);
}

int16_t EStrCmpStrict(const _EStrRec* a, const _EStrRec* b)
{
    if (a->encoding == b->encoding)
        return EStrCmp(a, b);
    // Strings that are not UCS-2 come first, then the tag's value decides, so different tags never
    // give 0.
    const auto order =
        std::pair(EStrIsUCS2(a), a->encoding) <=> std::pair(EStrIsUCS2(b), b->encoding);
    return int16_t(std::is_gt(order) - std::is_lt(order));
}

int16_t EStrLexicalCmp(const _EStrRec* a, const _EStrRec* b, EStrEncoding preferred)
{
    const CEStr copyOfA = CopyInBestScript(a, preferred);
    const CEStr copyOfB = CopyInBestScript(b, preferred);
    // Returned as it is, not cut down to a sign as in the other comparisons.
    const auto difference =
        int16_t(uint32_t(EStrGetEncoding(copyOfA)) - uint32_t(EStrGetEncoding(copyOfB)));
    return difference != 0 ? difference : ComparePtfmString(copyOfA, copyOfB);
}

bool CEStr::operator==(const CEStr& other) const
{
    // Two null strings are equal; a null string and an empty one are not.
    return get() && other.get() ? EStrCmp(get(), other) == 0 : get() == other.get();
}

bool CEStrLess::operator()(const _EStrRec* a, const _EStrRec* b) const
{
    // Null sorts before any string, and two nulls are equivalent, as an ordered container needs.
    if (!a || !b)
        return !a && b;
    return a->encoding != b->encoding ? a->encoding < b->encoding : EStrCmp(a, b) < 0;
}
