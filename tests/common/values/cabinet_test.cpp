/*
 * Checks that a CAgg written to a QSCab comes back equal, or as the nearest kind that a cabinet
 * can hold. ThroughCabinet makes the round trip, while ReadFrom can also merge a cabinet into a
 * value that has entries already. Further tests cover the encoding of key names, the choice
 * between list and map, and allocations that fail midway.
 */
#include "common/values/cabinet.h"

#include "agg_fixture.h"
#include "common/values/cabinet_names.h"
#include "host/core/ledger.h"
#include "host/values/cabinets.h"

#include <quil/stream.h>

namespace test {
namespace {

using CabinetTest = PlugInTest;

CAgg ReadFrom(QSCab cabinet, CAgg value = {})
{
    QSCab2CAgg(value, cabinet);
    return value;
}

CAgg ThroughCabinet(CAgg value)
{
    // The temporary owner lives until ReadFrom has returned, and then the cabinet is freed.
    return ReadFrom(OwnedCab(CAgg2QSCab(value)).get());
}

CAgg Tree()
{
    return Map({{"", Str("\xE9")},
                {"a b", Vec(3, 1.5, Bool(true), Vec())},
                {"\xE9_", Map({{"atom", Atom("x")}, {"wide", EStrNewFromUnits(u"\u0416")}})}});
}

TEST_F(CabinetTest, EncodesKeysAsLettersDigitsAndUnderscores)
{
    const auto decoded = [](const char* name) {
        CEStr key("untouched", EStrEncoding::kPDFDoc);
        QSCabDecodeName(KeyOfName(name), key);
        return std::string(EStrView(key));
    };
    // Letters and digits stay; any other character becomes an underscore and four hex digits, so a
    // space (0x20) is _0020. The underscore is encoded as well, so a key that reads "_sSs_" cannot
    // be mistaken for the mark of the empty key.
    for (const auto& [key, name] : {std::pair{"abc9", "abc9"},
                                    {"a b", "a_0020b"},
                                    {"_", "_005f"},
                                    {"_sSs_", "_005fsSs_005f"},
                                    {"\xE9/..", "_ffe9_002f_002e_002e"}}) {
        EXPECT_EQ(EStrView(QSCabEncodeName(KeyOfName(key))), name);
        EXPECT_EQ(decoded(name), key);
    }
    EXPECT_EQ(EStrView(QSCabEncodeName(CEStr())), "_sSs_");
    // The mark for the empty key leaves the output as it was, so a caller must pass in an empty
    // key to get one back.
    EXPECT_EQ(decoded("_sSs_"), "untouched");
    EXPECT_EQ(decoded("x_004Ay_004q"), "xJyA");
    // A missing digit counts as 0: 004 is read as 0x0040, which is @.
    EXPECT_EQ(decoded("x_004"), "x@");
}

TEST_F(CabinetTest, BringsATreeBack)
{
    EXPECT_EQ(ThroughCabinet(Tree()), Tree());

    CAgg order = Vec(3, 1);
    const OwnedCab cabinet(CAgg2QSCab(order));
    EXPECT_EQ(QSCabNumKeys(cabinet.get()), 2);
    // Elements are stored under their index, so "1" holds the second one.
    EXPECT_EQ(QSCabGetInt(cabinet.get(), "1", 0), 1);
}

TEST_F(CabinetTest, StoresOtherKindsAsTheNearestThatItHas)
{
    const Owned<QSStm, QSStreamClose> stream(QSMemoryStreamReadOpen("", 0));
    const PDColorValueRec red{kPDColorRGB, {kQSFixedOne}};
    const std::pair<CAgg, CAgg> cases[] = {
        {CAgg(red), Vec(Str("RGB"), 1.0, 0.0, 0.0)},
        {CAgg(QSFixedPoint{0, kQSFixedOne}), Vec(0.0, 1.0)},
        {CAgg(CQSText('a')), Str("a")},
        {AtomMap({{"k", 1}}), Map({{"k", 1}})},
        {CAgg(PDPage()), CAgg(-1)},
        {CAgg(PDDoc()), Bool(false)},
        {CAgg(), CAgg(QSStm(), false)},
        {CAgg(stream.get(), false), CAgg(stream.get(), false)},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ThroughCabinet(Vec(value)), Vec(expected));

    EXPECT_EQ(ThroughCabinet(Map({{"icon", QVIcon(this)}})), Map({}));
    // A single number has no key to be stored under, so the cabinet stays empty and reads as an
    // empty list.
    EXPECT_EQ(ThroughCabinet(CAgg(5)), Vec());
    EXPECT_EQ(ReadFrom(OwnedCab(QSCabFromPDColorValue(&red)).get()), cases[0].second);
}

TEST_F(CabinetTest, GivesAVectorOnlyForKeysThatCountUp)
{
    EXPECT_EQ(ReadFrom(nullptr), Vec());

    QSCabRec cabinet;
    cabinet.Put("0", std::string("text"));
    cabinet.Put("1", uint32_t(7));
    cabinet.Put("2", {});
    EXPECT_EQ(ReadFrom(&cabinet), Vec(Str("text"), 7, CAgg()));

    // The keys now run 1, 0, 2. They no longer count up from 0 in stored order, so the same
    // entries give a map.
    std::swap(cabinet.entries[0], cabinet.entries[1]);
    EXPECT_EQ(ReadFrom(&cabinet), Map({{"0", Str("text")}, {"1", 7}, {"2", CAgg()}}));
}

TEST_F(CabinetTest, StaysWithinNamesAndStringsThatBeginLikeUCS2)
{
    // Long enough to lie on the heap, where the sanitizers see a read past its end.
    const std::string marked = "\xFE\xFF" + std::string(20, 'N');
    // 'N' is 0x4E, so the 20 bytes after the mark are ten units of U+4E4E.
    const CEStr units = EStrNewFromUnits(std::u16string(10, u'\u4E4E'));
    QSCabRec cabinet;
    cabinet.Put(marked, marked);
    EXPECT_EQ(ReadFrom(&cabinet)[units], CAgg(units));

    EXPECT_EQ(EStrView(Atom(marked.c_str()).toEStr()), marked);
    EXPECT_FALSE(Map({}).has(AtomFromString(marked.c_str())));
}

TEST_F(CabinetTest, AddsToAMapAndKeepsItsEntries)
{
    CAgg stored = Map({{"G", Map({{"b", 3}})}, {"list", Vec(5)}});
    const OwnedCab cabinet(CAgg2QSCab(stored));
    // Nested maps are merged, with the stored 3 replacing 2 under "b". A list that meets a map is
    // added under its indexes, so 5 goes to "0".
    EXPECT_EQ(
        ReadFrom(cabinet.get(), Map({{"G", Map({{"a", 1}, {"b", 2}})}, {"list", Map({{"k", 4}})}})),
        Map({{"G", Map({{"a", 1}, {"b", 3}})}, {"list", Map({{"0", 5}, {"k", 4}})}}));

    CAgg atoms;
    QSCabToCAggWithAtomMap(atoms, cabinet.get());
    EXPECT_EQ(atoms, AtomMap({{"G", AtomMap({{"b", 3}})}, {"list", Vec(5)}}));
}

TEST_F(CabinetTest, LeavesNothingBehindWhenMemoryRunsOut)
{
    const CAgg tree = Vec(Tree(), CAgg(QSStm(), false));
    bool finished = false;
    // Fails the first allocation, then the second, and so on. Once a failure is still pending
    // after the round trip, fewer allocations were made than that and the trip ran to its end.
    for (size_t allocation = 1; !finished; ++allocation) {
        quilhost::FailAllocation(allocation);
        const CAgg read = OrOnRaise(CAgg(), [&] { return ThroughCabinet(tree); });
        finished = quilhost::AllocationFailurePending();
        // Disarms the failure so that the comparison can allocate freely.
        quilhost::FailAllocation(0);
        // A round that was cut short must give the empty value, and the last one the whole tree.
        ASSERT_EQ(read, finished ? tree : CAgg()) << allocation;
    }
}

} // namespace
} // namespace test
