// The tables of conversion: the order of the defaults, and each kind's targets in the order in
// which they are tried.
#include "common/values/agg_converter.h"

#include "common/c_library.h"
#include "common/estr_cos.h"
#include "common/fixed_geometry.h"
#include "common/fixed_number.h"
#include "common/time_format.h"
#include "common/time_record.h"
#include "common/values/agg_containers.h"
#include "common/values/agg_cos.h"
#include "common/values/agg_records.h"
#include "common/values/agg_texts.h"
#include "hostapi/call.h"

#include <quil/cos.h>

namespace {

CAgg Bool(bool value)
{
    return CAgg::of<CAgg::kQSBool>(value);
}

CAgg TimeAt(int32_t secondsSinceEpoch)
{
    QSTimeRec time{};
    miTimeGetTime(&time, secondsSinceEpoch);
    return CAgg(time);
}

} // namespace

CAgg CAgg::Converter::defaultOf(Types allowed)
{
    static constexpr std::pair<CAggType, CAgg (*)()> kDefaults[] = {
        {kCosObj, [] { return CAgg(CosNewNull()); }},
        {kCCosObjShadow, [] { return CAgg(CCosObjShadow()); }},
        {kCosDoc, [] { return CAgg(CosDoc()); }},
        {kPDAnnot, [] { return of<kPDAnnot>(PDAnnot{CosNewNull()}); }},
        {kPDPage, [] { return CAgg(PDPage()); }},
        {kPDDoc, [] { return CAgg(PDDoc()); }},
        {kQSStm, [] { return CAgg(QSStm(), false); }},
        {kCQSText, [] { return CAgg(CQSText()); }},
        {kEStr, [] { return CAgg(CEStr(EStrEncoding::kPDFDoc)); }},
        {kQSInt32, [] { return CAgg(0); }},
        {kQSAtom, [] { return of<kQSAtom>(QSAtom(kQSAtomNull)); }},
        {kQSBool, [] { return Bool(false); }},
        {kDouble, [] { return CAgg(0.0); }},
        {kPDColorValueRec,
         [] {
             return CAgg(PDColorValueRec{kPDColorGray, {}});
         }},
        {kQSTimeRec, [] { return TimeAt(kTimeNow); }},
        {kFixedPoint, [] { return CAgg(QSFixedPoint{}); }},
        {kFixedRect, [] { return CAgg(QSFixedRect{}); }},
        {kFixedQuad, [] { return CAgg(QSFixedQuad{}); }},
        {kFixedMatrix, [] { return CAgg(kIdentityMatrix); }},
        {kQSAtomMap, [] { return of<kQSAtomMap>(QSAtomMap()); }},
        {kMap, [] { return of<kMap>(Map()); }},
        {kVector, [] { return of<kVector>(Vector()); }},
        {kPDActionClipboardData, [] { return CAgg(PDActionClipboardData()); }},
        {kQVIcon, [] { return CAgg(QVIcon()); }},
    };
    for (const auto& [type, make] : kDefaults) {
        if (allowed.has(type))
            return make();
    }
    return {};
}

CAgg CAgg::Converter::convert() const
{
    // In the order of `CAggType`.
    static constexpr CAgg (Converter::*kConverters[kTypeCount])() const = {
        &Converter::convertvoid,
        &Converter::convertCosObj,
        &Converter::convertCosDoc,
        &Converter::convertPDAnnot,
        &Converter::convertPDPage,
        &Converter::convertPDDoc,
        &Converter::convertCQSText,
        &Converter::convertEStr,
        &Converter::convertQSAtom,
        &Converter::convertQSInt32,
        &Converter::convertQSBool,
        &Converter::convertdouble,
        &Converter::convertPDColorValueRec,
        &Converter::convertQSTimeRec,
        &Converter::convertFixedRect,
        &Converter::convertFixedPoint,
        &Converter::convertFixedQuad,
        &Converter::convertFixedMatrix,
        &Converter::convertCCosObjShadow,
        &Converter::convertmap,
        &Converter::convertQSAtommap,
        &Converter::convertvector,
        &Converter::convertQSStm,
        &Converter::convertPDActionClipboardData,
        &Converter::convertQVIcon,
    };
    return (this->*kConverters[mSource.getType()])();
}

CAgg CAgg::Converter::firstOf(std::initializer_list<Target> targets) const
{
    for (const Target& target : targets) {
        if (!(target.types & mAllowed).empty())
            return target.make();
    }
    return convertvoid();
}

