// A handle on a Cos object that stays usable when the object's document is saved or closed: the
// object is then copied into a private document, and every shadow of it follows the copy.
#pragma once

#include <quil/types.h>

class CCosObjShadowData;

class CCosObjShadow {
public:
    CCosObjShadow() = default;
    /// An object that belongs to no PDF document is copied at once.
    explicit CCosObjShadow(const CosObj& object);
    CCosObjShadow(const CCosObjShadow& other) noexcept;
    CCosObjShadow& operator=(const CCosObjShadow& other) noexcept;
    CCosObjShadow& operator=(const CosObj& object);
    ~CCosObjShadow();

    /// The null object for an empty handle.
    CosObj getCosObj() const;
    /// Whether the object lives in the private document, and so goes with its last shadow.
    bool isPrivate() const;

    /// The private document, which stays open until it is released.
    static CosDoc acquireTempCosDoc();
    static void releaseTempCosDoc();

private:
    CCosObjShadowData* mData = nullptr;
};
