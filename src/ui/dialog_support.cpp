/*
 * Keeps window positions in the preferences, reads the chosen row of list and popup items, and
 * alerts the user to words from another language. The preference keys are a window's name plus a
 * suffix, so storing and restoring must build them alike. The last function is the one the
 * spelling engine calls to fill a dialog's list.
 */
#include "ui/dialog_support.h"

#include "common/preference_section.h"
#include "spelling/scanner.h"
#include "spelling/upcalls.h"
#include "ui/framework/zdm_utils.h"

#include <quil/alert.h>
#include <quil/preferences.h>

QSRect StoredWindowPosition(const std::string& name)
{
    const int32_t top = QVAppGetPrefInt(kPreferenceSection, (name + "Top").c_str(), 0);
    const int32_t left = QVAppGetPrefInt(kPreferenceSection, (name + "Left").c_str(), 0);
    // Only the corner is restored: a stored Top of 40 and Left of 60 give {60, 40, 60, 40},
    // without width or height.
    return {left, top, left, top};
}

void StoreWindowBounds(const std::string& name, const QSRect& bounds)
{
    QVAppSetPrefInt(kPreferenceSection, (name + "Top").c_str(), bounds.top);
    QVAppSetPrefInt(kPreferenceSection, (name + "Left").c_str(), bounds.left);
    QVAppSetPrefInt(kPreferenceSection, (name + "Width").c_str(), bounds.right - bounds.left);
    QVAppSetPrefInt(kPreferenceSection, (name + "Height").c_str(), bounds.bottom - bounds.top);
}

int32_t GetListSelection(IZDMItem item, bool any)
{
    const IZDMList list = item.GetList();
    // With `any` set, the active row counts even if it is not selected.
    if (!any && ZDMListNumberOfSelectedEntries(list) == 0)
        return -1;
    return ZDMEntryGetIndex(ZDMListGetActiveEntry(list));
}

CEStr GetPopupText(IZDMItem item, bool any)
{
    const IZDMEntry row = ZDMListIndexEntry(item.GetList(), GetListSelection(item, any));
    return ZDMUtils::GetQSText(row).toEStr(EStrEncoding::kUCS2);
}

bool RefuseOtherScript(const _EStrRec* word)
{
    if (!IsWordFromOtherLang(word))
        return false;
    QVAlert(kQVAlertNote, GetString(IDS_WORDLIST_NONROMAN).c_str(), GetString(IDS_OKAY).c_str(),
            nullptr, nullptr, false);
    return true;
}

void AppendListRow(const IZDMItem& list, const CQSText& text, bool selected, bool enabled)
{
    ZDMUtils::AddStringToItemList(list, text, selected, enabled);
}
