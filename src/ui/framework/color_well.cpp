/*
 * Holds one 16-bit RGB colour and a state for a dialog item that paints itself, and lets the user
 * replace the colour through the host's chooser. The setters for the other colour forms convert
 * their argument and go through the RGB setter. That setter and `setState` store the value first
 * and then call `Changed`, which tells the callback and redraws if asked. `Draw` shows both
 * values, and `Notify` feeds a picked colour back through the setters.
 */
#include "ui/framework/color_well.h"

#include "common/color_value.h"

#include <quil/fixed.h>

#include <algorithm>
#include <array>

namespace {

constexpr uint16_t kFull = 65535;
constexpr int32_t kWellMargin = 5;
/// Below this level the frame is drawn light, so that it stands out from a dark colour.
constexpr int32_t kDarkGray = 32769;
constexpr std::array<uint8_t, kZDMPatternSize> kMarkedPattern{0x00, 0x00, 0x00, 0x3F,
                                                              0x00, 0x00, 0x00, 0x00};

/// Weights of red, green and blue in 16.16: 0.30, 0.59 and 0.11.
constexpr QSFixed kRedWeight = 19661;
constexpr QSFixed kGreenWeight = 38666;
constexpr QSFixed kBlueWeight = 7209;

void Inset(QSRect& rect, int32_t by)
{
    rect.left += by;
    rect.top += by;
    rect.right -= by;
    rect.bottom -= by;
}

// Adding 32768, half of 65536, rounds instead of cutting off: 32768 gives 128, 32767 gives 127.
unsigned char To255(uint16_t component)
{
    return component >= kFull ? 255 : static_cast<unsigned char>((component * 255 + 32768) >> 16);
}

/// Scaled to the full range, so that 128 gives 32896 and every byte comes back from `To255`.
uint16_t From255(unsigned char value)
{
    return value == 255 ? kFull : static_cast<uint16_t>(value / 255.0 * kFull + 0.5);
}

/// A component of a colour record, held to the range of 16-bit RGB.
uint16_t ComponentOf(QSFixed value)
{
    // Clamped before the cast, since 65536, the fixed-point one, would otherwise wrap to 0.
    return static_cast<uint16_t>(std::clamp<QSFixed>(value, 0, kFull));
}

} // namespace

CColorWell::CColorWell(IZDMItem item, ChangeProc changeProc, void* data)
    : BaseZDMItem(item, nullptr), mChangeProc(changeProc), mChangeData(data)
{
    ZDMItemSetDrawsItself(GetItem(), true);
}

// The callback comes before the redraw and is called even when none is asked for. A setter called
// from it without a condition would come back here endlessly.
void CColorWell::Changed(unsigned long what, uint16_t redraw)
{
    if (mChangeProc)
        mChangeProc(what, mChangeData);
    if (redraw) {
        ZDMItemInvalidate(GetItem());
        ZDMItemUpdate(GetItem());
    }
}

void CColorWell::setColor(QSRGBColor& color, uint16_t redraw)
{
    mColor = color;
    Changed(kColorChanged, redraw);
}

void CColorWell::getColor(QSRGBColor& color)
{
    color = mColor;
}

void CColorWell::setColor(PDColorValueRec* color, uint16_t redraw)
{
    QSRGBColor rgb{};
    convertPDCVToRGB(rgb, color);
    setColor(rgb, redraw);
}

void CColorWell::getColor(PDColorValueRec* color)
{
    convertRGBToPDCV(mColor, color);
}

void CColorWell::setColor(unsigned char red, unsigned char green, unsigned char blue,
                          uint16_t redraw)
{
    QSRGBColor rgb{};
    convert255ToRGB(rgb, red, green, blue);
    setColor(rgb, redraw);
}

void CColorWell::getColor(unsigned char& red, unsigned char& green, unsigned char& blue)
{
    convertRGBTo255(mColor, red, green, blue);
}

void CColorWell::setState(uint16_t state, uint16_t redraw)
{
    mState = state;
    Changed(kStateChanged, redraw);
}

uint16_t CColorWell::getState()
{
    return mState;
}

