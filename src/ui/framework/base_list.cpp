/*
 * Ties entries to objects through each entry's user data, while the procedures are set on the list
 * and so serve all its entries.
 */
#include "ui/framework/base_list.h"

BaseZDMEntry::BaseZDMEntry(IZDMEntry entry, void* data)
{
    Bind(entry, data);
}

BaseZDMEntry::BaseZDMEntry(IZDMList list, void* data) : BaseZDMEntry(ZDMEntryCreate(list), data) {}

BaseZDMEntry::~BaseZDMEntry()
{
    if (mRef)
        ZDMEntryDestroy(mRef);
}

IZDMEntry BaseZDMEntry::Create(IZDMList list, void* data)
{
    Bind(ZDMEntryCreate(list), data);
    return mRef;
}

void BaseZDMEntry::Bind(IZDMEntry entry, void* data)
{
    mRef = entry;
    mList = ZDMEntryGetList(entry);
    mClientData = data;
    // An entry without a list stays unbound, but `mRef` is already set, so the destructor still
    // destroys it.
    if (!mRef || !mList)
        return;

    ZDMEntrySetUserData(mRef, this);
    ZDMListSetEntryDrawProc(mList, Wrapped(DrawProc));
    ZDMListSetEntryTrackProc(mList, Wrapped(TrackProc));
    ZDMListSetEntryNotifyProc(mList, Wrapped(NotifyProc));
    ZDMListSetEntryDestroyProc(mList, Wrapped(DestroyProc));
}

BaseZDMList::BaseZDMList(IZDMList list, void* data) : mList(list), mClientData(data)
{
    if (mList)
        ZDMListSetUserData(mList, this);
}
