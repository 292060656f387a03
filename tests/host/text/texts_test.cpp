#include "host/text/pd_text.h"
#include "host/text/texts.h"

#include "hostapi/owned.h"
#include "support/fixtures.h"

using namespace std::literals;

namespace quilhost {
namespace {

using HostTextsTest = test::PlugInTest;
using Text = Owned<QSText, QSTextDestroy>;

TEST_F(HostTextsTest, PDTextIsPDFDocEncodingWhereThatIsSafe)
{
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"", ""},
        {u"é€•ﬁ\r", "\xE9\xA0\x80\x93\r"},
        {u"\u00A0", "\xFE\xFF\0\xA0"sv},
        {u"\uFFFD", "\xFE\xFF\xFF\xFD"},
        {u"þÿ", "\xFE\xFF\0\xFE\0\xFF"sv},
        {u"a\xD83D", "\xFE\xFF\0a\xD8\x3D"sv}};
    for (const auto& [units, bytes] : cases) {
        EXPECT_EQ(EncodePDText(units), bytes);
        EXPECT_EQ(DecodePDText(bytes).units, units);
    }
}

TEST_F(HostTextsTest, ALanguageEscapeIsNoPartOfTheUnitsAndIsWrittenBack)
{
    const auto bytes = "\xFE\xFF\0\033deCH\0\033\0x"sv;
    const Text text(NewTextFromPDText(bytes));
    EXPECT_EQ(text->units, u"x");
    EXPECT_EQ(PDTextOf(Text(QSTextDup(text.get())).get()), bytes);
}

TEST_F(HostTextsTest, WhatCannotBeConvertedGetsASubstituteAndIsReported)
{
    EXPECT_EQ(Utf16FromUtf8("a\xF0\x9F\x98\x80\0é"sv), u"a😀\0é"sv);
    EXPECT_EQ(Utf16FromUtf8("a\xFF"
                            "b\xE2\x82"),
              u"a\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(Utf8FromUtf16(u"\xDE00😀\xD83D"), "\uFFFD😀\uFFFD");

    const auto [bytes, lossy] = Encode(u"日é本", kQSEncodingShiftJIS);
    EXPECT_EQ(bytes, "\x93\xFA?\x96\x7B");
    EXPECT_TRUE(lossy);
    EXPECT_THROW(QSTextFromEncoded("a", "no such encoding"), HostError);
}

TEST_F(HostTextsTest, CaseOnlyBreaksTiesInTheOrder)
{
    const std::u16string_view ascending[] = {u"",      u"Ab", u"aB", u"ab", u"ABC",
                                             u"Zebra", u"éa", u"Éb", u"éb"};
    for (size_t a = 0; a < std::size(ascending); ++a) {
        for (size_t b = 0; b < std::size(ascending); ++b)
            EXPECT_EQ(CompareTexts(ascending[a], ascending[b]), (a > b) - (a < b)) << a << " " << b;
    }
}

TEST_F(HostTextsTest, LentBytesLastUntilTheTextChanges)
{
    const Text text(NewText(u"a text too long for a small string: é"));
    const char* utf8 = QSTextGetEncoded(text.get(), kUtf8);
    QSTextGetEncoded(text.get(), kQSEncodingPDFDoc);
    QSTextGetEncoded(text.get(), kUtf8);
    EXPECT_THAT(utf8, testing::EndsWith("é"));

    QSTextCat(text.get(), text.get());
    EXPECT_THAT(QSTextGetEncoded(text.get(), kUtf8), testing::HasSubstr("éa text"));
}

} // namespace
} // namespace quilhost
