/*
 * Gives plug-ins the operations on ports, drawers and offscreen images. Objects that a plug-in
 * asks for are made by Lend and belong to it until it calls the matching return operation, which
 * deletes them. Drawers that the host passes to a draw procedure go through the same drawing
 * operations but were not lent. Most of the drawing operations share one wrapper that checks the
 * rectangle.
 */
#include "host/dialogs/suites/suites.h"

#include "host/core/ledger.h"
#include "host/dialogs/captions.h"
#include "host/dialogs/drawer.h"
#include "host/dialogs/suites/members.h"

namespace quilhost {
namespace {

/// An object that a plug-in has asked for, and must give back.
template <class Object>
struct Lent : Counted<Resource::kReference>, Object {
    using Object::Object;
};

// Ownership leaves the smart pointer here, so the object lives until the plug-in gives it back.
template <class Object>
Object* Lend(const auto&... arguments)
{
    return std::make_unique<Lent<Object>>(arguments...).release();
}

template <class Object>
void ProvideReturn(auto operation)
{
    // The cast finds just objects made by Lend. A drawer that a draw procedure was handed lives on
    // the host's stack. Giving it back yields null here and deletes nothing.
    Provide(operation,
            [](auto* handle) { std::unique_ptr<Object>{dynamic_cast<Lent<Object>*>(handle)}; });
}

Port* PortOf(ZDMPlatformWindow window)
{
    GtkWidget* widget = &Require(GTK_WIDGET(window));
    // A widget has no GDK window until it is realized, and a plug-in may ask before the dialog is
    // shown.
    gtk_widget_realize(widget);
    return Lend<Port>(gtk_widget_get_window(widget));
}

template <auto draw>
void ProvideWithRect(auto operation)
{
    // The rectangle is checked and passed by reference, and further arguments, where an operation
    // has them, follow unchanged.
    Provide(operation, [](ZDMDrawerRef drawer, const QSRect* rect, auto... more) {
        (As<Drawer>(drawer).*draw)(Require(rect), more...);
    });
}

} // namespace

void ProvideDrawingSuites()
{
    Provide<PortOf>(ZDMDrawerGetPort);
    ProvideReturn<Port>(ZDMDrawerReleasePort);
    // The font argument is ignored, as there is no choice of fonts.
    Provide(ZDMDrawerCreate, [](ZDMPortRef port, const QSRect* bounds, ZDMFont) {
        return Lend<Drawer>(As<Port>(port), Require(bounds));
    });
    ProvideReturn<Drawer>(ZDMDrawerDestroy);

    Provide(ZDMDrawerGetBoundsRect, [](ZDMDrawerRef drawer, QSRect* rect) {
        Require(rect) = AtOrigin(As<Drawer>(drawer).Bounds());
    });
    // There is only the dialog font.
    ProvideNothing(ZDMDrawerSetFont);
    // The height depends on the text and the width it may fill, so the drawer is not consulted.
    Provide(ZDMDrawerGetTextHeightW, [](ZDMDrawerRef, int16_t width, const uint16_t* text) {
        return MeasureCaption(TextFrom(text), width).height;
    });

    ProvideMember<&Drawer::SetColor>(ZDMDrawerSetColor);
    ProvideMember<&Drawer::Color>(ZDMDrawerGetColor);
    Provide(ZDMDrawerSetRGBColor, [](ZDMDrawerRef drawer, const QSRGBColor* color) {
        As<Drawer>(drawer).SetRGBColor(Require(color));
    });
    Provide(ZDMDrawerGetRGBColor, [](ZDMDrawerRef drawer, QSRGBColor* color) {
        Require(color) = As<Drawer>(drawer).RGBColor();
    });

    ProvideWithRect<&Drawer::Clear>(ZDMDrawerClearRect);
    ProvideWithRect<&Drawer::Fill>(ZDMDrawerFillRect);
    ProvideWithRect<&Drawer::Frame>(ZDMDrawerDrawRect);
    // Drawing and framing a rectangle are the same here: both outline it.
    ProvideWithRect<&Drawer::Frame>(ZDMDrawerFrameRect);
    ProvideWithRect<&Drawer::DrawPattern>(ZDMDrawerDrawPattern);
    Provide(ZDMDrawerDrawImage,
            [](ZDMDrawerRef drawer, ZDMImageRef image, const ZDMPoint* topLeft) {
                As<Drawer>(drawer).DrawImage(As<Image>(image).Surface(), Require(topLeft));
            });

    // The third argument is ignored, so an image is determined by its width and height alone.
    Provide(ZDMImageCreateOffscreen,
            [](int32_t width, int32_t height, uint32_t) { return Lend<Image>(width, height); });
    ProvideReturn<Image>(ZDMImageDestroy);
    ProvideMember<&Image::Width>(ZDMImageGetWidth);
    ProvideMember<&Image::Height>(ZDMImageGetHeight);
    ProvideMember<&Image::BeginDrawing>(ZDMImageBeginDrawing);
    ProvideMember<&Image::EndDrawing>(ZDMImageEndDrawing);
}

} // namespace quilhost
