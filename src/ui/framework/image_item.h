// An item that can draw through an offscreen image, which it keeps while its size stays the same.
#pragma once

#include "hostapi/owned.h"
#include "ui/framework/base_item.h"

class BaseZDMImageItem : public BaseZDMItem {
public:
    BaseZDMImageItem(IZDMItem item, void* data, uint32_t imageOptions)
        : BaseZDMItem(item, data), mImageOptions(imageOptions)
    {
    }

    void BaseDraw(IZDMDrawer drawer) override;
    virtual bool UseImage() { return true; }

private:
    /// Both answer whether they could.
    bool FitImage(const QSRect& bounds);
    bool DrawThroughImage(IZDMDrawer drawer, const QSRect& bounds);

    Owned<ZDMImageRef, ZDMImageDestroy> mImage;
    uint32_t mImageOptions;
};
