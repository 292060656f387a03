/*
 * Edits encoded strings by character: appending, inserting, cutting, replacing, stripping and
 * escaping. Character indexes become byte offsets through `ByteOffset`, which steps over the
 * marker of a UCS-2 string, and most edits then go through `SpliceBytes` or `StoreBytes`, which
 * renew the length, terminator and hash. The few that write into the buffer directly have to reset
 * the hash themselves. Text from another string is first brought to the encoding of the one being
 * edited.
 */
#include "common/characters.h"
#include "common/estr.h"
#include "common/estr_buffer.h"

#include <algorithm>

using enum EStrEncoding;

namespace {

/// For the operations that take `kWide` for 16-bit too.
bool HasUnits(const _EStrRec* string)
{
    return string->encoding == kUCS2 || string->encoding == kWide;
}

bool HasIndex(const _EStrRec* string, int32_t index)
{
    return index >= 0 && index < EStrGetCharLen(string);
}

std::string BytesOfCharacter(char16_t character, bool asUnit)
{
    // Units are stored high byte first: U+20AC gives 20 AC. An 8-bit string gets the low byte
    // alone, AC.
    return asUnit ? std::string{char(character >> 8), char(character)}
                  : std::string{char(character)};
}

void SpliceCharacters(_EStrRec* string, int32_t from, int32_t to, std::string_view bytes)
{
    // In UCS-2, characters 1 up to 3 are bytes 4 up to 8. Index 0 is byte 2, so the marker stays
    // out of reach.
    SpliceBytes(string, ByteOffset(string, from), ByteOffset(string, to), bytes);
}

/// Removes or replaces each occurrence of `find` that starts on a character.
void ReplaceAll(_EStrRec* string, size_t characterSize, std::string_view find,
                std::string_view replacement)
{
    const size_t markerSize = characterSize == kUnitSize ? kUCSMarker.size() : 0;
    std::string_view rest = EStrView(string);
    std::string result(rest.substr(0, markerSize));
    rest.remove_prefix(result.size());
    // `find` must not be empty: it would match everywhere and take nothing, and the loop would not
    // end. Moving on by whole characters keeps 41 42 from matching inside the units 0041 4200.
    // Replacements go to `result` and are not searched again.
    while (!rest.empty()) {
        const bool found = rest.starts_with(find);
        const std::string_view taken = found ? find : rest.substr(0, characterSize);
        result += found ? replacement : taken;
        rest.remove_prefix(taken.size());
    }
    StoreBytes(string, result, string->encoding);
}

void Strip(_EStrRec* string, bool (*strip)(char*))
{
    strip(string->bytes);
    // `strip` shortens the text in place and knows nothing of the record, so the length is brought
    // into line here. The minimum keeps the string from growing.
    EStrSetSize(string, std::min(int32_t(miStrlen(string->bytes)), string->length), false);
}

std::string EntityOrCharacter(char16_t unit)
{
    switch (unit) {
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'&': return "&amp;";
    default:
        // U+20AC becomes "&#8364;" and a slash "&#47;", which leaves the result pure ASCII.
        return unit == u'/' || unit >= 0x80 ? "&#" + std::to_string(unit) + ";"
                                            : std::string{char(unit)};
    }
}

} // namespace

void EStrCat(_EStrRec* string, const char* bytes)
{
    // The bytes are taken to be in the string's encoding already. A marker is dropped, since in
    // mid-string it would count as a character.
    AppendBytes(string, WithoutMarker(bytes));
}

void EStrPrepend(_EStrRec* string, const char* bytes)
{
    if (miStrEmpty(bytes))
        return;
    // Plain bytes for a UCS-2 string arrive as PDFDocEncoding.
    const CEStr head(bytes, string->encoding);
    // An empty range at 0 makes this an insertion in front of the first character, behind any
    // marker.
    EStrReplaceByIndex(string, head, 0, 0);
    if (EStrGetLanguage(head) != 0) {
        string->language = EStrGetLanguage(head);
        string->country = EStrGetCountry(head);
    }
}

void EStrCatEStr(_EStrRec* string, std::initializer_list<const _EStrRec*> parts)
{
    // The first part decides for all: if it is empty, nothing is appended. An empty part further
    // on is merely skipped.
    if (parts.size() == 0 || EStrIsNull(*parts.begin()))
        return;
    for (const _EStrRec* part : parts)
        EStrCatEStr(string, part);
}

void EStrCatEStr(_EStrRec* string, const _EStrRec* tail)
{
    if (EStrIsNull(tail))
        return;
    // `tail` may be `string` itself, as `SpliceBytes` copies bytes that lie in its own buffer.
    if (tail->encoding == string->encoding)
        AppendBytes(string, CharacterBytes(tail));
    else
        AppendBytes(string, CharacterBytes(EStrCopySetEncodingImpl(tail, string->encoding)));
}

void EStrCatChar(_EStrRec* string, char16_t character)
{
    AppendBytes(string, BytesOfCharacter(character, HasUnits(string)));
}

void EStrInsertChar(_EStrRec* string, char16_t character, int32_t index)
{
    // In "abc", index 1 inserts before the b, index 3 or more appends, and a negative index does
    // nothing.
    if (HasIndex(string, index))
        SpliceCharacters(string, index, index, BytesOfCharacter(character, EStrIsUCS2(string)));
    else if (index >= 0)
        EStrCatChar(string, character);
}

