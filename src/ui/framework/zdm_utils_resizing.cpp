// The part of `ZDMUtils` that fits an item to its text and makes room for it.
#include "ui/framework/zdm_utils.h"

#include <algorithm>
#include <string_view>

namespace {

/// The manager's coordinate for "no matter where".
constexpr int32_t kUnplaced = 32767;
// The start value for a search for the smallest top. If it is still there afterwards, nothing was
// found.
constexpr int32_t kBelowEverything = 100000;

// Measures with a drawer on the dialog's own window, in the item's font and at the item's present
// width. The drawer is declared after the port, so it is destroyed first, while the port is still
// held.
int32_t WrappedHeight(IZDMItem item, const QSRect& bounds, QSText text)
{
    const ZDMFont font = ZDMItemGetFont(item);
    const Owned<ZDMPortRef, ZDMDrawerReleasePort> port(
        ZDMDrawerGetPort(ZDMDialogGetWindowRef(ZDMItemGetDialog(item))));
    const Owned<ZDMDrawerRef, ZDMDrawerDestroy> drawer(ZDMDrawerCreate(port.get(), &bounds, font));
    ZDMDrawerSetFont(drawer.get(), font);
    return ZDMDrawerGetTextHeightW(drawer.get(), static_cast<int16_t>(bounds.right - bounds.left),
                                   reinterpret_cast<const uint16_t*>(QSTextGetUnicode(text)));
}

/// An item that may have to move, reached through the toolkit where there is one.
class Neighbour {
public:
    Neighbour(IZDMItem item, UITVisualObjectRef visual)
        : mItem(item), mVisual(visual), mTop(Bounds().top)
    {
    }

    int32_t Top() const { return mTop; }

    /// Moves the edges that lie at or below `line`.
    void Shift(int32_t line, int32_t delta) const
    {
        QSRect bounds = Bounds();
        // In the toolkit an item may have moved already, with the one that holds it.
        if (mItem.GetID() == kZDMNoItem || bounds.top != mTop)
            return;

        for (int32_t* edge : {&bounds.top, &bounds.bottom}) {
            if (*edge >= line && *edge != kUnplaced)
                *edge += delta;
        }
        if (!mVisual)
            return mItem.SetBoundsRect(bounds);
        bounds.bottom = std::max(bounds.bottom, bounds.top);
        UITVisualObjectSetBounds(mVisual, UITDialogCoordinates(), &bounds);
    }

private:
    QSRect Bounds() const
    {
        if (!mVisual)
            return mItem.GetBoundsRect();
        QSRect bounds{};
        UITVisualObjectGetBounds(mVisual, UITDialogCoordinates(), &bounds);
        return bounds;
    }

    IZDMItem mItem;
    UITVisualObjectRef mVisual;
    // Must stay the last member: its initialiser calls Bounds(), which reads the two above, and
    // members are initialised in the order of their declaration. It keeps the top from before any
    // move, which Shift compares with the present one.
    int32_t mTop;
};

/// The other items of an item's window, but for those with the ignored ids.
class Neighbourhood {
public:
    Neighbourhood(IZDMItem item, const int32_t* ignoredIDs) : mItem(item), mIgnoredIDs(ignoredIDs)
    {
        // With a toolkit item, the whole tree is walked from its root, nested items included;
        // otherwise the dialog manager lists the dialog's items.
        if (const UITItemRef toolkitItem = ZDMUITConversionUITFromItem(item))
            AddTree(RootOf(toolkitItem));
        else
            AddItemsOf(ZDMItemGetDialog(item));
    }

    /// The top of the first item below `line`; `line` itself when there is none.
    int32_t NextTop(int32_t line) const
    {
        int32_t top = kBelowEverything;
        for (const Neighbour& neighbour : mNeighbours) {
            if (neighbour.Top() > line)
                top = std::min(top, neighbour.Top());
        }
        return top == kBelowEverything ? line : top;
    }

    void Shift(int32_t line, int32_t delta) const
    {
        // In the toolkit's case a holder comes before the items in it, as AddTree records it
        // first. When the holder moves and takes them along, their tops have changed by the time
        // their turn comes, and they are not moved twice.
        for (const Neighbour& neighbour : mNeighbours)
            neighbour.Shift(line, delta);
    }

private:
    static UITItemRef RootOf(UITItemRef item)
    {
        UITItemRef parent = nullptr;
        UITItemGetParent(item, &parent);
        return parent ? RootOf(parent) : item;
    }

