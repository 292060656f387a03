// The popup in which the user picks the dictionary to add words to, or to edit: that for all
// languages, and below a separator the listed ones. The choice is kept from one dialog to the next.
#pragma once

#include "common/memory.h"
#include "spelling/speller.h"
#include "ui/framework/base_item.h"

class CQuilZDMDialog;

class CZDMDictionaryPopup : public BaseZDMItem {
public:
    using Callback = void (*)(IZDMNotifier notifier, void* data);

    /// `callback` may be null. It is called when the user picks another row.
    CZDMDictionaryPopup(IZDMItem item, CQuilZDMDialog* owner, ISpeller* speller, Callback callback,
                        void* data);

    /// Fills the rows and selects the dictionary that was stored last, or else the first.
    void InitSelf();
    void Notify(IZDMNotifier notifier) override;

    /// The dictionary of each row; null for the separator.
    const miVector<corvix::IDictionary*>& Dictionaries() const { return mDictionaries; }
    /// Both answer -1 when there is no such row.
    int32_t getDictionaryIndex(const corvix::IDictionary* dictionary) const;
    int32_t getListSelection() const;

    /// The dictionary of the row that was preselected or that `Notify` heard of last; may be null.
    corvix::IDictionary* RememberedDictionary() const { return DictionaryAt(mRememberedRow); }
    /// That of the active row, or else the remembered one.
    corvix::IDictionary* ActiveDictionary() const;
    /// Stores the dictionary's language, by which the next popup preselects.
    void StoreChoice(corvix::IDictionary* dictionary) const;

private:
    corvix::IDictionary* DictionaryAt(int32_t row) const;
    corvix::IDictionary* StoredChoice() const;

    int32_t mRememberedRow = -1;
    miVector<corvix::IDictionary*> mDictionaries;
    ISpeller* mSpeller;
    Callback mCallback;
    void* mCallbackData;
};
