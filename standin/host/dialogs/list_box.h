// The item that shows the entries of a list one below the other.
#pragma once

#include "host/dialogs/list.h"

namespace quilhost {

class ListBox : public ListItem {
public:
    explicit ListBox(const ItemIdentity& identity, Shape shape = Shape::kFlat);

    std::vector<Entry*> SelectedEntries() const override;
    Entry* ActiveEntry() const override;
    bool IsSelected(Entry& entry) const override;
    void Select(Entry& entry, bool select) override;

    GtkTreeView* View() const { return GTK_TREE_VIEW(Control()); }
    /// In the window in which the rows are drawn.
    QSRect BoundsOf(Entry& entry) const;

private:
    static gboolean MayToggle(GtkTreeSelection*, GtkTreeModel* model, GtkTreePath* path,
                              gboolean selected, gpointer box);

    void WatchSelection();
    Verdict TrackContent(const Tracker& tracker) override;
    void DrawEntries(const GdkEventExpose& event);

    GtkTreeSelection* Selection() const { return gtk_tree_view_get_selection(View()); }
    /// These answer null where there is no entry.
    Entry* EntryAt(GtkTreePath* path) const;
    Entry* EntryAt(ZDMPoint point) const;

    bool mTakingFocus = false;
    bool mInPress = false;
    bool mChangedByPress = false;
};

class HierarchyListBox : public ListBox {
public:
    explicit HierarchyListBox(const ItemIdentity& identity) : ListBox(identity, Shape::kHierarchy)
    {
    }
};

} // namespace quilhost
