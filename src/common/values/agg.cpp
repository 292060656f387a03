// Making, copying and converting a value.
#include "common/values/agg.h"

#include "common/values/agg_converter.h"
#include "hostapi/call.h"

#include <quil/stream.h>

#include <algorithm>
#include <utility>

CAgg::PageReference::PageReference(PDPage shared) noexcept : page(shared)
{
    PDPageAcquire(page);
}

CAgg::PageReference& CAgg::PageReference::operator=(PageReference other) noexcept
{
    std::swap(page, other.page);
    return *this;
}

CAgg::PageReference::~PageReference()
{
    PDPageRelease(page);
}

CAgg::StreamRecord::~StreamRecord()
{
    if (closeFlag)
        QSStreamClose(stream);
}

CAgg::CPDActionClipboardData::~CPDActionClipboardData()
{
    if (--mReferences == 0)
        PDActionDestroyClipboardData(data);
}

CAgg::CAgg() = default;
CAgg::CAgg(CosObj object) : mPayload(object) {}
CAgg::CAgg(const CCosObjShadow& shadow) : mPayload(shadow) {}
CAgg::CAgg(CosDoc doc) : mPayload(doc) {}
CAgg::CAgg(PDDoc doc) : mPayload(doc) {}
CAgg::CAgg(PDPage page) : mPayload(PageReference(page)) {}
CAgg::CAgg(QSStm stream, bool close) : mPayload(std::make_shared<StreamRecord>(stream, close)) {}
CAgg::CAgg(const CQSText& text) : mPayload(std::in_place_index<kCQSText>, text) {}
CAgg::CAgg(const _EStrRec* string) : CAgg(CEStr(string)) {}
CAgg::CAgg(_EStrRec* string) : CAgg(CEStr(string)) {}
CAgg::CAgg(CEStr string) : mPayload(std::in_place_index<kEStr>, std::move(string)) {}
CAgg::CAgg(PDActionClipboardData data) : mPayload(std::make_shared<CPDActionClipboardData>(data)) {}
CAgg::CAgg(int32_t value) : mPayload(value) {}
CAgg::CAgg(double value) : mPayload(value) {}
CAgg::CAgg(const PDColorValueRec& color) : mPayload(color) {}
CAgg::CAgg(const QSTimeRec& time) : mPayload(time) {}
CAgg::CAgg(const QSFixedPoint& point) : mPayload(point) {}
CAgg::CAgg(const QSFixedRect& rect) : mPayload(rect) {}
CAgg::CAgg(const QSFixedQuad& quad) : mPayload(quad) {}
CAgg::CAgg(const QSFixedMatrix& matrix) : mPayload(matrix) {}
CAgg::CAgg(QVIcon icon) : mPayload(icon) {}

CAgg::CAgg(const CAgg& other) = default;

CAgg::CAgg(CAgg&& other) noexcept
    : mPayload(std::exchange(other.mPayload, {})), mAnchor(std::exchange(other.mAnchor, {}))
{
}

CAgg& CAgg::operator=(CAgg other) noexcept
{
    mPayload = std::move(other.mPayload);
    mAnchor = other.mAnchor;
    return *this;
}

CAgg::~CAgg() = default;

void CAgg::init(CAggType type)
{
    *this = Converter::defaultOf(type);
}

QSStm& CAgg::toQSStm(bool closeFlag)
{
    StreamRecord& record = *to<kQSStm>();
    record.closeFlag = closeFlag;
    return record.stream;
}

PDActionClipboardData& CAgg::toPDActionClipboardData(bool addRef)
{
    CPDActionClipboardData& holder = *to<kPDActionClipboardData>();
    if (addRef)
        holder.addRef();
    return holder.data;
}

void CAgg::convert(bool (&allowed)[kTypeCount])
{
    allowed[kVoid] = true;
    std::vector<CAggType> types;
    for (size_t type = 0; type < kTypeCount; ++type) {
        if (allowed[type])
            types.push_back(CAggType(type));
    }
    runConverter(nullptr, types);
}

void CAgg::convertAway(Types types)
{
    if (types.has(getType()) && getType() != kVoid)
        runConverter(nullptr, ~types);
}

void CAgg::makeIndependent()
{
    forEachElement(&CAgg::makeIndependent);
    convertAway({kCosObj, kQSStm});
}

void CAgg::convertInto(CosDoc targetDoc, Types types)
{
    // These have the right kind, but may have to move into the target document.
    if (!types.has(getType()) || Converter::kCos.has(getType()))
        runConverter(targetDoc, types);
}

void CAgg::runConverter(CosDoc targetDoc, Types allowed)
{
    CAgg converted = Converter(*this, allowed, targetDoc).convert();
    const CCosObjShadow& source = getType() == kCCosObjShadow ? as<kCCosObjShadow>() : mAnchor;
    if (source.isPrivate())
        converted.anchorTo(source);
    *this = std::move(converted);
}

void CAgg::anchorTo(const CCosObjShadow& shadow)
{
    if (Types{kCosObj, kCosDoc, kPDAnnot}.has(getType()))
        mAnchor = shadow;
    forEachElement([&](CAgg& element) { element.anchorTo(shadow); });
}

void CAgg::forEachElement(const std::function<void(CAgg&)>& visit)
{
    const auto visitValues = [&](auto& map) {
        for (auto& [key, element] : map)
            visit(element);
    };
    if (getType() == kVector)
        std::ranges::for_each(toVector(), visit);
    else if (getType() == kMap)
        visitValues(toMap());
    else if (getType() == kQSAtomMap)
        visitValues(toQSAtomMap());
}
