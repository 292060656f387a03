// How the Spell Check dialog is run and set up, and what it looks like in each state.
#include "ui/spell_check/dialog.h"

#include "ui/dialog_support.h"
#include "ui/framework/zdm_utils.h"
#include "ui/spell_check/item_ids.h"

#include <quil/view.h>

#include <algorithm>

using namespace spell_check;

namespace {

constexpr char kPreferencesName[] = "SpellDialog";
constexpr ItemID kButtons[] = {kAction, kAdd, kChange, kChangeAll, kDone, kIgnoreAll};

/// For the two procedures that the manager calls without an object.
CSpellZDMDialog* sSpellDialog = nullptr;

} // namespace

CSpellZDMDialog::CSpellZDMDialog(SpellCheckRun& run) : mRun(run)
{
    sSpellDialog = this;
}

CSpellZDMDialog::~CSpellZDMDialog()
{
    // The call is qualified because a destructor reaches no further override. A second run after
    // the window has closed finds everything already reset.
    CSpellZDMDialog::DestroySelf();
    // From here on the two static procedures find null and do nothing.
    sSpellDialog = nullptr;
}

int16_t CSpellZDMDialog::ShowDialog()
{
    // A caller's text is not on a page, so the view is made ready only when the document itself is
    // checked.
    if (const QVDoc doc = mRun.Document(); doc && mRun.Text().IsFromDocument()) {
        QVPageViewPrepareForDialog(QVDocGetPageView(doc));
        QVDocShowForDialog(doc, true);
    }
    const int16_t result = CreateSpellDialog();
    // The host may have ended the dialog without Done.
    mRun.Finish();
    return result;
}

int16_t CSpellZDMDialog::CheckBufferFromClient(const char* buffer)
{
    setTextBuffer(buffer);
    return ShowDialog();
}

int16_t CSpellZDMDialog::CheckRTFBuffer(QSText text, SpellTextChangeProc changeProc,
                                        void* clientData)
{
    mRun.Text().SetChangeProc(changeProc, clientData);
    // The procedure and its data belong to this one call. The guard drops them however the call
    // ends, so that a later run cannot call them.
    const OnExit forget([this] { mRun.Text().SetChangeProc(nullptr, nullptr); });
    // The converted string is a temporary, which lives until this return statement ends and so
    // through the whole modal dialog.
    return CheckBufferFromClient(EStrGetBytes(EStrNewFromQSText(text)));
}

void CSpellZDMDialog::setTextBuffer(const char* text)
{
    mRun.Text().setTextBuffer(text);
    // In an open window the word and the suggestions on show belong to the former text, so that
    // check is ended and the window offers a restart. Before the window opens there are no items
    // to update, and InitSelf sets the first state.
    if (mState != SpellState::kInitial)
        Finished();
}

int16_t CSpellZDMDialog::CreateSpellDialog()
{
    switch (RunModal(kLayout, "SpellCheck")) {
    case kDone: return kSpellDialogDone;
    case kAction: return kSpellDialogFinished;
    default: return kSpellDialogFailed;
    }
}

void CSpellZDMDialog::InitSelf()
{
    // CheckNextWord hands this list to the speller, so it has to be filled before the user can
    // press Start.
    mRun.AssureDictionaries();
    BindItems();
    AlignItems();
    ZDMUtils::SetItemText(GetItem(kDone), IDS_DONE);
    ZDMItemShow(GetItem(kZDMItemCancel), false);
    // With Cancel hidden, its part falls to Done, so cancelling takes the same way out that
    // commits the changes.
    ZDMDialogSetCancelItemID(GetDialog(), kDone);
    // This comes last because it writes to the items, the suggestion list and the text pane that
    // BindItems has set up.
    SetDialogState(SpellState::kReady);
}

void CSpellZDMDialog::BindItems()
{
    using Self = CSpellZDMDialog;
    using CSpellButtonItem = OwnerFirstItem<Self, &Self::NotifyButton>;
    using CSpellListItem = DefaultFirstItem<Self, &Self::NotifyAlternativeList>;
    using CSpellTextBufferItem = TrackedItem<Self, &Self::NotifyTextBuffer, &Self::TrackTextBuffer>;

    const IZDMItem list = GetItem(kSuggestions);
    // The list's entries get their own track procedure, because a double click on a suggestion
    // counts as Change.
    ZDMListSetEntryTrackProc(list.GetList(), Wrapped(TrackAltListEntry));
    mItems.push_back(std::make_unique<CSpellListItem>(list, this));
    mSuggestions = SuggestionList(list);

    mItems.push_back(std::make_unique<CSpellTextBufferItem>(GetItem(kText), this));
    mTextPane = TextPane(GetItem(kText));

    mPopup = std::make_unique<CZDMDictionaryPopup>(GetItem(kDictionary), this, &mRun.Speller(),
                                                   nullptr, nullptr);
    ZDMItemSetNotifyProc(mPopup->GetItem(), Wrapped(NotifyDictionaryPopup));
    mPopup->InitSelf();

    // Each wrapper calls back into this dialog, and mItems owns them until DestroySelf.
    for (const ItemID id : kButtons)
        mItems.push_back(std::make_unique<CSpellButtonItem>(GetItem(id), this));
}

