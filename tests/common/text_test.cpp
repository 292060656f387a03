/*
 * Converts CQSText to and from byte encodings, edits and searches it, and tests the UTF-16 helpers
 * on their own without a host. Two states run through the tests: a text that holds nothing, whose
 * get() is null, and an empty text. Most calls treat them alike, but compare tells them apart.
 */
#include "common/text.h"

#include "common/string_ids.h"
#include "common/utf16.h"
#include "support/fixtures.h"

using namespace std::literals;

namespace {

using TextTest = test::PlugInTest;

// The units are copied in the machine's own byte order, without mark or terminator, unlike the
// marked forms, which are high byte first.
std::string Bytes(std::u16string_view units)
{
    return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
}

TEST_F(TextTest, GoesToEachByteFormAndBack)
{
    const struct {
        CQSText::encodingType type;
        CQSText::Parameter parameter;
        std::string bytes;
    } cases[] = {{CQSText::kPDText, 0, "\xFE\xFF\0a\x65\xE5"s},
                 {CQSText::kScript, 0, "a日"},
                 {CQSText::kEncoded, "Shift-JIS", "a\x93\xFA"},
                 {CQSText::kPlatform, 0, "a日"},
                 {CQSText::kUserInterface, 0, "a日"},
                 {CQSText::kUnicode, kQSUnicodeUTF16, Bytes(u"a日")},
                 {CQSText::kUnicode, kQSUnicodeUTF8, "a日"},
                 {CQSText::kMarkedUnicode, 0, "\xFE\xFF\0a\x65\xE5"s}};
    const CQSText text(u"a日");
    for (const auto& [type, parameter, bytes] : cases) {
        // The -1 shows that the size is written in both directions: the byte count here, and 0
        // below where there is nothing to copy.
        int32_t size = -1;
        const HostBlock<char> copy = text.getStringCopy(&size, type, parameter);
        EXPECT_EQ(std::string(copy.get(), size_t(size)), bytes);
        // No length is passed, so this relies on the copy being terminated, with a whole zero unit
        // in the UTF-16 forms.
        EXPECT_EQ(CQSText(copy.get(), type, parameter), text);

        CQSText sized;
        sized.set(bytes.data(), size, type, parameter);
        EXPECT_EQ(sized, text);

        EXPECT_EQ(CQSText().getStringCopy(&size, type, parameter), nullptr);
        EXPECT_EQ(size, 0);
    }
}

TEST_F(TextTest, ALentPDTextOutlastsSettingANumber)
{
    CQSText text(u"é");
    text.getString(nullptr, CQSText::kPDText);
    const char* lent = text.getString(nullptr, CQSText::kPDText);
    text.set(-5);
    // The pointer must stay readable after the text has changed, and still show the old é.
    EXPECT_STREQ(lent, "\xE9");
    EXPECT_STREQ(text.getString(nullptr, CQSText::kUserInterface), "-5");
    // The marked form cannot be lent; getStringCopy is the way to get it.
    EXPECT_EQ(text.getString(nullptr, CQSText::kMarkedUnicode), nullptr);
}

TEST_F(TextTest, NoTextReadsAsEmptyButSortsBeforeIt)
{
    CQSText none(u" \t");
    // Stripping a text of nothing but blanks leaves no text at all, not an empty one.
    none.stripSpaces(false);
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.canPDEncode());
    EXPECT_EQ(none.getQSAtom(), kQSAtomNull);
    EXPECT_EQ(none.valueAsQSInt32(), 0);
    EXPECT_EQ(none[0], 0);
    EXPECT_EQ(none.compare(nullptr), 0);
    EXPECT_EQ(none.compare(CQSText()), -1);
    EXPECT_EQ((none + CQSText('x')).units(), u"x");
}

