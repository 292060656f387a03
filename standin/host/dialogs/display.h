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

/// The window that a new one belongs in front of: the innermost modal one, else the application's.
GtkWindow* FrontWindow();

/// Carries out the drawing that the widget's window is waiting for, and takes no input.
void RedrawNow(GtkWidget* widget);

} // namespace quilhost
