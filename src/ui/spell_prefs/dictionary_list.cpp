// The page's list of dictionaries: its rows, their check marks and their order, and the four
// buttons beside it.
#include "spelling/dictionary_flags.h"
#include "spelling/speller.h"
#include "ui/framework/zdm_utils.h"
#include "ui/spell_prefs/dictionary_entry.h"
#include "ui/spell_prefs/item_ids.h"
#include "ui/spell_prefs/panel.h"

using namespace spell_prefs;

namespace {

// Lies below every real index, but `kNoRow + 1` is row 0, so callers must test for it before they
// step to a neighbour.
constexpr int32_t kNoRow = -1;

} // namespace

IZDMList CZDMSpellPrefs::Rows() const
{
    // Before `InitSelf` has made the list, and after `DestroySelf`, this is an empty list, which
    // `RowCount` turns into 0. Loops over the rows then do nothing.
    return mDictionaryList ? mDictionaryList->GetItem().GetList() : IZDMList();
}

int32_t CZDMSpellPrefs::RowCount() const
{
    const IZDMList rows = Rows();
    return rows ? ZDMListNumberOfEntries(rows) : 0;
}

void CZDMSpellPrefs::LoadDictionaryNames(CPrefListItem* list)
{
    if (!mSpeller)
        return;
    CQSText name;
    for (int32_t index = 0;
         mSpeller->getNthDictionaryName(&index, name, kLanguageDictionary | kListedDictionary);
         ++index) {
        const IZDMEntry entry = ZDMUtils::AddStringToItemList(list->GetItem(), name, false, true);
        uint16_t language = 0;
        // `language` is set to 0 first, so a row whose id is not filled in does not inherit the
        // one before.
        mSpeller->GetLanguageID(name, &language, kAnyDictionary);
        // The list owns the object: removing the row deletes it.
        new CDictionaryEntry(entry, this, language, name, false);
    }
}

// Moves a row by making a new one at `to` and removing the old. Since a row owns its object, the
// `CDictionaryEntry` at `from` is deleted, and pointers to it must not be used afterwards. The new
// row is not selected here.
void CZDMSpellPrefs::MoveItem(IZDMList list, int32_t from, int32_t to)
{
    const CDictionaryEntry* row = CDictionaryEntry::Of(ZDMListIndexEntry(list, from));
    if (from == to || !row)
        return;
    // Copied out now, because removing the row destroys the object that `row` points to.
    const bool checked = row->IsChecked();
    const uint16_t language = row->GetLanguage();
    const CQSText name = row->GetName();

    // `to` is the index that the row has in the end. Moving down removes first: in A B C D, from 0
    // to 2, that leaves B C D, and inserting at 2 gives B C A D. Moving up inserts first, which
    // pushes the old row one place down, so from 2 to 0 the old C is removed at 3.
    if (to > from)
        ZDMListRemoveEntry(list, from);
    new CDictionaryEntry(ZDMListInsertEntry(list, to), this, language, name, checked);
    if (to < from)
        ZDMListRemoveEntry(list, from + 1);
    ZDMItemInvalidate(ZDMListGetItem(list));
}

void CZDMSpellPrefs::ButtonState()
{
    if (!mDictionaryList || !mUp || !mDown)
        return;
    // Without a selected row this stays empty, and each of the buttons below is disabled.
    const IZDMEntry selected = RowCount() > 0 && HasDictionaries()
                                   ? IZDMEntry(ZDMListIndexSelectedEntry(Rows(), 0))
                                   : IZDMEntry();
    const int32_t index = selected ? ZDMEntryGetIndex(selected) : kNoRow;
    const bool checked = selected && GetCheck(selected);
    // Of three rows, row 0 can only go down, row 2 only up, and row 1 both ways.
    ZDMItemEnable(mUp->GetItem(), selected && index > 0);
    ZDMItemEnable(mDown->GetItem(), selected && index < RowCount() - 1);
    if (mCheck)
        ZDMItemEnable(mCheck->GetItem(), selected && !checked);
    if (mUnCheck)
        ZDMItemEnable(mUnCheck->GetItem(), selected && checked);
}

