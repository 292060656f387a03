// The dialog's list box, with the suggestions for the current word or a message in their place.
#pragma once

#include "common/string_ids.h"
#include "spelling/alternatives.h"
#include "ui/framework/references.h"

class SuggestionList {
public:
    explicit SuggestionList(IZDMItem item = {}) : mItem(item) {}

    /// Lists the suggestions with the first selected, or says that there are none.
    void ResetAlternativeList(const Alternatives& suggestions) const;
    void ClearAlternativeList() const;
    /// Shows one row, which cannot be chosen.
    void SetAltMessage(StrIDS message) const;
    void Enable(bool enable) const { ZDMItemEnable(mItem, enable); }

    bool IsSelected() const;
    /// In UCS-2; empty when no suggestion is selected.
    CEStr GetAlternativeSelection() const;

private:
    IZDMItem mItem;
};
