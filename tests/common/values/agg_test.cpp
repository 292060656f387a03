/*
 * Checks how CAgg behaves as a value: order of keys, equality, access to elements, combining and
 * reshaping, and ownership of host resources. Most operations change the object they are called
 * on, so a const operand is wrapped in CAgg(...) to work on a copy. Several tests pass an object a
 * part of itself, which must survive while the object is overwritten. The ownership tests compare
 * the host's count of outstanding resources as copies come and go.
 */
#include "agg_fixture.h"

#include "host/core/ledger.h"
#include "support/documents.h"

#include <quil/stream.h>
#include <quil/view.h>

namespace test {
namespace {

using AggTest = PlugInTest;
using quilhost::Outstanding;
using quilhost::Resource;

TEST_F(AggTest, OrdersKeysWithNumbersFirst)
{
    // "9" and "009" are the same number and so the same key. 4294967305 is 2^32 + 9, which would
    // also fall on 9 if it were cut to 32 bits, yet it stays a key of its own.
    CAgg map = Map({{"abc", 1}, {"10", 2}, {"9", 3}, {"009", 4}, {"4294967305", 5}, {"1x", 6}});
    map[CEStr()] = CAgg(7);
    // In host encoding the 5 is not sorted among the numbers: it comes after 4294967305 but before
    // "1x".
    map[CEStr("5", EStrEncoding::kHost)] = CAgg(8);

    std::vector<std::string> keys;
    for (const auto& [key, element] : map.toMap())
        keys.emplace_back(EStrView(key));
    EXPECT_THAT(keys, testing::ElementsAre("", "9", "10", "4294967305", "5", "1x", "abc"));
    // The entry keeps its first spelling, "9", but takes the later value, 4.
    EXPECT_EQ(map["9"], CAgg(4));
}

TEST_F(AggTest, ComparesKindAndContents)
{
    EXPECT_EQ(Map({{"a", 1}, {"b", Vec(2)}}), Map({{"b", Vec(2)}, {"a", 1}}));
    EXPECT_EQ(Str("a"), Str("a", EStrEncoding::kHost));
    // Gray has one component, so the differing second one does not count.
    EXPECT_EQ(CAgg(PDColorValueRec{kPDColorGray, {1, 2}}),
              CAgg(PDColorValueRec{kPDColorGray, {1}}));

    const CAgg allDifferent[] = {CAgg(),
                                 CAgg(1),
                                 CAgg(2),
                                 CAgg(1.0),
                                 Bool(true),
                                 Bool(false),
                                 Atom("a"),
                                 Atom("b"),
                                 Str("a"),
                                 Str("b"),
                                 Vec(1),
                                 Vec(1, 2),
                                 Map({{"a", 1}}),
                                 Map({{"b", 1}}),
                                 Map({{"a", 1}, {"b", 1}}),
                                 Map({{"a", 2}}),
                                 CAgg(CQSText('a')),
                                 CAgg(CQSText('A')),
                                 AtomMap({{"a", 1}}),
                                 AtomMap({{"a", 2}}),
                                 CAgg(QSFixedPoint{1, 2}),
                                 CAgg(QSFixedPoint{1, 3})};
    for (const CAgg& a : allDifferent) {
        // Each pair is compared both ways round and may be equal only where both are the same
        // array element. Comparing a copy of `a` keeps a mere check of addresses from passing.
        for (const CAgg& b : allDifferent)
            EXPECT_EQ(CAgg(a) == b, &a == &b) << testing::PrintToString(std::pair(a, b));
    }
}

TEST_F(AggTest, TakesOneOfItsOwnElements)
{
    CAgg value = Map({{"inner", Vec(Str("a"), Vec(1, 2))}});
    CAgg copy = value;
    // The source lies inside the value being replaced, so it must not be destroyed before it has
    // been taken over.
    value = value["inner"];
    value = std::move(value[1]);
    EXPECT_EQ(value, Vec(1, 2));

    // The entry holds a copy and not a reference to its parent, so no cycle arises.
    copy["self"] = copy;
    EXPECT_EQ(copy["self"]["inner"][0], Str("a"));
}

TEST_F(AggTest, ReachesElementsByEitherKindOfKey)
{
    const QSAtom a = AtomFromString("a");
    for (CAgg map : {Map({{"a", Atom("x")}}), AtomMap({{"a", Atom("x")}})}) {
        // Looking something up must not add an entry or change the kind of the map; the comparison
        // with this copy shows both.
        const CAgg before = map;
        EXPECT_EQ(map[a], Atom("x"));
        EXPECT_EQ(map[CEStr("a", EStrEncoding::kPDFDoc).get()], Atom("x"));
        EXPECT_TRUE(map.has(a) && map.has("a") && map.has(EStrNewFromUnits(u"a")));
        EXPECT_TRUE(map.hasSameAtomValue(a, AtomFromString("x")));
        // The same name as text is not the same value, because the stored one is an atom.
        EXPECT_FALSE(map.hasSameValue(a, Str("x")));
        EXPECT_FALSE(map.has("never seen"));
        EXPECT_EQ(map, before);

        CAgg other = map;
        map.remove(a);
        other.remove(CEStr("a", EStrEncoding::kPDFDoc));
        // The kind of the key decides the kind of the map: removing by atom leaves an atom map and
        // removing by text a text map, whichever it was before.
        EXPECT_EQ(map, AtomMap({}));
        EXPECT_EQ(other, Map({}));
    }
    // Asking for an unknown key must not create an atom for it.
    EXPECT_FALSE(AtomExistsForString("never seen", nullptr));
}

TEST_F(AggTest, GrowsAVectorToTheIndex)
{
    CAgg vector = Vec(1);
    vector[2] = CAgg(3);
    // A text key is no index into a vector, and asking for one does not turn the vector into a
    // map.
    EXPECT_FALSE(vector.has("0"));
    // A negative index throws and leaves the vector as it was.
    EXPECT_THROW(vector[-1], HostError);
    EXPECT_EQ(vector, Vec(1, CAgg(), 3));
}

TEST_F(AggTest, CombinesShallowlyOrDeeply)
{
    const CAgg mine = Map({{"G", Map({{"A", 1}, {"B", 2}})}, {"own", 0}});
    CAgg theirs = Map({{"G", Map({{"A", 3}})}, {"new", 4}});
    // A shallow combine replaces G as a whole, which loses B; the deep one below goes into G, so A
    // becomes 3 and B stays 2.
    EXPECT_EQ(CAgg(mine).combine(theirs, false),
              Map({{"G", Map({{"A", 3}})}, {"own", 0}, {"new", 4}}));
    EXPECT_EQ(CAgg(mine).combine(theirs, true),
              Map({{"G", Map({{"A", 3}, {"B", 2}})}, {"own", 0}, {"new", 4}}));

    CAgg atoms = AtomMap({{"b", 2}});
    // An atom map as the argument makes the result an atom map.
    EXPECT_EQ(Map({{"a", 1}}).combine(atoms, false), AtomMap({{"a", 1}, {"b", 2}}));

    CAgg nested = Map({{"x", Map({{"x", 1}, {"y", 2}})}});
    // The argument is the entry "x" of the target, and that very entry is overwritten with 1 on
    // the way. The "y" must still arrive.
    EXPECT_EQ(nested.combine(nested["x"], false), Map({{"x", 1}, {"y", 2}}));
}

TEST_F(AggTest, IntersectsAndSubtracts)
{
    const CAgg group = Map({{"A", 1}, {"B", 2}});
    const CAgg mine =
        Map({{"same", 1}, {"differs", 2}, {"own", 3}, {"G", group}, {"H", Map({{"A", 1}})}});
    CAgg theirs = Map({{"same", 1}, {"differs", 5}, {"G", Map({{"A", 1}})}, {"H", group}});

    // Only entries that are equal as a whole stay, so G and H go although they share A.
    EXPECT_EQ(CAgg(mine).intersect(theirs), Map({{"same", 1}}));
    EXPECT_EQ(CAgg(mine).difference(theirs, false),
              Map({{"differs", 2}, {"own", 3}, {"G", group}, {"H", Map({{"A", 1}})}}));
    // The deep form subtracts inside nested maps: G keeps B, while H has nothing left and is
    // dropped.
    EXPECT_EQ(CAgg(mine).difference(theirs, true),
              Map({{"differs", 2}, {"own", 3}, {"G", Map({{"B", 2}})}}));
    // Here the argument is the very object that is being emptied.
    EXPECT_TRUE(theirs.difference(theirs, true).isCollectionTypeEmpty());
}

TEST_F(AggTest, Reshapes)
{
    CAgg value = Vec(1, 2, 3, 4, 5);
    // The last part is shorter when the size does not divide evenly.
    value.splitVector(2);
    EXPECT_EQ(value, Vec(Vec(1, 2), Vec(3, 4), Vec(5)));
    value.joinVector();
    EXPECT_EQ(value, Vec(1, 2, 3, 4, 5));
    EXPECT_THROW(value.splitVector(0), HostError);

    // Read as pairs of key and value: the later "b" replaces 1 with 3, and "odd" has no value and
    // is dropped.
    value = Vec(Atom("b"), 1, Str("a"), 2, Str("b"), 3, Str("odd"));
    CAgg atoms = value;
    value.vector2MapPERLStyle();
    EXPECT_EQ(value, Map({{"a", 2}, {"b", 3}}));
    value.toMapOf(CAgg::kDouble);
    value.map2VectorPERLStyle();
    EXPECT_EQ(value, Vec(Str("a"), 2.0, Str("b"), 3.0));
    // kQSInt32 comes before kQSAtom among a text's targets, so the keys "a" and "b" turn into 0
    // and not into atoms.
    value.toVectorOf({CAgg::kQSInt32, CAgg::kQSAtom});
    EXPECT_EQ(value, Vec(0, 2, 0, 3));

    atoms.vector2QSAtomMapPERLStyle();
    atoms.remove(AtomFromString("a"));
    atoms.toQSAtomMapOf(CAgg::kEStr);
    atoms.map2VectorPERLStyle();
    EXPECT_EQ(atoms, Vec(Atom("b"), Str("3")));
}

TEST_F(AggTest, ClosesAStreamOnceWithTheLastCopy)
{
    CAgg first(QSMemoryStreamReadOpen("abc", 3), true);
    CAgg second = first;
    // The copies share one stream, so dropping the first leaves it open.
    first = CAgg();
    EXPECT_EQ(Outstanding(Resource::kStream), 1);
    // Converting to text reads the stream and replaces it in the last value that held it, which
    // closes it.
    EXPECT_EQ(EStrView(second.toEStr()), "abc");
    EXPECT_EQ(Outstanding(Resource::kStream), 0);

    // With `false` the value only borrows the stream, so clearing the value leaves it open.
    CAgg borrowed(QSMemoryStreamReadOpen("", 0), false);
    QSStm stream = borrowed.toQSStm();
    borrowed = CAgg();
    EXPECT_EQ(Outstanding(Resource::kStream), 1);
    borrowed.toQSStm(true) = stream;
}

TEST_F(AggTest, HoldsAPageOnceForEachCopy)
{
    PDPage page = PDDocAcquirePage(QVDocGetPDDoc(PdfBuilder(2).Open()), 1);
    CAgg value(page);
    // Gives up the test's own reference; the page is now held through `value`.
    PDPageRelease(page);
    const long references = Outstanding(Resource::kReference);

    CAgg copy = value;
    EXPECT_EQ(Outstanding(Resource::kReference), references + 1);
    // The conversion to the page number replaces the page in `copy`, so its reference is given
    // back.
    EXPECT_EQ(copy.toQSInt32(), 1);
    EXPECT_EQ(Outstanding(Resource::kReference), references);
}

TEST_F(AggTest, DestroysClipboardDataUnlessACallerHoldsIt)
{
    const long blocks = Outstanding(Resource::kBlock);
    CAgg first(static_cast<PDActionClipboardData>(QSMemAlloc(1)));
    CAgg second = first;
    first = CAgg();
    EXPECT_EQ(Outstanding(Resource::kBlock), blocks + 1);
    second = CAgg();
    EXPECT_EQ(Outstanding(Resource::kBlock), blocks);

    first = CAgg(static_cast<PDActionClipboardData>(QSMemAlloc(1)));
    // With `true` the caller takes charge of the data: clearing the value no longer destroys it,
    // and the test must do so itself.
    PDActionClipboardData kept = first.toPDActionClipboardData(true);
    first = CAgg();
    EXPECT_EQ(Outstanding(Resource::kBlock), blocks + 1);
    PDActionDestroyClipboardData(kept);
}

} // namespace
} // namespace test
