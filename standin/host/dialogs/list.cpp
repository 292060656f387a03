/*
 * Keeps the entries of lists in a GTK model and ties them to its rows. A row carries a bare
 * pointer to its Entry, while the List that inserted it owns the entry in mEntries; the entry in
 * turn keeps the row's iterator. Insert must fill both sides and Remove must clear both, or
 * drawing would follow a pointer to a dead entry. Inner lists share the ListItem and its one
 * model, and work on the rows under their parent entry.
 */
#include "host/dialogs/list.h"

#include "host/core/ledger.h"
#include "host/text/encodings.h"

namespace quilhost {
namespace {

constexpr int kEntryColumn = 0;
constexpr int kEndOfColumns = -1;

GtkTreeModel* NewModel(ListItem::Shape shape)
{
    // A tree store could hold either, but walks its rows one by one to reach an index.
    return shape == ListItem::Shape::kFlat ? GTK_TREE_MODEL(gtk_list_store_new(1, G_TYPE_POINTER))
                                           : GTK_TREE_MODEL(gtk_tree_store_new(1, G_TYPE_POINTER));
}

void FillCell(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* row,
              gpointer)
{
    const Entry& entry = Entry::At(model, row);
    g_object_set(cell, "text", Utf8FromUtf16(entry.Text()).c_str(), "sensitive",
                 gboolean{entry.CanBeChosen()}, nullptr);
}

} // namespace

Entry::Entry(List& list) : mList(list) {}

Entry::~Entry() = default;

Entry& Entry::At(GtkTreeModel* model, GtkTreeIter* row)
{
    gpointer entry = nullptr;
    gtk_tree_model_get(model, row, kEntryColumn, &entry, kEndOfColumns);
    return *static_cast<Entry*>(entry);
}

List* Entry::InnerList()
{
    if (!mInnerList)
        mInnerList = std::make_unique<List>(mList.mItem, this);
    return mInnerList.get();
}

// GTK's own stores keep an iterator valid as long as its row exists, so mRow can be stored. It is
// empty once the row is gone, and whatever needs a position then throws.
GtkTreeIter* Entry::Row()
{
    if (!mRow)
        throw Error(kQSErrorBadParameter, "the entry was removed");
    return &*mRow;
}

TreePath Entry::Path()
{
    return TreePath(gtk_tree_model_get_path(mList.mItem.Model(), Row()));
}

int32_t Entry::Index()
{
    const TreePath path = Path();
    // The last number of the path counts among siblings: path 2:0:5 has depth 3 and gives 5.
    return gtk_tree_path_get_indices(path.get())[gtk_tree_path_get_depth(path.get()) - 1];
}

void Entry::SetText(std::u16string_view text)
{
    mText = text;
    Redraw();
}

void Entry::MakeSeparator(bool separator)
{
    if (std::exchange(mSeparator, separator) != separator)
        Redraw();
}

void Entry::Enable(bool enable)
{
    if (std::exchange(mEnabled, enable) != enable)
        Redraw();
}

bool Entry::IsSelected()
{
    return mList.mItem.IsSelected(*this);
}

void Entry::Select(bool select)
{
    mList.mItem.Select(*this, select);
}

// A destroyProc that calls Destroy again is not called twice: the inner call removes the row, and
// the outer Remove then finds none. The reference keeps the entry alive after mEntries has let go
// of it.
void Entry::Destroy()
{
    const auto alive = shared_from_this();
    if (!std::exchange(mDestroyed, true))
        TryPlugIn(mList.destroyProc, this);
    Remove();
}

void Entry::Remove()
{
    if (!mRow)
        return;
    // Inner entries go first, while their rows still exist, since removing a row from a tree store
    // takes the rows below along with it.
    if (mInnerList)
        mInnerList->DestroyAll();
    mList.mItem.RemoveRow(*std::exchange(mRow, std::nullopt));
    mList.mEntries.erase(shared_from_this());
}

void Entry::Redraw()
{
    gtk_tree_model_row_changed(mList.mItem.Model(), Path().get(), Row());
}

int32_t List::Count() const
{
    return gtk_tree_model_iter_n_children(mItem.Model(), ParentRow());
}

Entry* List::At(int32_t index) const
{
    GtkTreeIter row;
    if (index < 0 || !gtk_tree_model_iter_nth_child(mItem.Model(), &row, ParentRow(), index))
        return nullptr;
    return &Entry::At(mItem.Model(), &row);
}

Entry* List::Find(std::u16string_view text) const
{
    GtkTreeIter row;
    for (bool more = gtk_tree_model_iter_children(mItem.Model(), &row, ParentRow()); more;
         more = gtk_tree_model_iter_next(mItem.Model(), &row)) {
        if (Entry& entry = Entry::At(mItem.Model(), &row); entry.Text() == text)
            return &entry;
    }
    return nullptr;
}

Entry* List::ActiveEntry() const
{
    return mItem.ActiveEntry();
}

Entry* List::SelectedAt(int32_t n) const
{
    const std::vector<Entry*> selected = Selected();
    return n >= 0 && n < std::ssize(selected) ? selected[n] : nullptr;
}

Entry* List::Insert(int32_t index)
{
    RequireAllocation();
    Entry& entry = **mEntries.insert(std::make_shared<Entry>(*this)).first;
    // A negative index appends.
    entry.mRow = mItem.InsertRow(ParentRow(), index < 0 ? Count() : index, entry);
    return &entry;
}

void List::DestroyAt(int32_t index)
{
    if (Entry* entry = At(index))
        entry->Destroy();
}

void List::DestroyAll()
{
    while (Entry* entry = At(0))
        entry->Destroy();
}

std::vector<Entry*> List::Selected() const
{
    std::vector<Entry*> selected = mItem.SelectedEntries();
    if (mParent) {
        // Keeps what lies at any depth below the parent: with the parent at 2, 2:0 and 2:0:1 stay,
        // while 2 itself and 3 go.
        std::erase_if(selected, [above = mParent->Path()](Entry* entry) {
            return !gtk_tree_path_is_ancestor(above.get(), entry->Path().get());
        });
    }
    return selected;
}

ListItem::ListItem(const ItemIdentity& identity, GtkWidget* control, Shape shape)
    : Item(identity, control), mModel(NewModel(shape))
{
    g_object_set(control, "model", Model(), nullptr);
}

// The row gets its pointer in the same call that makes it, so whatever hears of the new row finds
// an entry there; Entry::At would otherwise follow a null pointer.
GtkTreeIter ListItem::InsertRow(GtkTreeIter* parent, int32_t index, Entry& entry)
{
    GtkTreeIter row;
    if (IsHierarchy())
        gtk_tree_store_insert_with_values(GTK_TREE_STORE(Model()), &row, parent, index,
                                          kEntryColumn, &entry, kEndOfColumns);
    else
        gtk_list_store_insert_with_values(GTK_LIST_STORE(Model()), &row, index, kEntryColumn,
                                          &entry, kEndOfColumns);
    return row;
}

void ListItem::RemoveRow(GtkTreeIter row)
{
    // Removing a selected row can change the selection, which is not the user's doing and must not
    // be notified.
    const PlugInChange change(*this);
    if (IsHierarchy())
        gtk_tree_store_remove(GTK_TREE_STORE(Model()), &row);
    else
        gtk_list_store_remove(GTK_LIST_STORE(Model()), &row);
}

void ListItem::ShowEntriesIn(GtkCellLayout* cells)
{
    GtkCellRenderer* cell = gtk_cell_renderer_text_new();
    g_object_set(cell, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
    // Taking the height of one line from the font spares GTK measuring the text of each row.
    gtk_cell_renderer_text_set_fixed_height_from_font(GTK_CELL_RENDERER_TEXT(cell), 1);
    gtk_cell_layout_pack_start(cells, cell, true);
    gtk_cell_layout_set_cell_data_func(cells, cell, FillCell, nullptr, nullptr);
}

gboolean ListItem::IsSeparatorRow(GtkTreeModel* model, GtkTreeIter* row, gpointer)
{
    return Entry::At(model, row).IsSeparator();
}

void ListItem::OnSelectionChanged()
{
    if (IsPlugInChange() || !TakesInput())
        return;
    // The entry's procedure comes before the item's. It may destroy the entry or end the dialog:
    // the reference covers the first, and Notify checks for the second.
    if (Entry* entry = ActiveEntry()) {
        const auto alive = entry->shared_from_this();
        Notifier notifier{kZDMNotifyUserChanged, this};
        TryPlugIn(mEntries.notifyProc, entry, &notifier);
    }
    Notify(kZDMNotifyUserChanged);
}

} // namespace quilhost
