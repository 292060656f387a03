#include "common/values/cos_shadow_factory.h"

#include "hostapi/boundary.h"

#include <quil/document.h>
#include <quil/file_system.h>

#include <vector>

namespace {

constexpr uint32_t kIdlePeriodInTicks = 60;

CCosObjShadowDataFactory* sCCosObjShadowDataFactory = nullptr;

/// Null also when the host cannot tell.
PDDoc PDDocOf(CosObj object)
{
    return OrOnRaise(PDDoc{}, [&] { return PDDocFromCosDoc(CosObjGetDoc(object)); });
}

} // namespace

void CCosObjShadowData::release()
{
    if (--mReferences == 0)
        sCCosObjShadowDataFactory->dying(mObject);
}

void CCosObjShadowData::setCosObj(const CosObj& copy)
{
    mObject = copy;
    mPrivate = true;
}

CCosObjShadowDataFactory& CCosObjShadowDataFactory::getFactory()
{
    if (!sCCosObjShadowDataFactory) {
        auto factory = std::make_unique<CCosObjShadowDataFactory>();
        factory->subscribe();
        sCCosObjShadowDataFactory = factory.release();
    }
    return *sCCosObjShadowDataFactory;
}

void CCosObjShadowDataFactory::destroyIfUnused()
{
    CCosObjShadowDataFactory*& factory = sCCosObjShadowDataFactory;
    if (factory->mRecords.empty() && factory->mUsers == 0)
        std::unique_ptr<CCosObjShadowDataFactory>(std::exchange(factory, nullptr)).reset();
}

CCosObjShadowDataFactory::CCosObjShadowDataFactory()
    : mWillClose(Untyped(Wrapped(PDDocWillCloseHdl))),
      mWillSave(Untyped(Wrapped(PDDocWillSaveExHdl))),
      mIdle(Wrapped(Idle))
{
}

// Apart from the constructor, so that the destructor undoes the part that was done before a raise.
void CCosObjShadowDataFactory::subscribe()
{
    QVAppRegisterNotification(kPDDocWillClose, gExtensionID, mWillClose, this);
    QVAppRegisterNotification(kPDDocWillSaveEx, gExtensionID, mWillSave, this);
    QVAppRegisterIdleProc(mIdle, this, kIdlePeriodInTicks);
}

CCosObjShadowDataFactory::~CCosObjShadowDataFactory()
{
    QVAppUnregisterNotification(kPDDocWillClose, gExtensionID, mWillClose, this);
    QVAppUnregisterNotification(kPDDocWillSaveEx, gExtensionID, mWillSave, this);
    QVAppUnregisterIdleProc(mIdle, this);
}

CCosObjShadowData& CCosObjShadowDataFactory::fromCosObj(CosObj object)
{
    if (const auto found = mRecords.find(object); found != mRecords.end())
        return found->second;

    const OnExit afterRaise(destroyIfUnused);
    const bool isPrivate = CosObjGetType(object) != kCosNull && !PDDocOf(object);
    if (isPrivate && CosObjGetDoc(object) != privateDoc())
        object = CosObjCopy(object, privateDoc(), true);

    CCosObjShadowData& record = mRecords.try_emplace(object, object, isPrivate).first->second;
    if (isPrivate)
        ++mUsers;
    return record;
}

void CCosObjShadowDataFactory::dying(CosObj object)
{
    if (mRecords.extract(object).mapped().isPrivate()) {
        CosObjDestroy(object);
        --mUsers;
    }
    destroyIfUnused();
}

CosDoc CCosObjShadowDataFactory::privateDoc()
{
    if (!mPrivateDoc)
        mPrivateDoc.reset(CosDocCreate(0));
    return mPrivateDoc.get();
}

CosDoc CCosObjShadowDataFactory::acquireCosDoc()
{
    const OnExit afterRaise(destroyIfUnused);
    CosDoc doc = privateDoc();
    ++mUsers;
    return doc;
}

void CCosObjShadowDataFactory::releaseCosDoc()
{
    --mUsers;
    destroyIfUnused();
}

void CCosObjShadowDataFactory::doPDDocWillChange(PDDoc doc)
{
    QSFile file = PDDocGetFile(doc);
    const uint32_t flags =
        file ? QSFileSetFlags(file, kQSFileWaitForBytes, kQSFileWaitForBytes) : 0;
    const OnExit restoreFlag([&] {
        if (file)
            QSFileSetFlags(file, flags, kQSFileWaitForBytes);
    });

    std::vector<CosObj> endangered;
    for (const auto& [object, record] : mRecords) {
        if (PDDocOf(object) == doc)
            endangered.push_back(object);
    }
    for (CosObj object : endangered)
        IgnoreRaise([&] { rescue(object); });
}

void CCosObjShadowDataFactory::rescue(CosObj object)
{
    const CosObj copy = CosObjCopy(object, privateDoc(), true);
    ++mUsers;

    // The record keeps its address, which its shadows hold.
    auto entry = mRecords.extract(object);
    entry.key() = copy;
    entry.mapped().setCosObj(copy);
    mRecords.insert(std::move(entry));
}

void CCosObjShadowDataFactory::doIdle()
{
    if (mUsers == 0)
        mPrivateDoc.reset();
}

void CCosObjShadowDataFactory::PDDocWillCloseHdl(PDDoc doc, void* factory)
{
    Boundary([&] { static_cast<CCosObjShadowDataFactory*>(factory)->doPDDocWillChange(doc); });
}

void CCosObjShadowDataFactory::PDDocWillSaveExHdl(PDDoc doc, void*, void* factory)
{
    PDDocWillCloseHdl(doc, factory);
}

void CCosObjShadowDataFactory::Idle(void* factory)
{
    static_cast<CCosObjShadowDataFactory*>(factory)->doIdle();
}