TEST_F(TextTest, Edits)
{
    // A "\n\r" pair counts as one line end just like "\r\n", so the five characters after b become
    // four. The replacement "%s!" is not searched again, which would never end. Digits move by
    // their distance from zero: 5 gives 0x0BE6 + 5 = 0x0BEB, while 0 stays as it is in that
    // script. U+1368 is no digit and stays, and a target that is no digit zero changes nothing.
    const struct {
        std::u16string_view before;
        void (*edit)(CQSText&);
        std::u16string_view after;
    } cases[] = {
        {u"a\r\nb\n\n\n\r\r", [](auto& t) { t.normalizeEndOfLineFast(); }, u"a\nb\n\n\n\n"},
        {u"\u00A0a b ", [](auto& t) { t.stripSpaces(false); }, u"a b"},
        {u" a b ", [](auto& t) { t.stripSpaces(true); }, u"ab"},
        {u"%s, %s", [](auto& t) { t.replace("%s", CQSText(u"%s!")); }, u"%s!, %s!"},
        {u"a", [](auto& t) { t.set(t.get()); }, u"a"},
        {u"a", [](auto& t) { t.set(IDS_OKAY); }, u"OK"},
        {u"n", [](auto& t) { t.appendUns32(UINT32_MAX, 10); }, u"n4294967295"},
        {u"20", [](auto& t) { t.replaceDigits(u'0', 0x0660); }, u"\u0662\u0660"},
        {u"05", [](auto& t) { t.replaceDigits(u'0', 0x0BE6); }, u"0\u0BEB"},
        {u"\u1368\u1369\u136A", [](auto& t) { t.replaceDigits(0x1368, u'0'); }, u"\u136812"},
        {u"20", [](auto& t) { t.replaceDigits(u'0', u'a'); }, u"20"}};
    for (const auto& [before, edit, after] : cases) {
        CQSText text(before);
        edit(text);
        EXPECT_EQ(text.units(), after);
    }
}

TEST_F(TextTest, FindsAndCutsOutParts)
{
    const CQSText text(u"12 <<Ж>> \"a,b\" , c");
    EXPECT_EQ(text.valueAsQSInt32(), 12);
    EXPECT_EQ(text.find(CQSText(u"Ж")), 5);
    EXPECT_EQ(text.find(CQSText()), -1);

    CQSText part;
    EXPECT_EQ(text.snarf(0, CQSText(u"["), CQSText(), part), 0);
    // The position returned lies behind the closing mark, where snarfEntry goes on. It moves the
    // position itself, keeps the comma inside quotes, and drops the quotes and outer blanks.
    int32_t position = text.snarf(0, CQSText(u"<<"), CQSText(u">>"), part);
    EXPECT_EQ(part.units(), u"Ж");
    for (const std::u16string_view field : {u"a,b", u"c"}) {
        EXPECT_TRUE(text.snarfEntry(&position, part, false));
        EXPECT_EQ(part.units(), field);
    }
    EXPECT_FALSE(text.snarfEntry(&position, part, false));
}

TEST(Utf16Test, SearchesTakeASurrogatePairForOneCharacter)
{
    const char16_t* text = u"a😀b😀";
    // Offsets count units: a is 0, the first pair 1 and 2, b 3, the second pair 4 and 5. Half a
    // pair, such as 0xDE00, is not found.
    EXPECT_EQ(miUCSStrchr(text, U'😀'), text + 1);
    EXPECT_EQ(miUCSStrrchr(text, U'😀'), text + 4);
    EXPECT_EQ(miUCSStrchr(text, 0xDE00), nullptr);
}

TEST(Utf16Test, NarrowingStaysWithinItsBuffer)
{
    // The terminator is written if there is room and is not counted: size 2 gives "ab" without
    // one, size 3 adds it. The # signs show that nothing behind the size is touched.
    for (const auto& [size, expected] : {std::pair{1u, "a###"sv}, {2, "ab##"}, {3, "ab\0#"sv}}) {
        std::string bytes = "####";
        EXPECT_EQ(utf16tombs(bytes.data(), u"ab", size), std::min(size, 2u));
        EXPECT_EQ(bytes, expected);
    }
}

} // namespace
