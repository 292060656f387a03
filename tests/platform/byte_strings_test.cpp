/*
 * Checks the helpers that work on byte strings: button labels, locale conversion, comparison, byte
 * swapping and the filter for command lines.
 */
#include "platform/byte_strings.h"

#include "common/text.h"
#include "support/fixtures.h"

#include <clocale>

namespace {

using ByteStringsTest = test::PlugInTest;

TEST_F(ByteStringsTest, ButtonStringsLoseTheirMnemonicMarks)
{
    char buffer[32];
    EXPECT_STREQ(mdGetButtonString(IDS_BUTTON_RESTART, buffer, sizeof buffer), "Restart");
    // A doubled ampersand stands for one that is shown, and single ones are dropped, even at the
    // end.
    miAddZString("$$$IDS_HELP", CQSText(u"R&&D &für&"));
    EXPECT_STREQ(mdGetButtonString(IDS_HELP, buffer, sizeof buffer), "R&D für");
}

TEST_F(ByteStringsTest, CopiesWhatTheLocaleCannotConvert)
{
    ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
    EXPECT_STREQ(unix_locale_from_utf8("für").get(), "für");
    EXPECT_STREQ(unix_locale_to_utf8("f\xFCr").get(), "f\xFCr");
}

TEST_F(ByteStringsTest, ComparesAndSwaps)
{
    EXPECT_EQ(mdStricmp("word", "WORD"), 0);
    // Raw bytes would order these the other way, 97 against 90; folding the case first puts a
    // before z.
    EXPECT_EQ(mdStricmp("a", "Z"), -1);
    char bytes[] = "abcde";
    // Swapping in place works on pairs, so the odd fifth byte stays where it is.
    mdSwab(bytes, bytes, 5);
    EXPECT_STREQ(bytes, "badce");
}

TEST_F(ByteStringsTest, RefusesShellCharactersAndMalformedText)
{
    EXPECT_TRUE(mdIsCommandLineSafe("lpr -P büro a.pdf"));
    // The byte 0xFF cannot occur in UTF-8, whereas the well-formed ü above is accepted.
    for (const char c : std::string_view(";`$><|'{}*?&\xFF"))
        EXPECT_FALSE(mdIsCommandLineSafe((std::string("a") + c).c_str())) << c;
}

} // namespace
