// The item that shows one entry of a list, and the others in a menu.
#pragma once

#include "host/dialogs/list.h"

namespace quilhost {

class Popup : public ListItem {
public:
    explicit Popup(const ItemIdentity& identity);

    std::vector<Entry*> SelectedEntries() const override;
    Entry* ActiveEntry() const override;
    bool IsSelected(Entry& entry) const override { return &entry == ActiveEntry(); }
    void Select(Entry& entry, bool select) override;

    GtkComboBox* Box() const { return GTK_COMBO_BOX(Control()); }
};

} // namespace quilhost
