/*
 * Adds, finds, removes and selects the entries of lists and hierarchy lists. The overloads for the
 * different kinds of text convert their argument and end in InsertEntry, which sets the text, then
 * the enabled state, and selects last through SmartSelect. A search by text goes through
 * FindEntry, whose answer for "not found" is the number of entries: the place to append when
 * inserting, and an index without an entry when selecting. Reading or changing the selection
 * depends on iGetListType, because a list box has selected entries whereas a popup has one active
 * entry.
 */
#include "ui/framework/zdm_utils.h"

#include "spelling/conversions.h"

#include <string_view>

namespace {

enum class ListType { kPopup = 1, kListBox = 2, kTextEditPopup = 3 };

// A type that is not recognised counts as a popup, and so does a missing name. The null is
// replaced by an empty string because a string_view must not be built from a null pointer.
ListType iGetListType(IZDMItem item)
{
    const char* name = ZDMItemGetItemType(item);
    const std::string_view type = name ? name : "";
    if (type == kZDMTypeListBox)
        return ListType::kListBox;
    if (type == kZDMTypeTextEditPopup || type == kZDMTypeTextEditScrollingPopup)
        return ListType::kTextEditPopup;
    return ListType::kPopup;
}

bool AllowsSeveral(IZDMItem item)
{
    return ZDMItemGetItemOptions(item) & kZDMOptionSelectSeveral;
}

IZDMEntry InsertEntry(IZDMItem item, int32_t index, const char16_t* text, bool select, bool enable)
{
    if (!item)
        return {};

    const IZDMEntry entry = ZDMListInsertEntry(item.GetList(), index);
    entry.SetTextW(text);
    ZDMEntryEnable(entry, enable);
    if (select)
        ZDMUtils::SmartSelect(entry, true);
    return entry;
}

/// The index of the first entry whose text passes the test, or the number of entries.
int32_t FindEntry(IZDMItem item, const auto& test)
{
    const IZDMList list = item.GetList();
    int32_t index = 0;
    // The loop ends at the first index without an entry. With three entries and no match, indexes
    // 0 to 2 are tested, index 3 gives null, and the answer is 3.
    while (const IZDMEntry entry = ZDMListIndexEntry(list, index)) {
        if (test(ZDMUtils::GetQSText(entry)))
            break;
        ++index;
    }
    return index;
}

// Climbs from the list that holds the entry through the parent entries until a list has no parent.
// For an entry two levels down, that passes two parents and ends at the list of the item itself.
IZDMHierarchyList TopListOf(IZDMListEntry entry)
{
    IZDMHierarchyList list = ZDMListEntryGetList(entry);
    while (const IZDMListEntry parent = ZDMHierarchyListGetParentEntry(list))
        list = ZDMListEntryGetList(parent);
    return list;
}

} // namespace

bool ZDMUtils::IsZDMAvailable()
{
    // Asks for the host's table directly and not through an accessor of suites.h, so the question
    // can be put before the suites are acquired.
    return FindHostTable(AtomFromString(QuilViewBramblewickTable::kName),
                         QuilViewBramblewickTable::kVersion) != nullptr;
}

CQSText ZDMUtils::Normalized(QSText text)
{
    CQSText normalized(text);
    QSTextNormalize(normalized.ensure());
    return normalized;
}

void ZDMUtils::SetItemText(IZDMItem item, StrIDS id)
{
    SetQSText(item, ToText(id));
}

void ZDMUtils::SetDialogText(IZDMDialog dialog, StrIDS id)
{
    SetQSText(dialog, ToText(id));
}

IZDMEntry ZDMUtils::AddStringToItemList(IZDMItem item, QSText text, bool select, bool enable)
{
    // The units belong to the temporary, which lives until the end of this statement. The pointer
    // must therefore be used up within the call and not be kept.
    return AddStringToItemList(item, Normalized(text).units().data(), select, enable);
}

IZDMEntry ZDMUtils::AddStringToItemList(IZDMItem item, const char16_t* text, bool select,
                                        bool enable)
{
    return InsertEntry(item, kZDMListAppend, text, select, enable);
}

IZDMEntry ZDMUtils::AddStringToItemList(IZDMItem item, const _EStrRec* text, bool select,
                                        bool enable)
{
    return AddStringToItemList(item, CQSText(text), select, enable);
}

IZDMEntry ZDMUtils::AddStringToItemList(IZDMItem item, StrIDS id, bool select, bool enable)
{
    return AddStringToItemList(item, ToText(id), select, enable);
}

void ZDMUtils::AddSeparatorToItemList(IZDMItem item)
{
    if (item)
        ZDMEntryMakeSeparator(ZDMListInsertEntry(item.GetList(), kZDMListAppend), true);
}

IZDMListEntry ZDMUtils::AddStringToItemHierarchyList(IZDMHierarchyList list, QSText text,
                                                     bool select, bool enable)
{
    if (!list)
        return {};

    const IZDMListEntry entry = ZDMHierarchyListInsertEntry(list, kZDMListAppend);
    SetQSText(entry, text);
    ZDMListEntryEnable(entry, enable);
    if (select)
        SmartSelect(entry, true);
    return entry;
}

