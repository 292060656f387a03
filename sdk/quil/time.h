/* The clock, and moments in time. */
#ifndef QUIL_TIME_H
#define QUIL_TIME_H

#include "tables.h"

typedef struct QSTimeRec {
    int16_t year;
    int16_t month; /* 1 to 12 */
    int16_t date;  /* the day of the month */
    int16_t hour;
    int16_t minute;
    int16_t second;
    int16_t millisecond;
    int16_t day;       /* of the week; the host counts from Sunday, 0 */
    int16_t gmtOffset; /* local time minus UTC, in half hours */
} QSTimeRec;
QUIL_SIZE_32(QSTimeRec, 18);

/* A moment, with the zone in which it is told. */
typedef struct QSTimeObjectRec* QSTime;

/* In the local zone. */
QUIL_SAFE_OP(QuilSupportTable, 120, void, GetCurrentTimeRec, (QSTimeRec * rec));

QUIL_OP(QuilSupportTable, 121, QSTime, QSTimeNew, (void));
QUIL_SAFE_OP(QuilSupportTable, 122, void, QSTimeDestroy, (QSTime time));
/* Raises for a record that is no moment of the calendar. */
QUIL_OP(QuilSupportTable, 123, void, QSTimeSetFromTimeRec, (QSTime time, const QSTimeRec* rec));
/* The same moment in the local zone. */
QUIL_OP(QuilSupportTable, 124, void, QSTimeToLocal, (QSTime time));
QUIL_OP(QuilSupportTable, 125, void, QSTimeGetTimeRec, (QSTime time, QSTimeRec* rec));

/* Date and time as the user reads them, without the zone, for QSMemFree. Null for a record that
 * is no moment of the calendar.
 */
QUIL_OP(QuilViewTable, 160, char*, QVAppTimeRecToString, (const QSTimeRec* rec));

#endif
