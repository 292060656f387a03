// The "Unix" table: the application's window, and where plug-ins come from.
#pragma once

#include <gtk/gtk.h>

namespace quilhost {

void ProvideUnix();

/// The parent of alerts and of the plug-ins' dialogs. Null while there is none.
GtkWidget* AppWindow();
/// Set it to null again when the window goes.
void SetAppWindow(GtkWidget* window);

} // namespace quilhost
