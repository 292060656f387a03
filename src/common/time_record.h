// The host's time record: filling it from the clock, and reading it from a PDF date string.
#pragma once

#include <quil/time.h>

#include <ctime>

/// For `miTimeGetTime`.
constexpr time_t kTimeNow = 0;

time_t miTimeSecs();

/// Local time minus UTC, in minutes.
int16_t GMTOffsetAt(time_t secondsSinceEpoch);
/// The same just now.
int16_t miTimeGMTOffset();
/// The same in half hours, as a record has it.
int16_t LocalHalfHourOffset();

/// In local time, with the UTC offset of that moment and Sunday as day 0.
void miTimeGetTime(QSTimeRec* rec, time_t secondsSinceEpoch);

/// From 0 for Monday to 6 for Sunday.
int16_t miTimeGetDayOfWeek(const QSTimeRec* rec);

/// Reads "D:YYYYMMDDHHmmSS+HH'mm'", which may lack the prefix and end after any field; false for a
/// malformed string. A time with seconds and no zone is local. Monday is day 0.
bool miTimeStringToTimeRec(const char* date, QSTimeRec* rec);

/// False when the entry is missing or malformed, and after a raise.
bool miTimeCosDictGetDate(CosObj dict, QSAtom key, QSTimeRec* rec);
