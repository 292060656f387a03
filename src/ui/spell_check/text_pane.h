// The dialog's edit text. It shows the checked text, or a stretch of a long one, with the current
// word selected, and tells what the user has made of it.
#pragma once

#include "ui/framework/references.h"
#include "ui/spell_check/text_edit.h"

class TextPane {
public:
    explicit TextPane(IZDMItem item = {});

    /// `word` counts in `text`. An empty text disables the item.
    void SetEditText(std::u16string_view text, TextRange word = {});
    /// Selects the word again, and takes the keyboard focus.
    void SelectWord() const;
    void TakeFocus() const { ZDMItemActivate(mItem, true); }

    /// What the user has changed, counted in the whole text; none when that is nothing.
    std::optional<TextEdit> PendingEdit() const;
    /// For when the checked text moves on: until it is shown again, no edit would fit it.
    void Detach() { mShown.reset(); }

private:
    IZDMItem mItem;
    std::optional<std::u16string> mShown;
    /// Where that starts in the whole text.
    int32_t mOffset = 0;
    TextRange mSelection;
};
