/*
 * Loads the checked text, or a stretch of it, into the edit item and later compares what the item
 * holds with a kept copy. `SetEditText` stores that copy with its offset, and `PendingEdit` uses
 * both to count an edit in the whole text.
 */
#include "ui/spell_check/text_pane.h"

#include "ui/framework/zdm_utils.h"

TextPane::TextPane(IZDMItem item) : mItem(item)
{
    if (mItem)
        ZDMItemSetMaxTextLength(mItem, kMaxShownLength);
}

void TextPane::SetEditText(std::u16string_view text, TextRange word)
{
    const TextRange stretch = StretchToShow(text, word);
    const std::u16string_view shown = text.substr(stretch.start, stretch.Length());
    ZDMItemEnable(mItem, !shown.empty());
    ZDMUtils::SetQSText(mItem, CQSText(shown));

    mShown = shown;
    mOffset = stretch.start;
    mSelection = word.MovedBy(-mOffset);
    SelectWord();
}

void TextPane::SelectWord() const
{
    ZDMItemSetSelectionRange(mItem, mSelection.start, mSelection.end);
    ZDMItemInvalidate(mItem);
    TakeFocus();
}

std::optional<TextEdit> TextPane::PendingEdit() const
{
    if (!mShown)
        return std::nullopt;

    CQSText edited = ZDMUtils::GetQSText(mItem);
    // A text that could not be read comes back empty, and must not pass for one that was deleted.
    if (edited.isEmpty() && mItem.GetTextLengthW() > 0)
        Raise(kQSErrorNoMemory);
    edited.normalizeEndOfLineFast();

    std::optional<TextEdit> edit = diffEditChanges(*mShown, edited.units());
    // With a stretch that starts at 1000, a change at 5 to 8 is answered as 1005 to 1008.
    if (edit)
        edit->range = edit->range.MovedBy(mOffset);
    return edit;
}
