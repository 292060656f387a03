#include "common/estr.h"

#include "common/estr_conversion.h"
#include "common/estr_script.h"
#include "common/memory.h"
#include "common/string_ids.h"
#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/text/encodings.h"
#include "support/fixtures.h"

using namespace std::literals;
using enum EStrEncoding;
using testing::ElementsAre;

namespace {

using EStrTest = test::PlugInTest;

CEStr Make(std::u16string_view units, EStrEncoding encoding = kUCS2)
{
    return EStrCopySetEncodingImpl(EStrNewFromUnits(units), encoding);
}

std::u16string Repeated(std::u16string_view units, size_t times)
{
    std::u16string result;
    while (times-- > 0)
        result += units;
    return result;
}

std::vector<std::u16string> Pieces(const EStrArray& array)
{
    std::vector<std::u16string> pieces;
    std::ranges::transform(array.items(), std::back_inserter(pieces), EStrUnits);
    return pieces;
}

TEST_F(EStrTest, TheMarkerDecidesBetweenUCS2AndPDFDocEncoding)
{
    const struct {
        const char* bytes;
        EStrEncoding asked, encoding;
        std::string_view contents;
    } cases[] = {{nullptr, kUCS2, kUCS2, "\xFE\xFF"},
                 {nullptr, kBest, kPDFDoc, ""},
                 {nullptr, kHost, kHost, ""},
                 {"abc", kUCS2, kPDFDoc, "abc"},
                 {"\xFE\xFF\0a\0", kBest, kUCS2, "\xFE\xFF\0a"sv}};
    for (const auto& [bytes, asked, encoding, contents] : cases) {
        const CEStr string = EStrNewImpl(bytes, asked);
        EXPECT_EQ(EStrGetEncoding(string), encoding);
        EXPECT_EQ(EStrView(string), contents);
        EXPECT_EQ(ReadUnit(EStrGetBytes(string) + EStrGetLen(string)), 0);
    }
}

TEST_F(EStrTest, ALeadingLanguageEscapeBecomesTheCodes)
{
    const struct {
        std::u16string_view given, left;
        uint16_t language, country;
    } cases[] = {{u"\033\u656E\033hi", u"hi", 0x656E, 0},
                 {u"\033\u656E\u4742\033hi", u"hi", 0x656E, 0x4742},
                 {u"\033\033hi", u"hi", 0, 0},
                 {u"\033hi", u"hi", 0, 0},
                 {u"h\033\u656E\033", u"h\033\u656E\033", 0x6465, 0}};
    for (const auto& [given, left, language, country] : cases) {
        const CEStr string = Make(u"\033\u6465\033earlier");
        EStrSetHostEndianUCSBytesWithSize(string, given.data(), 0);
        for (const CEStr& each : {string, EStrNewFromQSText(QSTextFromEStr(string).get())}) {
            EXPECT_EQ(EStrUnits(each), left);
            EXPECT_EQ(EStrGetLanguage(each), language);
            EXPECT_EQ(EStrGetCountry(each), country);
        }
    }
}

TEST_F(EStrTest, TheBufferDoublesAndShrinksOnlyWhenLarge)
{
    const CEStr string("ab", kPDFDoc);
    for (const auto& [need, capacity] :
         {std::pair{4, 32}, {32, 64}, {200, 256}, {10, 32}, {100, 128}, {4, 128}}) {
        EStrCheckImpl(string, need);
        EXPECT_EQ(string.get()->capacity, capacity) << need;
    }
    EXPECT_EQ(EStrView(string), "ab");
    EXPECT_THROW(EStrCheckImpl(string, -1), HostError);
}

TEST_F(EStrTest, TextSurvivesEveryEncodingThatHoldsIt)
{
    for (const size_t times : {1, 20'000}) {
        const std::u16string latin = Repeated(u"Größe €5 • ﬁn\r", times);
        const CEStr string = Make(latin);
        for (const EStrEncoding encoding : {kPDFDoc, kHost, kUCS2, kHost, kBest, kUCS2}) {
            EStrSetEncoding(string, encoding);
            EXPECT_TRUE(EStrUnits(string) == latin);
        }

        const std::u16string wide = Repeated(u"Ж😀日本", times);
        const CEStr utf8 = Make(wide, kHost);
        EXPECT_TRUE(EStrView(utf8).ends_with("Ж😀日本"));
        EXPECT_TRUE(EStrUnits(EStrNewFromQSText(QSTextFromEStr(utf8).get())) == wide);
    }
    EXPECT_EQ(EStrView(Make(u"é€")), "\xFE\xFF\0\xE9\x20\xAC"sv);
}

TEST_F(EStrTest, WhatAnEncodingCannotHoldBecomesABullet)
{
    const struct {
        std::u16string_view units;
        EStrEncoding target, encoding;
        std::string_view bytes;
    } cases[] = {{u"aЖé\uFF9B", kPDFDoc, kPDFDoc, "a\x80\xE9\xA0"},
                 {u"aЖ", kGreek, kGreek, "a\x80"},
                 {u"😀\xD800", kHost, kHost, "😀•"},
                 {u"é", kBest, kPDFDoc, "\xE9"},
                 {u"Ж", kBest, kUCS2, "\xFE\xFF\x04\x16"},
                 {u"þÿ", kBest, kUCS2, "\xFE\xFF\0\xFE\0\xFF"sv},
                 {u"日本", kBestScript, kShiftJIS, "\x93\xFA\x96\x7B"},
                 {u"", kBest, kPDFDoc, ""}};
    for (const auto& [units, target, encoding, bytes] : cases) {
        const CEStr string = Make(units, target);
        EXPECT_EQ(EStrGetEncoding(string), encoding);
        EXPECT_EQ(EStrView(string), bytes);
    }
}

TEST_F(EStrTest, TheConvertersWorkGrowsLinearlyEvenWhenEveryUnitIsBad)
{
    static size_t converted;
    quilhost::Provide(ConvertUCSToHost, [](QSHostEncoding encoding, const char* ucs, int32_t size,
                                           char* out, int32_t capacity, QSBool* error) {
        converted += size_t(size);
        const auto result = quilhost::Encode(ReadUnits({ucs, size_t(size)}), encoding);
        if (out)
            result.text.copy(out, size_t(capacity));
        if (error)
            *error = result.lossy;
        return int32_t(result.text.size());
    });
    const auto workFor = [](size_t count) {
        converted = 0;
        EXPECT_TRUE(EStrView(Make(Repeated(u"Ж", count), kPDFDoc)) == std::string(count, '\x80'));
        return double(converted) / double(count);
    };
    EXPECT_LT(workFor(24'000), 1.05 * workFor(3'000));
}

TEST_F(EStrTest, UnitsReadWithoutTheHostAreThoseItGives)
{
    const auto throughTheHost = [](const _EStrRec* string) {
        int32_t length = 0;
        const auto marked =
            ESHost2UCS(string, PlatformEncodingOf(EStrGetEncoding(string)), &length, nullptr);
        return ReadUnits({marked.get() + kUnitSize, size_t(length - kUnitSize)});
    };
    const auto madeUCS2 = [](const _EStrRec* string) {
        const CEStr copy(string);
        EXPECT_TRUE(MakeUCS2(copy));
        return EStrUnits(copy);
    };
    std::vector<std::string> texts = {"word",
                                      "don't",
                                      "na\xEFve",
                                      "Gr\xC3\xB6\xC3\x9F"
                                      "e",
                                      "a\x18"
                                      "b",
                                      "x\x7F",
                                      "\x1B"
                                      "enUS\x1B"
                                      "word",
                                      "\\~",
                                      "a line\r\nand\ta tab"};
    for (int byte = 1; byte <= 0xFF; ++byte)
        texts.push_back(std::string(1, char(byte)) + "a");
    for (const EStrEncoding encoding : {kPDFDoc, kRoman, kGreek, kHost, kSystem, kShiftJIS}) {
        for (const std::string& text : texts) {
            const CEStr string(text.c_str(), encoding);
            const std::u16string expected = throughTheHost(string);
            EXPECT_EQ(EStrUnits(string), expected) << text << " in " << int(encoding);
            EXPECT_EQ(madeUCS2(string), expected) << text << " in " << int(encoding);
        }
    }
}

TEST_F(EStrTest, ConvertersAreImportedOnFirstUse)
{
    gCoreToolHFT = nullptr;
    EXPECT_EQ(EStrUnits(CEStr("\xA0", kPDFDoc)), u"€");
    EXPECT_EQ(gCoreToolVersion, 0x50010u);
}

TEST_F(EStrTest, TheHostChoosesTheBestScript)
{
    EXPECT_EQ(EStrGetBestESEEncoding(Make(u"é")), kPDFDoc);
    EXPECT_EQ(EStrGetBestESEEncoding(Make(u"😀")), kHost);
    EXPECT_EQ(EStrGetBestEncodingWithPref(Make(u"a"), kShiftJIS), kShiftJIS);
    EXPECT_EQ(EStrGetBestEncoding(Make(u"é")), nullptr);
    EXPECT_STREQ(EStrGetBestEncoding(Make(u"日")), "Shift-JIS");
    EXPECT_EQ(EStrLexicalCmp(Make(u"日"), Make(u"é"), kPDFDoc), 3);

    EXPECT_EQ(ESEToFontType(kCyrillic), 15);
    EXPECT_EQ(FontTypeToESE(1), kRoman);
    EXPECT_EQ(FontTypeToESE(6), kEastEuropean);
}

TEST_F(EStrTest, EditsCountCharactersInEitherWidth)
{
    const std::pair<void (*)(_EStrRec*), std::u16string_view> cases[] = {
        {[](auto s) { EStrTrunc(s, 2); }, u" a"},
        {[](auto s) { EStrTrunc(s, 9); }, u" a b1 "},
        {[](auto s) { EStrCharTrunc(s, 0); }, u""},
        {[](auto s) { EStrTruncFront(s, 3); }, u"b1 "},
        {[](auto s) { EStrTruncFront(s, 99); }, u""},
        {[](auto s) { EStrSubstr(s, s, 1, 3); }, u"a b"},
        {[](auto s) { EStrSubstr(s, s, -3, -1); }, u" a b1 "},
        {[](auto s) { EStrInsertChar(s, u'é', 1); }, u" éa b1 "},
        {[](auto s) { EStrInsertChar(s, u'x', 99); }, u" a b1 x"},
        {[](auto s) { EStrInsertChar(s, u'x', -1); }, u" a b1 "},
        {[](auto s) { EStrReplaceChar(s, u'x', 5); }, u" a b1x"},
        {[](auto s) { EStrRemoveCharAt(s, 1); }, u"  b1 "},
        {[](auto s) { EStrPrepend(s, "\xE9"); }, u"é a b1 "},
        {[](auto s) { EStrCat(s, EStrGetBytes(s)); }, u" a b1  a b1 "},
        {[](auto s) {
             EStrCatEStr(s, {Make(u"é", kHost), nullptr, Make(u"€")});
         },
         u" a b1 é€"},
        {[](auto s) {
             EStrCatEStr(s, {Make(u""), Make(u"x")});
         },
         u" a b1 "},
        {[](auto s) { EStrReplace(s, Make(u" "), Make(u"--", kHost)); }, u"--a--b1--"},
        {[](auto s) { EStrReplaceByIndex(s, Make(u"xyz", kHost), 1, 3); }, u" xyzb1 "},
        {[](auto s) { EStrReplaceByIndex(s, Make(u""), -4, 99); }, u""},
        {[](auto s) { EStrReplaceByIndex(s, Make(u"x"), 3, 1); }, u" a xb1 "},
        {[](auto s) { EStrStrip(s); }, u"a b1"},
        {[](auto s) { EStrStripAll(s); }, u"ab1"},
        {[](auto s) { EStrStripChar(s, u'a'); }, u"  b1 "},
        {[](auto s) { EStrReplaceDigits(s, 0x0660); }, u" a b\u0661 "}};
    for (const EStrEncoding encoding : {kPDFDoc, kUCS2}) {
        for (const auto& [edit, expected] : cases) {
            const CEStr string = Make(u" a b1 ", encoding);
            EStrHash(string);
            edit(string);
            EXPECT_EQ(EStrUnits(string), expected);
            EXPECT_EQ(DualView(EStrGetBytes(string)), EStrView(string));
            EXPECT_EQ(EStrHash(string), EStrHash(Make(expected, EStrGetEncoding(string))));
        }
    }
}

TEST_F(EStrTest, ACorrectionKeepsTheLanguage)
{
    const CEStr string = Make(u"\033\u656E\033teh");
    EStrReplaceByIndex(string, Make(u"the"), 0, 3);
    EXPECT_EQ(EStrGetLanguage(string), 0x656E);
}

TEST_F(EStrTest, HighBytesReadSignExtended)
{
    const CEStr string("a\xE9", kPDFDoc);
    EXPECT_EQ(EStrCharAt(string, 1), 0xFFE9);
    EXPECT_EQ(EStrCharAt(string, 2), 0);
    EXPECT_EQ(EStrCharAt(string, -1), 0);
}

TEST_F(EStrTest, FindsOnlyWholeMatchesAndEveryOne)
{
    const struct {
        std::u16string_view text, pattern;
        int32_t start, found;
    } cases[] = {{u"xxab", u"ab", 0, 2}, {u"xxab", u"abc", 0, -1}, {u"aaab", u"aab", 0, 1},
                 {u"abab", u"ab", 1, 2}, {u"ab", u"ab", -1, -1},   {u"ab", u"b", 2, -1},
                 {u"ab", u"", 0, -1}};
    for (const EStrEncoding encoding : {kPDFDoc, kUCS2}) {
        for (const auto& [text, pattern, start, found] : cases)
            EXPECT_EQ(EStrFindStr(Make(text, encoding), Make(pattern), start), found);
    }
    EXPECT_EQ(EStrFindStr(Make(u"ab"), Make(u"\u6100"), 0), -1) << "across two units";

    EXPECT_EQ(EStrIndexOf(Make(u"abab"), u'a', false), 2);
    EXPECT_EQ(EStrView(EStrrStr(CEStr("a.b.c", kHost), CEStr(".", kHost))), ".c");
    const CEStr inner(kHost);
    EXPECT_EQ(EStrSnarf(Make(u"f(xy)z"), Make(u"("), Make(u")"), 0, inner), 5);
    EXPECT_EQ(EStrUnits(inner), u"xy");
}

TEST_F(EStrTest, SplitsAtDelimiters)
{
    const CEStr comma(",", kHost);
    EXPECT_THAT(Pieces(EStrSplit(Make(u",a,b,,c"), comma)), ElementsAre(u"a", u"b", u"c"));
    EXPECT_THAT(Pieces(EStrSplitNum(Make(u"a,b,,c"), comma, 2)), ElementsAre(u"a", u"b,,c"));
    EXPECT_THAT(Pieces(EStrSplitNum(Make(u"a"), comma, 3)), ElementsAre(u"a", u"", u""));
    EXPECT_THAT(Pieces(EStrSplit(Make(u"a,bc"), Make(u",;"))), ElementsAre(u"a", u"c"));
    EXPECT_THAT(Pieces(EStrSplitKeep(Make(u"a,,b"), comma)), ElementsAre(u"a,", u",", u"b"));
}

TEST_F(EStrTest, ComparesCharactersButOrdersKeysByEncodingFirst)
{
    EXPECT_EQ(EStrCmp(Make(u"é€", kHost), Make(u"é€", kPDFDoc)), 0);
    EXPECT_LT(EStrCmp(Make(u"\u00FF"), Make(u"\u0100")), 0);
    EXPECT_EQ(EStrICmp(Make(u"ABC", kPDFDoc), Make(u"abc")), 0);
    EXPECT_GT(EStrCmpStrict(Make(u"a"), Make(u"z", kGreek)), 0);

    const CEStr ascending[] = {{}, Make(u"y", kPDFDoc), Make(u"z", kPDFDoc), Make(u"a")};
    for (const CEStr& a : ascending) {
        for (const CEStr& b : ascending)
            EXPECT_EQ(CEStrLess()(a, b), &a < &b);
    }
}

TEST_F(EStrTest, HashesWithLookup2)
{
    EXPECT_EQ(EStrHash(CEStr(kHost)), 0x7198C640u);
    EXPECT_EQ(EStrHash(CEStr("twelve bytes", kHost)), 0x35B5DC0Au);
    EXPECT_EQ(EStrHash(CEStr("twenty-three bytes long", kHost)), 0x90DC1897u);
    EXPECT_EQ(EStrHash(Make(u"aé")), 0x4F4391D9u);
}

TEST_F(EStrTest, FormatsNumbersIdsAndMarkup)
{
    EXPECT_EQ(EStrView(EStrNewFromEStr(
                  {nullptr, EStrNewFromIntImpl(-7), Make(u"é"), EStrNewFromIDImpl(IDS_OKAY)})),
              "-7éOK");

    const CEStr string = Make(u"<a/é&>");
    EStrIffyCharsToCharEntities(string);
    EXPECT_EQ(EStrView(string), "&lt;a&#47;&#233;&amp;&gt;");

    EStrPrintf(string, "%5000d", 1);
    EXPECT_EQ(EStrGetLen(string), 4096);
}

TEST_F(EStrTest, AssignmentKeepsTheHoldersRecord)
{
    CEStr holder("old", kHost);
    const _EStrRec* borrowed = holder;
    holder = Make(u"new").get();
    EXPECT_EQ(EStrUnits(borrowed), u"new");
    holder = nullptr;
    EXPECT_EQ(holder.get(), nullptr);
}

TEST_F(EStrTest, NothingLeaksWhicheverAllocationFails)
{
    const auto work = [] {
        const CEStr string = Make(Repeated(u"Жa,", 30), kHost);
        EStrReplaceByIndex(string, Make(Repeated(u"b", 200)), 0, 2);
        const EStrArray pieces = EStrSplitNum(string, Make(u","), 3);
        const miVector<CEStr> copies(2, EStrNewFromQSText(QSTextFromEStr(pieces.at(1)).get()));
        EXPECT_EQ(EStrUnits(copies.back()), u"Жa");
    };
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        try {
            work();
        } catch (const HostError& error) {
            EXPECT_EQ(error.Code(), kQSErrorNoMemory);
        }
    }
}

} // namespace
