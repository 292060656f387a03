// Drawing for plug-ins, on Cairo: ports, the drawers on them, and offscreen images.
#pragma once

#include "host/dialogs/gtk_objects.h"
#include "host/dialogs/handles.h"

#include <quil/zdm_drawer.h>

#include <optional>

namespace quilhost {

/// A place to draw. `As<Port>(port).Cairo()` is how the host draws on one that it is handed.
class Port : public _Opaque_ZDMPort {
public:
    /// `origin` is where the port's (0, 0) lies in the window.
    explicit Port(GdkWindow* window, ZDMPoint origin = {});
    explicit Port(cairo_surface_t* surface) : mCairo(cairo_create(surface)) {}

    cairo_t* Cairo() const { return mCairo.get(); }

private:
    GtkOwned<cairo_t, cairo_destroy> mCairo;
};

/// Draws within a rectangle of a port.
class Drawer : public _Opaque_ZDMDrawer {
public:
    Drawer(const Port& port, const QSRect& bounds);

    const QSRect& Bounds() const { return mBounds; }

    int32_t Color() const { return mColor; }
    void SetColor(int32_t color);
    const QSRGBColor& RGBColor() const { return mRGBColor; }
    void SetRGBColor(const QSRGBColor& color) { mRGBColor = color; }

    void Clear(const QSRect& rect) const;
    void Fill(const QSRect& rect) const;
    void Frame(const QSRect& rect) const;
    void DrawPattern(const QSRect& rect, const uint8_t* pattern) const;
    void DrawImage(cairo_surface_t* image, ZDMPoint topLeft) const;

private:
    /// Runs `paint` in the drawer's coordinates and colour.
    void Paint(const std::function<void(cairo_t*)>& paint) const;

    cairo_t* mCairo;
    QSRect mBounds;
    int32_t mColor = kZDMColorText;
    QSRGBColor mRGBColor{};
};

class Image : public _Opaque_ZDMImage {
public:
    /// Throws `Error` for a size that cannot be had.
    Image(int32_t width, int32_t height);

    cairo_surface_t* Surface() const { return mSurface.get(); }
    int32_t Width() const { return cairo_image_surface_get_width(Surface()); }
    int32_t Height() const { return cairo_image_surface_get_height(Surface()); }

    Drawer* BeginDrawing() { return &mDrawer.emplace(mPort, QSRect{0, 0, Width(), Height()}); }
    void EndDrawing() { mDrawer.reset(); }

private:
    GtkOwned<cairo_surface_t, cairo_surface_destroy> mSurface;
    Port mPort;
    std::optional<Drawer> mDrawer;
};

} // namespace quilhost
