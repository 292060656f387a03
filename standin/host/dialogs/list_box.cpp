/*
 * Shows the entries of a list as the rows of a one-column tree view and passes keys, clicks and
 * drawing on to the list's procedures. Handlers set up in the constructor keep three flags that
 * tell a selection made by the user from one caused by a focus change, and hold back news of a
 * change until a press is over. Entries are looked up afresh from a path, a point or the
 * selection, so no row is remembered between calls. A track or draw procedure may remove its own
 * entry, which is therefore kept alive during the call.
 */
#include "host/dialogs/list_box.h"

#include "host/dialogs/drawer.h"
#include "host/dialogs/geometry.h"

namespace quilhost {

ListBox::ListBox(const ItemIdentity& identity, Shape shape)
    : ListItem(identity, gtk_tree_view_new(), shape)
{
    GtkTreeViewColumn* column = gtk_tree_view_column_new();
    ShowEntriesIn(GTK_CELL_LAYOUT(column));
    // The view's fixed height mode demands columns of fixed sizing, so this must come before the
    // mode is turned on.
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_append_column(View(), column);
    // Otherwise every row of a long list would be measured.
    gtk_tree_view_set_fixed_height_mode(View(), true);
    gtk_tree_view_set_headers_visible(View(), false);
    gtk_tree_view_set_enable_search(View(), false);
    gtk_tree_view_set_row_separator_func(View(), IsSeparatorRow, nullptr, nullptr);

    if (Options() & kZDMOptionSelectSeveral)
        gtk_tree_selection_set_mode(Selection(), GTK_SELECTION_MULTIPLE);
    // GTK asks this function before it toggles a row, so it can refuse one that may not be chosen.
    gtk_tree_selection_set_select_function(Selection(), MayToggle, this, nullptr);

    WatchSelection();
    // A view selects its first row when Tab passes through it, which the user did not ask for.
    On(View(), "grab-focus", [this] { mTakingFocus = true; });
    // The default handler of the signal runs between the two, so the flag is set just while the
    // view might select a row by itself.
    After(View(), "grab-focus", [this] { mTakingFocus = false; });
    // Connected to run after the view's own drawing, or the rows would cover what the plug-in
    // draws.
    After(View(), "expose-event", [this](GdkEventExpose* event) {
        DrawEntries(*event);
        return false;
    });
}

void ListBox::WatchSelection()
{
    // A view takes the focus last of all in a click. The news waits for that, so that the plug-in
    // can answer it by moving the focus elsewhere.
    On(View(), "event", [this](GdkEvent* event) {
        if (event->type == GDK_BUTTON_PRESS)
            mInPress = true;
        return false;
    });
    // In a click on another row, "event" sets mInPress, "changed" sets mChangedByPress, and
    // "event-after" gives the news once. A change by key or by the plug-in is reported at once.
    On(Selection(), "changed", [this] {
        if (mInPress && !IsPlugInChange())
            mChangedByPress = true;
        else
            OnSelectionChanged();
    });
    On(View(), "event-after", [this](GdkEvent* event) {
        if (event->type != GDK_BUTTON_PRESS)
            return;
        // Both flags are cleared before the news goes out, so that a change made in answer to it
        // is not held back for a later press.
        mInPress = false;
        if (std::exchange(mChangedByPress, false))
            OnSelectionChanged();
    });
}

std::vector<Entry*> ListBox::SelectedEntries() const
{
    std::vector<Entry*> selected;
    // GTK visits the selected rows from top to bottom, which gives the order that the base class
    // promises.
    gtk_tree_selection_selected_foreach(
        Selection(),
        [](GtkTreeModel* model, GtkTreePath*, GtkTreeIter* row, gpointer entries) {
            static_cast<std::vector<Entry*>*>(entries)->push_back(&Entry::At(model, row));
        },
        &selected);
    return selected;
}

Entry* ListBox::ActiveEntry() const
{
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(View(), &cursor, nullptr);
    // The cursor can rest on a row that is not selected, for instance after Ctrl and a click have
    // deselected it. Then the topmost selected entry counts as active.
    if (Entry* entry = EntryAt(TreePath(cursor).get()); entry && IsSelected(*entry))
        return entry;
    const std::vector<Entry*> selected = SelectedEntries();
    return selected.empty() ? nullptr : selected.front();
}

bool ListBox::IsSelected(Entry& entry) const
{
    return gtk_tree_selection_iter_is_selected(Selection(), entry.Row());
}

void ListBox::Select(Entry& entry, bool select)
{
    // Must be in place before the selection is touched: MayToggle and the "changed" handler both
    // ask whether the plug-in is behind a change.
    const PlugInChange change(*this);
    if (!select) {
        gtk_tree_selection_unselect_iter(Selection(), entry.Row());
        return;
    }

    // GTK does not select a row hidden under a collapsed one, so the rows above it are opened
    // first.
    if (Entry* parent = entry.OwningList()->ParentEntry())
        gtk_tree_view_expand_to_path(View(), parent->Path().get());
    const TreePath path = entry.Path();
    // Setting the cursor deselects the other rows, so it is left alone where several may be
    // selected.
    if (!(Options() & kZDMOptionSelectSeveral))
        gtk_tree_view_set_cursor(View(), path.get(), nullptr, false);
    gtk_tree_selection_select_path(Selection(), path.get());
    gtk_tree_view_scroll_to_cell(View(), path.get(), nullptr, false, 0, 0);
}

QSRect ListBox::BoundsOf(Entry& entry) const
{
    GdkRectangle area{};
    // Background areas, unlike cell areas, leave no gaps between rows, which lets DrawEntries step
    // from one row to the next.
    gtk_tree_view_get_background_area(View(), entry.Path().get(),
                                      gtk_tree_view_get_column(View(), 0), &area);
    return RectAt(area.x, area.y, area.width, area.height);
}

gboolean ListBox::MayToggle(GtkTreeSelection*, GtkTreeModel*, GtkTreePath* path, gboolean selected,
                            gpointer box)
{
    const ListBox& self = *static_cast<ListBox*>(box);
    // Deselecting is allowed in each case, and the plug-in may select even a disabled entry or a
    // separator. The user may not, and nothing is selected while the view takes the focus.
    return selected || self.IsPlugInChange() ||
           (!self.mTakingFocus && self.EntryAt(path)->CanBeChosen());
}

Verdict ListBox::TrackContent(const Tracker& tracker)
{
    const bool isKey = tracker.action == kZDMActionKeyStroke;
    // A keystroke has no point of its own, so it goes to the active entry.
    Entry* entry = isKey ? ActiveEntry() : EntryAt(tracker.point);
    if (!entry || !entry->CanBeChosen())
        return Verdict::kDefault;

    Tracker inEntry = tracker;
    // The procedure gets a height within the entry: y 50 in a row whose top is 40 becomes 10.
    if (!isKey)
        inEntry.point.y -= BoundsOf(*entry).top;
    const auto alive = entry->shared_from_this();
    const Verdict verdict = Entries().RunTrack(entry, inEntry);
    // The entry did something of its own, on which other items may depend.
    if (verdict == Verdict::kTaken)
        Notify(kZDMNotifyUserChanged);
    return verdict;
}

void ListBox::DrawEntries(const GdkEventExpose& event)
{
    // The signal also comes for other windows of the view, but the rows are in this one.
    if (!Entries().drawProc || event.window != gtk_tree_view_get_bin_window(View()))
        return;
    const Port port(event.window);
    // With rows 20 high and an area from 30 to 70, y goes 30, 40, 60, 80 and three rows are drawn.
    // The first point below the last row ends the loop.
    for (int32_t y = event.area.y; y < event.area.y + event.area.height;) {
        Entry* entry = EntryAt(ZDMPoint{0, y});
        if (!entry)
            break;
        Drawer drawer(port, BoundsOf(*entry));
        // Worked out before the procedure runs, since that may remove the entry. At least one
        // pixel is gained each time, so a row without height cannot stall the loop.
        y = std::max(y + 1, drawer.Bounds().bottom);
        const auto alive = entry->shared_from_this();
        TryPlugIn(Entries().drawProc, entry, &drawer);
    }
}

Entry* ListBox::EntryAt(GtkTreePath* path) const
{
    GtkTreeIter row;
    if (!path || !gtk_tree_model_get_iter(Model(), &row, path))
        return nullptr;
    return &Entry::At(Model(), &row);
}

Entry* ListBox::EntryAt(ZDMPoint point) const
{
    GtkTreePath* path = nullptr;
    gtk_tree_view_get_path_at_pos(View(), point.x, point.y, &path, nullptr, nullptr, nullptr);
    return EntryAt(TreePath(path).get());
}

} // namespace quilhost
