// `CAgg`, the general value. It holds one of 25 kinds of value and changes its kind in place when
// it is read as another. No conversion fails: where there is no way to the kind that is asked for,
// the value becomes that kind's default. The rules are in agg_converter.cpp.
#pragma once

#include "common/estr.h"
#include "common/text.h"
#include "common/values/agg_keys.h"
#include "common/values/boxed.h"
#include "common/values/cos_shadow.h"

#include <quil/document.h>
#include <quil/fixed.h>
#include <quil/time.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <variant>
#include <vector>

class CAgg {
public:
    enum CAggType : uint32_t {
        kVoid,
        kCosObj,
        kCosDoc,
        kPDAnnot,
        kPDPage,
        kPDDoc,
        kCQSText,
        kEStr,
        kQSAtom,
        kQSInt32,
        kQSBool,
        kDouble,
        kPDColorValueRec,
        kQSTimeRec,
        kFixedRect,
        kFixedPoint,
        kFixedQuad,
        kFixedMatrix,
        kCCosObjShadow,
        kMap,
        kQSAtomMap,
        kVector,
        kQSStm,
        kPDActionClipboardData,
        kQVIcon
    };
    static constexpr size_t kTypeCount = kQVIcon + 1;

    using Map = std::map<CEStr, CAgg, CEStrLessNumbersFirst>;
    using QSAtomMap = std::map<QSAtom, CAgg>;
    using Vector = std::vector<CAgg>;

    /// A set of kinds, written as one kind, a list in braces or a vector.
    class Types {
    public:
        constexpr Types() = default;
        constexpr Types(CAggType type) : mBits(1u << type) {}
        constexpr Types(std::initializer_list<CAggType> types) { add(types); }
        Types(const std::vector<CAggType>& types) { add(types); }

        constexpr bool has(CAggType type) const { return (mBits >> type & 1) != 0; }
        constexpr bool empty() const { return mBits == 0; }
        constexpr Types operator&(Types other) const { return ofBits(mBits & other.mBits); }
        constexpr Types operator~() const { return ofBits(~mBits & ((1u << kTypeCount) - 1)); }

        constexpr void add(std::span<const CAggType> types)
        {
            for (CAggType type : types)
                mBits |= 1u << type;
        }

    private:
        static constexpr Types ofBits(uint32_t bits)
        {
            Types types;
            types.mBits = bits;
            return types;
        }

        uint32_t mBits = 0;
    };

    CAgg();
    explicit CAgg(CosObj object);
    explicit CAgg(const CCosObjShadow& shadow);
    explicit CAgg(CosDoc doc);
    explicit CAgg(PDDoc doc);
    /// Takes a reference of its own.
    explicit CAgg(PDPage page);
    /// With `closeFlag` the stream is closed when the last copy of the value lets go of it.
    CAgg(QSStm stream, bool closeFlag);
    explicit CAgg(const CQSText& text);
    /// Copies the string.
    explicit CAgg(const _EStrRec* string);
    explicit CAgg(_EStrRec* string);
    explicit CAgg(CEStr string);
    /// Takes the data over.
    explicit CAgg(PDActionClipboardData data);
    explicit CAgg(int32_t value);
    explicit CAgg(double value);
    explicit CAgg(const PDColorValueRec& color);
    explicit CAgg(const QSTimeRec& time);
    explicit CAgg(const QSFixedPoint& point);
    explicit CAgg(const QSFixedRect& rect);
    explicit CAgg(const QSFixedQuad& quad);
    explicit CAgg(const QSFixedMatrix& matrix);
    explicit CAgg(const PDColorValueRec* color) : CAgg(*color) {}
    explicit CAgg(const QSTimeRec* time) : CAgg(*time) {}
    explicit CAgg(const QSFixedPoint* point) : CAgg(*point) {}
    explicit CAgg(const QSFixedRect* rect) : CAgg(*rect) {}
    explicit CAgg(const QSFixedQuad* quad) : CAgg(*quad) {}
    explicit CAgg(const QSFixedMatrix* matrix) : CAgg(*matrix) {}
    explicit CAgg(QVIcon icon);

    /// A value of a kind that has no constructor, such as `CAgg::of<CAgg::kQSBool>(true)`.
    template <CAggType type, class Value>
    static CAgg of(Value&& value)
    {
        CAgg made;
        made.mPayload.emplace<type>(std::forward<Value>(value));
        return made;
    }

