/*
 * Stores values in the host's preferences and reads them back, either as one formatted string or
 * as single integers, strings and URLs. The formatted calls take their section from an IniRec, the
 * single-value calls by argument. Both reach the same stored strings, so either can read what the
 * other saved.
 */
#include "common/ini.h"

#include "support/fixtures.h"

#include <quil/preferences.h>

namespace {

using namespace std::string_view_literals;
using OwnedIni = Owned<IniRec*, Ini_Delete>;

using IniTest = test::PlugInTest;

TEST_F(IniTest, EveryKindOfFieldComesBack)
{
    const OwnedIni ini(Ini_New());
    // The index is joined to the name, giving Key7. Marked text is stored as hex digits behind its
    // two mark bytes, because its blank and zero bytes would break up the string.
    ASSERT_TRUE(Ini_Printf(ini.get(), "Key", 7, "b d l x s s", true, -2, -70000,
                           -kQSFixedOne * 3 / 2, "plain", "\xFE\xFF\x04\x2F\0 \0"));
    EXPECT_STREQ(HostBlock<char>(QVAppGetPrefString("Spelling", "Key7")).get(),
                 "Y -2 -70000 -1.5 plain \xFE\xFF"
                 "042f0020");

    QSBool flag = false;
    uint16_t small = 0;
    int32_t large = 0, absent = 5;
    QSFixed fixed = 0;
    char plain[8], marked[8];
    // One field more is asked for than was stored: the call still succeeds, and absent keeps its
    // 5.
    ASSERT_TRUE(Ini_Scanf(ini.get(), "Key", 7, "b d l x s s l", &flag, &small, &large, &fixed,
                          plain, 8, marked, 8, &absent));
    // The stored -1.5 is -98304 units; adding 0.5 and truncating gives -98303, or -0x17FFF.
    EXPECT_EQ(std::tuple(flag, small, large, fixed, absent),
              std::tuple(1, 0xFFFE, -70000, -0x17FFF, 5)); // half a unit added, then truncated
    EXPECT_STREQ(plain, "plain");
    EXPECT_EQ(std::string_view(marked, 8), "\xFE\xFF\x04\x2F\0 \0\0"sv);

    Ini_SetSection(ini.get(), "Other");
    EXPECT_FALSE(Ini_Scanf(ini.get(), "Key", 7, "l", &absent));
}

TEST_F(IniTest, CommasSeparateFieldsToo)
{
    Ini_SaveString("Spelling", "Key", "0.25, 3");
    float first = 0;
    int32_t second = 0;
    Ini_Scanf(OwnedIni(Ini_New()).get(), "Key", kIniNoIndex, "fl", &first, &second);
    EXPECT_EQ(std::pair(first, second), std::pair(0.25f, 3));
}

TEST_F(IniTest, WhatDoesNotFitIsRefusedAndNotStoredCut)
{
    ASSERT_TRUE(Ini_SaveInt("S", "Key", 42));
    EXPECT_FALSE(Ini_SaveString("S", "Key", std::string(257, '1').c_str()));
    // These 130 bytes would fit as they are, but 2 mark bytes and 256 hex digits make 258, above
    // the limit of 256.
    EXPECT_FALSE(Ini_SaveString("S", "Key", ("\xFE\xFF" + std::string(128, 'x') + '\0').c_str()));
    EXPECT_EQ(Ini_ReadInt("S", "Key", 0), 42);
    EXPECT_TRUE(Ini_SaveString("S", "Key", std::string(256, 'x').c_str()));

    EXPECT_TRUE(Ini_SaveInt("S", std::string(31, 'k').c_str(), 1));
    EXPECT_FALSE(Ini_SaveInt("S", std::string(32, 'k').c_str(), 2));
    EXPECT_EQ(Ini_ReadInt("S", std::string(32, 'k').c_str(), -1), -1);
}

TEST_F(IniTest, AStringIsCutToTheReadersBuffer)
{
    Ini_SaveString("S", "Plain", "abcdefgh");
    Ini_SaveString("S", "Marked", "\xFE\xFF\0a\0b\0c\0");
    char buffer[7];
    // The count leaves out the terminator. Marked text needs two zero bytes at its end, so 7 bytes
    // hold the mark and one character, 4 bytes in all.
    EXPECT_EQ(Ini_ReadString("S", "Plain", nullptr, buffer, sizeof buffer), 6);
    EXPECT_EQ(Ini_ReadString("S", "Marked", nullptr, buffer, sizeof buffer), 4);
    EXPECT_EQ(Ini_ReadString("S", "Missing", "the default", buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "the de");
    EXPECT_EQ(Ini_ReadString("S", "Plain", nullptr, buffer, -1), 0);
}

TEST_F(IniTest, URLsAreKeptByTheirIndex)
{
    const char* urls[] = {"file:///a", nullptr, "file:///c"};
    ASSERT_TRUE(Ini_SaveURL("Recent", urls, 3));
    char second[16] = "untouched", third[16] = "";
    char* buffers[] = {nullptr, second, third};
    // Nothing was stored under index 1, so that buffer keeps its content; a null buffer is passed
    // over.
    Ini_RestoreURL("Recent", buffers, 3, 16);
    EXPECT_STREQ(second, "untouched");
    EXPECT_STREQ(third, "file:///c");
}

} // namespace
