/*
 * Checks what a CAgg becomes when it is converted to one of a set of allowed kinds. Most tests are
 * tables of a value, the expected result and the allowed kinds, which ExpectConversions feeds
 * through Converted. The fixture opens a document and keeps an annotation whose dictionary
 * supplies COS integers, arrays, names and the like through Cos(key). Conversions change a value
 * in place, so tests that still need the original convert a copy. The last test sends each kind to
 * every kind.
 */
#include "agg_fixture.h"

#include "common/fixed_geometry.h"
#include "support/documents.h"

#include <quil/cos.h>
#include <quil/stream.h>
#include <quil/view.h>

#include <cmath>

namespace test {
namespace {

using enum CAgg::CAggType;
using namespace std::string_literals;

// Fixed-point one, so 4 * k1 is 4 and 7 * k1 / 2 is 3.5.
constexpr QSFixed k1 = kQSFixedOne;

CAgg Color(int8_t space, QSFixed c0 = 0, QSFixed c1 = 0, QSFixed c2 = 0, QSFixed c3 = 0)
{
    return CAgg(PDColorValueRec{space, {c0, c1, c2, c3}});
}

CAgg Text(const char* bytes)
{
    return CAgg(CQSText(bytes, CQSText::kPDText));
}

// The `true` makes the CAgg own the stream, which is then closed along with the last copy. The
// view carries its own length, so bytes with zeros among them go in whole.
CAgg Stream(std::string_view bytes)
{
    return CAgg(QSMemoryStreamReadOpen(bytes.data(), uint32_t(bytes.size())), true);
}

/// The value is converted to the expected kind, or to one of `allowed`.
struct Case {
    CAgg value;
    CAgg expected;
    // Members are initialized in the order of their declaration, so this default can read
    // `expected` only because it stands below it.
    CAgg::Types allowed = expected.getType();
};

// Equality covers the kind as well as the contents, so CAgg(7.0) does not pass where CAgg(7) is
// expected.
void ExpectConversions(std::initializer_list<Case> cases)
{
    int row = 0;
    for (const auto& [value, expected, allowed] : cases)
        EXPECT_EQ(Converted(value, allowed), expected) << "row " << row++ << '\n';
}

class AggConverterTest : public PlugInTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the document is built and opened.
        PlugInTest::SetUp();
        PdfBuilder pdf(2);
        // The annotation goes on the page with index 1, the same index that SetUp and Page()
        // acquire. Its /Page entry refers to that page's own object, which lets a COS object be
        // turned into a page and back.
        pdf.AddComment(1, "note",
                       "/Int 7 /Real -2.5 /Yes true /Nm /Abc /Date (D:20240101) /Rect [1 2 3.5 4] "
                       "/C [1 0 0] /Dict << /K 1 >>")
            .replaceKey("/Page", pdf.Pdf().getAllPages()[1]);
        mDoc = QVDocGetPDDoc(pdf.Open());
        mCosDoc = PDDocGetCosDoc(mDoc);
        // This reference ends with SetUp. Only the annotation's record is kept, and Page()
        // acquires the page anew.
        const Owned<PDPage, PDPageRelease> page(PDDocAcquirePage(mDoc, 1));
        mAnnot = PDPageGetAnnot(page.get(), 0);
    }

    CAgg Annot() const { return CAgg::of<kPDAnnot>(mAnnot); }
    CAgg Cos(const char* key) const { return CAgg(CosDictGet(mAnnot.object, AtomFromString(key))); }

    CAgg Page() const
    {
        // The temporary holds its reference until the whole expression ends. By then the CAgg has
        // taken a reference of its own, so the page is held without a gap.
        return CAgg(Owned<PDPage, PDPageRelease>(PDDocAcquirePage(mDoc, 1)).get());
    }