    CAgg(const CAgg& other);
    /// Leaves `other` void.
    CAgg(CAgg&& other) noexcept;
    /// `other` may be one of the value's own elements.
    CAgg& operator=(CAgg other) noexcept;
    ~CAgg();

    /// Makes the value the default of a kind.
    void init(CAggType type);
    CAggType getType() const { return CAggType(mPayload.index()); }

    /// Values of different kinds are unequal.
    bool operator==(const CAgg& other) const;

    // Typed access. Each converts the value and answers a reference into it, which lasts until the
    // kind changes. Cos objects are made in, or copied to, `doc`; without one none can be made.
    CosObj& toCosObj(CosDoc doc) { return to<kCosObj>(doc); }
    CCosObjShadow& toCCosObjShadow(CosDoc doc) { return to<kCCosObjShadow>(doc); }
    CCosObjShadow* toCCosObjShadowPtr(CosDoc doc) { return &toCCosObjShadow(doc); }
    CosDoc& toCosDoc() { return to<kCosDoc>(); }
    PDAnnot& toPDAnnot() { return to<kPDAnnot>(); }
    PDPage& toPDPage() { return to<kPDPage>().page; }
    PDDoc& toPDDoc() { return to<kPDDoc>(); }
    /// The copies of a value share its stream and its close flag.
    QSStm& toQSStm() { return to<kQSStm>()->stream; }
    QSStm& toQSStm(bool closeFlag);
    CQSText& toCQSText() { return to<kCQSText>(); }
    CEStr& toEStr() { return to<kEStr>(); }
    /// With `addRef` the data outlasts the value and its copies, and is the caller's to destroy.
    PDActionClipboardData& toPDActionClipboardData(bool addRef);
    QSAtom& toQSAtom() { return to<kQSAtom>(); }
    int32_t& toQSInt32() { return to<kQSInt32>(); }
    QSBool& toQSBool() { return to<kQSBool>(); }
    double& todouble() { return to<kDouble>(); }
    PDColorValueRec& toPDColorValueRec() { return to<kPDColorValueRec>(); }
    QSTimeRec& toQSTimeRec() { return to<kQSTimeRec>(); }
    QSFixedPoint& toFixedPoint() { return to<kFixedPoint>(); }
    QSFixedRect& toFixedRect() { return to<kFixedRect>(); }
    QSFixedQuad& toFixedQuad() { return to<kFixedQuad>(); }
    QSFixedMatrix& toFixedMatrix() { return to<kFixedMatrix>(); }
    QVIcon& toQVIcon() { return to<kQVIcon>(); }
    Map& toMap() { return to<kMap>(); }
    QSAtomMap& toQSAtomMap() { return to<kQSAtomMap>(); }
    Vector& toVector() { return to<kVector>(); }
    Map* toMapPtr() { return &toMap(); }
    QSAtomMap* toQSAtomMapPtr() { return &toQSAtomMap(); }
    Vector* toVectorPtr() { return &toVector(); }

    /// Converts to one of the kinds, unless the value has one of them already.
    void convert(Types types) { convertInto(nullptr, types); }
    /// Runs the converter of the value's kind even when that kind is allowed, and allows void.
    void convert(bool (&allowed)[kTypeCount]);
    /// Converts a value that has one of the kinds to any other.
    void convertAway(Types types);
    /// Frees the value and its elements from their documents and streams: Cos objects become
    /// shadows, and streams their texts.
    void makeIndependent();

    // Elements. One that is missing is inserted void. A map of either kind takes both kinds of key;
    // any other value first becomes the container that suits the key.
    /// Raises for a negative index.
    CAgg& operator[](int32_t index);
    CAgg& operator[](QSAtom atom);
    CAgg& operator[](const CEStr& key);
    CAgg& operator[](const _EStrRec* key);
    CAgg& operator[](const char* name);

    // These convert nothing, and are false for a value that is no map.
    bool has(QSAtom atom) const;
    bool has(const _EStrRec* key) const;
    bool has(const char* name) const;
    bool hasSameValue(QSAtom atom, const CAgg& value) const;
    bool hasSameAtomValue(QSAtom atom, QSAtom value) const;

