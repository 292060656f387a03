/*
 * Ties an item to an object through the item's user data, by which the installed procedures find
 * the object again.
 */
#include "ui/framework/base_item.h"

BaseZDMItem::BaseZDMItem(IZDMItem item, void* data) : mClientData(data)
{
    if (!item)
        return;
    if (BaseZDMItem* former = ObjectOf(item))
        former->mRef = nullptr;

    mRef = item;
    ZDMItemSetUserData(mRef, this);
    InstallProcedures();
}

BaseZDMItem::~BaseZDMItem()
{
    if (!mRef)
        return;
    // Cleared before the item is destroyed, so that no procedure reaches an object in destruction.
    ZDMItemSetUserData(mRef, nullptr);
    ZDMItemSetDrawProc(mRef, nullptr);
    ZDMItemSetNotifyProc(mRef, nullptr);
    ZDMItemSetDestroyProc(mRef, nullptr);
    ZDMItemDestroy(mRef);
}

IZDMItem BaseZDMItem::Create(IZDMDialog dialog, const IZDMRect& bounds, const char* type,
                             int32_t id)
{
    mRef = ZDMItemCreate(dialog, id, type, &bounds, Wrapped(InitProc), this, 0);
    if (mRef)
        InstallProcedures();
    return mRef;
}

void BaseZDMItem::InstallProcedures()
{
    ZDMItemSetDrawProc(mRef, Wrapped(DrawProc));
    ZDMItemSetTrackProc(mRef, Wrapped(TrackProc));
    ZDMItemSetNotifyProc(mRef, Wrapped(NotifyProc));
    ZDMItemSetDestroyProc(mRef, Wrapped(DestroyProc));
}
