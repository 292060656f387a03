/*
 * Collects hyphenation points and turns them into host records, script strings or a marked word.
 * Points are appended in any order, and each output filters them by type through OfType, the same
 * filter that Count uses, so counts and outputs agree. Only Hyphenate needs them in order, and it
 * sorts the stored points for that.
 */
#include "spelling/hyphens.h"

#include "spelling/hand_over.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace {

struct RecordDeleter {
    void operator()(HyphenationRecord* record) const noexcept
    {
        QSTextDestroy(record->before);
        QSTextDestroy(record->after);
        QSMemFree(record);
    }
};
using OwnedRecord = std::unique_ptr<HyphenationRecord, RecordDeleter>;

OwnedRecord NewRecord(const CHyphen& point)
{
    // The zeroed record is owned before its texts are copied, so if a copy raises, the deleter
    // finds null and not a stray pointer in a field still unfilled.
    OwnedRecord record(static_cast<HyphenationRecord*>(QSSureCalloc(1, sizeof(HyphenationRecord))));
    record->type = point.type;
    record->position = point.position;
    record->before = QSTextDup(point.before);
    record->after = QSTextDup(point.after);
    return record;
}

auto OfType(const miVector<CHyphen>& points, int16_t type)
{
    return points | std::views::filter([type](const CHyphen& point) {
               return type == kAnyHyphenType || point.type == type;
           });
}

int MarksFor(int16_t type)
{
    switch (type) {
    case kSpellHyphenPreferred: return 3;
    case kSpellHyphenNormal: return 2;
    case kSpellHyphenPoor: return 1;
    default: return 0;
    }
}

int32_t Order(int32_t a, int32_t b)
{
    // Compares instead of subtracting, since a - b could overflow for distant values.
    return (a > b) - (a < b);
}

} // namespace

int32_t CHyphen::compare(const CHyphen& other) const
{
    const int32_t order = comparePosition(other);
    return order != 0 ? order : compareHyphenType(other);
}

int32_t CHyphen::comparePosition(const CHyphen& other) const
{
    return Order(position, other.position);
}

int32_t CHyphen::compareHyphenType(const CHyphen& other) const
{
    return Order(type, other.type);
}

void CHyphens::Append(int16_t type, int32_t position, const CQSText& before, const CQSText& after)
{
    mPoints.push_back({type, position, before, after});
}

void CHyphens::Append(const CHyphens& other)
{
    mPoints.insert(mPoints.end(), other.mPoints.begin(), other.mPoints.end());
}

int32_t CHyphens::Count(int16_t type) const
{
    return static_cast<int32_t>(std::ranges::distance(OfType(mPoints, type)));
}

int32_t CHyphens::GetHypenationRecords(HyphenationRecord*** out, int16_t type) const
{
    *out = nullptr;
    miVector<OwnedRecord> records;
    for (const CHyphen& point : OfType(mPoints, type))
        records.push_back(NewRecord(point));
    *out = HandOver(std::move(records));
    return Count(type);
}

int32_t CHyphens::GetHypenationsAsKVVal(KVVal* out, KVContext context, int16_t type) const
{
    std::ranges::transform(OfType(mPoints, type), out, [&](const CHyphen& point) {
        const CQSText broken = point.before + CQSText('-') + point.after;
        return KVValNewString(context, true, EStrGetBytes(broken.toEStr()));
    });
    return Count(type);
}

int32_t CHyphens::Hyphenate(CQSText& word, const CQSText& mark, int16_t type)
{
    const int32_t count = Count(type);
    if (count == 0)
        return 0;
    // Positions count units of the unmarked word, so marks from an earlier call must go before
    // they are used.
    StripHyphens(word, mark);
    if (word.isEmpty())
        return 0;

    std::ranges::sort(mPoints, [](const CHyphen& a, const CHyphen& b) { return a.compare(b) < 0; });
    const std::u16string_view units = word.units();
    std::u16string marked;
    int32_t copied = 0;
    for (const CHyphen& point : OfType(mPoints, type)) {
        // Keeps the cut between what is copied already and the word's end. In a word of six units,
        // position 1 cuts after two units; a second point at 1 then copies nothing and only adds
        // its marks, and position 9 is treated as 5, the last unit.
        const int32_t end = std::clamp(point.position, copied - 1, word.charLen() - 1) + 1;
        marked += units.substr(copied, end - copied);
        copied = end;
        for (int marks = MarksFor(point.type); marks > 0; --marks)
            marked += mark.units();
    }
    // The tail is appended before word is assigned, because units still views its old contents.
    word = CQSText(marked.append(units.substr(copied)));
    return count;
}

void CHyphens::StripHyphens(CQSText& word, const CQSText& mark)
{
    if (!mark.isEmpty())
        word.replace(mark, CQSText());
}
