// Lists and their entries, flat or in a hierarchy. A GTK model keeps the order: each of its rows
// points to an entry, so that a flat list adds, indexes and removes in logarithmic time.
#pragma once

#include "host/dialogs/item.h"

#include <unordered_set>

namespace quilhost {

class List;
class ListItem;

class Entry : public _Opaque_ZDMEntry,
              public _Opaque_ZDMListEntry,
              public std::enable_shared_from_this<Entry> {
public:
    explicit Entry(List& list);
    ~Entry() override;

    /// The entry of a row.
    static Entry& At(GtkTreeModel* model, GtkTreeIter* row);

    List* OwningList() const { return &mList; }
    List* InnerList();

    /// These throw `Error` once the entry is removed.
    GtkTreeIter* Row();
    TreePath Path();
    int32_t Index();

    const std::u16string& Text() const { return mText; }
    void SetText(std::u16string_view text);
    bool IsSeparator() const { return mSeparator; }
    void MakeSeparator(bool separator);
    bool CanBeChosen() const { return mEnabled && !mSeparator; }
    void Enable(bool enable);

    bool IsSelected();
    void Select(bool select);

    /// Both may be the end of this object. Only the first runs the destroy procedure.
    void Destroy();
    void Remove();

    void* userData = nullptr;

private:
    friend class List;

    void Redraw();

    List& mList;
    std::optional<GtkTreeIter> mRow;
    std::unique_ptr<List> mInnerList;
    std::u16string mText;
    bool mEnabled = true;
    bool mSeparator = false;
    bool mDestroyed = false;
};

class List : public _Opaque_ZDMList,
             public _Opaque_ZDMHierarchyList,
             public Procedures<ZDMEntryRef> {
public:
    List(ListItem& item, Entry* parent) : mItem(item), mParent(parent) {}

    ListItem* OwningItem() const { return &mItem; }
    Entry* ParentEntry() const { return mParent; }

    int32_t Count() const;
    /// These answer null when there is no such entry.
    Entry* At(int32_t index) const;
    Entry* Find(std::u16string_view text) const;
    Entry* ActiveEntry() const;
    Entry* SelectedAt(int32_t n) const;
    int32_t SelectedCount() const { return int32_t(Selected().size()); }

    Entry* Insert(int32_t index);
    void DestroyAt(int32_t index);
    void DestroyAll();

    uint32_t flags = 0;

private:
    friend class Entry;

    GtkTreeIter* ParentRow() const { return mParent ? mParent->Row() : nullptr; }
    /// In this list and those below it.
    std::vector<Entry*> Selected() const;

    ListItem& mItem;
    Entry* mParent;
    std::unordered_set<std::shared_ptr<Entry>> mEntries;
};

/// An item that shows a list.
class ListItem : public Item {
public:
    enum class Shape { kFlat, kHierarchy };

    bool IsHierarchy() const { return GTK_IS_TREE_STORE(Model()); }
    GtkTreeModel* Model() const { return mModel.get(); }
    List& Entries() { return mEntries; }

    GtkTreeIter InsertRow(GtkTreeIter* parent, int32_t index, Entry& entry);
    void RemoveRow(GtkTreeIter row);

    /// In the order in which they are shown.
    virtual std::vector<Entry*> SelectedEntries() const = 0;
    virtual Entry* ActiveEntry() const = 0;
    virtual bool IsSelected(Entry& entry) const = 0;
    virtual void Select(Entry& entry, bool select) = 0;

protected:
    ListItem(const ItemIdentity& identity, GtkWidget* control, Shape shape);

    static void ShowEntriesIn(GtkCellLayout* cells);
    static gboolean IsSeparatorRow(GtkTreeModel* model, GtkTreeIter* row, gpointer);

    void OnSelectionChanged();

private:
    void DestroyContent() override { mEntries.DestroyAll(); }

    GtkOwned<GtkTreeModel> mModel;
    List mEntries{*this, nullptr};
};

} // namespace quilhost