    void remove(QSAtom atom) { toQSAtomMap().erase(atom); }
    void remove(const CEStr& key);

    /// Whether the value is a map of either kind.
    bool isCollectionType() const { return getType() == kMap || getType() == kQSAtomMap; }
    bool isCollectionTypeEmpty() const;

    // Set algebra. Both values become string maps, unless `other` is an atom map. With `deep`,
    // maps under the same key are treated in the same way rather than as a whole.
    /// Takes over the entries of `other`.
    CAgg& combine(CAgg& other, bool deep);
    /// Keeps the entries that `other` has too.
    CAgg& intersect(CAgg& other);
    /// Drops the entries that `other` has too.
    CAgg& difference(CAgg& other, bool deep);

    // Reshaping, in place.
    /// Into vectors of `groupSize` elements; the last may be shorter. Raises for a size below 1.
    Vector& splitVector(int32_t groupSize);
    /// Into one vector of the elements' elements.
    Vector& joinVector();
    Vector& toVectorOf(Types types);
    Map& toMapOf(Types types);
    QSAtomMap& toQSAtomMapOf(Types types);
    /// Between a map and the vector [key, value, key, value, ...].
    Vector& map2VectorPERLStyle();
    Map& vector2MapPERLStyle();
    QSAtomMap& vector2QSAtomMapPERLStyle();

private:
    class Converter;

    /// One reference to a page, or null.
    struct PageReference {
        explicit PageReference(PDPage shared) noexcept;
        PageReference(const PageReference& other) noexcept : PageReference(other.page) {}
        PageReference& operator=(PageReference other) noexcept;
        ~PageReference();

        PDPage page;
    };

    struct StreamRecord {
        StreamRecord(QSStm opened, bool close) : stream(opened), closeFlag(close) {}
        StreamRecord(const StreamRecord&) = delete;
        ~StreamRecord();

        QSStm stream;
        bool closeFlag;
    };

    /// Counts the references to a holder's data. The values that share the holder have one.
    class CVoidStarRefCnt {
    public:
        virtual ~CVoidStarRefCnt() = default;
        void addRef() { ++mReferences; }

    protected:
        uint32_t mReferences = 1;
    };

    class CPDActionClipboardData : public CVoidStarRefCnt {
    public:
        explicit CPDActionClipboardData(PDActionClipboardData held) : data(held) {}
        CPDActionClipboardData(const CPDActionClipboardData&) = delete;
        ~CPDActionClipboardData() override;

        PDActionClipboardData data;
    };

    /// In the order of `CAggType`.
    using Payload =
        std::variant<std::monostate, CosObj, CosDoc, PDAnnot, PageReference, PDDoc, CQSText, CEStr,
                     QSAtom, int32_t, QSBool, double, PDColorValueRec, QSTimeRec, QSFixedRect,
                     QSFixedPoint, QSFixedQuad, QSFixedMatrix, CCosObjShadow, Boxed<Map>,
                     Boxed<QSAtomMap>, Boxed<Vector>, std::shared_ptr<StreamRecord>,
                     std::shared_ptr<CPDActionClipboardData>, QVIcon>;

    template <CAggType type>
    using Held = std::remove_reference_t<decltype(Unboxed(
        std::declval<std::variant_alternative_t<type, Payload>&>()))>;

    /// The payload of a value that is known to have the kind.
    template <CAggType type>
    const Held<type>& as() const
    {
        return Unboxed(std::get<type>(mPayload));
    }

    template <CAggType type>
    Held<type>& to(CosDoc targetDoc = nullptr)
    {
        convertInto(targetDoc, type);
        return Unboxed(std::get<type>(mPayload));
    }

    template <CAggType container>
    Held<container>& toContainerOf(Types types);

    Vector& splitVectorCosArray(size_t groupSize);

    void convertInto(CosDoc targetDoc, Types types);
    void runConverter(CosDoc targetDoc, Types allowed);
    void anchorTo(const CCosObjShadow& shadow);
    /// Does nothing for a value that is no container.
    void forEachElement(const std::function<void(CAgg&)>& visit);
    /// Null when there is no such element.
    const CAgg* find(QSAtom atom) const;

    Payload mPayload;
    /// For handles that were read from a shadow's private copy, which goes with its last shadow.
    CCosObjShadow mAnchor;
};
