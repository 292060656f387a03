/*
 * Gives plug-ins the operations on single items, and on the notifiers and trackers that their
 * procedures are handed. Handles are turned into host objects by As, or by a cast that answers
 * null where a plug-in may ask about an item of another kind. Creating an item is the one
 * operation with several steps, because the plug-in's init procedure runs in the middle of it and
 * may undo it.
 */
#include "host/dialogs/suites/suites.h"

#include "host/dialogs/controls.h"
#include "host/dialogs/dialog.h"
#include "host/dialogs/display.h"
#include "host/dialogs/edit_text.h"
#include "host/dialogs/item_types.h"
#include "host/dialogs/list.h"
#include "host/dialogs/suites/members.h"

namespace quilhost {
namespace {

Item* CreateItem(ZDMDialogRef dialog, int32_t id, const char* type, const QSRect* bounds,
                 ZDMItemInitHandler init, void* data, uint32_t options)
{
    // A new item goes directly under the root of the layout, so the dialog must have one.
    Item& root = Require(As<Dialog>(dialog).Find(kZDMItemRoot));
    // Checked and copied before anything is made, so that a missing rectangle leaves the dialog
    // unchanged.
    const QSRect place = Require(bounds);
    const std::shared_ptr<Item> item = MakeItem(&Require(type), id, options);
    if (!item)
        return nullptr;
    // The item joins the tree and gets its place before init runs, so the procedure can already
    // reach its dialog and read its bounds.
    root.Adopt(item).SetBounds(place);

    if (!item->RunInit(init, item.get(), data))
        item->Destroy();
    // An item without a parent has left the dialog, be it after a failed init or because the
    // procedure itself destroyed it. The shared pointer keeps it alive for this test, and the
    // plug-in gets null in place of a handle to an item about to vanish.
    return item->Parent() ? item.get() : nullptr;
}

// A plug-in can try both operations to learn what an item holds. For a hierarchy, ListOf<false>
// answers null and ListOf<true> the list, and an item without a list gives null for both.
template <bool hierarchy>
List* ListOf(ZDMItemRef handle)
{
    auto* item = dynamic_cast<ListItem*>(handle);
    return item && item->IsHierarchy() == hierarchy ? &item->Entries() : nullptr;
}

void ProvideEventSuites()
{
    Provide(ZDMNotifierGetItem, [](Notifier* notifier) { return Require(notifier).item; });
    Provide(ZDMNotifierIsNotifierType, [](Notifier* notifier, const char* type) {
        // A string view is on the left, so the characters are compared and not the addresses. The
        // plug-in's string need not be the host's own.
        return Require(notifier).type == &Require(type);
    });

    Provide(ZDMTrackerGetPoint,
            [](Tracker* tracker, ZDMPoint* point) { Require(point) = Require(tracker).point; });
    Provide(ZDMTrackerGetAction, [](Tracker* tracker) { return Require(tracker).action; });
    Provide(ZDMTrackerTestAction,
            [](Tracker* tracker, int32_t action) { return Require(tracker).action == action; });
    Provide(ZDMTrackerTestModifier, [](Tracker* tracker, uint32_t modifier) {
        // One common bit is enough: modifiers 3 tested with 6 share bit 2, so the answer is true.
        return (Require(tracker).modifiers & modifier) != 0;
    });
    // For a keystroke this is what TrackerForKey found, and 0 where the character does not fit in
    // 16 bits.
    Provide(ZDMTrackerGetVirtualKey, [](Tracker* tracker) { return Require(tracker).key; });
}

} // namespace

void ProvideItemSuites()
{
    Provide<CreateItem>(ZDMItemCreate);
    ProvideMember<&Item::Destroy>(ZDMItemDestroy);

    ProvideProcedures<ZDMItemRef>(ZDMItemSetDrawProc, ZDMItemSetTrackProc, ZDMItemSetNotifyProc,
                                  ZDMItemSetDestroyProc, ZDMItemSetUserData, ZDMItemGetUserData);
    ProvideDefaultTrack(ZDMItemDefaultTrack);
    // A notify procedure replaces the item's own handling, and can call this to have it done as
    // well.
    Provide(ZDMItemDefaultNotify, [](ZDMItemRef item, Notifier* notifier) {
        As<Item>(item).DefaultNotify(Require(notifier));
    });
    ProvideNothing(ZDMItemDefaultDraw, ZDMItemSetDrawsItself);

    ProvideMember<&Item::Id>(ZDMItemGetID);
    ProvideMember<&Item::OwningDialog>(ZDMItemGetDialog);
    Provide<ListOf<false>>(ZDMItemGetList);
    Provide<ListOf<true>>(ZDMItemGetHierarchyList);
    ProvideMember<&Item::Type>(ZDMItemGetItemType);
    ProvideMember<&Item::Options>(ZDMItemGetItemOptions);

    ProvideMember<&Item::Show>(ZDMItemShow);
    ProvideMember<&Item::Enable>(ZDMItemEnable);
    ProvideMember<&Item::IsEnabled>(ZDMItemIsEnabled);
    ProvideMember<&Item::Activate>(ZDMItemActivate);
    ProvideBounds<Item>(ZDMItemSetBoundsRect, ZDMItemGetBoundsRect, ZDMItemGetLocalRect);
    ProvideMember<&Item::Invalidate>(ZDMItemInvalidate);
    Provide(ZDMItemUpdate, [](ZDMItemRef item) { RedrawNow(As<Item>(item).Widget()); });

    // Items share one font, so the item itself is not looked at.
    Provide(ZDMItemGetFont, [](ZDMItemRef) { return kZDMDialogFont; });
    ProvideText<Item>(ZDMItemSetTextW, ZDMItemGetTextW, ZDMItemGetTextLengthW);
    // The operations from here to ZDMItemGetBooleanValue name a class narrower than Item: the
    // first three are for text fields, the other two for check boxes.
    ProvideMember<&EditText::SetMaxLength>(ZDMItemSetMaxTextLength);
    ProvideMember<&EditText::SelectAll>(ZDMItemSelectAll);
    ProvideMember<&EditText::Select>(ZDMItemSetSelectionRange);
    ProvideMember<&CheckBox::SetChecked>(ZDMItemSetBooleanValue);
    ProvideMember<&CheckBox::IsChecked>(ZDMItemGetBooleanValue);

    ProvideEventSuites();
}

} // namespace quilhost
