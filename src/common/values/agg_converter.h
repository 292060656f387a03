// One conversion of a `CAgg`: there is a converter for each kind that the value may have, and each
// makes the first of its targets that is allowed. The source stays as it is, also after a raise.
#pragma once

#include "common/values/agg.h"

class CAgg::Converter {
public:
    /// As a target: a Cos object, or its shadow when only that is allowed.
    static constexpr Types kCos{kCosObj, kCCosObjShadow};

    /// The default value of the first of the kinds, in the order of defaults; else void.
    static CAgg defaultOf(Types allowed);

    Converter(const CAgg& source, Types allowed, CosDoc targetDoc)
        : mSource(source), mAllowed(allowed), mTargetDoc(targetDoc)
    {
    }

    CAgg convert() const;

private:
    struct Target {
        Types types;
        std::function<CAgg()> make;
    };

    /// The first target that is allowed, or else the default.
    CAgg firstOf(std::initializer_list<Target> targets) const;
    /// A target that is reached through another kind.
    Target via(Types types, CAggType middle) const;
    /// A Cos object that is made in the target document; the default without one.
    Target newCos(std::function<CosObj()> make) const;
    /// A Cos object that exists, and is copied when there is a target document.
    Target ownCos(std::function<CosObj()> get) const;
    CAgg objectOrShadow(CosObj object) const;
    /// Goes on with a value of an intermediate kind, unless that kind is allowed.
    CAgg onwardFrom(CAgg value) const;
    bool mustMove(CosObj object) const;

    CAgg convertvoid() const;
    CAgg convertCosObj() const;
    CAgg convertCosDoc() const;
    CAgg convertPDAnnot() const;
    CAgg convertPDPage() const;
    CAgg convertPDDoc() const;
    CAgg convertCQSText() const;
    CAgg convertEStr() const;
    CAgg convertQSAtom() const;
    CAgg convertQSInt32() const;
    CAgg convertQSBool() const;
    CAgg convertdouble() const;
    CAgg convertPDColorValueRec() const;
    CAgg convertQSTimeRec() const;
    CAgg convertFixedRect() const;
    CAgg convertFixedPoint() const;
    CAgg convertFixedQuad() const;
    CAgg convertFixedMatrix() const;
    CAgg convertCCosObjShadow() const;
    CAgg convertmap() const;
    CAgg convertQSAtommap() const;
    CAgg convertvector() const;
    CAgg convertQSStm() const;
    CAgg convertPDActionClipboardData() const;
    CAgg convertQVIcon() const;

    const CAgg& mSource;
    Types mAllowed;
    CosDoc mTargetDoc;
};
