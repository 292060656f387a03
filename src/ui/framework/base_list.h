// Binds a list, and each of its entries, to an object.
#pragma once

#include "ui/framework/bound_procedures.h"

/// Deleting the object destroys its entry, and removing the entry deletes the object: a list can
/// own the objects of its entries.
class BaseZDMEntry : public BoundProcedures<BaseZDMEntry, ZDMEntryRef, ZDMEntryGetUserData> {
public:
    /// From then on every entry of that list goes through the procedures of this class.
    explicit BaseZDMEntry(IZDMEntry entry = {}, void* data = nullptr);
    /// Appends an entry.
    BaseZDMEntry(IZDMList list, void* data);
    virtual ~BaseZDMEntry();

    IZDMEntry GetEntry() const { return mRef; }
    IZDMList GetList() const { return mList; }
    void* GetClientData() const { return mClientData; }

    /// Appends an entry for an object that has none.
    virtual IZDMEntry Create(IZDMList list, void* data);

    virtual int32_t Init() { return kZDMNoError; }
    virtual void BaseDraw(IZDMDrawer drawer) { Draw(drawer); }
    virtual void Draw(IZDMDrawer drawer) { ZDMEntryDefaultDraw(mRef, drawer); }
    virtual bool Track(IZDMTracker tracker) { return ZDMEntryDefaultTrack(mRef, tracker); }
    virtual void Notify(IZDMNotifier notifier) { ZDMEntryDefaultNotify(mRef, notifier); }

private:
    void Bind(IZDMEntry entry, void* data);

    IZDMList mList;
    void* mClientData = nullptr;
};

/// The list itself stays its item's.
class BaseZDMList {
public:
    BaseZDMList(IZDMList list, void* data);
    BaseZDMList(const BaseZDMList&) = delete;
    BaseZDMList& operator=(const BaseZDMList&) = delete;
    virtual ~BaseZDMList() = default;

    IZDMList GetList() const { return mList; }
    void* GetClientData() const { return mClientData; }

private:
    IZDMList mList;
    void* mClientData;
};