CAgg::Converter::Target CAgg::Converter::via(Types types, CAggType middle) const
{
    return {types, [=, this] {
                const CAgg halfway = Converter(mSource, middle, nullptr).convert();
                return Converter(halfway, types & mAllowed, mTargetDoc).convert();
            }};
}

CAgg::Converter::Target CAgg::Converter::newCos(std::function<CosObj()> make) const
{
    return {kCos, [=, this] { return mTargetDoc ? objectOrShadow(make()) : convertvoid(); }};
}

CAgg::Converter::Target CAgg::Converter::ownCos(std::function<CosObj()> get) const
{
    return {kCos, [=, this] {
                return objectOrShadow(mTargetDoc ? CosObjCopy(get(), mTargetDoc, true) : get());
            }};
}

CAgg CAgg::Converter::objectOrShadow(CosObj object) const
{
    return mAllowed.has(kCosObj) ? CAgg(object) : CAgg(CCosObjShadow(object));
}

CAgg CAgg::Converter::onwardFrom(CAgg value) const
{
    if (mAllowed.has(value.getType()))
        return value;
    return Converter(value, mAllowed, mTargetDoc).convert();
}

bool CAgg::Converter::mustMove(CosObj object) const
{
    if (!mTargetDoc)
        return false;
    const bool isDirectScalar = CosObjGetType(object) <= kCosName && !CosObjIsIndirect(object);
    return isDirectScalar || CosObjGetDoc(object) != mTargetDoc;
}

CAgg CAgg::Converter::convertvoid() const
{
    return defaultOf(mAllowed);
}

CAgg CAgg::Converter::convertCosObj() const
{
    const CosObj object = mSource.as<kCosObj>();
    const auto orDefault = [this](const std::optional<CAgg>& read) {
        return read ? *read : convertvoid();
    };
    return firstOf({
        {kCosObj,
         [&] { return CAgg(mustMove(object) ? CosObjCopy(object, mTargetDoc, true) : object); }},
        {kCCosObjShadow, [&] { return CAgg(CCosObjShadow(object)); }},
        {kPDAnnot, [&] { return of<kPDAnnot>(PDAnnotFromCosObj(object)); }},
        {kPDPage, [&] { return PageOfCos(object); }},
        via(kCQSText, kEStr),
        {kEStr, [&] { return CAgg(EStrNewFromCosObjImpl(object)); }},
        {kQSInt32, [&] { return orDefault(IntegerOfCos(object)); }},
        {kQSBool, [&] { return orDefault(BoolOfCos(object)); }},
        {kDouble, [&] { return orDefault(DoubleOfCos(object)); }},
        {kPDColorValueRec, [&] { return CAgg(ColorOfCos(object)); }},
        via(kQSTimeRec, kEStr),
        via(kFixedPoint, kVector),
        via(kFixedRect, kVector),
        via(kFixedMatrix, kVector),
        {kQSAtomMap, [&] { return of<kQSAtomMap>(AtomMapOfCos(object)); }},
        {kMap, [&] { return of<kMap>(MapOfCos(object)); }},
        {kVector, [&] { return of<kVector>(VectorOfCos(object)); }},
        via(kPDDoc, kCosDoc),
        {kCosDoc, [&] { return CAgg(CosObjGetDoc(object)); }},
        {kQSAtom, [&] { return orDefault(AtomOfCos(object)); }},
    });
}

CAgg CAgg::Converter::convertCosDoc() const
{
    CosDoc doc = mSource.as<kCosDoc>();
    return firstOf({
        {kPDDoc, [&] { return CAgg(PDDocFromCosDoc(doc)); }},
        {kQSBool, [&] { return Bool(doc); }},
    });
}

CAgg CAgg::Converter::convertPDAnnot() const
{
    const PDAnnot annot = mSource.as<kPDAnnot>();
    return firstOf({
        ownCos([&] { return PDAnnotGetCosObj(annot); }),
        {kPDPage, [&] { return PageOfAnnot(annot); }},
        via(kCosDoc, kCosObj),
        via(kPDDoc, kCosObj),
        {kQSBool, [&] { return Bool(PDAnnotGetSubtype(annot) != 0); }},
    });
}

CAgg CAgg::Converter::convertPDPage() const
{
    PDPage page = mSource.as<kPDPage>().page;
    return firstOf({
        ownCos([&] { return page ? PDPageGetCosObj(page) : CosNewNull(); }),
        {kQSInt32, [&] { return CAgg(page ? PDPageGetNumber(page) : -1); }},
        {kPDDoc, [&] { return CAgg(page ? PDPageGetDoc(page) : nullptr); }},
        via(kCosDoc, kPDDoc),
        {kQSBool, [&] { return Bool(page); }},
    });
}

