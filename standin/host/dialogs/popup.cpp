/*
 * Shows a flat list in a combo box, where the selection is at most the one active entry.
 */
#include "host/dialogs/popup.h"

namespace quilhost {

Popup::Popup(const ItemIdentity& identity) : ListItem(identity, gtk_combo_box_new(), Shape::kFlat)
{
    ShowEntriesIn(GTK_CELL_LAYOUT(Box()));
    gtk_combo_box_set_row_separator_func(Box(), IsSeparatorRow, nullptr, nullptr);
    On(Box(), "changed", [this] { OnSelectionChanged(); });
}

std::vector<Entry*> Popup::SelectedEntries() const
{
    if (Entry* active = ActiveEntry())
        return {active};
    return {};
}

Entry* Popup::ActiveEntry() const
{
    GtkTreeIter row;
    return gtk_combo_box_get_active_iter(Box(), &row) ? &Entry::At(Model(), &row) : nullptr;
}

void Popup::Select(Entry& entry, bool select)
{
    const PlugInChange change(*this);
    // Deselecting an entry that is not the one shown must change nothing. For the one shown, a
    // null row leaves the box without a choice.
    if (select || IsSelected(entry))
        gtk_combo_box_set_active_iter(Box(), select ? entry.Row() : nullptr);
}

} // namespace quilhost
