// What stands behind the shadows of Cos objects: one shared record for each object, the private
// document, and the notifications that tell when to move objects there.
#pragma once

#include "hostapi/owned.h"

#include <quil/application.h>
#include <quil/cos.h>

#include <map>

class CCosObjShadowData {
public:
    CCosObjShadowData(const CosObj& object, bool isPrivate) : mObject(object), mPrivate(isPrivate)
    {
    }

    void acquire() { ++mReferences; }
    /// The last release destroys the record.
    void release();

    CosObj getCosObj() const { return mObject; }
    /// Follows the object's copy in the private document.
    void setCosObj(const CosObj& copy);
    bool isPrivate() const { return mPrivate; }

private:
    CosObj mObject;
    bool mPrivate;
    int32_t mReferences = 0;
};

struct CosObjLess {
    bool operator()(const CosObj& a, const CosObj& b) const { return CosObjCmp(a, b) < 0; }
};

/// Made on first use, and destroys itself once it has neither records nor users of its document.
class CCosObjShadowDataFactory {
public:
    static CCosObjShadowDataFactory& getFactory();

    CCosObjShadowDataFactory();
    ~CCosObjShadowDataFactory();

    /// The object's record, for the caller to acquire.
    CCosObjShadowData& fromCosObj(CosObj object);
    void dying(CosObj object);

    CosDoc acquireCosDoc();
    void releaseCosDoc();

private:
    static void PDDocWillCloseHdl(PDDoc doc, void* factory);
    static void PDDocWillSaveExHdl(PDDoc doc, void* saveParameters, void* factory);
    static void Idle(void* factory);
    static void destroyIfUnused();

    void subscribe();
    void doPDDocWillChange(PDDoc doc);
    void doIdle();
    CosDoc privateDoc();
    void rescue(CosObj object);

    /// Each under its record's object.
    std::map<CosObj, CCosObjShadowData, CosObjLess> mRecords;
    Owned<CosDoc, CosDocClose> mPrivateDoc;
    /// The records whose objects live in the private document, and the callers that acquired it.
    uint32_t mUsers = 0;

    // As the host knows them, so that it finds them again when they are unregistered.
    QSProc mWillClose;
    QSProc mWillSave;
    QVIdleProc mIdle;
};
