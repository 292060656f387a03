/*
 * Parses, formats and stores dates held in a QSTimeRec, and checks them against the system's time
 * zone. The record keeps its offset from Greenwich in half hours, while the offset functions
 * answer in minutes. Results depend on TZ, so tests that need another zone set it before the call.
 */
#include "common/time_format.h"
#include "common/time_record.h"

#include "support/fixtures.h"

#include <quil/cos.h>

namespace {

using testing::FieldsAre;

/// One hour east of Greenwich, all year.
class TimeTest : public test::PlugInTest {
protected:
    // POSIX counts hours west of Greenwich as positive, so -1 means east.
    TimeTest() { setenv("TZ", "EAST-1", 1); }

    static constexpr int16_t kLocal = 2;
};

std::array<int16_t, 9> FieldsOf(const QSTimeRec& rec)
{
    // bit_cast compiles only while the record is exactly nine 16-bit numbers in size; the array
    // brings comparison and printing.
    return std::bit_cast<std::array<int16_t, 9>>(rec);
}

TEST_F(TimeTest, ParsesAsMuchOfADateAsThereIs)
{
    // Missing month and day become 1, missing times 0. A time given down to the seconds without a
    // zone takes the local offset. Offsets are in half hours: +05'30' is 5 * 2 + 1 = 11, and -08'
    // is -16. A lone +5' is not taken as a zone, so the local 2 stands.
    const std::pair<const char*, QSTimeRec> cases[] = {
        {"D:2023", {2023, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"2023", {2023, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"d:2023001", {2023, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"D:20240101", {2024, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"D:2024022913", {2024, 2, 29, 13, 0, 0, 0, 3, 0}},
        {"D:20230615233001", {2023, 6, 15, 23, 30, 1, 0, 3, kLocal}},
        {"D:20230615233001Z", {2023, 6, 15, 23, 30, 1, 0, 3, 0}},
        {"D:20230615120000+05'30'", {2023, 6, 15, 12, 0, 0, 0, 3, 11}},
        {"D:20230615120000-03'30'", {2023, 6, 15, 12, 0, 0, 0, 3, -7}},
        {"D:20230615120000-08'", {2023, 6, 15, 12, 0, 0, 0, 3, -16}},
        {"D:20230615120000+5'", {2023, 6, 15, 12, 0, 0, 0, 3, kLocal}},
    };
    for (const auto& [date, expected] : cases) {
        QSTimeRec rec;
        EXPECT_TRUE(miTimeStringToTimeRec(date, &rec)) << date;
        EXPECT_EQ(FieldsOf(rec), FieldsOf(expected)) << date;
    }
}

TEST_F(TimeTest, RefusesMalformedDates)
{
    // A part that is present must be in range and have its full width: 1260 has minute 60, and
    // '300 has a third digit where the apostrophe belongs.
    for (const char* date :
         {"", "D:202", "D:20x3", "D:20231301", "D:20230100", "D:20230615243000Z", "D:202306151260",
          "D:20230615120000+5'00'", "D:20230615120000 05'00'", "D:20230615120000+25'00'",
          "D:20230615120000+0500", "D:20230615120000+05'3x'", "D:20230615120000+05'300"}) {
        QSTimeRec rec;
        EXPECT_FALSE(miTimeStringToTimeRec(date, &rec)) << date;
    }
}

TEST_F(TimeTest, ExpandsPatterns)
{
    const struct {
        int16_t hour, offset;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {13, 0, "hh:MM tt", "01:05 pm"},
        {9, 0, "H:M:s t", " 9: 5: 7 a"},
        {0, 0, "h 12", "0 12"},
        {12, 0, "h t", "12 p"},
        {0, 0, "d.m.yy dd.mm.yyyy", "3.2.09 03.02.2009"},
        {0, 0, "[HHH y yyy ttt zz]", "[    ]"},
        {0, 0, "\\d\\\\ \\", "d\\ "},
        {0, 0, "Z ZZ z", "Z Z Z"},
        {0, kLocal, "Z|ZZ|z", "|+01'00'|+0100"},
        {0, -11, "Z z", "-05'30' -0530"},
    };
    for (const auto& [hour, offset, pattern, expected] : cases) {
        const QSTimeRec rec{2009, 2, 3, hour, 5, 7, 0, 0, offset};
        // The old content and encoding must both go: the result takes the encoding of the pattern.
        const CEStr out("left over", EStrEncoding::kHost);
        miTimePrintf(out, &rec, CEStr(pattern, EStrEncoding::kPDFDoc));
        EXPECT_EQ(EStrView(out), expected);
        EXPECT_EQ(EStrGetEncoding(out), EStrEncoding::kPDFDoc);
    }
}

TEST_F(TimeTest, WritesEachFormat)
{
    // The plain PDF form omits the zone when it is the local one, and an unknown format falls back
    // to a PDF form. The local display converts: 22:05 at -5 hours is 03:05 in Greenwich on the
    // next day, and 04:05 here.
    const std::tuple<TimeFormat, int16_t, std::string> cases[] = {
        {kTimeFormatPDF, kLocal, "D:20241231220500"},
        {kTimeFormatPDF, 11, "D:20241231220500+05'30'"},
        {kTimeFormatPDFWithZone, kLocal, "D:20241231220500+01'00'"},
        {TimeFormat(77), 0, "D:20241231220500Z"},
        {kTimeFormatDotted, 0, "2024.12.31 22:05:00 Z"},
        {kTimeFormatDisplay, -10, "2024-12-31 22:05:00 -05'00'"},
        {kTimeFormatLocalDisplay, kLocal, "2024-12-31 22:05:00"},
        {kTimeFormatLocalDisplay, -10, "2025-01-01 04:05:00"},
    };
    const OwnedText text(QSTextNew());
    for (const auto& [format, offset, expected] : cases) {
        const QSTimeRec rec{2024, 12, 31, 22, 5, 0, 0, 0, offset};
        EXPECT_EQ(EStrView(EStrNewFromTimeRec(&rec, format)), expected);
        QSTextFromTimeRec(&rec, format, text.get());
        EXPECT_EQ(EStrView(EStrNewFromQSText(text.get())), expected);
    }

    const QSTimeRec noDate{};
    EXPECT_FALSE(EStrNewFromTimeRec(&noDate, kTimeFormatLocalDisplay));
    // The text still holds the last date from the loop, so being empty proves that it was cleared.
    QSTextFromTimeRec(&noDate, kTimeFormatDisplay, text.get());
    EXPECT_TRUE(QSTextIsEmpty(text.get()));
}

TEST_F(TimeTest, ReadsTheClockInLocalTime)
{
    QSTimeRec rec;
    miTimeGetTime(&rec, 1735687800); // 23:30 UTC on the last day of a leap year
    EXPECT_THAT(rec, FieldsAre(2025, 1, 1, 0, 30, 0, 0, 3, kLocal));
    miTimeGetTime(&rec, kTimeNow);
    EXPECT_EQ(rec.gmtOffset, kLocal);

    // At any moment one of the two has another date than Greenwich.
    setenv("TZ", "EAST-13", 1);
    // Comparing hours alone would fail here: noon in Greenwich is 01:00 on the next day in this
    // zone, which looks like -11 instead of 13.
    EXPECT_EQ(miTimeGMTOffset(), 13 * 60);
    setenv("TZ", "WEST+11:30", 1);
    EXPECT_EQ(miTimeGMTOffset(), -(11 * 60 + 30));
}

TEST_F(TimeTest, GivesATimeTheOffsetOfItsOwnSeason)
{
    // Summer time runs from the last Sunday in March to the last in October. The offset must
    // follow the time given, not the present day: 2 half hours in January, 4 in July.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    QSTimeRec rec;
    miTimeGetTime(&rec, 1704110400); // noon UTC, 2024-01-01
    EXPECT_THAT(rec, FieldsAre(2024, 1, 1, 13, 0, 0, 0, 1, 2));
    miTimeGetTime(&rec, 1719835200); // noon UTC, 2024-07-01
    EXPECT_THAT(rec, FieldsAre(2024, 7, 1, 14, 0, 0, 0, 1, 4));
}

TEST_F(TimeTest, KnowsTheOffsetWhileTheZoneIsInAnotherYearThanGreenwich)
{
    constexpr time_t kEndOfCommonYear = 1704067200; // 2023
    constexpr time_t kEndOfLeapYear = 1735689600;   // 2024
    for (time_t midnight : {kEndOfCommonYear, kEndOfLeapYear}) {
        setenv("TZ", "EAST-1", 1);
        // One second before midnight in Greenwich, this zone is already in January. Its day of the
        // year is 0 against 364 or 365, so day numbers cannot be compared without the year; both
        // year lengths are tried.
        EXPECT_EQ(GMTOffsetAt(midnight - 1), 60) << midnight;
        setenv("TZ", "WEST+5", 1);
        // Here it is the other way round: Greenwich has begun the new year, and this zone is still
        // at 19:00 on 31 December.
        EXPECT_EQ(GMTOffsetAt(midnight), -5 * 60) << midnight;
    }
}

TEST_F(TimeTest, KeepsADateInACosDictionary)
{
    const Owned<CosDoc, CosDocClose> doc(CosDocCreate(0));
    const CosObj dict = CosNewDict(doc.get(), true, 1);
    const QSAtom key = AtomFromString("M");
    const QSTimeRec written{2024, 1, 1, 8, 9, 10, 0, 0, -7};
    QSTimeRec read;

    miTimeCosDictSetDate(dict, key, &written);
    EXPECT_TRUE(miTimeCosDictGetDate(dict, key, &read));
    EXPECT_EQ(FieldsOf(read), FieldsOf(written));

    EXPECT_FALSE(miTimeCosDictGetDate(CosNewNull(), key, &read));
    // read held 2024 from the call before, so the failed call must have cleared it.
    EXPECT_EQ(read.year, 0);
    // A null date removes the entry, so the next read finds none.
    miTimeCosDictSetDate(dict, key, nullptr);
    EXPECT_FALSE(miTimeCosDictGetDate(dict, key, &read));
}

} // namespace
