/*
 * Converts between the host's time records and GLib's `GDateTime`, on which the calendar check,
 * the change to local time and the display text rest. A record holds a wall clock and its offset
 * from UTC in half hours; `MomentOf` turns it into an instant, and `RecordOf` turns a moment back
 * into fields.
 */
#include "host/values/times.h"

#include "host/core/glib_string.h"
#include "host/core/ledger.h"
#include "host/core/memory.h"
#include "host/core/provide.h"

#include <quil/time.h>

struct QSTimeObjectRec : quilhost::Counted<quilhost::Resource::kReference> {
    QSTimeRec rec{};
};

namespace quilhost {
namespace {

constexpr int kSecondsPerHalfHour = 1800;
constexpr int kMicrosecondsPerMillisecond = 1000;
constexpr int kDaysPerWeek = 7;

using Moment = std::unique_ptr<GDateTime, decltype([](GDateTime* m) { g_date_time_unref(m); })>;

/// Null for a record that is no moment of the calendar.
Moment MomentOf(const QSTimeRec& rec)
{
    // The wall clock is read as if it were UTC and then moved by the offset: 10:00 with
    // `gmtOffset` 2 becomes 09:00 UTC, 3600 seconds earlier.
    const Moment asUTC(g_date_time_new_utc(rec.year, rec.month, rec.date, rec.hour, rec.minute,
                                           rec.second + rec.millisecond / 1000.0));
    if (!asUTC)
        return nullptr;
    return Moment(g_date_time_add_seconds(asUTC.get(), -rec.gmtOffset * kSecondsPerHalfHour));
}

QSTimeRec RecordOf(const Moment& moment)
{
    GDateTime* m = &Require(moment.get());
    // The order is that of the record's fields. GLib counts Monday 1 to Sunday 7, so the remainder
    // makes Sunday 0; an offset of +05:30 is 19800 seconds, thus 11.
    return {int16_t(g_date_time_get_year(m)),
            int16_t(g_date_time_get_month(m)),
            int16_t(g_date_time_get_day_of_month(m)),
            int16_t(g_date_time_get_hour(m)),
            int16_t(g_date_time_get_minute(m)),
            int16_t(g_date_time_get_second(m)),
            int16_t(g_date_time_get_microsecond(m) / kMicrosecondsPerMillisecond),
            int16_t(g_date_time_get_day_of_week(m) % kDaysPerWeek),
            int16_t(g_date_time_get_utc_offset(m) / G_TIME_SPAN_SECOND / kSecondsPerHalfHour)};
}

void SetTime(QSTime time, const QSTimeRec* rec)
{
    // Checked before storing, so a refused record leaves the time as it was.
    if (!MomentOf(Require(rec)))
        throw Error(kQSErrorBadParameter, "the time is no moment of the calendar");
    Require(time).rec = *rec;
}

void MakeLocal(QSTime time)
{
    const Moment moment = MomentOf(Require(time).rec);
    time->rec = RecordOf(Moment(g_date_time_to_local(&Require(moment.get()))));
}

char* DisplayText(const QSTimeRec* rec)
{
    QSTimeRec wallClock = Require(rec);
    // With the offset gone, the text shows the record's own hour, not that of UTC.
    wallClock.gmtOffset = 0;
    const Moment moment = MomentOf(wallClock);
    if (!moment)
        return nullptr;
    return CopyToBlock(GlibString(g_date_time_format(moment.get(), "%F %T")).get());
}

} // namespace

void ProvideTimes()
{
    Provide(GetCurrentTimeRec,
            [](QSTimeRec* rec) { Require(rec) = RecordOf(Moment(g_date_time_new_now_local())); });
    // `release` hands the object to the caller, who gives it back through `QSTimeDestroy`.
    Provide(QSTimeNew, [] { return std::make_unique<QSTimeObjectRec>().release(); });
    Provide(QSTimeDestroy, [](QSTime time) { std::unique_ptr<QSTimeObjectRec>(time).reset(); });
    Provide<SetTime>(QSTimeSetFromTimeRec);
    Provide<MakeLocal>(QSTimeToLocal);
    Provide(QSTimeGetTimeRec,
            [](QSTime time, QSTimeRec* rec) { Require(rec) = Require(time).rec; });
    Provide<DisplayText>(QVAppTimeRecToString);
}

} // namespace quilhost