    /// In the order of the kinds.
    std::vector<CAgg> OneOfEachKind()
    {
        // The position of each value must equal the number of its kind, which
        // ConvertsEveryKindToEveryOther asserts; a new kind needs its value at the matching place.
        // INT32_MIN, 1e300 and the INT32_MAX rectangle take the limits of the number ranges into
        // each conversion. The icon is just the fixture's address, a handle that is not null but
        // has no icon behind it.
        return {CAgg(),
                Cos("Rect"),
                CAgg(mCosDoc),
                Annot(),
                Page(),
                CAgg(mDoc),
                Text("12"),
                Str("D:2024"),
                Atom("name"),
                CAgg(INT32_MIN),
                Bool(true),
                CAgg(1e300),
                Color(kPDColorRGB, k1),
                CAgg(QSTimeRec{2024, 2, 29, 0, 0, 0, 0, 0, 0}),
                CAgg(QSFixedRect{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}),
                CAgg(QSFixedPoint{1, 2}),
                CAgg(QSFixedQuad{}),
                CAgg(kIdentityMatrix),
                CAgg(CCosObjShadow(mAnnot.object)),
                Map({{"1", Str("x")}, {"k", Vec(CAgg())}}),
                AtomMap({{"k", Page()}}),
                Vec(Str("RGB"), 1, Annot()),
                Stream("true"),
                CAgg(static_cast<PDActionClipboardData>(QSMemAlloc(1))),
                CAgg(QVIcon(this))};
    }

    PDDoc mDoc = nullptr;
    // The COS side of mDoc, and the target document for most of the objects that the tests make.
    CosDoc mCosDoc = nullptr;
    PDAnnot mAnnot{};
};

// A void value has nothing to convert from, so it turns into the default of the first allowed
// kind. The array is that order of preference: with everything allowed the result is a null COS
// object, without kCosObj it is an empty shadow, and so on until only void is left.
TEST_F(AggConverterTest, TakesTheDefaultsInTheirOrder)
{
    const CAgg defaults[] = {CAgg(CosNewNull()),
                             CAgg(CCosObjShadow()),
                             CAgg(CosDoc()),
                             CAgg::of<kPDAnnot>(PDAnnot{}),
                             CAgg(PDPage()),
                             CAgg(PDDoc()),
                             CAgg(QSStm(), false),
                             Text(""),
                             Str(""),
                             CAgg(0),
                             CAgg::of<kQSAtom>(QSAtom(kQSAtomNull)),
                             Bool(false),
                             CAgg(0.0),
                             Color(kPDColorGray),
                             CAgg(QSTimeRec{}),
                             CAgg(QSFixedPoint{}),
                             CAgg(QSFixedRect{}),
                             CAgg(QSFixedQuad{}),
                             CAgg(kIdentityMatrix),
                             AtomMap({}),
                             Map({}),
                             Vec(),
                             CAgg(PDActionClipboardData()),
                             CAgg(QVIcon()),
                             CAgg()};
    CAgg::Types allowed = ~CAgg::Types(kVoid);
    for (const CAgg& expected : defaults) {
        CAgg value = Converted(CAgg(), allowed);
        // This has to stop the test, since each later round relies on the right kind having been
        // taken out of the set.
        ASSERT_EQ(value.getType(), expected.getType());
        // The default time is not the zeroed record in the table, so only its year is checked.
        // Clipboard data is compared by its null pointer.
        if (value.getType() == kQSTimeRec)
            EXPECT_GT(value.toQSTimeRec().year, 2020);
        else if (value.getType() == kPDActionClipboardData)
            EXPECT_EQ(value.toPDActionClipboardData(false), nullptr);
        else
            EXPECT_EQ(value, expected);
        // Ruling out the kind just reached makes the next round fall to the one after it.
        allowed = allowed & ~CAgg::Types(expected.getType());
    }
}

