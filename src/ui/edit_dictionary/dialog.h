// The window of the Edit Dictionary dialog: the added or the excluded words of one dictionary, and
// an entry field for the word to add, to delete, or to change the chosen one into.
#pragma once

#include "ui/dictionary_popup.h"
#include "ui/edit_dictionary/edited_list.h"
#include "ui/framework/forwarding_items.h"
#include "ui/framework/quil_dialog.h"

#include <vector>

enum class EditState {
    kReady = 0,
    /// The list has changed, or a row was chosen.
    kList = 1,
    kTyping = 2,
    /// Before the items are set up, and after they have gone.
    kInitial = 3,
};

class CEditZDMDialog : public CQuilZDMDialog {
public:
    explicit CEditZDMDialog(ISpeller& speller) : mSpeller(speller) {}

    /// Runs the dialog. The entry field starts with `word`, which may be null.
    void ShowDialog(const _EStrRec* word = nullptr);
    EditState GetDialogState() const { return mState; }

    void InitSelf() override;
    void DestroySelf() override;
    bool ValidateAndSave() override;
    QSRect GetPrefBounds() override;
    void SetPrefBounds(QSRect bounds) override;

private:
    static constexpr int32_t kNoRow = -1;

    // The window, in dialog.cpp.
    void BindItems();
    void SetUpDoneButton();
    void SetDialogState(EditState state);
    void EnablePopupRows();
    void SetButtonState();
    void UpdateWordList();
    void ClearWordList();
    void SetWord(const CQSText& word);
    void SelectWord();
    void SelectWordEntry(const CQSText& word);

    CQSText TypedWord() const;
    /// That of the list's active row; empty when there is none.
    CQSText ChosenWord() const;
    corvix::IDictionary* GetCurrentUserDict() const { return mPopup->RememberedDictionary(); }
    EditedList CurrentList() const { return {mSpeller, GetCurrentUserDict(), mKind}; }

    // What the user does, in dialog_actions.cpp.
    bool NotifyButton(IZDMNotifier notifier);
    void NotifyAdd();
    void NotifyRemove();
    void NotifyChange();
    void NotifyDone() { ValidateAndSave(); }
    void NotifyEditText(IZDMNotifier notifier);
    void NotifyPopup(IZDMNotifier notifier);
    void NotifyWordList(IZDMNotifier notifier);
    Tracking TrackEditText(IZDMItem item, IZDMTracker tracker);
    void EditTextKeyStrokeAction() { SetDialogState(EditState::kTyping); }
    void DictionaryChanged() { UpdateWordList(); }
    static void DictionaryChangedGlue(IZDMNotifier notifier, void* dialog);

    ISpeller& mSpeller;
    CQSText mFirstWord{nullptr};
    WordType mKind = kAddedWords;
    EditState mState = EditState::kInitial;
    /// The row that the user chose last.
    int32_t mSelectedRow = kNoRow;
    std::unique_ptr<CZDMDictionaryPopup> mPopup;
    std::vector<std::unique_ptr<BaseZDMItem>> mItems;
};
