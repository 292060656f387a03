// How the Edit Dictionary dialog is run and set up, and how its items follow the list and the
// entry.
#include "ui/edit_dictionary/dialog.h"

#include "spelling/characters.h"
#include "ui/dialog_support.h"
#include "ui/edit_dictionary/item_ids.h"
#include "ui/framework/zdm_utils.h"

using namespace edit_dictionary;

namespace {

constexpr char kPreferencesName[] = "EditDialog";

} // namespace

void CEditZDMDialog::ShowDialog(const _EStrRec* word)
{
    // Kept until `InitSelf` can put it into the entry field, which does not exist before the
    // dialog runs.
    mFirstWord = CQSText(word);
    RunModal(kLayout, "Edit Dictionary");
}

// The order counts. `BindItems` makes `mPopup`, and the popup must be filled before
// `UpdateWordList`, which takes the current dictionary from its remembered row.
void CEditZDMDialog::InitSelf()
{
    BindItems();
    SetUpDoneButton();
    SetContextHelpID("Spelling_Edit");

    mPopup->InitSelf();
    const IZDMItem kinds = GetItem(kListKind);
    // The two rows must stand in the order of `WordType`, whose values serve as row indices in
    // `EnablePopupRows` and `NotifyPopup`.
    ZDMUtils::AddStringToItemList(kinds, IDS_WORDLIST_ADDED, mKind == kAddedWords, true);
    ZDMUtils::AddStringToItemList(kinds, IDS_WORDLIST_REMOVED, mKind == kExcludedWords, true);
    UpdateWordList();

    ZDMItemSetMaxTextLength(GetItem(kEntry), kMaxWordLength);
    SetWord(mFirstWord);
    // `UpdateWordList` has left the state at `kList` and set the buttons for an entry that was not
    // yet filled. This call puts both right for the first word.
    SetDialogState(EditState::kReady);
}

void CEditZDMDialog::BindItems()
{
    using Self = CEditZDMDialog;
    using CEditButtonItem = OwnerFirstItem<Self, &Self::NotifyButton>;
    using CEditPopupItem = DefaultFirstItem<Self, &Self::NotifyPopup>;
    using CEditListItem = DefaultFirstItem<Self, &Self::NotifyWordList>;
    using CEditEditTextItem = TrackedItem<Self, &Self::NotifyEditText, &Self::TrackEditText>;

    for (const ItemID id : {kAdd, kDone, kRemove, kChange})
        mItems.push_back(std::make_unique<CEditButtonItem>(GetItem(id), this));
    mPopup = std::make_unique<CZDMDictionaryPopup>(GetItem(kDictionary), this, &mSpeller,
                                                   DictionaryChangedGlue, this);
    mItems.push_back(std::make_unique<CEditPopupItem>(GetItem(kListKind), this));
    mItems.push_back(std::make_unique<CEditListItem>(GetItem(kWords), this));
    mItems.push_back(std::make_unique<CEditEditTextItem>(GetItem(kEntry), this));
}

void CEditZDMDialog::SetUpDoneButton()
{
    const IZDMItem done = GetItem(kDone);
    const QSRect add = GetItem(kAdd).GetBoundsRect();
    QSRect bounds = done.GetBoundsRect();
    // Keeps the right edge and takes over the width of Add: with Add from 10 to 80 and Done ending
    // at 300, Done begins at 230.
    bounds.left = bounds.right - (add.right - add.left);
    done.SetBoundsRect(bounds);
    ZDMUtils::SetItemText(done, IDS_DONE);

    // Each edit is stored at once, so there is nothing to cancel.
    ZDMItemShow(GetItem(kCancel), false);
    ZDMDialogSetCancelItemID(GetDialog(), kDone);
}

// Releases the item objects while their dialog still exists, since deleting them destroys the
// items. `GetCurrentUserDict` reads through `mPopup` and must not be called after this.
void CEditZDMDialog::DestroySelf()
{
    mSelectedRow = kNoRow;
    mState = EditState::kInitial;
    mFirstWord.erase();
    mPopup.reset();
    mItems.clear();
}

bool CEditZDMDialog::ValidateAndSave()
{
    // Only the choice of dictionary is left to store here.
    mPopup->StoreChoice(GetCurrentUserDict());
    return true;
}

QSRect CEditZDMDialog::GetPrefBounds()
{
    return StoredWindowPosition(kPreferencesName);
}

void CEditZDMDialog::SetPrefBounds(QSRect bounds)
{
    StoreWindowBounds(kPreferencesName, bounds);
}

