/*
 * Draws an item into an offscreen image and copies the finished image to the drawer, or draws
 * directly when the image is not wanted or cannot be used.
 */
#include "ui/framework/image_item.h"

void BaseZDMImageItem::BaseDraw(IZDMDrawer drawer)
{
    if (UseImage()) {
        QSRect bounds{};
        ZDMDrawerGetBoundsRect(drawer, &bounds);
        if (FitImage(bounds) && DrawThroughImage(drawer, bounds))
            return;
    }
    Draw(drawer);
}

bool BaseZDMImageItem::FitImage(const QSRect& bounds)
{
    const int32_t width = bounds.right - bounds.left;
    const int32_t height = bounds.bottom - bounds.top;
    if (!mImage || ZDMImageGetWidth(mImage.get()) != width ||
        ZDMImageGetHeight(mImage.get()) != height)
        mImage.reset(ZDMImageCreateOffscreen(width, height, mImageOptions));
    return mImage != nullptr;
}

bool BaseZDMImageItem::DrawThroughImage(IZDMDrawer drawer, const QSRect& bounds)
{
    const IZDMDrawer imageDrawer = ZDMImageBeginDrawing(mImage.get());
    if (imageDrawer) {
        // Drawing into the image ends with this scope, even if `Draw` raises, and so before the
        // image is copied to the drawer below.
        const OnExit end([this] { ZDMImageEndDrawing(mImage.get()); });
        ZDMDrawerClearRect(imageDrawer, &bounds);
        Draw(imageDrawer);
    }

    const ZDMPoint topLeft{0, 0};
    ZDMDrawerDrawImage(drawer, mImage.get(), &topLeft);
    return imageDrawer != nullptr;
}
