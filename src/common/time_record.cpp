#include "common/time_record.h"

#include "common/estr_cos.h"
#include "hostapi/call.h"

#include <quil/cos.h>

#include <optional>
#include <string_view>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHalfHour = 30;
constexpr size_t kFieldDigits = 2;

std::tm LocalTime(time_t secondsSinceEpoch)
{
    std::tm local{};
    tzset();
    localtime_r(&secondsSinceEpoch, &local);
    return local;
}

/// Takes a number of so many digits off the front of `text`.
std::optional<int16_t> TakeNumber(std::string_view& text, size_t digits)
{
    if (text.size() < digits || text.find_first_not_of("0123456789") < digits)
        return std::nullopt;
    int number = 0;
    for (char digit : text.substr(0, digits))
        number = number * 10 + (digit - '0');
    text.remove_prefix(digits);
    return int16_t(number);
}

bool Take(std::string_view& text, char wanted)
{
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// A zone that is too short to be one leaves the offset as it is.
bool ReadZone(std::string_view text, int16_t& offset)
{
    constexpr int kMostHours = 24;
    if (Take(text, 'Z')) {
        offset = 0;
        return true;
    }
    if (text.size() < std::size("+HH'") - 1)
        return true;

    const int sign = Take(text, '+') ? 1 : Take(text, '-') ? -1 : 0;
    const std::optional<int16_t> hours = TakeNumber(text, kFieldDigits);
    if (sign == 0 || !hours || *hours > kMostHours)
        return false;
    offset = int16_t(sign * *hours * 2);
    if (!Take(text, '\''))
        return false;
    if (text.size() < std::size("mm'") - 1)
        return true;

    const std::optional<int16_t> minutes = TakeNumber(text, kFieldDigits);
    if (!minutes)
        return false;
    offset = int16_t(offset + sign * (*minutes / kMinutesPerHalfHour));
    return Take(text, '\'');
}

} // namespace

time_t miTimeSecs()
{
    return std::time(nullptr);
}

int16_t GMTOffsetAt(time_t secondsSinceEpoch)
{
    return int16_t(LocalTime(secondsSinceEpoch).tm_gmtoff / kSecondsPerMinute);
}

int16_t miTimeGMTOffset()
{
    return GMTOffsetAt(miTimeSecs());
}

int16_t LocalHalfHourOffset()
{
    return int16_t(miTimeGMTOffset() / kMinutesPerHalfHour);
}

void miTimeGetTime(QSTimeRec* rec, time_t secondsSinceEpoch)
{
    if (secondsSinceEpoch == kTimeNow) {
        GetCurrentTimeRec(rec);
        return;
    }
    const std::tm local = LocalTime(secondsSinceEpoch);
    *rec = {.year = int16_t(local.tm_year + 1900),
            .month = int16_t(local.tm_mon + 1),
            .date = int16_t(local.tm_mday),
            .hour = int16_t(local.tm_hour),
            .minute = int16_t(local.tm_min),
            .second = int16_t(local.tm_sec),
            .millisecond = 0,
            .day = int16_t(local.tm_wday),
            // The offset of that moment, which need not be today's where clocks change.
            .gmtOffset = int16_t(local.tm_gmtoff / kSecondsPerMinute / kMinutesPerHalfHour)};
}

int16_t miTimeGetDayOfWeek(const QSTimeRec* rec)
{
    // Zeller's congruence, whose years begin in March.
    const bool endsYear = rec->month == 1 || rec->month == 2;
    const int m = endsYear ? rec->month + 12 : rec->month;
    const int y = endsYear ? rec->year - 1 : rec->year;
    return int16_t((rec->date + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7);
}

bool miTimeStringToTimeRec(const char* date, QSTimeRec* rec)
{
    constexpr size_t kYearDigits = 4;
    constexpr struct {
        int16_t QSTimeRec::*field;
        int least, most;
    } kFields[] = {{&QSTimeRec::month, 0, 12},
                   {&QSTimeRec::date, 1, 31},
                   {&QSTimeRec::hour, 0, 23},
                   {&QSTimeRec::minute, 0, 59},
                   {&QSTimeRec::second, 0, 59}};

    *rec = {};
    rec->month = rec->date = 1;
    std::string_view text = date ? date : "";
    if (text.starts_with("D:") || text.starts_with("d:"))
        text.remove_prefix(2);

    const std::optional<int16_t> year = TakeNumber(text, kYearDigits);
    if (!year)
        return false;
    rec->year = *year;

    for (const auto& [field, least, most] : kFields) {
        if (text.size() < kFieldDigits)
            return true;
        const std::optional<int16_t> number = TakeNumber(text, kFieldDigits);
        if (!number || *number < least || *number > most)
            return false;
        rec->*field = *number;
        if (field == &QSTimeRec::date)
            rec->day = miTimeGetDayOfWeek(rec);
    }
    rec->gmtOffset = LocalHalfHourOffset();
    return ReadZone(text, rec->gmtOffset);
}

bool miTimeCosDictGetDate(CosObj dict, QSAtom key, QSTimeRec* rec)
{
    rec->year = 0;
    return OrOnRaise(false, [&] {
        if (CosObjGetType(dict) != kCosDict || key == kQSAtomNull)
            return false;
        const CEStr date = EStrNewFromCosObjImpl(CosDictGet(dict, key));
        EStrSetEncoding(date, EStrEncoding::kPDFDoc);
        return miTimeStringToTimeRec(EStrGetBytes(date), rec);
    });
}