CAgg CAgg::Converter::convertPDDoc() const
{
    PDDoc doc = mSource.as<kPDDoc>();
    return firstOf({
        {kCosDoc, [&] { return CAgg(doc ? PDDocGetCosDoc(doc) : nullptr); }},
        {kQSBool, [&] { return Bool(doc); }},
    });
}

CAgg CAgg::Converter::convertCQSText() const
{
    const CQSText& text = mSource.as<kCQSText>();
    return firstOf({
        {kCQSText, [&] { return mSource; }},
        {kEStr, [&] { return CAgg(text.toEStr()); }},
        via(kCos, kEStr),
        via({kQSInt32, kQSBool, kQSAtom, kDouble, kQSTimeRec}, kEStr),
    });
}

CAgg CAgg::Converter::convertEStr() const
{
    const CEStr& string = mSource.as<kEStr>();
    return firstOf({
        {kCQSText, [&] { return CAgg(CQSText(string)); }},
        newCos([&] { return NewCosString(mTargetDoc, string); }),
        {kQSInt32, [&] { return CAgg(IntegerOfString(string)); }},
        {kQSBool, [&] { return Bool(BoolOfString(string)); }},
        {kQSAtom, [&] { return of<kQSAtom>(AtomOfString(string)); }},
        {kDouble, [&] { return CAgg(DoubleOfString(string)); }},
        {kQSTimeRec, [&] { return CAgg(TimeOfString(string)); }},
    });
}

CAgg CAgg::Converter::convertQSAtom() const
{
    const QSAtom atom = mSource.as<kQSAtom>();
    return firstOf({
        via(kCQSText, kEStr),
        {kEStr, [&] { return CAgg(KeyOfAtom(atom)); }},
        newCos([&] {
            return atom == kQSAtomNull ? CosNewNull() : CosNewName(mTargetDoc, false, atom);
        }),
        {kQSInt32, [&] { return CAgg(miAtoi(AtomGetString(atom))); }},
        {kQSBool, [&] { return Bool(atom != kQSAtomNull); }},
    });
}

CAgg CAgg::Converter::convertQSInt32() const
{
    const int32_t value = mSource.as<kQSInt32>();
    return firstOf({
        {kDouble, [&] { return CAgg(double(value)); }},
        via(kCQSText, kEStr),
        {kEStr, [&] { return CAgg(EStrNewFromIntImpl(value)); }},
        newCos([&] { return CosNewInteger(mTargetDoc, false, value); }),
        {kQSBool, [&] { return Bool(value != 0); }},
        {kQSTimeRec, [&] { return TimeAt(value); }},
    });
}

CAgg CAgg::Converter::convertQSBool() const
{
    const bool value = mSource.as<kQSBool>() != 0;
    return firstOf({
        via(kCQSText, kEStr),
        {kEStr, [&] { return CAgg(CEStr(value ? "true" : "false", EStrEncoding::kHost)); }},
        {kQSInt32, [&] { return CAgg(int32_t(value)); }},
        {kDouble, [&] { return CAgg(double(value)); }},
        newCos([&] { return CosNewBoolean(mTargetDoc, false, value); }),
    });
}

CAgg CAgg::Converter::convertdouble() const
{
    const double value = mSource.as<kDouble>();
    return firstOf({
        via(kCQSText, kEStr),
        {kEStr, [&] { return CAgg(StringOfDouble(value)); }},
        {kQSInt32, [&] { return CAgg(SaturatedInt32(value)); }},
        {kQSBool, [&] { return Bool(value != 0.0); }},
        via(kQSTimeRec, kQSInt32),
        newCos([&] { return CosNewFixed(mTargetDoc, false, DoubleToFixed(value)); }),
    });
}

CAgg CAgg::Converter::convertPDColorValueRec() const
{
    return firstOf({
        {kVector, [&] { return of<kVector>(VectorOfColor(mSource.as<kPDColorValueRec>())); }},
    });
}

CAgg CAgg::Converter::convertQSTimeRec() const
{
    const QSTimeRec& time = mSource.as<kQSTimeRec>();
    return firstOf({
        via(kCQSText, kEStr),
        {kEStr, [&] { return CAgg(EStrNewFromTimeRec(&time, kTimeFormatPDF)); }},
        via(kCos, kEStr),
    });
}

