/*
 * Runs GTK's colour selection dialog modally and turns its response into a colour or nothing.
 */
#include "host/dialogs/color_chooser.h"

#include "host/dialogs/gtk_objects.h"

namespace quilhost {
namespace {

constexpr char kTitle[] = "Color";

} // namespace

std::optional<GdkColor> AskForColor(const GdkColor& current, GtkWindow* parent,
                                    std::optional<ZDMPoint> where)
{
    // The owner destroys the dialog on each way out, so the colour has to be copied while it is
    // still in scope.
    const GtkOwned<GtkWidget, gtk_widget_destroy> picker(gtk_color_selection_dialog_new(kTitle));
    GtkColorSelection* selection = GTK_COLOR_SELECTION(
        gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(picker.get())));
    gtk_color_selection_set_current_color(selection, &current);

    GtkWindow* window = GTK_WINDOW(picker.get());
    gtk_window_set_transient_for(window, parent);
    if (where && where->x == 0 && where->y == 0)
        gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    else if (where)
        gtk_window_move(window, where->x, where->y);

    // Closing the window gives a response other than OK as well, so it counts as Cancel.
    if (gtk_dialog_run(GTK_DIALOG(window)) != GTK_RESPONSE_OK)
        return std::nullopt;
    GdkColor chosen{};
    gtk_color_selection_get_current_color(selection, &chosen);
    return chosen;
}

} // namespace quilhost
