// Draws an icon into a picture item of a dialog, through the toolkit beneath the dialog manager, so
// that the item shows it whenever it is drawn.
#pragma once

#include <quil/types.h>

#include <memory>

struct _Opaque_ZDMItem;

class CZDMIconDrawer {
public:
    /// The item must be a picture.
    explicit CZDMIconDrawer(_Opaque_ZDMItem* item);
    CZDMIconDrawer(const CZDMIconDrawer&) = delete;
    CZDMIconDrawer& operator=(const CZDMIconDrawer&) = delete;
    ~CZDMIconDrawer();

    /// One of the host's own icons, by its file name. An unknown name, or the icon already shown,
    /// changes nothing; otherwise the picture is redrawn when `redraw` is set.
    void SetViewerIcon(const char* name, uint16_t redraw);
    /// The same with one of the plug-in's own icons.
    void SetPluginIcon(const char* name, uint16_t redraw);

    class Impl;

private:
    std::unique_ptr<Impl> mImpl;
};