TEST_F(AggConverterTest, TriesEachKindsTargetsInTheirOrder)
{
    // With the kinds before it ruled out, each target wins over all that follow it.
    const std::pair<CAgg, std::vector<CAgg::CAggType>> rows[] = {
        {Cos("Rect"), {kCosObj,    kCCosObjShadow, kPDAnnot,   kPDPage,      kCQSText,
                       kEStr,      kQSInt32,       kQSBool,    kDouble,      kPDColorValueRec,
                       kQSTimeRec, kFixedPoint,    kFixedRect, kFixedMatrix, kQSAtomMap,
                       kMap,       kVector,        kPDDoc,     kCosDoc,      kQSAtom}},
        {CAgg(mCosDoc), {kPDDoc, kQSBool}},
        {Annot(), {kCosObj, kCCosObjShadow, kPDPage, kCosDoc, kPDDoc, kQSBool}},
        {Page(), {kCosObj, kCCosObjShadow, kQSInt32, kPDDoc, kCosDoc, kQSBool}},
        {CAgg(mDoc), {kCosDoc, kQSBool}},
        {Text("1"), {kEStr, kCosObj, kQSInt32, kQSBool, kQSAtom, kDouble, kQSTimeRec}},
        {Str("1"), {kCQSText, kCosObj, kQSInt32, kQSBool, kQSAtom, kDouble, kQSTimeRec}},
        {Atom("1"), {kCQSText, kEStr, kCosObj, kQSInt32, kQSBool}},
        {CAgg(1), {kDouble, kCQSText, kEStr, kCosObj, kQSBool, kQSTimeRec}},
        {Bool(true), {kCQSText, kEStr, kQSInt32, kDouble, kCosObj}},
        {CAgg(1.0), {kCQSText, kEStr, kQSInt32, kQSBool, kQSTimeRec, kCosObj}},
        {CAgg(QSTimeRec{}), {kCQSText, kEStr, kCosObj}},
        {CAgg(QSFixedRect{}), {kVector, kCosObj, kFixedQuad, kFixedPoint}},
        {CAgg(QSFixedPoint{}), {kVector, kCosObj, kFixedRect, kFixedQuad}},
        {CAgg(QSFixedQuad{}), {kVector, kCosObj, kFixedRect, kFixedPoint}},
        {CAgg(kIdentityMatrix), {kVector, kCosObj}},
        {Map({}), {kQSAtomMap, kVector, kCosObj}},
        {AtomMap({}), {kMap, kVector, kCosObj}},
        {Vec(),
         {kMap, kQSAtomMap, kCosObj, kPDColorValueRec, kFixedPoint, kFixedQuad, kFixedRect,
          kFixedMatrix}},
    };
    // Each row is copied because its targets are used up from the front. For {kCosDoc, kQSBool}
    // the first round allows both and must give kCosDoc; the second allows kQSBool alone.
    for (auto [value, targets] : rows) {
        // The erase sits in the loop header so that the `continue` below also drops its target. In
        // the body it would be skipped, and the loop would never end.
        for (; !targets.empty(); targets.erase(targets.begin())) {
            // An array is no boolean and no number, so these two give way to the defaults' order.
            if (value.getType() == kCosObj &&
                CAgg::Types{kQSBool, kDouble, kQSInt32}.has(targets[0]))
                continue;
            EXPECT_EQ(Converted(value, targets).getType(), targets[0]) << value.getType();
        }
    }
}

TEST_F(AggConverterTest, ConvertsScalarsAndTexts)
{
    // Seconds turn into a date by way of the time zone, so 86401 is one second past midnight on 2
    // January 1970 only in UTC. setenv changes the zone for the whole process.
    setenv("TZ", "UTC0", 1);
    const CAgg newYear(QSTimeRec{2024, 1, 1, 0, 0, 0, 0, 0, 0});
    const CAgg secondDay(QSTimeRec{1970, 1, 2, 0, 0, 1, 0, 5, 0});
    // Doubles are cut toward zero (-2.9 gives -2), held to the int32 range (1e300 gives
    // INT32_MAX), and NaN gives 0. For a boolean any fraction counts, so 0.1 is true, while of the
    // texts "TRUE" and "1" are true and "yes" is false. A number is read from the start of a text,
    // so "12 eggs" gives 12. A value whose own kind is allowed stays as it is, and 5 has no way to
    // a list, so it gives the default, an empty one.
    ExpectConversions({
        {CAgg(-42), Str("-42")},
        {CAgg(42), Text("42")},
        {CAgg(42), CAgg(42.0)},
        {CAgg(2), Bool(true)},
        {CAgg(86401), secondDay},
        {CAgg(2.5), Str("2.500000")},
        {CAgg(-2.9), CAgg(-2)},
        {CAgg(1e300), CAgg(INT32_MAX)},
        {CAgg(-1e300), CAgg(INT32_MIN)},
        {CAgg(std::nan("")), CAgg(0)},
        {CAgg(0.1), Bool(true)},
        {CAgg(86401.9), secondDay},
        {Bool(true), Str("true")},
        {Bool(false), Text("false")},
        {Bool(true), CAgg(1)},
        {Bool(true), CAgg(1.0)},
        {Str("TRUE"), Bool(true)},
        {Str("1"), Bool(true)},
        {Str("yes"), Bool(false)},
        {Str("12 eggs"), CAgg(12)},
        {Str("2.5"), CAgg(2.5)},
        {CAgg(EStrNewFromUnits(u"\u00e9")), Atom("\xE9")},
        {Str("D:20240101"), newYear},
        {Text("7"), CAgg(7), {kQSBool, kQSInt32}},
        {Atom("12"), CAgg(12)},
        {Atom("a"), Text("a")},
        {Atom("0"), Bool(true)},
        {CAgg::of<kQSAtom>(QSAtom(kQSAtomNull)), Bool(false)},
        {Atom("2.5"), CAgg(0.0)},
        {newYear, Str("D:20240101000000")},
        {CAgg(QVIcon(this)), Bool(true)},
        {CAgg(5), CAgg(5), {kDouble, kQSInt32}},
        {CAgg(5), Vec()},
    });
    // Text made from a number is in host encoding, which the equality checks above would not show.
    EXPECT_EQ(EStrGetEncoding(CAgg(42).toEStr()), EStrEncoding::kHost);
}

