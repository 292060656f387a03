// The display, which is opened only when a window is first wanted, and the application's window.
#pragma once

#include <gtk/gtk.h>

namespace quilhost {

/// Starts GTK unless it runs already. False when there is no display; a later call tries again.
bool OpenDisplay();
/// The same, but throws `Error`.
void RequireDisplay();

/// The window that dialogs belong to. Null while there is none, also once it has been destroyed.
GtkWindow* ApplicationWindow();
void SetApplicationWindow(GtkWindow* window);

} // namespace quilhost