void CSpellZDMDialog::AlignItems()
{
    QSRect texts = GetItem(kSuggestions).GetBoundsRect();
    // The column runs from the leftmost edge of list and status to the list's right edge. With the
    // list at 20 to 300 and the status starting at 14, the list and the text pane both get 14 to
    // 300.
    texts.left = std::min(texts.left, GetItem(kStatus).GetBoundsRect().left);
    for (const ItemID id : {kSuggestions, kText})
        AlignButton(id, texts);

    const QSRect buttons = GetItem(kAction).GetBoundsRect();
    for (const ItemID id : kButtons)
        AlignButton(id, buttons);
}

void CSpellZDMDialog::AlignButton(int32_t id, const QSRect& column)
{
    const IZDMItem item = GetItem(id);
    const QSRect bounds = item.GetBoundsRect();
    // Only the horizontal edges move; each item keeps its own top and bottom.
    item.SetBoundsRect({column.left, bounds.top, column.right, bounds.bottom});
}

void CSpellZDMDialog::DestroySelf()
{
    // This state stands for a dialog without a window, and keeps setTextBuffer from touching items
    // that are gone.
    mState = SpellState::kInitial;
    mTextPane = TextPane();
    mSuggestions = SuggestionList();
    mPopup.reset();
    mItems.clear();
}

QSBool CSpellZDMDialog::TrackAltListEntry(ZDMEntryRef entry, ZDMTrackerRef tracker)
{
    // The default tracking runs first, so that the clicked entry is already the selected one when
    // NotifyChange reads the selection.
    const QSBool result = ZDMEntryDefaultTrack(entry, tracker);
    if (sSpellDialog && IZDMTracker(tracker).IsDoubleClick())
        Boundary([] { sSpellDialog->NotifyChange(); });
    return result;
}

void CSpellZDMDialog::NotifyDictionaryPopup(ZDMItemRef, ZDMNotifierRef)
{
    if (sSpellDialog)
        Boundary([] { sSpellDialog->DictionaryActivated(); });
}

bool CSpellZDMDialog::ValidateAndSave()
{
    // The popup is needed here, so this has to run before DestroySelf lets go of it.
    mPopup->StoreChoice(GetCurrentUserDict());
    return true;
}

QSRect CSpellZDMDialog::GetPrefBounds()
{
    return StoredWindowPosition(kPreferencesName);
}

void CSpellZDMDialog::SetPrefBounds(QSRect bounds)
{
    StoreWindowBounds(kPreferencesName, bounds);
}

void CSpellZDMDialog::SetDialogState(SpellState state)
{
    // Set before anything else, since IsTyping below reads it.
    mState = state;
    // Enter must never press Undo Edit: it would throw away what was just typed.
    ZDMDialogSetDefaultItemID(GetDialog(), IsTyping() ? kChange : kAction);

    switch (state) {
    case SpellState::kReady: ShowRest(IDS_BUTTON_START, GetString(IDS_STATE_START)); break;
    case SpellState::kComplete:
        if (mRun.HasFoundAnything()) {
            ShowRest(IDS_BUTTON_RESTART, GetString(IDS_STATE_COMPLETE));
        } else {
            ShowRest(IDS_BUTTON_RESTART,
                     GetString(IDS_STATE_COMPLETE) + "  " + GetString(IDS_STATE_NO_ERRORS));
            // This has to follow ShowRest, which empties the list.
            mSuggestions.SetAltMessage(IDS_ALL_CORRECT);
        }
        break;
    // The typed text is itself the change, so Change is enabled whether or not a suggestion is
    // selected. The word-bound buttons go off, since the word may no longer stand in the edited
    // text.
    case SpellState::kEditing: SetButtons(IDS_BUTTON_UNDO_EDIT, true, false); break;
    case SpellState::kWord:
    case SpellState::kWordAndSuggestion: SetStatus(GetString(IDS_STATE_CHECKING)); [[fallthrough]];
    case SpellState::kWordWhileEditing:
        // Without a selected suggestion there is nothing to change the word to, so both Change
        // buttons stay off while Ignore All and Add remain usable.
        SetButtons(IDS_BUTTON_IGNORE, mSuggestions.IsSelected(), true);
        break;
    case SpellState::kInitial: break;
    }
}

void CSpellZDMDialog::ShowRest(StrIDS caption, const std::string& status)
{
    SetButtons(caption, false, false);
    SetStatus(status);
    mSuggestions.ClearAlternativeList();
    // The default range is empty, so no word is marked while the check rests.
    ShowText();
}

void CSpellZDMDialog::SetButtons(StrIDS actionCaption, bool canChange, bool hasWord)
{
    ZDMUtils::SetItemText(GetItem(kAction), actionCaption);
    ZDMItemEnable(GetItem(kIgnoreAll), hasWord);
    ZDMItemEnable(GetItem(kChange), canChange);
    // Change All is remembered under the misspelled word, so it needs one. During an edit
    // canChange is true but hasWord false, which leaves Change on and Change All off.
    ZDMItemEnable(GetItem(kChangeAll), canChange && hasWord);
    ZDMItemEnable(GetItem(kAdd), hasWord);
}

void CSpellZDMDialog::SetStatus(const std::string& status)
{
    ZDMUtils::SetQSText(GetItem(kStatus), CQSText(status.c_str(), CQSText::kUserInterface));
    ZDMItemInvalidate(GetItem(kStatus));
}

void CSpellZDMDialog::ShowText(TextRange word)
{
    const std::u16string_view text = mRun.Text().Units();
    // A document's text is empty once the run has let go of it, and the list is then disabled too.
    mSuggestions.Enable(!text.empty());
    mTextPane.SetEditText(text, word);
}