TEST_F(AggConverterTest, ConvertsColorsAndGeometry)
{
    // The fields run left, top, right, bottom, but the list made from them runs left, bottom,
    // right, top: 0, 2, 4, 10.
    const CAgg rect(QSFixedRect{0, 10 * k1, 4 * k1, 2 * k1});
    // The corners of the same rectangle: top left, top right, bottom left, bottom right.
    const CAgg quad(QSFixedQuad{{0, 10 * k1}, {4 * k1, 10 * k1}, {0, 2 * k1}, {4 * k1, 2 * k1}});
    // The centre of both shapes: (0 + 4) / 2 = 2 and (10 + 2) / 2 = 6.
    const CAgg point(QSFixedPoint{2 * k1, 6 * k1});
    // A color list starts with the name of its space in either case; an unknown name counts as
    // gray and keeps its component. Surplus numbers are ignored, as the 99 after a rectangle's
    // four. A quad becomes the box around its corners: x from 1 to 7 and y from 1 to 9 give {1, 9,
    // 7, 1}. Numbers missing from a matrix come from the identity, so (2, 3) is filled up with 0,
    // 1, 0, 0, and 1e9 is capped at INT32_MAX.
    ExpectConversions({
        {Color(kPDColorRGB, k1), Vec(Str("RGB"), 1.0, 0.0, 0.0)},
        {Color(kPDColorGray, k1 / 2), Vec(Str("G"), 0.5)},
        {Color(kPDColorCMYK, 0, 0, 0, k1), Vec(Str("CMYK"), 0.0, 0.0, 0.0, 1.0)},
        {Color(kPDColorNone), Vec(Str("T"))},
        {Vec(Str("rgb"), 1), Color(kPDColorRGB, k1)},
        {Vec(0x102, 0, 0, 0, 1, 9), Color(kPDColorCMYK, 0, 0, 0, k1)},
        {Vec(Str("what"), 0.5), Color(kPDColorGray, k1 / 2)},
        {Vec(Str("T")), Color(kPDColorNone)},
        {Vec(5), Color(kPDColorNone)},
        {Vec(), Color(kPDColorGray)},
        {rect, Vec(0.0, 2.0, 4.0, 10.0)},
        {Vec(0, 2, 4, 10, 99), rect},
        {rect, point},
        {rect, quad},
        {quad, point},
        {quad, Vec(0.0, 10.0, 4.0, 10.0, 0.0, 2.0, 4.0, 2.0)},
        {Vec(0, 10, 4, 10, 0, 2, 4, 2), quad},
        {CAgg(QSFixedQuad{{3, 1}, {1, 9}, {7, 5}, {2, 2}}), CAgg(QSFixedRect{1, 9, 7, 1})},
        {point, Vec(2.0, 6.0)},
        {CAgg(QSFixedPoint{1, 2}), CAgg(QSFixedQuad{{1, 2}, {1, 2}, {1, 2}, {1, 2}})},
        {Vec(-1, 1e9), CAgg(QSFixedPoint{-k1 + 1, INT32_MAX})},
        {CAgg(kIdentityMatrix), Vec(1.0, 0.0, 0.0, 1.0, 0.0, 0.0)},
        {Vec(2, 3), CAgg(QSFixedMatrix{2 * k1, 3 * k1, 0, k1, 0, 0})},
    });
}

