/*
 * Fills a list box with either suggestions or a single message, and reads the user's choice back
 * from it. Each filling clears the list first, so the two never mix.
 */
#include "ui/spell_check/suggestion_list.h"

#include "ui/dialog_support.h"
#include "ui/framework/zdm_utils.h"

void SuggestionList::ResetAlternativeList(const Alternatives& suggestions) const
{
    if (suggestions.Entries().empty())
        return SetAltMessage(IDS_NO_SUGGESTIONS);

    ClearAlternativeList();
    for (const CEStr& suggestion : suggestions.Entries())
        ZDMUtils::AddStringToItemList(mItem, suggestion, false, true);
    // Selecting the first entry lets the user press Change at once, without touching the list.
    ZDMUtils::SetSelectedEntryByIndex(mItem, 0);
}

void SuggestionList::ClearAlternativeList() const
{
    ZDMUtils::RemoveAllEntries(mItem);
}

void SuggestionList::SetAltMessage(StrIDS message) const
{
    ClearAlternativeList();
    ZDMUtils::AddStringToItemList(mItem, message, false, false);
}

bool SuggestionList::IsSelected() const
{
    return ZDMEntryIsSelected(ZDMListGetActiveEntry(mItem.GetList()));
}

CEStr SuggestionList::GetAlternativeSelection() const
{
    return GetPopupText(mItem);
}
