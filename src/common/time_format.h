// The host's time record as text.
#pragma once

#include "common/estr.h"
#include "hostapi/owned.h"

#include <quil/time.h>

/// Where a zone is "if foreign", it is left out for a record in the local zone.
enum TimeFormat : int32_t {
    kTimeFormatPDF = 0,         ///< "D:20240229130500", and "+05'30'" if foreign
    kTimeFormatDotted = 1,      ///< "2024.02.29 13:05:00 ", and the zone if foreign
    kTimeFormatDisplay = 2,     ///< as the host shows it, a blank, and the zone if foreign
    kTimeFormatPDFWithZone = 3, ///< also stands for any unknown format
    kTimeFormatLocalDisplay = 4 ///< as the host shows it, in local time
};

/// `out` becomes the pattern, in its encoding, with these runs of letters replaced. Any other run
/// of one of the letters is dropped, and a backslash quotes the next character.
///
///     H HH  hour      h hh  hour of 12    M MM  minute    s ss  second    t tt  a/p, am/pm
///     d dd  date      m mm  month         yy yyyy  year
///     ZZ  +05'30'     Z  the same if foreign     z  +0530     (each "Z" for UTC)
void miTimePrintf(_EStrRec* out, const QSTimeRec* rec, const _EStrRec* pattern);

/// Null when the host cannot show the time.
HostBlock<char> miTimeRecToString(const QSTimeRec* rec, TimeFormat format);
/// None when the host cannot show the time.
CEStr EStrNewFromTimeRec(const QSTimeRec* rec, TimeFormat format);
void QSTextFromTimeRec(const QSTimeRec* rec, TimeFormat format, QSText text);

/// Stores the time as a PDF date string; a null record removes the entry.
void miTimeCosDictSetDate(CosObj dict, QSAtom key, const QSTimeRec* rec);