TEST_F(AggConverterTest, ConvertsContainers)
{
    // Number keys are positions, and a gap is filled with void: "0" and "2" give three elements.
    // Entries under words are not lost but take free places, so {"1": 5, "word": 4} gives (4, 5).
    // Negative keys are dropped.
    ExpectConversions({
        {Vec(5, 6), Map({{"0", 5}, {"1", 6}})},
        {Vec(5, 6), AtomMap({{"0", 5}, {"1", 6}})},
        {Map({{"a", 1}}), AtomMap({{"a", 1}})},
        {AtomMap({{"a", 1}}), Map({{"a", 1}})},
        {Map({{"0", 5}, {"2", 7}}), Vec(5, CAgg(), 7)},
        {AtomMap({{"1", 5}, {"word", 4}}), Vec(4, 5)},
        {Map({{"0", 5}, {"-1", 6}}), Vec(5)},
        {AtomMap({{"-1", 6}, {"word", 7}}), Vec(7)},
    });

    // The indexes go past 65,535, so they must survive as keys beyond 16 bits and come back in
    // numeric order.
    const CAgg longList = CAgg::of<kVector>(CAgg::Vector(70'000, CAgg(1)));
    // EXPECT_TRUE keeps a failure from printing all 70,000 elements.
    EXPECT_TRUE(Converted(Converted(longList, kMap), kVector) == longList);
}

// A number key out of all proportion to its map is damage: passed over, and the rest placed.
TEST_F(AggConverterTest, PassesOverANumberKeyOfSixteenPlacesForEachEntryOrMore)
{
    // Two entries allow 2 * 16 = 32 places, so "31" is the last key that is placed and "32" below
    // is the first passed over. The 30 places between the two values stay void.
    CAgg::Vector lastPlaced(32);
    lastPlaced.front() = CAgg(1);
    lastPlaced.back() = CAgg(2);
    for (const auto& sparse : {Map({{"0", 1}, {"31", 2}}), AtomMap({{"0", 1}, {"31", 2}})})
        EXPECT_EQ(Converted(sparse, kVector), CAgg::of<kVector>(lastPlaced));

    // The keys run from the first one over the limit to numbers too large for 32 and then 64 bits.
    // 4294967296 is 2^32, which would land on place 0 if it were cut to 32 bits.
    for (const char* damaged : {"32", "70000", "50000000", "2000000000", "2147483647", "4294967296",
                                "99999999999999999999999"}) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(Converted(Map({{"0", 1}, {damaged, 2}}), kVector), Vec(1));
        EXPECT_EQ(Converted(AtomMap({{damaged, 2}, {"1", 3}}), kVector), Vec(CAgg(), 3));
        // A single entry allows 16 places, so each of these keys is over the limit here too, and
        // nothing remains to be placed.
        EXPECT_EQ(Converted(Map({{damaged, 2}}), kVector), Vec());
    }
}

TEST_F(AggConverterTest, ReadsAStreamToItsEnd)
{
    const std::string plain(9000, 'x');
    // The bytes FE FF mark big-endian UTF-16, so each pair of a zero byte and 'A' that follows is
    // one letter.
    std::string marked = "\xFE\xFF";
    // The `s` suffix is needed: as a plain literal the pair would end at its zero byte and add
    // nothing. The stream comes to 2 + 5000 * 2 = 10,002 bytes.
    for (int unit = 0; unit < 5000; ++unit)
        marked += "\0A"s;
    // The bytes are read as text first and then converted on, so "12" can give a number. A null
    // stream reads as empty text.
    ExpectConversions({
        {Stream(plain), Str(plain.c_str())},
        {Stream(marked), CAgg(EStrNewFromUnits(std::u16string(5000, u'A')))},
        {Stream(""), Str("")},
        {Stream("12"), CAgg(12)},
        {CAgg(QSStm(), true), Text("")},
    });
}

TEST_F(AggConverterTest, ReadsCosObjectsAndHandles)
{
    // COS objects convert more strictly than plain values: /Yes gives 0 as a number, where
    // Bool(true) gives 1. With kDouble and kQSBool allowed, /Int gives false, since kQSBool is
    // ahead of kDouble in the defaults' order. An array yields an empty map and a dictionary an
    // empty list. An object or an annotation also leads to its document, and a null page has the
    // number -1.
    ExpectConversions({
        {Cos("Int"), CAgg(7), {kQSBool, kQSInt32}},
        {Cos("Int"), CAgg(7.0)},
        {Cos("Int"), Text("7")},
        {Cos("Int"), Bool(false), {kDouble, kQSBool}},
        {Cos("Real"), CAgg(-2)},
        {Cos("Real"), CAgg(-2.5)},
        {Cos("Yes"), Bool(true)},
        {Cos("Yes"), CAgg(0)},
        {Cos("Nm"), Atom("Abc")},
        {Cos("Date"), CAgg(QSTimeRec{2024, 1, 1, 0, 0, 0, 0, 0, 0})},
        {Cos("C"), Color(kPDColorRGB, k1)},
        {Cos("Rect"), CAgg(QSFixedRect{k1, 4 * k1, 7 * k1 / 2, 2 * k1})},
        {Cos("Rect"), CAgg(QSFixedQuad{})},
        {Cos("Rect"), Map({})},
        {Cos("Dict"), Vec()},
        {Cos("Page"), Page()},
        {Cos("Dict"), CAgg(PDPage())},
        {Cos("Dict"), CAgg(mDoc)},
        {CAgg(mAnnot.object), Annot()},
        {Annot(), Page()},
        {Annot(), CAgg(mDoc)},
        {Page(), Cos("Page")},
        {Page(), CAgg(mCosDoc)},
        {CAgg(PDPage()), CAgg(-1)},
        {CAgg(mCosDoc), CAgg(mDoc)},
        {CAgg(CCosObjShadow(Cos("Int").toCosObj(nullptr))), CAgg(7)},
    });
    EXPECT_EQ(Cos("Dict")["K"].toQSInt32(), 1);
    EXPECT_EQ(Cos("Dict")[AtomFromString("K")].toQSInt32(), 1);
    // Rect's four numbers split into (1, 2, 3.5) and (4), so the second part starts with 4.
    EXPECT_EQ(Cos("Rect").splitVector(3).at(1)[0].toQSInt32(), 4);
    // The three numbers of C and the four of Rect make 7.
    EXPECT_EQ(Vec(Cos("C"), Cos("Rect")).joinVector().size(), 7u);
}

TEST_F(AggConverterTest, MakesCosObjectsThatReadBack)
{
    for (const CAgg& value :
         {CAgg(7), CAgg(2.5), Bool(true), Atom("a"), Str("\xE9"), CAgg(EStrNewFromUnits(u"\u0416")),
          Text("t"), CAgg(QSTimeRec{2024, 1, 1, 2, 3, 4, 0, 0, 5}), CAgg(QSFixedPoint{1, 2}),
          CAgg(QSFixedRect{1, 2, 3, 4}), CAgg(QSFixedMatrix{1, 2, 3, 4, 5, 6})}) {
        // toCosObj turns the value itself into a COS object, so a copy is used and `value` remains
        // for comparison.
        CAgg object = value;
        EXPECT_EQ(CosObjGetDoc(object.toCosObj(mCosDoc)), mCosDoc);
        EXPECT_EQ(Converted(object, value.getType()), value);
        // A plain convert is given no document to create an object in, so asking for kCosObj
        // yields the null object.
        EXPECT_EQ(Converted(value, kCosObj), CAgg(CosNewNull()));
    }

    CAgg tree = Map({{"list", Vec(1, AtomMap({{"k", 2}}))}});
    // The shadow of a freshly made tree refers to an indirect object.
    EXPECT_TRUE(CosObjIsIndirect(tree.toCCosObjShadow(mCosDoc).getCosObj()));
    // The tree is a COS structure by now, so this reads the nested 2 back out of the document.
    EXPECT_EQ(tree["list"][1]["k"].toQSInt32(), 2);
}

TEST_F(AggConverterTest, KeepsWhatWasFilledInBeforeARaise)
{
    // The handle is stale once its object is destroyed, so putting it into a container raises.
    const CosObj gone = CosNewInteger(mCosDoc, false, 2);
    CosObjDestroy(gone);
    // 1 is stored, the stale object raises, and 3 is never reached, which leaves a length of 1.
    EXPECT_EQ(CosArrayLength(Vec(1, gone, 3).toCosObj(mCosDoc)), 1);

    // Entries are stored in key order, so "a" is in before "b" raises. The conversion changes
    // `dict` itself, and toMap then reads back the one entry that was kept.
    CAgg dict = Map({{"a", 1}, {"b", gone}, {"c", 3}});
    dict.toCosObj(mCosDoc);
    EXPECT_EQ(dict.toMap().size(), 1u);
}

TEST_F(AggConverterTest, MovesCosObjectsIntoTheTargetDocument)
{
    const Owned<CosDoc, CosDocClose> other(CosDocCreate(0));
    const CAgg shadow(CCosObjShadow(Cos("Dict").toCosObj(nullptr)));
    // Each value starts out in mCosDoc, so the result must be an object that belongs to the other
    // document.
    for (CAgg value : {Cos("Dict"), shadow, Annot(), Page()})
        EXPECT_EQ(CosObjGetDoc(value.toCosObj(other.get())), other.get()) << value.getType();

    EXPECT_EQ(CAgg(Cos("Dict").toCosObj(mCosDoc)), Cos("Dict"));
    EXPECT_EQ(CAgg(CAgg(shadow).toCCosObjShadow(mCosDoc)), shadow);
    const CosObj direct = CosNewInteger(mCosDoc, false, 1);
    const CosObj indirect = CosNewInteger(mCosDoc, true, 1);
    // A direct object is copied even when it is already in the target document, whereas an
    // indirect one is handed back as it is.
    EXPECT_FALSE(CosObjEqual(CAgg(direct).toCosObj(mCosDoc), direct));
    EXPECT_TRUE(CosObjEqual(CAgg(indirect).toCosObj(mCosDoc), indirect));
}

TEST_F(AggConverterTest, ConvertsAwayAndByFlags)
{
    CAgg tree = Map({{"list", Vec(Cos("Int"), Stream("text"), 1)}});
    tree.makeIndependent();
    // Elements deep in the tree are reached too: a COS object becomes a shadow, a stream is read
    // into text, and a plain number stays.
    EXPECT_EQ(tree["list"], Vec(CCosObjShadow(Cos("Int").toCosObj(nullptr)), Str("text"), 1));

    CAgg value(1);
    // The value is not text, so there is nothing to convert away from.
    value.convertAway(kEStr);
    EXPECT_EQ(value, CAgg(1));
    // With both number kinds ruled out, the next target in an integer's order is kCQSText.
    value.convertAway({kQSInt32, kDouble});
    EXPECT_EQ(value, Text("1"));

    // This form takes one flag for each kind, indexed by the kind. It also writes to the array:
    // the flag for void is set afterwards, so an array that is used again allows void as well.
    bool allowed[CAgg::kTypeCount] = {};
    allowed[kQSBool] = true;
    value.convert(allowed);
    EXPECT_EQ(value, Bool(true));
    EXPECT_TRUE(allowed[kVoid]);
}

TEST_F(AggConverterTest, ConvertsEveryKindToEveryOther)
{
    std::vector<CAgg> values = OneOfEachKind();
    for (size_t from = 0; from < CAgg::kTypeCount; ++from) {
        ASSERT_EQ(values.at(from).getType(), from);
        // Adds the empty value of each kind behind the filled ones. The new values go to the end,
        // so values.at(from) still finds the filled ones.
        values.emplace_back().init(CAgg::CAggType(from));
    }

    for (const CAgg& value : values) {
        SCOPED_TRACE(value.getType());
        for (size_t to = 0; to < CAgg::kTypeCount; ++to) {
            // With a single kind allowed the result must be of that kind, through a default where
            // no conversion exists.
            const CAgg converted = Converted(value, CAgg::CAggType(to));
            EXPECT_EQ(converted.getType(), to);
            EXPECT_TRUE(converted == CAgg(converted)) << to;
        }
        // Works on copies, since both calls change the value and the next round or check needs it
        // unchanged.
        EXPECT_NO_THROW(CAgg(value).toCosObj(mCosDoc));
        EXPECT_NO_THROW(CAgg(value).toCCosObjShadow(mCosDoc));
    }
}

} // namespace
} // namespace test
