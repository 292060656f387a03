#include "common/color_value.h"

#include "hostapi/owned.h"
#include "support/fixtures.h"

#include <quil/cos.h>

namespace {

using ColorValueTest = test::PlugInTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr QSFixed k1 = kQSFixedOne;
constexpr QSFixed kHalf = k1 / 2;
constexpr QSFixed kQuarter = k1 / 4;
constexpr int8_t kUnknownSpace = 9;

TEST_F(ColorValueTest, ConvertsBetweenSpaces)
{
    const std::pair<PDColorValueRec, PDColorValueRec> cases[] = {
        {{kPDColorRGB, {k1, k1, k1}}, {kPDColorGray, {k1}}},
        {{kPDColorRGB, {k1, 0, 0}}, {kPDColorGray, {19661}}},
        {{kPDColorRGB, {k1, kQuarter, 0}}, {kPDColorCMYK, {0, 3 * kQuarter, k1, 0}}},
        {{kPDColorCMYK, {0, k1, 0, k1}}, {kPDColorGray, {k1 - 38666}}},
        {{kPDColorCMYK, {2 * k1, 2 * k1, 0, 0}}, {kPDColorGray, {0}}},
        {{kPDColorCMYK, {0, kQuarter, k1, kHalf}}, {kPDColorRGB, {kHalf, kQuarter, 0}}},
        {{kPDColorGray, {kQuarter}}, {kPDColorCMYK, {0, 0, 0, 3 * kQuarter}}},
        {{kPDColorGray, {kQuarter, 1, 2, 3}}, {kPDColorRGB, {kQuarter, kQuarter, kQuarter}}},
        {{kPDColorGray, {kQuarter}}, {kPDColorNone, {}}},
        {{kPDColorNone, {}}, {kPDColorRGB, {kHalf, kHalf, kHalf}}},
        {{kPDColorNone, {}}, {kPDColorCMYK, {0, 0, 0, kHalf}}},
        {{kUnknownSpace, {}}, {kPDColorGray, {kHalf}}},
    };
    for (auto [color, expected] : cases) {
        SCOPED_TRACE(testing::Message() << +color.space << " to " << +expected.space);
        EXPECT_TRUE(QFPDColorValueConvert(&color, expected.space));
        EXPECT_TRUE(QFPDColorValueIs(&color, expected.space));
        EXPECT_THAT(color.value, ElementsAreArray(expected.value));
    }

    PDColorValueRec color{kPDColorGray, {k1}};
    EXPECT_FALSE(QFPDColorValueConvert(&color, kUnknownSpace));
    EXPECT_EQ(color.space, kPDColorGray);
}

TEST_F(ColorValueTest, ComparesOnlyTheComponentsInUse)
{
    const auto equal = [](PDColorValueRec a, PDColorValueRec b) {
        return QFPDColorValueEqual(&a, &b);
    };
    EXPECT_TRUE(equal({kPDColorGray, {1, 2}}, {kPDColorGray, {1, 3}}));
    EXPECT_TRUE(equal({kPDColorNone, {1}}, {kPDColorNone, {2}}));
    EXPECT_FALSE(equal({kPDColorCMYK, {1, 2, 3, 4}}, {kPDColorCMYK, {1, 2, 3, 5}}));
    EXPECT_FALSE(equal({kPDColorGray, {}}, {kPDColorRGB, {}}));
    EXPECT_FALSE(equal({kUnknownSpace, {}}, {kUnknownSpace, {}}));
}

TEST_F(ColorValueTest, KeepsEveryByteThroughFixedPoint)
{
    PDColorValueRec color{};
    uint16_t rgb[3];
    for (uint16_t byte = 0; byte <= 255; ++byte) {
        QFPDColorValueFromRGB(&color, byte, 255 - byte, 7);
        ASSERT_TRUE(QFPDColorValueGetRGB(&color, &rgb[0], &rgb[1], &rgb[2]));
        ASSERT_THAT(rgb, ElementsAre(byte, 255 - byte, 7));
    }

    QSInt32ToPDColorValue(0x00FF3300, &color, kPDColorRGB);
    EXPECT_THAT(color.value, ElementsAre(k1, 13107, 0, 0));
    QSInt32ToPDColorValue(int32_t(0xFF000033), &color, kPDColorCMYK);
    EXPECT_THAT(color.value, ElementsAre(k1, 0, 0, 13107));
    QSInt32ToPDColorValue(1, &color, kPDColorGray);
    QSInt32ToPDColorValue(0, &color, kPDColorNone);
    EXPECT_THAT(ComponentsOf(color), ElementsAre(k1));
}

TEST_F(ColorValueTest, ComesBackFromItsCosArray)
{
    const Owned<CosDoc, CosDocClose> doc(CosDocCreate(0));
    PDColorValueRec read{};
    for (const PDColorValueRec& color : {PDColorValueRec{kPDColorGray, {kHalf}},
                                         {kPDColorRGB, {1, 2, k1}},
                                         {kPDColorCMYK, {4, 3, 2, 1}},
                                         {kPDColorNone, {}}}) {
        EXPECT_EQ(QFPDColorValueFromCosObj(QFPDColorValueGetCosObj(doc.get(), &color), &read),
                  &read);
        EXPECT_TRUE(QFPDColorValueEqual(&read, &color)) << +color.space;
    }
    EXPECT_EQ(QFPDColorValueFromCosObj(CosNewInteger(doc.get(), false, 1), &read), nullptr);
}

TEST_F(ColorValueTest, WritesTheOperatorOfItsSpace)
{
    const std::tuple<PDColorValueRec, bool, std::string> cases[] = {
        {{kPDColorGray, {kHalf}}, false, "0.5 g"},
        {{kPDColorRGB, {k1, k1, k1}}, true, "1 G"},
        {{kPDColorRGB, {k1, 0, k1 / 3}}, false, "1 0 0.333328 rg"},
        {{kPDColorCMYK, {k1, k1, k1, k1}}, true, "1 1 1 1 K"},
        {{kPDColorCMYK, {-INT32_MAX, -INT32_MAX, -INT32_MAX, -INT32_MAX}},
         false,
         "-32767.999985 -32767.999985 -32767.999985 -32767.999985 k"},
        {{kPDColorNone, {}}, false, ""},
    };
    for (const auto& [color, stroke, expected] : cases) {
        char script[kColorScriptSize] = "left over";
        QFPDColorValueGetScript(&color, script, stroke);
        EXPECT_EQ(script, expected);
    }
}

} // namespace
