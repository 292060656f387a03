#include "common/dual_string.h"

#include "common/c_library.h"
#include "common/characters.h"
#include "common/patterns.h"
#include "support/fixtures.h"

using namespace std::literals;

namespace {

using DualStringTest = test::PlugInTest;

/// With one byte of the zero unit; the string supplies the other.
std::string Marked(std::u16string_view units)
{
    std::string bytes(kUCSMarker);
    bytes.resize(bytes.size() + units.size() * kUnitSize + 1);
    WriteUnits(&bytes[kUCSMarker.size()], units);
    return bytes;
}

TEST_F(DualStringTest, OnlyTheWholeMarkerMakesAStringMarked)
{
    EXPECT_EQ(miStrlen(Marked(u"\u4100A").c_str()), 6u);
    EXPECT_EQ(miStrlen("\xFE\x41"), 2u);
}

TEST_F(DualStringTest, ComparisonsFoldOnlyAsciiCase)
{
    const struct {
        std::string a, b;
        int exact, folded, firstFourBytes;
    } cases[] = {{Marked(u"a"), Marked(u"b"), -1, -1, -1},
                 {Marked(u"d:"), Marked(u"D:"), 1, 0, 1},
                 {Marked(u"\u0141"), Marked(u"\u0161"), -1, -1, -1},
                 {Marked(u"ab"), Marked(u"a"), 1, 1, 0},
                 {Marked(u"a"), "z", 1, 1, 1},
                 {"d:", "D:", 1, 0, 0}};
    const auto sign = [](int order) { return (order > 0) - (order < 0); };
    for (const auto& [a, b, exact, folded, firstFourBytes] : cases) {
        EXPECT_EQ(sign(miStrcmp(a.c_str(), b.c_str())), exact);
        EXPECT_EQ(sign(miStricmp(a.c_str(), b.c_str())), folded);
        EXPECT_EQ(sign(miStrncmp(a.c_str(), b.c_str(), 4)), firstFourBytes);
    }
}

TEST_F(DualStringTest, BoundedCopiesStayWithinTheirBounds)
{
    const struct {
        bool (*copy)(char*, const char*, size_t);
        std::string before, source;
        size_t size;
        bool fitted;
        std::string_view after;
    } cases[] = {
        {miStrncpySAFE, "", "abc", 4, true, "abc\0"sv},
        {miStrncpySAFE, "", "abc", 3, false, "ab\0"sv},
        {miStrncpySAFE, "", "abc", 0, false, ""},
        {miStrncpySAFE, "", Marked(u"abcd"), 7, false, "\xFE\xFF\0a\0\0"sv},
        {miStrncpySAFE, "", Marked(u"a"), 1, false, "\0"sv},
        {miStrncpySAFE, "", Marked(u"a"), 0, false, ""},
        {miStrncpy_StandardSAFE, "", "abc", 2, false, "ab"},
        {miStrncpy_StandardSAFE, "", Marked(u"a"), 5, true, "\xFE\xFF\0a\0"sv},
        {miStrncatSAFE, "a\0"s, "bc", 4, true, "abc\0"sv},
        {miStrncatSAFE, "a\0"s, "bcd", 4, false, "abc\0"sv},
        {miStrncatSAFE, "a\0"s, "b", 0, false, "a\0"sv},
        {miStrncatSAFE, Marked(u"a") + '\0', Marked(u"bc"), 9, false, "\xFE\xFF\0a\0b\0\0"sv}};
    const auto padded = [](std::string_view bytes) {
        return std::string(bytes).append(12 - bytes.size(), '#');
    };
    for (const auto& [copy, before, source, size, fitted, after] : cases) {
        std::string buffer = padded(before);
        EXPECT_EQ(copy(buffer.data(), source.c_str(), size), fitted);
        EXPECT_EQ(buffer, padded(after));
    }
}

TEST_F(DualStringTest, StrippingKeepsTheMarker)
{
    const struct {
        bool (*strip)(char*);
        std::string before, after;
        bool anythingLeft;
    } cases[] = {{miStrip, "\v a b\n", "a b", true},
                 {miStrip, "  ", "", false},
                 {miStrip, Marked(u"\u3000a\v "), Marked(u"a\v"), true},
                 {miStrip, Marked(u" \uFEFF"), Marked(u""), false},
                 {miStripAll, Marked(u" a\u2000 b"), Marked(u"a\u2000b"), true},
                 {miStripAll, std::string(65535, ' ') + " a", " a", true}};
    for (auto [strip, string, after, anythingLeft] : cases) {
        EXPECT_EQ(strip(string.data()), anythingLeft);
        EXPECT_EQ(DualView(string.c_str()), DualView(after.c_str()));
    }
}

TEST_F(DualStringTest, SearchesInAMarkedStringStepByUnits)
{
    const std::string string = Marked(u"abab");
    EXPECT_EQ(miStrchr(string.c_str(), u'b'), &string[4]);
    EXPECT_EQ(miStrrchr(string.c_str(), u'b'), &string[8]);
    EXPECT_EQ(miStrchr(string.c_str(), 0x6100), nullptr);
    EXPECT_EQ(miUCSStrstr(string.c_str(), Marked(u"ba").c_str()), &string[4]);
}

TEST_F(DualStringTest, PatternsInPlainStringsMatchInAnyCase)
{
    char out[16];
    EXPECT_EQ(miCountStr("aAaAa", "aa"), 2);
    EXPECT_EQ(miCountStr("abc", ""), 0);
    EXPECT_STREQ(miReplaceStrSAFE(out, "xAby ab", "ab", "-"), "x-y -");
    miReplaceStrExSAFE(out, Marked(u"aAb").c_str(), "\0a", 2, nullptr, 0);
    EXPECT_EQ(DualView(out), DualView(Marked(u"Ab").c_str()));

    EXPECT_STREQ(miSnarf("x<B>bold</b>y", "<b>", "</b>", out, 15), "y");
    EXPECT_STREQ(out, "bold");
    EXPECT_STREQ(miSnarf("<abc", "<", "-->", out, 2), "");
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(miSnarf("abc", "<", nullptr, out, 15), nullptr);
}

TEST_F(DualStringTest, ReadsCommaSeparatedFields)
{
    const struct {
        const char* text;
        bool keepEscapes;
        const char* field;
        int32_t position;
    } cases[] = {{R"( "a,b", c)", false, "a,b", 7},
                 {R"(a\,\n\"  ,)", false, "a,\n\"", 10},
                 {R"(a\,\n)", true, R"(a,\n)", 5},
                 {R"(a\)", false, "a", 2},
                 {" ,a", false, "", 2}};
    for (const auto& [text, keepEscapes, field, expectedPosition] : cases) {
        int32_t position = 0;
        EXPECT_STREQ(miSnarfEntry(text, &position, keepEscapes).get(), field);
        EXPECT_EQ(position, expectedPosition) << text;
    }
}

TEST(CharactersTest, QuotesKnowTheirPartners)
{
    char16_t partner = 0;
    EXPECT_TRUE(miUCSIsQuote(u'»', &partner));
    EXPECT_EQ(partner, u'«');
    EXPECT_FALSE(miUCSIsQuote(u'`'));
}

TEST(CLibraryTest, HalvesRoundTowardZeroAndHugeValuesSaturate)
{
    for (const auto& [value, rounded] :
         {std::pair{2.5, 2}, {2.6, 3}, {-2.5, -2}, {-2.6, -3}, {1e300, INT32_MAX}})
        EXPECT_EQ(miRoundToInt(value), rounded);
    EXPECT_EQ(miFloor(-1.5), -2);
    EXPECT_EQ(miCeil(1.2), 2);
}

} // namespace
