// The stored dictionary order: the language ids of the checked rows, top to bottom, as a vector
// in the cabinet preference "Spelling"/"DictionaryOrderID". A custom dictionary has no place in
// it, as an id names the first dictionary of its language.
#include "common/preference_section.h"
#include "common/values/cabinet.h"
#include "spelling/dictionary_flags.h"
#include "spelling/speller.h"
#include "ui/spell_prefs/dictionary_entry.h"
#include "ui/spell_prefs/panel.h"

#include <quil/preferences.h>

namespace {

constexpr char kOrderKey[] = "DictionaryOrderID";
/// Neither is read by the system; they are for other readers of the preferences.
constexpr char kDefaultKey[] = "DictionaryDefaultID";
constexpr char kNameKey[] = "DictionaryName";

} // namespace

bool CZDMSpellPrefs::EnumUserDictionaryOrder(DictionaryOrderProc proc, void* data)
{
    // Asked anew each time: a speller that was ended and made again must not be reached through
    // the pointer to the old one.
    mSpeller = SpellerGet();
    if (!mSpeller)
        return true;
    mNumDictionaries = mSpeller->numDictionaries();
    if (mNumDictionaries == 0)
        return true;

    CAgg order;
    if (const OwnedCab cabinet{QVAppGetPrefCab(kPreferenceSection, kOrderKey)})
        QSCab2CAgg(order, cabinet.get());
    for (CAgg& element : order.toVector()) {
        const auto language = static_cast<uint16_t>(element.toQSInt32());
        CQSText name;
        if (mSpeller->GetDictionaryName(language, name, kAnyDictionary) &&
            proc(name, language, true, data))
            return true;
    }
    return false;
}

void CZDMSpellPrefs::LoadDictionaryOrder()
{
    mOrderedCount = 0;
    EnumUserDictionaryOrder(LoadDictionaryOrderProc, this);
    if (mOrderedCount == 0)
        AssureOneDictionary();
}

bool CZDMSpellPrefs::LoadDictionaryOrderProc(const CQSText& name, uint16_t language, bool checked,
                                             void* panel)
{
    return static_cast<CZDMSpellPrefs*>(panel)->AddDictionaryOrderItem(name, language, checked,
                                                                       nullptr);
}

bool CZDMSpellPrefs::AddDictionaryOrderItem(const CQSText&, uint16_t language, bool, void*)
{
    int32_t index = -1;
    CDictionaryEntry* row = FindEntryByID(language, &index);
    // A language stored twice keeps its first place.
    if (!row || index < mOrderedCount)
        return false;
    row->SetCheck(true);
    MoveItem(Rows(), index, mOrderedCount);
    ++mOrderedCount;
    return false;
}

void CZDMSpellPrefs::AssureOneDictionary()
{
    if (CheckedItemCount() > 0 || !HasDictionaries() || RowCount() == 0)
        return;
    int32_t index = 0;
    CDictionaryEntry* row = FindEntryByID(mSpeller->GetLanguageID(), &index);
    if (!row) {
        index = 0;
        row = CDictionaryEntry::Of(ZDMListIndexEntry(Rows(), 0));
    }
    if (!row)
        return;
    row->SetCheck(true);
    MoveItem(Rows(), index, 0);
}

void CZDMSpellPrefs::SaveDictionaryOrder()
{
    if (!HasDictionaries())
        return;
    AssureOneDictionary();
    if (RowCount() == 0)
        return;

    CAgg order;
    CAgg::Vector& languages = order.toVector();
    for (int32_t index = 0; index < RowCount(); ++index) {
        const CDictionaryEntry* row = CDictionaryEntry::Of(ZDMListIndexEntry(Rows(), index));
        if (row && row->IsChecked())
            languages.emplace_back(int32_t{row->GetLanguage()});
    }
    // A save that fails must change nothing that is read: what can run out of memory is made
    // before the speller's language changes, and a raise after that puts the old one back.
    OwnedCab cabinet(CAgg2QSCab(order));
    const uint16_t previous = mSpeller->GetLanguageID();
    try {
        for (CAgg& element : languages) {
            const auto language = static_cast<uint16_t>(element.toQSInt32());
            CQSText name;
            if (!mSpeller->SetLanguageID(language))
                continue;
            if (mSpeller->GetDictionaryName(language, name, kAnyDictionary) && !name.isEmpty())
                QVAppSetPrefText(kPreferenceSection, kNameKey, name.release());
            QVAppSetPrefInt(kPreferenceSection, kDefaultKey, language);
            break;
        }
        if (cabinet)
            QVAppSetPrefCab(kPreferenceSection, kOrderKey, cabinet.release());
    } catch (...) {
        mSpeller->SetLanguageID(previous);
        throw;
    }
}
