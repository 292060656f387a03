#include "host/dialogs/display.h"

#include "host/core/frames.h"

#include <cstdlib>

namespace quilhost {
namespace {

GtkWindow* sApplicationWindow = nullptr;

} // namespace

bool OpenDisplay()
{
    if (gdk_display_get_default())
        return true;
    if (!std::getenv("DISPLAY"))
        return false;

    // How plug-ins read and write numbers must not depend on whether a window was shown yet.
    [[maybe_unused]] static const bool keepsLocale = (gtk_disable_setlocale(), true);
    return gtk_init_check(nullptr, nullptr);
}

void RequireDisplay()
{
    if (!OpenDisplay())
        throw Error(kQSErrorFailed, "there is no display");
}

GtkWindow* ApplicationWindow()
{
    return sApplicationWindow;
}

void SetApplicationWindow(GtkWindow* window)
{
    sApplicationWindow = window;
    if (window)
        g_signal_connect(window, "destroy", G_CALLBACK(gtk_widget_destroyed), &sApplicationWindow);
}

GtkWindow* FrontWindow()
{
    GtkWidget* modal = gtk_grab_get_current();
    GtkWidget* top = modal ? gtk_widget_get_toplevel(modal) : nullptr;
    return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : ApplicationWindow();
}

void RedrawNow(GtkWidget* widget)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    if (!gtk_widget_is_drawable(top))
        return;
    gtk_container_check_resize(GTK_CONTAINER(top));
    gdk_window_process_updates(gtk_widget_get_window(top), true);
    gdk_flush();
}

} // namespace quilhost

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
