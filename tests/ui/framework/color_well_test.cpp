/*
 * Checks the conversions of a colour between 16-bit components, bytes and fixed-point colour
 * values, and then a well placed on a dialog item. The conversions are compared with numbers
 * worked out by hand, including rounding and values out of range. For the well, a callback
 * collects the notices of its changes, and its drawing goes to an offscreen image whose pixels are
 * read back, first enabled and then disabled.
 */
#include "ui/framework/color_well.h"

#include "host/dialogs/drawer.h"
#include "hostapi/owned.h"
#include "ui/framework/layout_fixture.h"

namespace {

using ColorWellTest = test::LayoutTest;

TEST_F(ColorWellTest, ConvertsBetweenItsThreeFormsOfColour)
{
    // A byte b stands for the component 257 * b, so 128 gives 32896 and 255 gives exactly 65535.
    // These values survive the way there and back.
    const struct {
        QSRGBColor rgb;
        std::array<unsigned char, 3> bytes;
    } pairs[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{32896, 257, 65535}, {128, 1, 255}},
        {{65535, 65535, 65535}, {255, 255, 255}},
    };
    for (const auto& [rgb, bytes] : pairs) {
        QSRGBColor color = rgb;
        unsigned char red = 0, green = 0, blue = 0;
        CColorWell::convertRGBTo255(color, red, green, blue);
        EXPECT_EQ((std::array{red, green, blue}), bytes) << rgb.red;
        CColorWell::convert255ToRGB(color, bytes[0], bytes[1], bytes[2]);
        EXPECT_EQ((std::array{color.red, color.green, color.blue}),
                  (std::array{rgb.red, rgb.green, rgb.blue}));
    }
    // Rounding: below the top a component goes to the nearest byte.
    QSRGBColor color{65534, 32767, 128};
    unsigned char red = 0, green = 0, blue = 0;
    CColorWell::convertRGBTo255(color, red, green, blue);
    // 32767 / 257 is 127.498 and 128 / 257 is 0.498, so both go down, while 65534 / 257 is 254.996
    // and goes up.
    EXPECT_EQ((std::array{red, green, blue}), (std::array<unsigned char, 3>{255, 127, 0}));

    PDColorValueRec value{};
    color = {65535, 32768, 0};
    CColorWell::convertRGBToPDCV(color, &value);
    EXPECT_EQ(value.space, kPDColorRGB);
    // Full intensity is 65535 as a component but kQSFixedOne as a fixed-point value. Only the top
    // is shifted; 32768 stays 32768.
    EXPECT_EQ((std::array{value.value[0], value.value[1], value.value[2], value.value[3]}),
              (std::array<QSFixed, 4>{kQSFixedOne, 32768, 0, 0}));
    CColorWell::convertPDCVToRGB(color, &value);
    EXPECT_EQ((std::array{color.red, color.green, color.blue}),
              (std::array<uint16_t, 3>{65535, 32768, 0}));

    // Other spaces are converted, and what lies outside is held to the range.
    value = {kPDColorGray, {kQSFixedOne / 2}};
    CColorWell::convertPDCVToRGB(color, &value);
    EXPECT_EQ((std::array{color.red, color.green, color.blue}),
              (std::array<uint16_t, 3>{32768, 32768, 32768}));
    value = {kPDColorRGB, {2 * kQSFixedOne, -5, 7}};
    CColorWell::convertPDCVToRGB(color, &value);
    // Twice the maximum is held to 65535 and -5 to 0, while 7 lies in the range and stays.
    EXPECT_EQ((std::array{color.red, color.green, color.blue}),
              (std::array<uint16_t, 3>{65535, 0, 7}));

    for (const auto& [gray, rgb] :
         {std::pair{0, QSRGBColor{0, 0, 0}}, std::pair{65535, QSRGBColor{65535, 65535, 65535}},
          std::pair{19660, QSRGBColor{65535, 0, 0}}}) {
        QSRGBColor copy = rgb;
        // Red weighs 0.3 in the gray value: 0.3 * 65535 is 19660.5, and the tolerance of 1 leaves
        // the rounding open.
        EXPECT_NEAR(CColorWell::convertRGBToGray(copy), gray, 1) << rgb.red << ' ' << rgb.blue;
    }
}

TEST_F(ColorWellTest, TellsOfEachChangeAndDrawsItsColour)
{
    std::vector<unsigned long> changes;
    // The callback captures nothing, so it finds the vector through the data pointer, which has to
    // outlive the well.
    CColorWell well(
        NewItem(kZDMTypePicture),
        [](unsigned long what, void* data) {
            static_cast<std::vector<unsigned long>*>(data)->push_back(what);
        },
        &changes);
    well.setColor(255, 0, 0, false);
    well.setState(1, false);
    PDColorValueRec value{};
    well.getColor(&value);
    EXPECT_EQ(value.value[0], kQSFixedOne);
    EXPECT_EQ(well.getState(), 1);
    // One notice for each call, in order: 1 for the colour, 2 for the state.
    EXPECT_EQ(changes, (std::vector<unsigned long>{1, 2}));

    const auto drawn = [&well] {
        const Owned<ZDMImageRef, ZDMImageDestroy> image(ZDMImageCreateOffscreen(100, 100, 0));
        well.Draw(ZDMImageBeginDrawing(image.get()));
        ZDMImageEndDrawing(image.get());
        cairo_surface_t* surface = static_cast<quilhost::Image*>(image.get())->Surface();
        // Cairo may still hold back drawing operations; without the flush the pixels could be read
        // too early.
        cairo_surface_flush(surface);
        const auto pixel = [surface](int x, int y) { return PixelOf(surface, x, y) & 0xffffff; };
        // Row 52 is one that the marked state's pattern leaves free.
        return std::array{pixel(50, 52), pixel(5, 52), pixel(6, 52), pixel(50, 50)};
    };
    // Elements 0 and 2 lie on the plain colour, 1 on the frame at x = 5, just outside element 2,
    // and 3 on the pattern of the marked state.
    const auto enabled = drawn();
    EXPECT_EQ(enabled[0], 0xff0000u);
    EXPECT_EQ(enabled[2], 0xff0000u);
    EXPECT_NE(enabled[1], 0xff0000u); // the frame
    EXPECT_EQ(enabled[3], 0u);        // the pattern

    ZDMItemEnable(well.GetItem(), false);
    const auto disabled = drawn();
    EXPECT_NE(disabled[0], 0xff0000u);
    // The disabled well shows neither its own colour nor that of the frame it had while enabled.
    EXPECT_NE(disabled[0], enabled[1]);
}

} // namespace
