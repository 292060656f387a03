// Binds an item of a dialog to an object with virtual handlers.
#pragma once

#include "ui/framework/bound_procedures.h"

/// Deleting the object destroys its item, and the other way round: whoever holds the object deletes
/// it before the dialog goes.
class BaseZDMItem : public BoundProcedures<BaseZDMItem, ZDMItemRef, ZDMItemGetUserData> {
public:
    /// Takes the item, which may be null, over from any object that it had before.
    explicit BaseZDMItem(IZDMItem item = {}, void* data = nullptr);
    virtual ~BaseZDMItem();

    IZDMItem GetItem() const { return mRef; }
    void* GetClientData() const { return mClientData; }

    /// Makes an item for an object that has none. Null when that fails.
    virtual IZDMItem Create(IZDMDialog dialog, const IZDMRect& bounds, const char* type,
                            int32_t id);

    virtual int32_t Init() { return kZDMNoError; }
    virtual void BaseDraw(IZDMDrawer drawer) { Draw(drawer); }
    virtual void Draw(IZDMDrawer drawer) { ZDMItemDefaultDraw(mRef, drawer); }
    virtual bool Track(IZDMTracker tracker) { return ZDMItemDefaultTrack(mRef, tracker); }
    virtual void Notify(IZDMNotifier notifier) { ZDMItemDefaultNotify(mRef, notifier); }

private:
    void InstallProcedures();

    void* mClientData;
};
