/*
 * Finds characters and substrings in encoded strings, and cuts strings into pieces. Searches
 * answer a character index, or -1 when nothing is found. Patterns and delimiters that are not
 * const are converted in place to the encoding of the searched string, so the caller's object may
 * change.
 */
#include "common/estr.h"
#include "common/estr_buffer.h"

#include <algorithm>

namespace {

constexpr int32_t kNotFound = -1;

CEStr Part(const _EStrRec* string, int32_t from, int32_t to)
{
    CEStr part(string->encoding);
    EStrSubstr(part, string, from, to - from);
    return part;
}

/// The index of the first character from `start` that is a delimiter, or the character count.
int32_t NextDelimiter(const _EStrRec* string, const _EStrRec* delimiters, int32_t start)
{
    while (start < EStrGetCharLen(string) &&
           EStrIndexOf(delimiters, EStrCharAt(string, start)) == kNotFound)
        ++start;
    return start;
}

} // namespace

int32_t EStrIndexOf(const _EStrRec* string, char16_t character, bool forward)
{
    return EStrIndexOfStartAt(string, character, forward ? 0 : EStrGetCharLen(string) - 1, forward);
}

int32_t EStrIndexOfStartAt(const _EStrRec* string, char16_t character, int32_t start, bool forward)
{
    const int32_t count = EStrGetCharLen(string);
    const int32_t step = forward ? 1 : -1;
    // A start outside the string is pulled in only on the side where the walk begins: forward from
    // -5 begins at 0, backward from beyond the end begins at the last character. In an empty
    // string the loop never runs.
    for (int32_t index = forward ? std::max(start, 0) : std::min(start, count - 1);
         index >= 0 && index < count; index += step) {
        if (EStrCharAt(string, index) == character)
            return index;
    }
    return kNotFound;
}

int32_t EStrFindStr(const _EStrRec* string, _EStrRec* pattern, int32_t start)
{
    if (!pattern)
        return kNotFound;
    EStrSetEncoding(pattern, string->encoding);
    if (EStrIsNull(pattern) || start < 0)
        return kNotFound;

    const std::string_view wanted = CharacterBytes(pattern);
    for (int32_t index = start; index < EStrGetCharLen(string); ++index) {
        // Bytes are compared, but only from where a character begins, so the second byte of one
        // character cannot start a match.
        if (EStrView(string).substr(size_t(ByteOffset(string, index))).starts_with(wanted))
            return index;
    }
    return kNotFound;
}

CEStr EStrrStr(const _EStrRec* string, const _EStrRec* pattern)
{
    if (EStrIsUCS2(string) || string->encoding != pattern->encoding)
        return {};
    const size_t last = EStrView(string).rfind(EStrView(pattern));
    return last == std::string_view::npos ? CEStr() : Part(string, int32_t(last), string->length);
}

int32_t EStrSnarf(const _EStrRec* string, _EStrRec* open, _EStrRec* close, int32_t start,
                  _EStrRec* out)
{
    // In "a(bc)d" with "(" and ")" from 0, opening is 1 and closing is 4. `out` gets the 2
    // characters from index 2, "bc", and the answer is 5, just after the closing mark.
    const int32_t opening = open ? EStrFindStr(string, open, start) : start;
    if (opening < 0)
        return kNotFound;
    int32_t closing = EStrFindStr(string, close, opening + 1);
    if (closing == kNotFound)
        closing = EStrGetCharLen(string) - 1;
    EStrSubstr(out, string, opening + 1, std::max(closing - opening - 1, 0));
    return closing + 1;
}

EStrArray EStrSplit(const _EStrRec* string, _EStrRec* delimiters)
{
    // A count of 0 sets no limit: `pieces.size() + 1` never equals it, and no empty pieces are
    // added.
    return EStrSplitNum(string, delimiters, 0);
}

EStrArray EStrSplitNum(const _EStrRec* string, _EStrRec* delimiters, int32_t count)
{
    const int32_t dropped = EStrGetCharLen(delimiters);
    EStrSetEncoding(delimiters, string->encoding);

    EStrArray pieces;
    const int32_t length = EStrGetCharLen(string);
    for (int32_t start = 0; start < length;) {
        const bool takesRest = pieces.size() + 1 == count;
        const int32_t end = takesRest ? length : NextDelimiter(string, delimiters, start);
        // A delimiter where a piece would begin is stepped over, so ",,a" split at "," gives only
        // "a".
        if (end == start) {
            ++start;
            continue;
        }
        pieces.add(Part(string, start, end));
        start = end + dropped;
    }
    // A positive count is met exactly: "a,b,c" with 2 gives "a" and "b,c", while "a,b" with 4
    // gives two more empty pieces.
    while (pieces.size() < count)
        pieces.add(CEStr(string->encoding));
    return pieces;
}

EStrArray EStrSplitKeep(const _EStrRec* string, _EStrRec* delimiters)
{
    EStrSetEncoding(delimiters, string->encoding);

    EStrArray pieces;
    for (int32_t start = 0; start < EStrGetCharLen(string);) {
        // The 1 keeps the delimiter at the end of its piece, so "a,b," gives "a," and "b,". It
        // also makes each round move on.
        const int32_t end = NextDelimiter(string, delimiters, start) + 1;
        pieces.add(Part(string, start, end));
        start = end;
    }
    return pieces;
}
