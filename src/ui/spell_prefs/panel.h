// The "Spelling" page of the host's Preferences window. On it the user switches underlining of
// misspelled words on or off, picks the underline's colour, and chooses which language
// dictionaries take part in checking and in which order. The same object reads that stored order
// for the speller and the documents.
#pragma once

#include "common/values/common_prefs.h"
#include "spelling/upcalls.h"
#include "ui/framework/forwarding_items.h"
#include "ui/framework/icon_drawer.h"
#include "ui/framework/prefs_panel.h"

#include <memory>
#include <set>

class ISpeller;
class CDictionaryEntry;
class CPrefButtonItem;
class CPrefCheckBoxItem;
class CPrefListItem;

class CZDMSpellPrefs : public CQuilZDMPrefsPanel {
public:
    CZDMSpellPrefs();
    ~CZDMSpellPrefs() override;

    void InitSelf() override;
    bool Validate() override { return true; }
    void Save() override;
    /// Runs at dispose and again at unload, possibly after the dialog suites have gone.
    void DestroySelf() override;

    /// Hands each dictionary of the stored order, checked, to `proc`. True when `proc` stopped it,
    /// and when there is no speller or no dictionary; then `proc` is not called.
    bool EnumUserDictionaryOrder(DictionaryOrderProc proc, void* data);

    void LoadDictionaryNames(CPrefListItem* list);
    void LoadDictionaryOrder();
    bool AddDictionaryOrderItem(const CQSText& name, uint16_t language, bool checked, void* data);
    /// Checks the current language's row, or the first, when none is checked.
    void AssureOneDictionary();
    void SaveDictionaryOrder();
    void MoveItem(IZDMList list, int32_t from, int32_t to);
    void ButtonState();
    int32_t CheckedItemCount() const;
    void CheckUncheckAllEntries(bool checked);
    /// The first row of that language, and its index; null when there is none.
    CDictionaryEntry* FindEntryByID(uint16_t language, int32_t* index) const;
    void SelectEntry(CPrefListItem* list, int32_t index, bool select);
    static void SetCheck(IZDMEntry entry, bool checked);
    static bool GetCheck(IZDMEntry entry);
    static int32_t activeEntryIndex(IZDMItem item);
    static int32_t GetListSelection(CPrefListItem* list);

    /// They answer whether the manager's default follows.
    bool NotifyButton(IZDMNotifier notifier);
    bool NotifyCheckBox(IZDMNotifier notifier);
    bool NotifyList(IZDMNotifier notifier);

    static bool LoadDictionaryOrderProc(const CQSText& name, uint16_t language, bool checked,
                                        void* panel);

    /// Each row's object tells the page that it lives, and when it goes.
    void EntryMade(CDictionaryEntry* entry) { mEntries.insert(entry); }
    void EntryGone(CDictionaryEntry* entry) { mEntries.erase(entry); }

private:
    IZDMList Rows() const;
    int32_t RowCount() const;
    bool HasDictionaries() const { return mSpeller && mNumDictionaries > 0; }
    void EnableColor(bool enable);

    QVColorWell mColorWell = nullptr;
    std::unique_ptr<CPrefCheckBoxItem> mUnderlineBox;
    std::unique_ptr<CPrefListItem> mDictionaryList;
    std::unique_ptr<CPrefButtonItem> mUp;
    std::unique_ptr<CPrefButtonItem> mDown;
    std::unique_ptr<CPrefButtonItem> mCheck;
    std::unique_ptr<CPrefButtonItem> mUnCheck;
    std::unique_ptr<CCommonPrefs> mCommonPrefs;
    std::unique_ptr<CZDMIconDrawer> mIconDrawer;
    QSBool mUnderline = true;
    PDColorValueRec mUnderlineColor{};
    ISpeller* mSpeller = nullptr;
    int32_t mNumDictionaries = 0;
    int32_t mOrderedCount = 0;
    bool mInitialising = false;
    /// The objects of the rows. The list deletes them with their rows, unless the suites through
    /// which it would have told them are gone; then `DestroySelf` does.
    std::set<CDictionaryEntry*> mEntries;
};

class CPrefButtonItem : public OwnerFirstItem<CZDMSpellPrefs, &CZDMSpellPrefs::NotifyButton> {
public:
    using OwnerFirstItem::OwnerFirstItem;
};

class CPrefCheckBoxItem : public OwnerFirstItem<CZDMSpellPrefs, &CZDMSpellPrefs::NotifyCheckBox> {
public:
    using OwnerFirstItem::OwnerFirstItem;
};

class CPrefListItem : public DefaultFirstItem<CZDMSpellPrefs, &CZDMSpellPrefs::NotifyList> {
public:
    using DefaultFirstItem::DefaultFirstItem;
};

/// The one page, from `initSpellPrefs` to `termSpellPrefs`; null outside that time.
extern CZDMSpellPrefs* sCZDMSpellPrefs;
