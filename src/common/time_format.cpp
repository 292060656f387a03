/*
 * Writes a time record as text, either by expanding a pattern of letter runs or by asking the host
 * for its display string. `miTimePrintf` splits the pattern and gets each run from `Field`, and
 * `miTimeRecToString` chooses the pattern for a format. The functions that give strings, host
 * texts and dictionary entries all build on the latter. When it answers null, the first gives no
 * string, the second an empty text, and the dictionary one raises an error.
 */
#include "common/time_format.h"

#include "common/time_record.h"

#include <quil/cos.h>
#include <quil/encoding.h>
#include <quil/text.h>

#include <cstring>
#include <string>

namespace {

constexpr std::u16string_view kFieldLetters = u"HhMsdmytZz";

std::string Padded(int number, size_t width, char padding = '0')
{
    const std::string digits = std::to_string(number);
    // The smaller value is subtracted to keep the unsigned result from wrapping. A number wider
    // than the field is therefore written whole.
    return std::string(width - std::min(width, digits.size()), padding) + digits;
}

std::string Zone(int halfHours, const char* separator)
{
    if (halfHours == 0)
        return "Z";
    // The offset counts half hours: 11 gives 330 minutes and "+05'30'", -7 gives 210 and
    // "-03'30'". The sign is written separately, so both parts are computed from the absolute
    // value.
    const int minutes = std::abs(halfHours) * 30;
    return (halfHours < 0 ? '-' : '+') + Padded(minutes / 60, 2) + separator +
           Padded(minutes % 60, 2) + separator;
}

/// What stands for a run of one of `kFieldLetters`.
std::string Field(const QSTimeRec& rec, char16_t letter, int run)
{
    const auto number = [run](int value, size_t widthOfSingle) {
        // A single letter pads with blanks, a double one with zeros. Hour 9 is " 9" for H, "9" for
        // h and "09" for HH.
        return run == 1 ? Padded(value, widthOfSingle, ' ') : run == 2 ? Padded(value, 2) : "";
    };
    switch (letter) {
    case 'H': return number(rec.hour, 2);
    case 'h': return number(rec.hour > 12 ? rec.hour - 12 : rec.hour, 1);
    case 'M': return number(rec.minute, 2);
    case 's': return number(rec.second, 2);
    case 'd': return number(rec.date, 1);
    case 'm': return number(rec.month, 1);
    case 'y': return run == 2 ? Padded(rec.year % 100, 2) : run == 4 ? Padded(rec.year, 4) : "";
    // The run length cuts the word, so one letter gives "p" and two give "pm".
    case 't': return run <= 2 ? std::string(rec.hour > 11 ? "pm" : "am", size_t(run)) : "";
    case 'Z':
        // A double letter forces the zone even for a local record.
        return run == 2 || rec.gmtOffset != LocalHalfHourOffset() ? Zone(rec.gmtOffset, "'") : "";
    default: return run == 1 ? Zone(rec.gmtOffset, "") : "";
    }
}

/// `prefix`, then the expansion of a pattern.
HostBlock<char> Expanded(const QSTimeRec* rec, const char* pattern, const char* prefix = "")
{
    const CEStr expansion = EStrNewImpl(pattern, EStrEncoding::kHost);
    // The same string serves as pattern and output, which works because `miTimePrintf` assigns its
    // output last.
    miTimePrintf(expansion, rec, expansion);
    // Added after the expansion, because the letters of a displayed date, such as the M of a month
    // name, would otherwise be replaced as fields.
    EStrPrepend(expansion, prefix);
    return miCopyStrImpl(EStrGetBytes(expansion));
}

HostBlock<char> LocalDisplayText(QSTimeRec rec)
{
    const Owned<QSTime, QSTimeDestroy> time(QSTimeNew());
    // An error raised by the host in here ends as an empty block, which callers see as null.
    return OrOnRaise(HostBlock<char>(), [&] {
        // Only a foreign record takes the way through a host time; a local one is shown unchanged.
        if (rec.gmtOffset != LocalHalfHourOffset()) {
            QSTimeSetFromTimeRec(time.get(), &rec);
            QSTimeToLocal(time.get());
            QSTimeGetTimeRec(time.get(), &rec);
        }
        return HostBlock<char>(QVAppTimeRecToString(&rec));
    });
}

/// Null when the host cannot show the time.
OwnedText NewTimeText(const QSTimeRec* rec, TimeFormat format)
{
    const HostBlock<char> string = miTimeRecToString(rec, format);
    return OwnedText(string ? QSTextFromEncoded(string.get(), PDGetHostEncoding()) : nullptr);
}

} // namespace

void miTimePrintf(_EStrRec* out, const QSTimeRec* rec, const _EStrRec* pattern)
{
    const CEStr expansion(EStrGetEncoding(pattern));
    int32_t next = 0;
    while (const char16_t c = EStrCharAt(pattern, next++)) {
        if (kFieldLetters.find(c) != kFieldLetters.npos) {
            // Runs end where the letter changes, case included, so "yyyymmddHHMM" needs no
            // separators to split into year, month, date, hour and minute.
            int run = 1;
            for (; EStrCharAt(pattern, next) == c; ++next)
                ++run;
            for (char digit : Field(*rec, c, run))
                EStrCatChar(expansion, char16_t(digit));
        } else if (const char16_t plain = c == '\\' ? EStrCharAt(pattern, next++) : c) {
            EStrCatChar(expansion, plain);
        }
    }
    EStrAssign(out, expansion);
}

HostBlock<char> miTimeRecToString(const QSTimeRec* rec, TimeFormat format)
{
    switch (format) {
    case kTimeFormatPDF: return Expanded(rec, "D:yyyymmddHHMMssZ");
    case kTimeFormatDotted: return Expanded(rec, "yyyy.mm.dd HH:MM:ss Z");
    case kTimeFormatDisplay: {
        const HostBlock<char> shown(QVAppTimeRecToString(rec));
        // With no display string the result stays null rather than becoming a lone zone.
        return shown ? Expanded(rec, " Z", shown.get()) : nullptr;
    }
    case kTimeFormatLocalDisplay: return LocalDisplayText(*rec);
    default: return Expanded(rec, "D:yyyymmddHHMMssZZ");
    }
}

CEStr EStrNewFromTimeRec(const QSTimeRec* rec, TimeFormat format)
{
    const OwnedText text = NewTimeText(rec, format);
    return text ? EStrNewFromQSText(text.get()) : CEStr();
}

void QSTextFromTimeRec(const QSTimeRec* rec, TimeFormat format, QSText text)
{
    // Emptied first, so that a failure doesn't leave the earlier text behind.
    QSTextMakeEmpty(text);
    if (const OwnedText formatted = NewTimeText(rec, format))
        QSTextCopy(text, formatted.get());
}

void miTimeCosDictSetDate(CosObj dict, QSAtom key, const QSTimeRec* rec)
{
    if (!rec) {
        CosDictRemove(dict, key);
        return;
    }
    const HostBlock<char> date = miTimeRecToString(rec, kTimeFormatPDF);
    // Raising here leaves the dictionary entry as it was, since nothing has been stored yet.
    if (!date)
        Raise(kQSErrorGeneric);
    const auto length = int32_t(std::strlen(date.get()));
    CosDictPut(dict, key, CosNewString(CosObjGetDoc(dict), false, date.get(), length));
}