IZDMEntry ZDMUtils::InsertStringToItemList(IZDMItem item, QSText text, bool select, bool enable)
{
    // Keeps a sorted list sorted, but does not sort one that isn't. Into "apple", "cherry" the
    // text "banana" goes at index 1, before the first greater one. An equal text is not greater,
    // so a duplicate lands behind those already there, and a text greater than all the others goes
    // to the end.
    const int32_t index =
        FindEntry(item, [text](QSText listed) { return !text || QSTextCmp(listed, text) > 0; });
    return InsertEntry(item, index, Normalized(text).units().data(), select, enable);
}

IZDMEntry ZDMUtils::InsertStringToItemList(IZDMItem item, const char16_t* text, bool select,
                                           bool enable)
{
    return InsertStringToItemList(item, text ? CQSText(text) : CQSText(nullptr), select, enable);
}

IZDMEntry ZDMUtils::InsertStringToItemList(IZDMItem item, StrIDS id, bool select, bool enable)
{
    return InsertStringToItemList(item, ToText(id), select, enable);
}

void ZDMUtils::RemoveAllEntries(IZDMItem item)
{
    const IZDMList list = item.GetList();
    // The count is read once and entry 0 is removed each time, since the rest move up after a
    // removal. Counting an index upwards would skip every second entry.
    for (int32_t left = ZDMListNumberOfEntries(list); left > 0; --left)
        ZDMListRemoveEntry(list, 0);
    // The item's entries may also be in a hierarchy list, so that is emptied as well.
    RemoveAllEntriesFromHierarchy(ZDMItemGetHierarchyList(item));
}

void ZDMUtils::RemoveAllEntriesFromHierarchy(IZDMHierarchyList list)
{
    for (int32_t left = ZDMHierarchyListNumberOfEntries(list); left > 0; --left)
        ZDMHierarchyListRemoveEntry(list, 0);
}

IZDMEntry ZDMUtils::GetSelectedEntry(IZDMItem item)
{
    return iGetListType(item) == ListType::kListBox ? ZDMListIndexSelectedEntry(item.GetList(), 0)
                                                    : ZDMListGetActiveEntry(item.GetList());
}

int32_t ZDMUtils::GetIndexOfSelectedEntry(IZDMItem item)
{
    return ZDMEntryGetIndex(GetSelectedEntry(item));
}

void ZDMUtils::GetTextOfSelectedEntry(IZDMItem item, QSText out)
{
    const IZDMEntry entry = GetSelectedEntry(item);
    // What is typed into an edit popup need not match an entry; it is then the text of the item
    // itself. For the other types a missing entry leaves the output empty.
    if (!entry && iGetListType(item) == ListType::kTextEditPopup)
        GetQSText(item, out);
    else
        GetQSText(entry, out);
}

void ZDMUtils::SetSelectedEntryByIndex(IZDMItem item, int32_t index)
{
    const IZDMEntry entry = ZDMListIndexEntry(item.GetList(), index);
    if (iGetListType(item) == ListType::kListBox)
        SmartSelect(entry, true);
    else
        ZDMEntryActivate(entry, true);
}

void ZDMUtils::SetSelectedEntryByText(IZDMItem item, QSText text)
{
    // Without a match the index equals the number of entries, say 4 in a list of four, where the
    // last index is 3. No entry is found there, and the selection stays as it was.
    SetSelectedEntryByIndex(
        item, FindEntry(item, [text](QSText listed) { return QSTextCmp(listed, text) == 0; }));
}

int32_t ZDMUtils::SelectAllEntries(IZDMItem item, bool select)
{
    const IZDMList list = item.GetList();
    const int32_t count = ZDMListNumberOfEntries(list);
    // Selects directly and not through SmartSelect, which would deselect the previous entry at
    // each step in an item that allows only one.
    for (int32_t index = 0; index < count; ++index)
        ZDMEntrySelect(ZDMListIndexEntry(list, index), select);
    return count;
}

void ZDMUtils::SmartSelect(IZDMEntry entry, bool select)
{
    const IZDMList list = ZDMEntryGetList(entry);
    if (select && !AllowsSeveral(ZDMListGetItem(list))) {
        // A deselected entry drops out of the selected ones, so the next is at index 0 again. The
        // entry to be selected may be among them, which is why it is selected only after the loop.
        for (int32_t left = ZDMListNumberOfSelectedEntries(list); left > 0; --left)
            ZDMEntrySelect(ZDMListIndexSelectedEntry(list, 0), false);
    }
    ZDMEntrySelect(entry, select);
}

void ZDMUtils::SmartSelect(IZDMListEntry entry, bool select)
{
    // The entry may be nested, while the others to deselect may be anywhere in the hierarchy, so
    // the selected entries are taken from the topmost list.
    const IZDMHierarchyList list = TopListOf(entry);
    if (select && !AllowsSeveral(ZDMHierarchyListGetItem(list))) {
        for (int32_t left = ZDMHierarchyListNumberOfSelectedEntries(list); left > 0; --left)
            ZDMListEntrySelect(ZDMHierarchyListIndexSelectedEntry(list, 0), false);
    }
    ZDMListEntrySelect(entry, select);
}
