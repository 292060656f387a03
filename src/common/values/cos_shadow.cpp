#include "common/values/cos_shadow.h"

#include "common/values/cos_shadow_factory.h"

#include <utility>

CCosObjShadow::CCosObjShadow(const CosObj& object)
    : mData(&CCosObjShadowDataFactory::getFactory().fromCosObj(object))
{
    mData->acquire();
}

CCosObjShadow::CCosObjShadow(const CCosObjShadow& other) noexcept : mData(other.mData)
{
    if (mData)
        mData->acquire();
}

// The old record goes last: the new object may be its own, or live in the document that it holds.
CCosObjShadow& CCosObjShadow::operator=(const CCosObjShadow& other) noexcept
{
    CCosObjShadow copy(other);
    std::swap(mData, copy.mData);
    return *this;
}

CCosObjShadow& CCosObjShadow::operator=(const CosObj& object)
{
    return *this = CCosObjShadow(object);
}

CCosObjShadow::~CCosObjShadow()
{
    if (mData)
        mData->release();
}

CosObj CCosObjShadow::getCosObj() const
{
    return mData ? mData->getCosObj() : CosNewNull();
}

bool CCosObjShadow::isPrivate() const
{
    return mData && mData->isPrivate();
}

CosDoc CCosObjShadow::acquireTempCosDoc()
{
    return CCosObjShadowDataFactory::getFactory().acquireCosDoc();
}

void CCosObjShadow::releaseTempCosDoc()
{
    CCosObjShadowDataFactory::getFactory().releaseCosDoc();
}
