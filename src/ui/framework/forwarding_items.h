// Items that leave their events to a handler of their owner: the dialog or panel that holds them.
#pragma once

#include "ui/framework/base_item.h"

template <class Owner>
class OwnedItem : public BaseZDMItem {
public:
    OwnedItem(IZDMItem item, Owner* owner) : BaseZDMItem(item, owner) {}

protected:
    Owner& GetOwner() const { return *static_cast<Owner*>(GetClientData()); }
};

/// The owner hears first, and answers whether the manager's default follows. For buttons, where
/// that may close the dialog.
template <class Owner, bool (Owner::*notify)(IZDMNotifier)>
class OwnerFirstItem : public OwnedItem<Owner> {
public:
    using OwnedItem<Owner>::OwnedItem;

    void Notify(IZDMNotifier notifier) override
    {
        if ((this->GetOwner().*notify)(notifier))
            BaseZDMItem::Notify(notifier);
    }
};

/// The owner hears after the manager's default; what it answers does not count.
template <class Owner, auto notify>
class DefaultFirstItem : public OwnedItem<Owner> {
public:
    using OwnedItem<Owner>::OwnedItem;

    void Notify(IZDMNotifier notifier) override
    {
        BaseZDMItem::Notify(notifier);
        (this->GetOwner().*notify)(notifier);
    }
};

/// What an owner makes of the user's input.
enum class Tracking {
    kSwallow = 0,
    kDefault = 1,
    /// The item does not act on the key, but the dialog may.
    kLeaveToDialog = kZDMTrackLeaveToDialog,
};

/// As `DefaultFirstItem`, and the owner sees the user's input before the item does.
template <class Owner, auto notify, Tracking (Owner::*track)(IZDMItem, IZDMTracker)>
class TrackedItem : public DefaultFirstItem<Owner, notify> {
public:
    using DefaultFirstItem<Owner, notify>::DefaultFirstItem;

    bool Track(IZDMTracker tracker) override
    {
        const Tracking tracking = (this->GetOwner().*track)(this->GetItem(), tracker);
        return tracking == Tracking::kDefault ? BaseZDMItem::Track(tracker)
                                              : tracking == Tracking::kLeaveToDialog;
    }
};
