// What the buttons, the popups, the list and the entry field of the Edit Dictionary dialog do.
#include "ui/edit_dictionary/dialog.h"

#include "ui/dialog_support.h"
#include "ui/edit_dictionary/item_ids.h"

#include <utility>

using namespace edit_dictionary;

// Answers whether the default handling may follow. Notifications that are no user change pass
// straight on to it.
bool CEditZDMDialog::NotifyButton(IZDMNotifier notifier)
{
    if (!notifier.IsUserChange())
        return true;

    const int32_t id = notifier.GetItem().GetID();
    switch (id) {
    case kAdd: NotifyAdd(); break;
    case kRemove: NotifyRemove(); break;
    case kChange: NotifyChange(); break;
    case kDone: NotifyDone(); break;
    }
    // Add is the OK item, for which the manager would close the dialog.
    return id != kAdd;
}

void CEditZDMDialog::NotifyAdd()
{
    if (CurrentList().AddWord(TypedWord()))
        UpdateWordList();
    SelectWord();
}

void CEditZDMDialog::NotifyRemove()
{
    // Removes the typed word, not the chosen row. The two may differ, as `SetButtonState` enables
    // Remove for a typed word that is listed anywhere.
    if (CurrentList().RemoveWord(TypedWord()))
        UpdateWordList();
    SelectWord();
}

void CEditZDMDialog::NotifyChange()
{
    const CQSText typed = TypedWord();
    // The old word is read from the active row here, before `UpdateWordList` empties the list.
    // Afterwards the selection moves to the new word.
    if (CurrentList().ChangeWord(ChosenWord(), typed)) {
        UpdateWordList();
        SelectWordEntry(typed);
    }
    SelectWord();
}

void CEditZDMDialog::NotifyEditText(IZDMNotifier notifier)
{
    if (notifier.IsTextChange() || notifier.IsUserChange())
        SetButtonState();
}

Tracking CEditZDMDialog::TrackEditText(IZDMItem, IZDMTracker tracker)
{
    // Tab moves on to another item instead of typing, so it does not count as an edit.
    if (tracker.IsKeyStroke() && tracker.GetVirtualKey() != kZDMKeyTab)
        EditTextKeyStrokeAction();
    return Tracking::kDefault;
}

void CEditZDMDialog::NotifyPopup(IZDMNotifier notifier)
{
    if (!notifier.IsUserChange())
        return;
    const WordType kind =
        GetListSelection(GetItem(kListKind), true) == kAddedWords ? kAddedWords : kExcludedWords;
    // Stores the new kind before the refill, which reads `mKind`, and skips the refill when the
    // same row is picked again.
    if (std::exchange(mKind, kind) != kind)
        UpdateWordList();
}

void CEditZDMDialog::NotifyWordList(IZDMNotifier notifier)
{
    if (!notifier.IsUserChange())
        return;
    const int32_t row = GetListSelection(GetItem(kWords));
    // Only a repeated real row is ignored. Losing the selection gives -1, which goes on to update
    // the buttons.
    if (row != kNoRow && row == mSelectedRow)
        return;

    mSelectedRow = row;
    if (const CQSText chosen = ChosenWord(); row != kNoRow && chosen != TypedWord())
        SetWord(chosen);
    SetDialogState(EditState::kList);
}

void CEditZDMDialog::DictionaryChangedGlue(IZDMNotifier, void* dialog)
{
    // The pointer is the `this` that `BindItems` handed to the popup, so the cast must name that
    // same class.
    static_cast<CEditZDMDialog*>(dialog)->DictionaryChanged();
}
