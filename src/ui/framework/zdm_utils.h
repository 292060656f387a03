// Between the plug-in's texts and the items, list entries and dialogs of the dialog manager. Given
// a null item or entry, these do nothing and answer null or 0.
#pragma once

#include "common/memory.h"
#include "common/string_ids.h"
#include "common/text.h"
#include "ui/framework/references.h"

/// `IZDMItem`, `IZDMEntry`, `IZDMListEntry` or `IZDMDialog`.
template <class Target>
concept HasText = requires(Target target)
{
    target.GetTextLengthW();
};

class ZDMUtils {
public:
    static bool IsZDMAvailable();

    /// A null text is empty.
    static void SetQSText(HasText auto target, QSText text)
    {
        if (target)
            target.SetTextW(Normalized(text).units().data());
    }
    static void SetEStrText(HasText auto target, const _EStrRec* text)
    {
        SetQSText(target, CQSText(text));
    }
    static void SetItemText(IZDMItem item, StrIDS id);
    static void SetDialogText(IZDMDialog dialog, StrIDS id);

    /// The text is empty when it cannot be read.
    static void GetQSText(HasText auto target, QSText out)
    {
        QSTextMakeEmpty(out);
        const int32_t length = target.GetTextLengthW();
        if (length == 0)
            return;
        IgnoreRaise([&] {
            const auto units = NewHostArray<char16_t>(length + 2);
            target.GetTextW(units.get(), length + 2);
            QSTextSetUnicode(out, units.get(), kQSUnicodeUTF16);
        });
    }
    static CQSText GetQSText(HasText auto target)
    {
        CQSText text;
        GetQSText(target, text);
        return text;
    }
    static CEStr GetEStrText(HasText auto target) { return GetQSText(target).toEStr(); }

    static IZDMEntry AddStringToItemList(IZDMItem item, QSText text, bool select, bool enable);
    static IZDMEntry AddStringToItemList(IZDMItem item, const char16_t* text, bool select,
                                         bool enable);
    static IZDMEntry AddStringToItemList(IZDMItem item, const _EStrRec* text, bool select,
                                         bool enable);
    static IZDMEntry AddStringToItemList(IZDMItem item, StrIDS id, bool select, bool enable);
    static void AddSeparatorToItemList(IZDMItem item);
    static IZDMListEntry AddStringToItemHierarchyList(IZDMHierarchyList list, QSText text,
                                                      bool select, bool enable);

    /// Before the first entry whose text is greater; a null text goes first.
    static IZDMEntry InsertStringToItemList(IZDMItem item, QSText text, bool select, bool enable);
    static IZDMEntry InsertStringToItemList(IZDMItem item, const char16_t* text, bool select,
                                            bool enable);
    static IZDMEntry InsertStringToItemList(IZDMItem item, StrIDS id, bool select, bool enable);

    static void RemoveAllEntries(IZDMItem item);
    static void RemoveAllEntriesFromHierarchy(IZDMHierarchyList list);

    /// The first selected entry of a list box, or the one that a popup shows.
    static IZDMEntry GetSelectedEntry(IZDMItem item);
    /// -1 when there is none.
    static int32_t GetIndexOfSelectedEntry(IZDMItem item);
    /// Without one, what was typed into a popup.
    static void GetTextOfSelectedEntry(IZDMItem item, QSText out);

    /// Both change nothing when there is no such entry.
    static void SetSelectedEntryByIndex(IZDMItem item, int32_t index);
    static void SetSelectedEntryByText(IZDMItem item, QSText text);
    /// Answers the number of entries.
    static int32_t SelectAllEntries(IZDMItem item, bool select);
    /// Selecting first deselects the others, unless the item allows several.
    static void SmartSelect(IZDMEntry entry, bool select);
    static void SmartSelect(IZDMListEntry entry, bool select);

    /// Gives the item the height that the text has when it is wrapped to the item's width.
    static void ResizeItemToFitText(IZDMItem item, QSText text);
    static void ResizeItemToFitText(IZDMItem item, const _EStrRec* text);
    /// Sets the text, fits the item to it, or hides the item for an empty one, and moves what lies
    /// below accordingly. `ignoredIDs` may be null, and ends with 0.
    static void SetTextAndResize(IZDMItem item, QSText text, const int32_t* ignoredIDs,
                                 bool allowShrink, bool growDialog);

private:
    static CQSText Normalized(QSText text);
};