void CColorWell::Draw(IZDMDrawer drawer)
{
    QSRect rect = GetItem().GetLocalRect();
    ZDMItemDefaultDraw(GetItem(), drawer);
    Inset(rect, kWellMargin);

    const int32_t saved = ZDMDrawerGetColor(drawer);
    if (ZDMItemIsEnabled(GetItem())) {
        ZDMDrawerSetColor(drawer,
                          convertRGBToGray(mColor) < kDarkGray ? kZDMColorLight : kZDMColorShadow);
        ZDMDrawerFrameRect(drawer, &rect);
        // Restored before the RGB colour is read, so that `previous` holds the drawer's own colour
        // and not the frame's.
        ZDMDrawerSetColor(drawer, saved);

        Inset(rect, 1);
        QSRGBColor previous{};
        ZDMDrawerGetRGBColor(drawer, &previous);
        ZDMDrawerSetRGBColor(drawer, &mColor);
        ZDMDrawerFillRect(drawer, &rect);
        ZDMDrawerSetRGBColor(drawer, &previous);
        if (mState) {
            Inset(rect, 1);
            ZDMDrawerSetColor(drawer, kZDMColorText);
            ZDMDrawerDrawPattern(drawer, &rect, kMarkedPattern.data());
        }
    } else {
        // Sunken and empty.
        for (const int32_t color : {kZDMColorLight, kZDMColorFace, kZDMColorShadow}) {
            // Each pass leaves a line at the right and bottom uncovered for the next: of 20 by 20,
            // shadow ends up filling 18 by 18.
            ZDMDrawerSetColor(drawer, color);
            ZDMDrawerFillRect(drawer, &rect);
            --rect.right;
            --rect.bottom;
        }
    }
    ZDMDrawerSetColor(drawer, saved);
}

void CColorWell::Notify(IZDMNotifier notifier)
{
    if (notifier.IsUserChange()) {
        QSRGBColor chosen{};
        if (ZDMBasicChooseColor(ZDMPoint{0, 0}, &mColor, &chosen)) {
            // The callback hears twice, of the colour and then of the cleared state, but only the
            // second call redraws.
            setColor(chosen, false);
            setState(0, true);
        }
    }
    BaseZDMItem::Notify(notifier);
}

int32_t CColorWell::convertRGBToGray(QSRGBColor& color)
{
    // The weights add up to 65536, one in 16.16, so white stays within 65535. Full red alone comes
    // to about 19660 and gets a light frame in `Draw`, full green to about 38665 and gets a shadow
    // one.
    return QSFixedMul(kRedWeight, color.red) + QSFixedMul(kGreenWeight, color.green) +
           QSFixedMul(kBlueWeight, color.blue);
}

void CColorWell::convertRGBTo255(QSRGBColor& color, unsigned char& red, unsigned char& green,
                                 unsigned char& blue)
{
    red = To255(color.red);
    green = To255(color.green);
    blue = To255(color.blue);
}

void CColorWell::convert255ToRGB(QSRGBColor& color, unsigned char red, unsigned char green,
                                 unsigned char blue)
{
    color = {From255(red), From255(green), From255(blue)};
}

void CColorWell::convertRGBToPDCV(QSRGBColor& color, PDColorValueRec* value)
{
    const auto fixed = [](uint16_t component) {
        // 65535 is one short of the fixed-point one, so full is mapped to it explicitly;
        // `ComponentOf` brings it back down.
        return component == kFull ? QSFixed{kQSFixedOne} : QSFixed{component};
    };
    QFPDColorValueSet(value, kPDColorRGB, fixed(color.red), fixed(color.green), fixed(color.blue),
                      0);
}

void CColorWell::convertPDCVToRGB(QSRGBColor& color, PDColorValueRec* value)
{
    // A copy is converted, so the caller's record keeps its own colour space.
    PDColorValueRec rgb = *value;
    QFPDColorValueConvert(&rgb, kPDColorRGB);
    color = {ComponentOf(rgb.value[0]), ComponentOf(rgb.value[1]), ComponentOf(rgb.value[2])};
}
