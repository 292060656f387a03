// GTK's colour chooser, which plug-ins reach both through the dialog manager and by a colour well.
#pragma once

#include <quil/zdm_types.h>

#include <gtk/gtk.h>

#include <optional>

namespace quilhost {

/// The colour that the user picks in a chooser that starts at `current` and stands in front of
/// `parent`; nothing for Cancel. Given a place, the chooser stands there, and (0, 0) is the middle
/// of the screen; without one the window manager places it.
std::optional<GdkColor> AskForColor(const GdkColor& current, GtkWindow* parent,
                                    std::optional<ZDMPoint> where = std::nullopt);

} // namespace quilhost
