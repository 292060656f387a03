// Shows the host's menus in a window.
#pragma once

#include <gtk/gtk.h>

namespace quilhost {

/// A bar with the items that the menus have now; their shortcuts go into `shortcuts`. Each item's
/// title and enabled state are read anew whenever its menu opens.
GtkWidget* NewMenuBar(GtkAccelGroup* shortcuts);

} // namespace quilhost
