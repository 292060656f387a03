// What the Spell Check dialog makes of the user's buttons, keys and choices.
#include "ui/spell_check/dialog.h"

#include "ui/dialog_support.h"
#include "ui/spell_check/item_ids.h"

using namespace spell_check;

bool CSpellZDMDialog::NotifyButton(IZDMNotifier notifier)
{
    if (!notifier.IsUserChange())
        return true;

    // The manager's default would close the dialog for the default item, so only Done gets it.
    switch (notifier.GetItem().GetID()) {
    case kAction: NotifyActionButton(); return false;
    case kIgnoreAll: NotifyIgnoreAll(); return false;
    case kChange: NotifyChange(); return false;
    case kChangeAll: NotifyChangeAll(); return false;
    case kAdd: NotifyAdd(); return false;
    case kDone: NotifyDone(); return true;
    default: return true;
    }
}

void CSpellZDMDialog::NotifyActionButton()
{
    // The button's meaning follows the state. At rest it starts the check over, and during an edit
    // it drops what was typed and scans the unchanged text again. With a word on show neither
    // branch runs, and simply moving on is what ignores the word.
    if (mState == SpellState::kReady || mState == SpellState::kComplete)
        mRun.Restart();
    else if (IsTyping())
        mRun.Edit(std::nullopt);
    CheckNextWord();
}

void CSpellZDMDialog::NotifyIgnoreAll()
{
    mRun.IgnoreAll();
    CheckNextWord();
}

void CSpellZDMDialog::NotifyChange()
{
    if (!IsTyping())
        return DoChange(false);

    // The edit is worked out from what the pane holds, so it must be read before the pane is
    // detached.
    const std::optional<TextEdit> edit = mTextPane.PendingEdit();
    mTextPane.Detach();
    mRun.Edit(edit);
    CheckNextWord();
}

void CSpellZDMDialog::DoChange(bool everywhere)
{
    // The selection is fetched before CheckNextWord empties the list. A double click also leads
    // here, even on a row that is only a message; the result is then null and the word stays on
    // show.
    const CEStr replacement = mSuggestions.GetAlternativeSelection();
    if (EStrIsNull(replacement))
        return;
    mTextPane.Detach();
    mRun.Change(replacement, everywhere);
    CheckNextWord();
}

void CSpellZDMDialog::NotifyAdd()
{
    // After a refusal the word is still current, so the user can give another answer.
    if (RefuseOtherScript(mRun.CurrentWord()))
        return;
    mRun.AddWord(GetCurrentUserDict());
    CheckNextWord();
}

void CSpellZDMDialog::NotifyDone()
{
    // Only Change confirms an edit: Escape after a stray key must not overwrite the word.
    Finished();
    // The choice of dictionary is stored while the popup still exists, before the modal loop is
    // told to end.
    ValidateAndSave();
    ZDMDialogEndModal(GetDialog(), kDone, false);
}

void CSpellZDMDialog::CheckNextWord()
{
    mTextPane.Detach();
    mSuggestions.ClearAlternativeList();
    if (mRun.CheckNextWord() == kWordAccepted)
        return Finished();

    ShowText(mRun.Text().WordRange());
    // The list is filled before WordState is asked, because that looks at whether a suggestion is
    // selected.
    mSuggestions.ResetAlternativeList(mRun.Suggestions());
    SetDialogState(WordState());
}

void CSpellZDMDialog::Finished()
{
    mTextPane.Detach();
    // The run ends before the state is shown, so the pane displays what is left: nothing for a
    // document, the whole text for a caller's buffer.
    mRun.Finish();
    SetDialogState(SpellState::kComplete);
}

SpellState CSpellZDMDialog::WordState() const
{
    return mSuggestions.IsSelected() ? SpellState::kWordAndSuggestion : SpellState::kWord;
}

void CSpellZDMDialog::NotifyAlternativeList(IZDMNotifier notifier)
{
    // A click in the list during an edit must not end the editing state, which lasts until Change,
    // Undo Edit or Done.
    if (notifier.IsUserChange() && mRun.CurrentWord() && !IsTyping())
        SetDialogState(WordState());
}

void CSpellZDMDialog::NotifyTextBuffer(IZDMNotifier notifier)
{
    if (notifier.IsTextChange() && !IsTyping())
        SetDialogState(SpellState::kEditing);
}

Tracking CSpellZDMDialog::TrackTextBuffer(IZDMItem, IZDMTracker tracker)
{
    if (!tracker.IsKeyStroke() || tracker.IsKeyStroke(kZDMKeyTab))
        return Tracking::kDefault;
    // Enter goes to the dialog's default button, which is Change during an edit.
    if (tracker.IsKeyStroke(kZDMKeyEnter))
        return Tracking::kLeaveToDialog;

    if (tracker.IsKeyStroke(kZDMKeyEscape))
        NotifyDone();
    else if (!IsTyping())
        SetDialogState(SpellState::kEditing);
    return Tracking::kDefault;
}

void CSpellZDMDialog::DictionaryActivated()
{
    // In an edited text the word's range may hold anything, which the next key would overwrite.
    if (IsTyping())
        mTextPane.TakeFocus();
    else
        mTextPane.SelectWord();
}
