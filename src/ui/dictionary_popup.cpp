/*
 * Keeps the popup's rows in step with a vector of dictionaries, so that a row index and a
 * dictionary lead to each other by position. Filling it preselects the row for the language kept
 * in the preferences. After that a user's pick moves the remembered row and is passed to the
 * callback. Storing the choice is a separate call, left to the owner.
 */
#include "ui/dictionary_popup.h"

#include "common/preference_section.h"
#include "spelling/languages.h"
#include "ui/dialog_support.h"
#include "ui/framework/zdm_utils.h"

#include <quil/preferences.h>

#include <algorithm>

namespace {

constexpr char kChoiceKey[] = "DictionaryAddID";

} // namespace

CZDMDictionaryPopup::CZDMDictionaryPopup(IZDMItem item, CQuilZDMDialog* owner, ISpeller* speller,
                                         Callback callback, void* data)
    : BaseZDMItem(item, owner), mSpeller(speller), mCallback(callback), mCallbackData(data)
{
}

void CZDMDictionaryPopup::InitSelf()
{
    const IZDMItem item = GetItem();
    if (!item)
        return;

    mDictionaries.clear();
    const CQSText label((GetString(IDS_DICTIONARY_ALL) + GetString(IDS_DICTIONARY_CUSTOM)).c_str(),
                        CQSText::kUserInterface);
    if (corvix::IDictionary* neutral = mSpeller->GetUserDict(label, kNeutralDictionary)) {
        ZDMUtils::AddStringToItemList(item, label, false, true);
        ZDMUtils::AddSeparatorToItemList(item);
        // The separator takes up a row, so a null holds its place: the neutral dictionary is row
        // 0, the separator row 1, and the next row is 2.
        mDictionaries = {neutral, nullptr};
    }
    mSpeller->addCustomDictionaryNamesToList(item, mDictionaries);

    const corvix::IDictionary* stored = StoredChoice();
    // The null check matters, because a search for null would find the separator. A stored
    // dictionary without a row gives -1, which becomes row 0.
    mRememberedRow = stored ? std::max(getDictionaryIndex(stored), 0) : 0;
    ZDMEntrySelect(ZDMListIndexEntry(item.GetList(), mRememberedRow), true);
}

void CZDMDictionaryPopup::Notify(IZDMNotifier notifier)
{
    BaseZDMItem::Notify(notifier);
    if (!notifier.IsUserChange() || getListSelection() == mRememberedRow)
        return;

    // Set before the callback, which may read `RememberedDictionary` to learn the new choice.
    mRememberedRow = getListSelection();
    if (mCallback)
        mCallback(notifier, mCallbackData);
}

int32_t CZDMDictionaryPopup::getDictionaryIndex(const corvix::IDictionary* dictionary) const
{
    const auto row = std::ranges::find(mDictionaries, dictionary);
    return row == mDictionaries.end() ? -1 : static_cast<int32_t>(row - mDictionaries.begin());
}

int32_t CZDMDictionaryPopup::getListSelection() const
{
    return GetListSelection(GetItem(), true);
}

corvix::IDictionary* CZDMDictionaryPopup::ActiveDictionary() const
{
    corvix::IDictionary* active = DictionaryAt(getListSelection());
    return active ? active : RememberedDictionary();
}

corvix::IDictionary* CZDMDictionaryPopup::DictionaryAt(int32_t row) const
{
    return row >= 0 && row < std::ssize(mDictionaries) ? mDictionaries[row] : nullptr;
}

void CZDMDictionaryPopup::StoreChoice(corvix::IDictionary* dictionary) const
{
    uint16_t language = 0;
    // A dictionary without a language id leaves the earlier preference as it is.
    if (mSpeller->GetLanguageID(dictionary, &language))
        QVAppSetPrefInt(kPreferenceSection, kChoiceKey, language);
}

corvix::IDictionary* CZDMDictionaryPopup::StoredChoice() const
{
    const auto language =
        static_cast<uint16_t>(QVAppGetPrefInt(kPreferenceSection, kChoiceKey, kNeutralLanguage));
    CQSText name;
    return mSpeller->GetDictionaryName(language, name, kAnyDictionary)
               ? mSpeller->GetUserDict(name, kAnyDictionary)
               : nullptr;
}