void EStrReplaceChar(_EStrRec* string, char16_t character, int32_t index)
{
    if (!HasIndex(string, index))
        return;
    // The new character is as wide as the old one, so length and terminator stand. Only the hash
    // has to be reset, as no splice does it here.
    std::ranges::copy(BytesOfCharacter(character, EStrIsUCS2(string)),
                      string->bytes + ByteOffset(string, index));
    string->hash = 0;
}

void EStrRemoveCharAt(_EStrRec* string, int32_t index)
{
    if (HasIndex(string, index))
        SpliceCharacters(string, index, index + 1, {});
}

void EStrTrunc(_EStrRec* string, int32_t count)
{
    // Three characters of 16 bits end at byte 8, marker included. The 64-bit sum cannot overflow,
    // even for the largest count.
    const int64_t length = HasUnits(string) ? (int64_t{count} + 1) * kUnitSize : count;
    if (count >= 0 && length < string->length)
        SpliceBytes(string, int32_t(length), string->length, {});
}

void EStrCharTrunc(_EStrRec* string, int32_t count)
{
    if (HasIndex(string, count))
        SpliceBytes(string, ByteOffset(string, count), string->length, {});
}

void EStrTruncFront(_EStrRec* string, int32_t count)
{
    if (count > 0)
        SpliceCharacters(string, 0, std::min(count, EStrGetCharLen(string)), {});
}

void EStrSubstr(_EStrRec* target, const _EStrRec* source, int32_t start, int32_t count)
{
    const int32_t available = EStrGetCharLen(source);
    start = std::clamp(start, 0, available);
    // A negative count means up to the end. Comparing with `available - start` avoids a sum that
    // could overflow: of 10 characters, start 8 and count 5 give 8 up to 10.
    const int32_t end = count < 0 || count > available - start ? available : start + count;

    const std::string_view part(source->bytes + ByteOffset(source, start),
                                source->bytes + ByteOffset(source, end));
    if (EStrIsUCS2(source))
        StoreBytes(target, std::string(kUCSMarker).append(part), kUCS2);
    else
        StoreBytes(target, part, source->encoding);
}

void EStrReplace(_EStrRec* string, _EStrRec* find, _EStrRec* replacement)
{
    if (EStrIsNull(find))
        return;
    const auto converted = [&](_EStrRec* other) {
        // Converts the caller's own string, so `find` and `replacement` keep the new encoding
        // afterwards.
        EStrSetEncoding(other, string->encoding);
        const std::string_view bytes = EStrView(other);
        return bytes.substr(HasUnits(other) && IsMarked(other->bytes) ? kUCSMarker.size() : 0);
    };
    const std::string_view wanted = converted(find);
    // A `find` of nothing but a marker is empty by now, and `ReplaceAll` cannot take that.
    if (!wanted.empty())
        ReplaceAll(string, HasUnits(string) ? kUnitSize : 1, wanted, converted(replacement));
}

void EStrReplaceByIndex(_EStrRec* string, _EStrRec* replacement, int32_t from, int32_t to)
{
    EStrSetEncoding(replacement, string->encoding);
    const int32_t count = EStrGetCharLen(string);
    from = std::clamp(from, 0, count);
    // `from` is clamped first because the bounds of this clamp must be in order. With 5
    // characters, from 7 and to 2 both become 5, and the replacement is appended.
    SpliceCharacters(string, from, std::clamp(to, from, count), CharacterBytes(replacement));
}

void EStrStrip(_EStrRec* string)
{
    Strip(string, miStrip);
}

void EStrStripAll(_EStrRec* string)
{
    Strip(string, miStripAll);
}

void EStrStripChar(_EStrRec* string, char16_t character)
{
    const std::string unwanted = BytesOfCharacter(character, EStrIsUCS2(string));
    ReplaceAll(string, unwanted.size(), unwanted, {});
}

void EStrFlipBytes(_EStrRec* string)
{
    if (!EStrIsUCS2(string))
        return;
    // Starts at 0, so the marker FE FF turns into FF FE along with the units, while the tag stays.
    // A second call restores both.
    for (int32_t offset = 0; offset + 1 < string->length; offset += kUnitSize)
        std::swap(string->bytes[offset], string->bytes[offset + 1]);
    string->hash = 0;
}

void EStrReplaceDigits(_EStrRec* string, uint32_t zero)
{
    if (zero == 0 || zero == '0' || zero > UINT16_MAX)
        return;
    std::u16string units = EStrUnits(string);
    bool replaced = false;
    for (char16_t& unit : units) {
        if (miUCSIsDigit(unit, true)) {
            // With 0x0660 as `zero`, the digit 7 becomes 0x0667.
            unit = char16_t(zero + (unit - u'0'));
            replaced = true;
        }
    }
    // A string without digits keeps its bytes and encoding; any other becomes UCS-2.
    if (replaced)
        StoreUnits(string, units);
}

void EStrIffyCharsToCharEntities(_EStrRec* string)
{
    std::string markup;
    for (const char16_t unit : EStrUnits(string))
        markup += EntityOrCharacter(unit);
    // The markup holds ASCII alone, so the tag fits whatever the encoding was before. The text a<é
    // becomes a&lt;&#233;.
    StoreBytes(string, markup, kPDFDoc);
}