CAgg CAgg::Converter::convertFixedRect() const
{
    const QSFixedRect& rect = mSource.as<kFixedRect>();
    return firstOf({
        {kVector, [&] { return of<kVector>(VectorOfFields(FieldsOf(rect))); }},
        newCos([&] { return NewCosFixedArray(mTargetDoc, FieldsOf(rect)); }),
        {kFixedQuad, [&] { return CAgg(CornersOf(rect)); }},
        {kFixedPoint, [&] { return CAgg(CentreOf(rect)); }},
    });
}

CAgg CAgg::Converter::convertFixedPoint() const
{
    const QSFixedPoint& point = mSource.as<kFixedPoint>();
    return firstOf({
        {kVector, [&] { return of<kVector>(VectorOfFields(FieldsOf(point))); }},
        newCos([&] { return NewCosFixedArray(mTargetDoc, FieldsOf(point)); }),
        {kFixedRect,
         [&] {
             return CAgg(QSFixedRect{point.h, point.v, point.h, point.v});
         }},
        via(kFixedQuad, kFixedRect),
    });
}

CAgg CAgg::Converter::convertFixedQuad() const
{
    const QSFixedQuad& quad = mSource.as<kFixedQuad>();
    return firstOf({
        {kVector, [&] { return of<kVector>(VectorOfFields(FieldsOf(quad))); }},
        newCos([&] { return NewCosFixedArray(mTargetDoc, FieldsOf(quad)); }),
        {kFixedRect, [&] { return CAgg(BoundsOf(quad)); }},
        via(kFixedPoint, kFixedRect),
    });
}

CAgg CAgg::Converter::convertFixedMatrix() const
{
    const QSFixedMatrix& matrix = mSource.as<kFixedMatrix>();
    return firstOf({
        {kVector, [&] { return of<kVector>(VectorOfFields(FieldsOf(matrix))); }},
        newCos([&] { return NewCosFixedArray(mTargetDoc, FieldsOf(matrix)); }),
    });
}

CAgg CAgg::Converter::convertCCosObjShadow() const
{
    const CosObj object = mSource.as<kCCosObjShadow>().getCosObj();
    if (mustMove(object))
        return onwardFrom(CAgg(CosObjCopy(object, mTargetDoc, true)));
    return mAllowed.has(kCCosObjShadow) ? mSource : onwardFrom(CAgg(object));
}

CAgg CAgg::Converter::convertmap() const
{
    const Map& map = mSource.as<kMap>();
    return firstOf({
        {kQSAtomMap, [&] { return of<kQSAtomMap>(AtomMapOf(map)); }},
        {kVector, [&] { return of<kVector>(VectorOf(map)); }},
        newCos([&] { return NewCosDict(mTargetDoc, map); }),
    });
}

CAgg CAgg::Converter::convertQSAtommap() const
{
    const QSAtomMap& map = mSource.as<kQSAtomMap>();
    return firstOf({
        {kMap, [&] { return of<kMap>(MapOf(map)); }},
        {kVector, [&] { return of<kVector>(VectorOf(map)); }},
        newCos([&] { return NewCosDict(mTargetDoc, map); }),
    });
}

CAgg CAgg::Converter::convertvector() const
{
    const Vector& vector = mSource.as<kVector>();
    return firstOf({
        {kMap, [&] { return of<kMap>(MapOf(vector)); }},
        via(kQSAtomMap, kMap),
        newCos([&] { return NewCosArray(mTargetDoc, vector); }),
        {kPDColorValueRec, [&] { return CAgg(ColorOf(vector)); }},
        {kFixedPoint, [&] { return CAgg(PointOf(vector)); }},
        {kFixedQuad, [&] { return CAgg(QuadOf(vector)); }},
        {kFixedRect, [&] { return CAgg(RectOf(vector)); }},
        {kFixedMatrix, [&] { return CAgg(MatrixOf(vector)); }},
    });
}

CAgg CAgg::Converter::convertQSStm() const
{
    QSStm stream = mSource.as<kQSStm>()->stream;
    if (stream && mAllowed.has(kQSStm))
        return mSource;
    return firstOf({
        {~Types(kVoid), [&] { return onwardFrom(CAgg(StringOfStream(stream))); }},
    });
}

CAgg CAgg::Converter::convertPDActionClipboardData() const
{
    return convertvoid();
}

CAgg CAgg::Converter::convertQVIcon() const
{
    return firstOf({
        {kQSBool, [&] { return Bool(mSource.as<kQVIcon>()); }},
    });
}
