/*
 * Keeps one hidden top-level window as the parent for dialogs and reaches from GTK widgets down to
 * their X11 handles. The root pointer is set once and not cleared here. The X11 lookups, the
 * screen test and the system metrics do not depend on it.
 */
#include "platform/windows.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>

namespace {

constexpr int32_t kScrollBarWidth = 15;

GtkWidget* sRootWindow = nullptr;

} // namespace

void mdInitUtils()
{
    // Without a display the pointer stays null, so a later call tries again.
    if (sRootWindow || !gdk_display_get_default())
        return;
    sRootWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(sRootWindow);
    gtk_window_set_default_size(window, 1, 1);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_decorated(window, std::getenv("QUIL_PLUGIN_PARENTLESS_ROOT") != nullptr);
    // Realising creates the X window without mapping it, so it has an id but stays invisible.
    gtk_widget_realize(sRootWindow);
}

GtkWidget* RootWindowWidget()
{
    return sRootWindow;
}

Display* gtk_widget_get_xdisplay(GtkWidget* widget)
{
    return gdk_x11_display_get_xdisplay(gtk_widget_get_display(widget));
}

unsigned long gtk_widget_get_xwindow(GtkWidget* widget)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    return window ? gdk_x11_drawable_get_xid(window) : 0;
}

void* gtk_widget_get_xscreen(GtkWidget* widget)
{
    return gdk_x11_screen_get_xscreen(gtk_widget_get_screen(widget));
}

bool mdIsOnScreen(int32_t left, int32_t top, int64_t width, int64_t height)
{
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen)
        return true;
    // Edges that merely touch do not count: left -100 with width 100 ends at 0 and is off screen,
    // while width 101 leaves one column visible.
    return left + width > 0 && left < gdk_screen_get_width(screen) && top + height > 0 &&
           top < gdk_screen_get_height(screen);
}

int32_t mdGetSystemScrollWidth()
{
    return kScrollBarWidth;
}

bool mdGetSystemHighlightColor(PDColorValueRec* color, bool forText)
{
    const QSFixed level = forText ? kQSFixedOne : 0;
    *color = {kPDColorRGB, {level, level, level, 0}};
    return true;
}
