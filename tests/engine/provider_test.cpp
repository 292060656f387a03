/*
 * Checks the provider's lists and names and the conversion between UTF-8 and the engine's units,
 * above all how sizes are asked for and reported. Lists are measured with a zero capacity and a
 * null buffer, then filled by a second call.
 */
#include "engine/engine_fixture.h"

namespace test {
namespace {

using ProviderTest = EngineFixture;

TEST_F(ProviderTest, MeasuresAndThenFillsItsAnswers)
{
    void* provider = nullptr;
    ASSERT_EQ(LMGetProviderList(0, nullptr), 1);
    LMGetProviderList(1, &provider);
    EXPECT_EQ(provider, LMGetDefaultProvider());

    std::vector<uint16_t> languages(LMProvider_GetLanguageList(provider, 0, nullptr));
    // Two languages are measured but room for one is offered, so the second element must keep its
    // initial zero.
    LMProvider_GetLanguageList(provider, 1, languages.data());
    EXPECT_THAT(languages, testing::ElementsAre(kEnglish, 0));

    std::vector<LMUnit> name(LMProvider_DisplayName(provider, 0, nullptr));
    LMProvider_DisplayName(provider, name.size(), name.data());
    EXPECT_EQ(TextOf(name.data()), u"Zeltrix");

    int32_t capacity = 100;
    name.resize(capacity);
    // The third argument is the language of the answer. French can be named although it is not
    // installed.
    EXPECT_EQ(TextOf(LMProvider_LanguageName(provider, kFrench, kGerman, capacity, name.data())),
              u"Französisch (Frankreich)");
}

TEST_F(ProviderTest, ConvertsTextOnlyWhenAllOfItFits)
{
    LMUnit units[4];
    uint16_t count = std::size(units);
    // Four bytes of "Türen" are "T", the two bytes of "ü" and "r". With the ending zero they fill
    // the four units exactly.
    EXPECT_EQ(CharToUnicode("Türen", 4, count, units), kLMSuccess);
    EXPECT_EQ(TextOf(units), u"Tür");

    char bytes[5];
    // Three units need four bytes and a zero. The count passed in is too small and comes back as
    // 5, with which the same call then succeeds.
    EXPECT_EQ(UnicodeToChar(units, 3, count, bytes), kLMBufferTooSmall);
    ASSERT_EQ(count, std::size(bytes));
    EXPECT_EQ(UnicodeToChar(units, 3, count, bytes), kLMSuccess);
    EXPECT_STREQ(bytes, "Tür");
}

} // namespace
} // namespace test
