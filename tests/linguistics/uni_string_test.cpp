/*
 * Pins down how LM_UniString stores, shares, cuts, compares and hands out its 16-bit units. The
 * tests look at data() pointers and at raw memory as well as at the text, because sharing, the
 * byte count ahead of the units and the terminator behind them do not show in the text alone.
 * Several tests feed a string a pointer into its own body, so the order in which old contents are
 * read and released matters.
 */
#include "linguistics/uni_string.h"

#include "linguistics/client_fixture.h"

#include <array>
#include <cstring>

using namespace corvix;
using namespace std::string_view_literals;
using namespace test;
using testing::ElementsAre;

TEST(UniStringTest, AssignmentSharesAndCopyConstructionDoesNot)
{
    // Declared outside the inner block so that it outlives the string whose body it shares; the
    // text must still be readable once that string is destroyed.
    LM_UniString assigned;
    {
        const LM_UniString original(u"text");
        const LM_UniString copy(original);
        assigned = original;
        assigned = *&assigned;
        EXPECT_EQ(assigned.data(), original.data());
        EXPECT_NE(copy.data(), original.data());
        EXPECT_EQ(Text(copy), u"text");
    }
    EXPECT_EQ(Text(assigned), u"text");

    // The argument points into the string's own body, so the new text has to be taken before the
    // old body is given up. Skipping two units of "text" leaves "xt".
    assigned.ConvertBSTR(assigned.data() + 2);
    EXPECT_EQ(Text(assigned), u"xt");
    assigned.SetToEmptyString();
    EXPECT_EQ(Text(assigned), u"");
}

TEST(UniStringTest, AWritableUnitNeverReachesAnotherString)
{
    LM_UniString text(u"cat"), before, after;
    before = text;
    // The string shares its body with `before` at this point, so handing out a writable reference
    // has to separate the two first. The reference stays usable afterwards, which is why the later
    // assignment to `after` may not share either: the write of 'r' would turn its "bat" into
    // "rat".
    uint16_t& unit = text[0];
    unit = 'b';
    after = text;
    unit = 'r';

    EXPECT_EQ(TextsOf(std::array{before, after, text}), (Texts{u"cat", u"bat", u"rat"}));
}

TEST(UniStringTest, UnitsLieBetweenTheirByteCountAndATerminator)
{
    // A word is kept in the string's body up to 48 units, a longer text in a block of its own.
    for (const size_t length : {5, 48, 49, 300}) {
        const std::u16string units(length, u'w');
        LM_UniString text(units);
        uint32_t byteCount = 0;
        // Stepping back two units reaches the four bytes ahead of the text. They count bytes
        // without the terminator, so 5 units give 10.
        std::memcpy(&byteCount, text.data() - 2, sizeof byteCount);
        EXPECT_EQ(byteCount, 2 * length);
        EXPECT_EQ(text[int32_t(length)], 0);
        EXPECT_EQ(Text(text), units);

        // Source and destination overlap by all but one unit. At 49 units the remaining 48 are
        // also few enough for the body, so the text can change its place while it is being read.
        text.ConvertBSTR(text.data() + 1);
        EXPECT_EQ(Text(text), units.substr(1)) << length;
    }
}

TEST(UniStringTest, TakesNullWideAndUnterminatedTexts)
{
    EXPECT_EQ(Text(LM_UniString(static_cast<const uint16_t*>(nullptr))), u"");
    EXPECT_EQ(Text(LM_UniString(static_cast<const wchar_t*>(nullptr))), u"");
    // Each wide character is narrowed to its low 16 bits, not split into a surrogate pair: 0x1F600
    // becomes 0xF600.
    EXPECT_EQ(Text(LM_UniString(L"a\U0001F600")), u"a\uF600");
    EXPECT_EQ(Text(LM_UniString(std::vector<uint16_t>{'a', 'b'})), u"ab");
    // A view's length does not carry text past a null unit, so "ab\0c" ends after "ab".
    EXPECT_EQ(Text(LM_UniString(u"ab\0c"sv)), u"ab");
}

TEST(UniStringTest, CutsAnOverlongText)
{
    // The lengths are the limit, one above it and well above it. A length merely wrapped to 16
    // bits would give 0 for 65536 and 4464 for 70000, so the checks tell cutting from wrapping.
    for (const size_t length : {65535, 65536, 70000}) {
        std::vector<uint16_t> units(length, 'a');
        units.push_back(0);
        const LM_UniString text(units.data());
        EXPECT_EQ(text.length(), 65535u);
        EXPECT_EQ(text[65535], 0);
        EXPECT_EQ(GetUniStringLength(units.data()), 65535);
        EXPECT_EQ(LM_UniString(std::wstring(length, L'a').c_str()).length(), 65535u);
    }
}

TEST(UniStringTest, ComparesUnitsAsUnsignedValues)
{
    // Listed in rising order: the empty string first, a prefix before the longer text, and 0x8000
    // last, which would come first among the units if they were read as signed.
    const LM_UniString ascending[] = {LM_UniString(), LM_UniString(u"ab"), LM_UniString(u"abc"),
                                      LM_UniString(u"b"), LM_UniString(u"\u8000")};
    for (int i = 0; i < std::ssize(ascending); ++i) {
        for (int j = 0; j < std::ssize(ascending); ++j) {
            // The result is exactly -1, 0 or 1, not a difference: for i = 0 and j = 3, -3 is
            // clamped to -1.
            EXPECT_EQ(ascending[i].compare(ascending[j]), std::clamp(i - j, -1, 1));
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
        }
    }
}

TEST(UniStringTest, CopiesOutNoMoreThanFits)
{
    const LM_UniString text(u"abc");
    // The nines mark units that no call has written.
    std::array<uint16_t, 5> buffer{9, 9, 9, 9, 9};

    EXPECT_EQ(text.CopyUniChar(nullptr, 5), 0u);
    EXPECT_EQ(text.CopyUniChar(buffer.data(), 0), 0u);
    EXPECT_EQ(corvix::strcpy(buffer.data(), nullptr), buffer.data());
    EXPECT_THAT(buffer, testing::Each(9));
    // The size includes the terminator, so room for 3 takes two units and a zero, while the
    // returned count leaves the zero out.
    EXPECT_EQ(text.CopyUniChar(buffer.data(), 3), 2u);
    EXPECT_THAT(buffer, ElementsAre('a', 'b', 0, 9, 9));
    corvix::strcpy(buffer.data(), text.data());
    EXPECT_THAT(buffer, ElementsAre('a', 'b', 'c', 0, 9));
}

TEST(UniStringTest, AUseOfABodyThatWentIsReported)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the address sanitizer sees a use of what was released";
#else
    const uint16_t* unit = nullptr;
    {
        const LM_UniString word(u"word");
        unit = &word[0];
    }
    // The death test reads the unit in a child process, and passes only if the body was really
    // given back to the heap when the string went.
    EXPECT_DEATH(EXPECT_EQ(*unit, 'w'), "heap-use-after-free");
#endif
}
