/*
 * Draws for plug-ins on Cairo contexts that belong to ports. The drawing methods of Drawer pass
 * their steps to Paint, which sets clip, origin and colour and afterwards restores the context, so
 * that drawers can share a port.
 */
#include "host/dialogs/drawer.h"

#include "host/dialogs/geometry.h"

namespace quilhost {
namespace {

constexpr double kFullComponent = 65535.0;

QSRGBColor RGBOf(int32_t color)
{
    switch (color) {
    case kZDMColorLight: return {0xFFFF, 0xFFFF, 0xFFFF};
    case kZDMColorFace: return {0xDCDC, 0xDADA, 0xD5D5};
    case kZDMColorShadow: return {0x8080, 0x8080, 0x8080};
    default: return {0, 0, 0};
    }
}

void AddRect(cairo_t* cairo, const QSRect& rect)
{
    cairo_rectangle(cairo, rect.left, rect.top, Width(rect), Height(rect));
}

} // namespace

Port::Port(GdkWindow* window, ZDMPoint origin) : mCairo(gdk_cairo_create(window))
{
    cairo_translate(Cairo(), origin.x, origin.y);
}

// The context is borrowed, so the port has to outlive the drawer.
Drawer::Drawer(const Port& port, const QSRect& bounds) : mCairo(port.Cairo()), mBounds(bounds) {}

// Sets both forms of the colour, whereas SetRGBColor leaves the one that Color returns as it was.
void Drawer::SetColor(int32_t color)
{
    mColor = color;
    mRGBColor = RGBOf(color);
}

void Drawer::Clear(const QSRect& rect) const
{
    // A copy takes the face colour, so this drawer keeps its own.
    Drawer eraser = *this;
    eraser.SetColor(kZDMColorFace);
    eraser.Fill(rect);
}

void Drawer::Fill(const QSRect& rect) const
{
    Paint([&](cairo_t* cairo) {
        AddRect(cairo, rect);
        cairo_fill(cairo);
    });
}

void Drawer::Frame(const QSRect& rect) const
{
    Paint([&](cairo_t* cairo) {
        AddRect(cairo, rect);
        AddRect(cairo, {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1});
        // Even-odd filling leaves out the inner rectangle: (0, 0, 10, 10) less (1, 1, 9, 9) is a
        // frame one unit wide.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cairo);
    });
}

void Drawer::DrawPattern(const QSRect& rect, const uint8_t* pattern) const
{
    constexpr uint8_t kLeftmostBit = 0x80;
    Paint([&](cairo_t* cairo) {
        for (int32_t y = 0; y < Height(rect); ++y) {
            for (int32_t x = 0; x < Width(rect); ++x) {
                // The pattern starts at the rectangle's corner and repeats every kZDMPatternSize
                // pixels. Column 2 tests the bit 0x20; where a bit is clear, the background stays.
                if (pattern[y % kZDMPatternSize] & (kLeftmostBit >> x % kZDMPatternSize))
                    AddRect(cairo, RectAt(rect.left + x, rect.top + y, 1, 1));
            }
        }
        cairo_fill(cairo);
    });
}

void Drawer::DrawImage(cairo_surface_t* image, ZDMPoint topLeft) const
{
    Paint([&](cairo_t* cairo) {
        cairo_set_source_surface(cairo, image, topLeft.x, topLeft.y);
        cairo_paint(cairo);
    });
}

void Drawer::Paint(const std::function<void(cairo_t*)>& paint) const
{
    cairo_save(mCairo);
    // The bounds are in the port's coordinates, so the clip comes before the shift. With bounds
    // that start at (10, 20), a fill at (0, 0) lands on (10, 20).
    AddRect(mCairo, mBounds);
    cairo_clip(mCairo);
    cairo_translate(mCairo, mBounds.left, mBounds.top);
    cairo_set_source_rgb(mCairo, mRGBColor.red / kFullComponent, mRGBColor.green / kFullComponent,
                         mRGBColor.blue / kFullComponent);
    paint(mCairo);
    cairo_restore(mCairo);
}

Image::Image(int32_t width, int32_t height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), mPort(Surface())
{
    // Cairo returns a surface in an error state rather than null, so its status must be asked.
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS)
        throw Error(kQSErrorNoMemory, "an image of that size cannot be made");
}

} // namespace quilhost
