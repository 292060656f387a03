/*
 * Builds the GTK menu bar once from the host's menu records, nesting menus by recursion. Titles
 * and enabled states can change later, so `Refresh` asks the item for them when its menu is shown
 * and when its shortcut is pressed. The widgets keep plain pointers to the items, which must
 * therefore outlive them.
 */
#include "host/window/menu_bar.h"

#include "host/core/menus.h"
#include "host/dialogs/captions.h"

namespace quilhost {
namespace {

/// Answers whether the item is enabled.
gboolean Refresh(GtkWidget* widget, QVMenuItem item)
{
    // The enable test comes first, because it may give the item another title.
    const bool enabled = item->enabled();
    gtk_widget_set_sensitive(widget, enabled);
    gtk_menu_item_set_label(GTK_MENU_ITEM(widget), WithGtkMnemonic(item->title).c_str());
    return enabled;
}

void OnMenuShown(GtkWidget*, GtkWidget* widget)
{
    // The signal comes from the menu, and the item's widget is the handler's data; the record
    // hangs on that widget as "item".
    Refresh(widget, static_cast<QVMenuItem>(g_object_get_data(G_OBJECT(widget), "item")));
}

/// A shortcut must not go by the state that the item had when its menu was last open.
gboolean OnShortcut(GtkWidget* widget, guint, QVMenuItem item)
{
    return Refresh(widget, item);
}

void OnActivate(GtkWidget*, QVMenuItem item)
{
    item->execute();
}

// Declared ahead because `NewItem` and `NewMenu` call each other for submenus.
GtkWidget* NewMenu(const QVMenuRec& menu, GtkAccelGroup* shortcuts);

GtkWidget* NewItem(QVMenuItem item, GtkWidget* menu, GtkAccelGroup* shortcuts)
{
    GtkWidget* widget = gtk_menu_item_new_with_mnemonic(WithGtkMnemonic(item->title).c_str());
    g_object_set_data(G_OBJECT(widget), "item", item);
    g_signal_connect(menu, "show", G_CALLBACK(OnMenuShown), widget);
    // An item with a submenu gets no `OnActivate`, so its `execute` is not called from here.
    if (item->submenu)
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), NewMenu(*item->submenu, shortcuts));
    else
        g_signal_connect(widget, "activate", G_CALLBACK(OnActivate), item);

    if (!item->shortcut.empty()) {
        guint key = 0;
        GdkModifierType modifiers{};
        // `<Control>o` gives the key o and the Control modifier.
        gtk_accelerator_parse(item->shortcut.c_str(), &key, &modifiers);
        gtk_widget_add_accelerator(widget, "activate", shortcuts, key, modifiers,
                                   GTK_ACCEL_VISIBLE);
        g_signal_connect(widget, "can-activate-accel", G_CALLBACK(OnShortcut), item);
    }
    return widget;
}

GtkWidget* NewMenu(const QVMenuRec& menu, GtkAccelGroup* shortcuts)
{
    GtkWidget* widget = gtk_menu_new();
    for (QVMenuItem item : menu.items) {
        // An item without a title is a separator, left out at either end of the menu:
        // `endSaveGroup` stands between Save As and Quit and so draws a line.
        if (!item->title.empty())
            gtk_menu_shell_append(GTK_MENU_SHELL(widget), NewItem(item, widget, shortcuts));
        else if (item != menu.items.front() && item != menu.items.back())
            gtk_menu_shell_append(GTK_MENU_SHELL(widget), gtk_separator_menu_item_new());
    }
    return widget;
}

} // namespace

GtkWidget* NewMenuBar(GtkAccelGroup* shortcuts)
{
    GtkWidget* bar = gtk_menu_bar_new();
    for (QVMenu menu : Menubar().menus) {
        GtkWidget* heading = gtk_menu_item_new_with_mnemonic(WithGtkMnemonic(menu->title).c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(heading), NewMenu(*menu, shortcuts));
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), heading);
    }
    return bar;
}

} // namespace quilhost
