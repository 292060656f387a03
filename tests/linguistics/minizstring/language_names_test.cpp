/*
 * Tests the reader of language name files and the DisplayLocale lookup built on it. Dictionary
 * detects the encoding, then reads quoted key=value lines until one is faulty, and keeps the
 * entries read so far. DisplayLocale searches the requested, primary and fallback tables in turn.
 * The file tests parse bytes from memory, while the locale tests write files into the home folder
 * first.
 */
#include "linguistics/minizstring/dictionary.h"
#include "linguistics/minizstring/display_locale.h"
#include "support/files.h"
#include "support/mutations.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using corvix::displaylocale::DisplayLocale;
using namespace corvix::minizstring;
using namespace std::string_literals;
using namespace test;

namespace {

std::string Utf16(std::u16string_view text, bool bigEndian = false)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8), low = static_cast<char>(unit);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

/// The error, if any, and the value of the key "a".
std::pair<std::string, std::u16string> Parse(const std::string& bytes)
{
    Dictionary dictionary;
    std::istringstream stream(bytes);
    std::string error;
    try {
        dictionary.Read(&stream);
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
    // The key ends at the equal sign, so this finds the entry for "a". The lookup also runs after
    // a failure, to show what was read before it.
    const ZString found = dictionary.Lookup("a=ignored");
    // The size is in bytes and a UTF-16 unit takes two.
    std::u16string value(found.GetUnicodeSize() / 2, 0);
    found.GetUnicode(value.data(), found.GetUnicodeSize(), true);
    return {error, value};
}

void WriteNames(const std::string& locale, std::initializer_list<std::u16string> entries)
{
    std::u16string text;
    for (const auto& entry : entries)
        text += u"\"$$$/Olvo/DisplayLanguageName/" + entry + u"\"\n";
    // No byte order mark is written, so loading relies on the pattern of zero bytes to recognise
    // little-endian UTF-16.
    WriteFile(HomeFolder() / ("DisplayLanguageNames." + locale + ".txt"), Utf16(text));
}

} // namespace

TEST(LanguageNameFileTest, TellsEncodingsApart)
{
    using enum Encoding;
    // The number is the stream position afterwards: behind a byte order mark, or back at 0 without
    // one. FF FE 00 00 also begins with the UTF-16 mark, so the four-byte marks have to be tried
    // first. The s suffix keeps the zero bytes that a plain literal would end at.
    const std::tuple<std::string, Encoding, int> cases[] = {
        {"\0\0\xFE\xFF"s, kUTF32BE, 4},  {"\xFF\xFE\0\0"s, kUTF32LE, 4},
        {"\xEF\xBB\xBFx", kUTF8, 3},     {"\xFE\xFF\0x"s, kUTF16BE, 2},
        {"\xFF\xFEx\0"s, kUTF16LE, 2},   {"\0\0\0x"s, kUTF32BE, 0},
        {"x\0\0\0"s, kUTF32LE, 0},       {"\0x\0y"s, kUTF16BE, 0},
        {"x\0y\0"s, kUTF16LE, 0},        {"text", kUnrecognised, 0},
        {"\0\0\0\0"s, kUnrecognised, 0},
    };
    for (const auto& [bytes, encoding, position] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        std::istringstream stream(bytes);
        EXPECT_EQ(Dictionary::FindEncoding(&stream), encoding);
        EXPECT_EQ(stream.tellg(), position);
    }

    // UTF-8 is recognised by its mark but still refused for reading.
    for (const std::string bytes : {"", "\xFF\xFE", "\"a=bc\"\n", "\xEF\xBB\xBF\"a=bc\"\n"})
        EXPECT_EQ(Parse(bytes).first, "Unsupported encoding");
    EXPECT_EQ(Parse("\xFE\xFF").first, "");
}