// Neither helper reads the state. Both work from the popups, the list and the entry, so those must
// be up to date before the call.
void CEditZDMDialog::SetDialogState(EditState state)
{
    EnablePopupRows();
    SetButtonState();
    mState = state;
}

void CEditZDMDialog::EnablePopupRows()
{
    // Only a language's main dictionary keeps exclusions; neither popup may lead to any other's.
    const bool showsExcluded = mKind == kExcludedWords;
    const bool lacksExcluded =
        mSpeller.GetFlags(GetCurrentUserDict()) & (kCustomDictionary | kNeutralDictionary);
    // The row for excluded words stays enabled while it is the one shown, whatever the dictionary.
    ZDMEntryEnable(ZDMListIndexEntry(GetItem(kListKind).GetList(), kExcludedWords),
                   showsExcluded || !lacksExcluded);

    const IZDMList rows = mPopup->GetItem().GetList();
    int32_t row = 0;
    for (corvix::IDictionary* dictionary : mPopup->Dictionaries()) {
        const bool isLanguage = mSpeller.GetFlags(dictionary) & kLanguageDictionary;
        // The index advances for the separator too, so that it stays level with `Dictionaries()`.
        ZDMEntryEnable(ZDMListIndexEntry(rows, row++), !showsExcluded || isLanguage);
    }
}

void CEditZDMDialog::SetButtonState()
{
    const CQSText typed = TypedWord();
    const CQSText chosen = ChosenWord();
    const bool hasWord = GetCurrentUserDict() && !typed.isEmpty();
    // A word counts as listed when it equals the active row or the speller finds it in the list.
    // With "cat" both chosen and typed, only Remove is enabled. With "cats" typed over it and not
    // listed, Add and Change are enabled and Remove is not. Without a dictionary or a typed word
    // all three are disabled.
    const bool listed =
        hasWord && (typed.compareCaseSensitive(chosen) == 0 || CurrentList().Contains(typed));
    const bool canAdd = hasWord && !listed && typed.charLen() <= kMaxWordLength;

    ZDMItemEnable(GetItem(kAdd), canAdd);
    ZDMItemEnable(GetItem(kRemove), listed);
    ZDMItemEnable(GetItem(kChange), hasWord && !chosen.isEmpty() && chosen != typed);
    if (canAdd)
        ZDMDialogSetDefaultItemID(GetDialog(), kAdd);
}

void CEditZDMDialog::UpdateWordList()
{
    ClearWordList();
    mSpeller.addUserWordsToList(GetCurrentUserDict(), GetItem(kWords), mKind, false,
                                kAnyDictionary);
    // Selects the typed word's row again, as the refill has dropped the selection; after an
    // addition this is how the new word comes to be chosen.
    if (const CQSText typed = TypedWord(); !typed.isEmpty())
        ZDMUtils::SetSelectedEntryByText(GetItem(kWords), typed);
    SetDialogState(EditState::kList);
}

void CEditZDMDialog::ClearWordList()
{
    ZDMUtils::RemoveAllEntries(GetItem(kWords));
    // An old index means nothing in a refilled list. If row 3 were still remembered,
    // `NotifyWordList` would take a click on the new row 3 for a repeat and ignore it.
    mSelectedRow = kNoRow;
}

void CEditZDMDialog::SetWord(const CQSText& word)
{
    ZDMUtils::SetQSText(GetItem(kEntry), word);
    SelectWord();
}

// Leaves the whole text selected and the field active, so that the next typing replaces the word.
void CEditZDMDialog::SelectWord()
{
    const IZDMItem entry = GetItem(kEntry);
    ZDMItemSelectAll(entry);
    ZDMItemInvalidate(entry);
    ZDMItemActivate(entry, true);
}

void CEditZDMDialog::SelectWordEntry(const CQSText& word)
{
    // Normalises a copy for the search, so that the caller's word stays as it was typed.
    CQSText normalized(word);
    QSTextNormalize(normalized.ensure());
    const auto* units = reinterpret_cast<const uint16_t*>(normalized.units().data());
    ZDMUtils::SmartSelect(IZDMEntry(ZDMListFindEntryW(GetItem(kWords).GetList(), units)), true);
}

CQSText CEditZDMDialog::TypedWord() const
{
    return ZDMUtils::GetQSText(GetItem(kEntry));
}

CQSText CEditZDMDialog::ChosenWord() const
{
    return ZDMUtils::GetQSText(IZDMEntry(ZDMListGetActiveEntry(GetItem(kWords).GetList())));
}
