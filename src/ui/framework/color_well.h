// A swatch of colour in a dialog, which the user clicks to pick another colour. Colours pass as
// 16-bit RGB, 8-bit RGB or the host's colour record.
#pragma once

#include "ui/framework/base_item.h"

class CColorWell : public BaseZDMItem {
public:
    /// Told (1, data) when the colour is set and (2, data) when the state is.
    using ChangeProc = void (*)(unsigned long what, void* data);
    enum : unsigned long { kColorChanged = 1, kStateChanged = 2 };

    CColorWell(IZDMItem item, ChangeProc changeProc, void* data);

    void Draw(IZDMDrawer drawer) override;
    void Notify(IZDMNotifier notifier) override;

    // The last argument of each setter asks for a redraw.
    virtual void setColor(QSRGBColor& color, uint16_t redraw);
    virtual void getColor(QSRGBColor& color);
    virtual void setColor(PDColorValueRec* color, uint16_t redraw);
    virtual void getColor(PDColorValueRec* color);
    virtual void setColor(unsigned char red, unsigned char green, unsigned char blue,
                          uint16_t redraw);
    virtual void getColor(unsigned char& red, unsigned char& green, unsigned char& blue);
    /// A set state draws a pattern over the colour.
    virtual void setState(uint16_t state, uint16_t redraw);
    virtual uint16_t getState();

    /// The brightness, from 0 to 65535.
    static int32_t convertRGBToGray(QSRGBColor& color);
    static void convertRGBTo255(QSRGBColor& color, unsigned char& red, unsigned char& green,
                                unsigned char& blue);
    static void convert255ToRGB(QSRGBColor& color, unsigned char red, unsigned char green,
                                unsigned char blue);
    static void convertRGBToPDCV(QSRGBColor& color, PDColorValueRec* value);
    static void convertPDCVToRGB(QSRGBColor& color, PDColorValueRec* value);

private:
    void Changed(unsigned long what, uint16_t redraw);

    QSRGBColor mColor{};
    uint16_t mState = 0;
    ChangeProc mChangeProc;
    void* mChangeData;
};
