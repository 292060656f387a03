// The points at which a word may be hyphenated, and the forms in which they are shown or handed on.
#pragma once

#include "common/memory.h"
#include "common/text.h"

#include <quil/script.h>
#include <quil/spell_domain.h>

/// Stands for every type where points are chosen by their type.
inline constexpr int16_t kAnyHyphenType = -1;

/// What shows a point in a word of a dialog's list.
inline constexpr char kHyphenationMark = '~';

struct CHyphen {
    /// By position, then by type. All three answer -1, 0 or 1.
    int32_t compare(const CHyphen& other) const;
    int32_t comparePosition(const CHyphen& other) const;
    int32_t compareHyphenType(const CHyphen& other) const;

    int16_t type;
    int32_t position; ///< The index of the unit after which the break lies.
    CQSText before;
    CQSText after;
};

class CHyphens {
public:
    void Append(int16_t type, int32_t position, const CQSText& before, const CQSText& after);
    /// Copies of all of `other`'s points, in their order.
    void Append(const CHyphens& other);
    void Clear() { mPoints.clear(); }
    int32_t Count(int16_t type) const;

    /// Answers the number of records. `out` gets a new array of pointers to them, or null for none;
    /// the caller frees the array, the records and their texts.
    int32_t GetHypenationRecords(HyphenationRecord*** out, int16_t type) const;
    /// Writes "before-after" for each point; `out` must have room for `Count(type)` values.
    int32_t GetHypenationsAsKVVal(KVVal* out, KVContext context, int16_t type) const;

    /// Marks the points in `word` afresh: three times for a preferred one, twice for a normal one
    /// and once for a poor one. Sorts the points, and answers how many it used.
    int32_t Hyphenate(CQSText& word, const CQSText& mark, int16_t type);
    static void StripHyphens(CQSText& word, const CQSText& mark);

private:
    miVector<CHyphen> mPoints;
};