int32_t CZDMSpellPrefs::CheckedItemCount() const
{
    int32_t count = 0;
    // A checked row adds 1, any other 0.
    for (int32_t index = 0; index < RowCount(); ++index)
        count += GetCheck(ZDMListIndexEntry(Rows(), index));
    return count;
}

void CZDMSpellPrefs::CheckUncheckAllEntries(bool checked)
{
    for (int32_t index = 0; index < RowCount(); ++index)
        SetCheck(ZDMListIndexEntry(Rows(), index), checked);
}

// `index` is written only when a row is found, so callers must give it a value of their own or
// test the result.
CDictionaryEntry* CZDMSpellPrefs::FindEntryByID(uint16_t language, int32_t* index) const
{
    for (int32_t row = 0; row < RowCount(); ++row) {
        CDictionaryEntry* entry = CDictionaryEntry::Of(ZDMListIndexEntry(Rows(), row));
        if (entry && entry->GetLanguage() == language) {
            *index = row;
            return entry;
        }
    }
    return nullptr;
}

void CZDMSpellPrefs::SelectEntry(CPrefListItem* list, int32_t index, bool select)
{
    if (list && HasDictionaries())
        ZDMUtils::SmartSelect(IZDMEntry(ZDMListIndexEntry(list->GetItem().GetList(), index)),
                              select);
}

void CZDMSpellPrefs::SetCheck(IZDMEntry entry, bool checked)
{
    if (CDictionaryEntry* row = CDictionaryEntry::Of(entry))
        row->SetCheck(checked);
}

bool CZDMSpellPrefs::GetCheck(IZDMEntry entry)
{
    const CDictionaryEntry* row = CDictionaryEntry::Of(entry);
    return row && row->IsChecked();
}

int32_t CZDMSpellPrefs::activeEntryIndex(IZDMItem item)
{
    const IZDMList list = item ? item.GetList() : IZDMList();
    const IZDMEntry entry = list ? IZDMEntry(ZDMListIndexSelectedEntry(list, 0)) : IZDMEntry();
    return entry ? ZDMEntryGetIndex(entry) : kNoRow;
}

int32_t CZDMSpellPrefs::GetListSelection(CPrefListItem* list)
{
    return list ? activeEntryIndex(list->GetItem()) : kNoRow;
}

bool CZDMSpellPrefs::NotifyButton(IZDMNotifier notifier)
{
    const int32_t id = notifier.GetItem().GetID();
    const int32_t row = GetListSelection(mDictionaryList.get());
    if (id == kCheck || id == kUnCheck) {
        const IZDMEntry selected =
            row == kNoRow ? IZDMEntry() : IZDMEntry(ZDMListIndexEntry(Rows(), row));
        // Both buttons toggle. That suits their names because `ButtonState` enables just the one
        // that would change the selected row.
        if (selected)
            SetCheck(selected, !GetCheck(selected));
        ButtonState();
    } else if (id == kUp || id == kDown) {
        // Nothing moves without a selected row, nor past either end of the list.
        const int32_t target = id == kUp ? row - 1 : row + 1;
        // The test for `kNoRow` is needed for the down button, whose target would otherwise be row
        // 0.
        if (row != kNoRow && target >= 0 && target < RowCount()) {
            MoveItem(Rows(), row, target);
            // The moved row is a new entry, so it has to be selected for the next press to move it
            // further.
            SelectEntry(mDictionaryList.get(), target, true);
        }
        ButtonState();
    }
    return true;
}

bool CZDMSpellPrefs::NotifyList(IZDMNotifier)
{
    // A new selection can change which moves and which check button apply.
    ButtonState();
    return true;
}
