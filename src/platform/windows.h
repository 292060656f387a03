// The window system: a parent for dialogs, the way down to X11, and the drawing services that only
// other platforms have.
#pragma once

#include <quil/types.h>

using GtkWidget = struct _GtkWidget;
using Display = struct _XDisplay;

/// Makes the root window, a single pixel in the middle of the screen that is never shown. Does
/// nothing when it exists already or there is no display.
void mdInitUtils();
/// Null before `mdInitUtils`.
GtkWidget* RootWindowWidget();

Display* gtk_widget_get_xdisplay(GtkWidget* widget);
/// 0 for a widget that is not realised.
unsigned long gtk_widget_get_xwindow(GtkWidget* widget);
/// An Xlib `Screen`, a type that cannot be declared without all of Xlib.
void* gtk_widget_get_xscreen(GtkWidget* widget);

/// Whether any of a window of that size at that place on the screen can be seen; true without a
/// display, where nothing is seen anyway.
bool mdIsOnScreen(int32_t left, int32_t top, int64_t width, int64_t height);

int32_t mdGetSystemScrollWidth();
/// White for highlighted text, black for its background.
bool mdGetSystemHighlightColor(PDColorValueRec* color, bool forText);

/// This platform has no bitmaps and no icon bundles by number.
inline void* mdGetBitmap(int32_t)
{
    return nullptr;
}

inline int32_t mdGetBitmapSize(void*)
{
    return 0;
}

inline void* mdGetIconBundle(int32_t)
{
    return nullptr;
}

inline void mdReleaseBitmap(void*) {}
inline void mdReleaseIconBundle(void*) {}
inline void mdFillWindowRect(QVWindow, const QSRect*, const PDColorValueRec*) {}
