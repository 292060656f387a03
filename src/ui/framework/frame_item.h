// An item that is drawn as its own outline.
#pragma once

#include "ui/framework/base_item.h"

class CFrameItem : public BaseZDMItem {
public:
    using BaseZDMItem::BaseZDMItem;

    void Draw(IZDMDrawer drawer) override
    {
        const QSRect rect = GetItem().GetLocalRect();
        ZDMDrawerDrawRect(drawer, &rect);
    }
};