TEST(LanguageNameFileTest, ReadsEntriesUpToTheFirstFault)
{
    // A line needs at least four characters between its quotes: a=bc passes and a=b is a syntax
    // error. Two different line end characters in a row make one line end, but two equal ones
    // leave an empty line. U+0161 shares its low byte 0x61 with "a", so it yields the same key,
    // and the earlier entry wins. An unfinished last line is ignored.
    const std::tuple<std::u16string, std::string, std::u16string> cases[] = {
        {u"\"a=b\u010Dc\"\r\n", "", u"b\u010Dc"},
        {u"\"xy=z\"\n\r\"a=b=\"c\"\r", "", u"b=\"c"},
        {u"\"\u0161=first\"\n\"a=second\"\n", "", u"first"},
        {u"\"=abcd\"\n\"abc=\"\n", "", u""},
        {u"\"a=no line end\"", "", u""},
        {u"\"a=bc\"\nmalformed but unfinished", "", u"bc"},
        {u"\"a=bc\"\n\n", "Syntax error", u"bc"},
        {u"\"xy=z\"\r\r\"a=bc\"\r", "Syntax error", u""},
        {u"\"a=b\"\n", "Syntax error", u""},
        {u" \"a=bc\"\n", "Double-quotation mark expected", u""},
        {u"\"a=bc\" \n", "Double-quotation mark expected", u""},
        {u"\"abcd\"\n", "Missing equal sign", u""},
    };
    for (const auto& [text, error, value] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        for (const bool bigEndian : {false, true}) {
            EXPECT_EQ(Parse(Utf16(text, bigEndian)), std::pair(error, value));
            // The extra byte is half a UTF-16 unit and must not change the outcome.
            EXPECT_EQ(Parse(Utf16(u"\uFEFF" + text, bigEndian) + 'x'), std::pair(error, value));
        }
    }
}

TEST(LanguageNameFileTest, ADamagedFileFailsWithOneOfItsMessages)
{
    const std::set<std::string> known = {"", "Unsupported encoding", "Syntax error",
                                         "Double-quotation mark expected", "Missing equal sign"};
    const std::u16string text = u"\"b=\u0161\"\r\n\"a=x=\"y\"\n\"c=\U0001D537\"\r";
    for (const bool bigEndian : {false, true}) {
        // Parse catches runtime_error alone, so an exception of another kind also fails the test.
        for (const std::string& bytes : Mutations(Utf16(u"\uFEFF" + text, bigEndian), 2000))
            EXPECT_TRUE(known.contains(Parse(bytes).first)) << testing::PrintToString(bytes);
    }
}

TEST(DisplayLocaleTest, FallsBackThroughTheLocalesToTheCode)
{
    WriteNames("ui", {u"a=ui", u"b="});
    WriteNames("primary", {u"a=primary", u"b=primary"});
    WriteNames("fallback", {u"a=fallback", u"b=fallback", u"c=fallback"});
    DisplayLocale names(HomeFolder().c_str(), "primary", "fallback");

    EXPECT_EQ(names.GetDisplayLanguage("a", "ui"), u"ui");
    // An empty name counts as missing, so the search goes on to the primary locale.
    EXPECT_EQ(names.GetDisplayLanguage("b", "ui"), u"primary");
    EXPECT_EQ(names.GetDisplayLanguage("c", "ui"), u"fallback");
    EXPECT_EQ(names.GetDisplayLanguage("fr_FR", "ui"), u"fr_FR");
    EXPECT_EQ(DisplayLocale(nullptr, nullptr, nullptr).GetDisplayLanguage("a", nullptr), u"a");
}

TEST(DisplayLocaleTest, ReloadsOnlyWhenTheLocaleChanges)
{
    WriteNames("ui", {u"a=old"});
    DisplayLocale names(HomeFolder().c_str(), nullptr, nullptr);
    EXPECT_EQ(names.GetDisplayLanguage("a", "ui"), u"old");

    WriteNames("ui", {u"a=new"});
    EXPECT_EQ(names.GetDisplayLanguage("a", "ui"), u"old");
    // A null locale keeps the current table. The missing one replaces it with an empty table, so
    // the next request for "ui" reads the file again and sees the new name.
    EXPECT_EQ(names.GetDisplayLanguage("a", nullptr), u"old");
    EXPECT_EQ(names.GetDisplayLanguage("a", "missing"), u"a");
    EXPECT_EQ(names.GetDisplayLanguage("a", "ui"), u"new");
}

TEST(DisplayLocaleTest, AMalformedFileFailsEveryRequestForIt)
{
    WriteNames("bad", {u"a=partial", u"no equals sign"});
    EXPECT_THROW(DisplayLocale(HomeFolder().c_str(), "bad", "bad"), std::runtime_error);

    DisplayLocale names(HomeFolder().c_str(), nullptr, nullptr);
    EXPECT_THROW(names.GetDisplayLanguage("a", "bad"), std::runtime_error);
    // A failed load must not mark the locale as current, or this second request would pass
    // quietly. The entries read before the fault do remain, as the last check shows.
    EXPECT_THROW(names.GetDisplayLanguage("a", "bad"), std::runtime_error);
    EXPECT_EQ(names.GetDisplayLanguage("a", nullptr), u"partial");
}