    bool IsIgnored(IZDMItem other) const
    {
        // A null list ignores no ids. The item being fitted is left out in any case, by the
        // comparison after the loop, because its bounds are set separately.
        for (const int32_t* id = mIgnoredIDs; id && *id != kZDMNoItem; ++id) {
            if (*id == other.GetID())
                return true;
        }
        return other == mItem;
    }

    void AddTree(UITItemRef top)
    {
        if (const IZDMItem other = ZDMUITConversionItemFromUIT(top); other && !IsIgnored(other))
            mNeighbours.emplace_back(other, VisualObjectOf(top));

        // The children are visited even if the item itself was left out, so ignoring a holder does
        // not ignore what it holds.
        int32_t count = 0;
        UITItemCountChildren(top, &count);
        for (int32_t index = 0; index < count; ++index) {
            UITItemRef child = nullptr;
            UITItemGetChild(top, index, &child);
            AddTree(child);
        }
    }

    void AddItemsOf(IZDMDialog dialog)
    {
        for (IZDMItem other = dialog.GetItem(kZDMFirstItem); other;
             other = ZDMDialogGetNextItem(dialog, other)) {
            const std::string_view type = ZDMItemGetItemType(other);
            if (other.GetID() > kZDMNoItem && type != kZDMTypeItemGroup && !IsIgnored(other))
                mNeighbours.emplace_back(other, nullptr);
        }
    }

    IZDMItem mItem;
    const int32_t* mIgnoredIDs;
    miVector<Neighbour> mNeighbours;
};

} // namespace

void ZDMUtils::ResizeItemToFitText(IZDMItem item, QSText text)
{
    if (!item)
        return;

    QSRect bounds = item.GetBoundsRect();
    // An empty text is not measured and gives height 0. The top edge and the width stay as they
    // are.
    const int32_t height = QSTextIsEmpty(text) ? 0 : WrappedHeight(item, bounds, text);
    if (height != bounds.bottom - bounds.top) {
        bounds.bottom = bounds.top + height;
        item.SetBoundsRect(bounds);
    }
}

void ZDMUtils::ResizeItemToFitText(IZDMItem item, const _EStrRec* text)
{
    ResizeItemToFitText(item, Normalized(CQSText(text)));
}

void ZDMUtils::SetTextAndResize(IZDMItem item, QSText text, const int32_t* ignoredIDs,
                                bool allowShrink, bool growDialog)
{
    if (!item)
        return;

    // Has to come before the item is hidden or resized, as it records where each neighbour lies
    // now. The former bounds are likewise taken first, since the distance to move is computed from
    // them.
    const Neighbourhood others(item, ignoredIDs);
    const QSRect former = item.GetBoundsRect();
    const bool empty = QSTextIsEmpty(text);
    ZDMItemShow(item, !empty);
    if (!empty)
        ResizeItemToFitText(item, text);

    // For an item from 40 to 60 with the next one at 70, an empty text gives 40 - 70 = -30, which
    // brings that neighbour up to 40. If the text needs the item to reach 85, the delta is 25.
    // With nothing below, hiding gives 40 - 60 = -20, the item's own height.
    const int32_t delta = empty ? former.top - others.NextTop(former.bottom)
                                : item.GetBoundsRect().bottom - former.bottom;
    // Without allowShrink the neighbours and the dialog stay in place, although the item itself
    // may have become smaller.
    if (delta > 0 || (delta < 0 && allowShrink)) {
        const IZDMDialog dialog = ZDMItemGetDialog(item);
        // The dialog's bottom follows the delta in both directions, so with allowShrink it can
        // also move up.
        if (growDialog) {
            QSRect bounds = dialog.GetBoundsRect();
            bounds.bottom += delta;
            dialog.SetBoundsRect(bounds);
        }

        // Updating is off while the items move one by one. The former state is put back instead of
        // simply switching it on, so a caller that had turned updating off still has it off
        // afterwards.
        const QSBool updating = ZDMDialogIsUpdateEnabled(dialog);
        ZDMDialogSetUpdateEnabled(dialog, false);
        others.Shift(former.bottom, delta);
        ZDMDialogSetUpdateEnabled(dialog, updating);
    }
    SetQSText(item, text);
}
