/*
 * Checks the two spelling preferences of CCommonPrefs, a flag and a color, against what the host
 * stores for the same section. ExpectPrefs builds a new object for its reads, so a test can set
 * values through one object, or store a cabinet through the host, and then see what a later reader
 * gets. Two tests run a part in another process, so that the values have to pass through the
 * stored file.
 */
#include "common/values/common_prefs.h"

#include "agg_fixture.h"
#include "common/values/cabinet.h"
#include "host/core/ledger.h"
#include "host/values/preferences.h"
#include "support/files.h"
#include "support/other_process.h"

#include <quil/preferences.h>

namespace test {
namespace {

using CommonPrefsTest = PlugInTest;

constexpr char kName[] = "PICommonPrefs";
constexpr QSBool kOff = false;
constexpr PDColorValueRec kRed{kPDColorRGB, {kQSFixedOne}};
// Differs from kRed in each of the three components, so that no part left at the default can pass
// for it.
constexpr PDColorValueRec kTeal{kPDColorRGB, {0, 0x8081, 0x7F7F}};

void ExpectPrefs(bool underline, const PDColorValueRec& color)
{
    CCommonPrefs prefs;
    // Starts as the opposite of what is expected, so that a Get which returns true without writing
    // is noticed.
    QSBool readUnderline = !underline;
    PDColorValueRec readColor{};
    EXPECT_TRUE(prefs.Get(kPIPrefSpellUnderline, &readUnderline));
    EXPECT_TRUE(prefs.Get(kPIPrefSpellColor, &readColor));
    EXPECT_EQ(readUnderline, underline);
    EXPECT_EQ(CAgg(readColor), CAgg(color));
}

TEST_F(CommonPrefsTest, UnderlinesInRedAndStoresNothingUntilSet)
{
    ExpectPrefs(true, kRed);
    // An unknown preference number is answered with false, and nothing goes through the null
    // pointer.
    EXPECT_FALSE(CCommonPrefs().Get(PIPref(2), nullptr));
    EXPECT_FALSE(CCommonPrefs().Set(PIPref(2), nullptr));
    EXPECT_EQ(QVAppGetPrefCab(kName, kName), nullptr);
}

TEST_F(CommonPrefsTest, FlagColorAndALongOrderComeBackInAnotherProcess)
{
    // Thirteen items, because cabinet keys are texts: sorted as texts, "10" comes before "2", and
    // the items would come back as 12, 11, 2, 1, -1, 10 and so on.
    const CAgg order = Vec(12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, -1);
    InAnotherProcess([&] {
        CCommonPrefs prefs;
        prefs.Set(kPIPrefSpellUnderline, &kOff);
        prefs.Set(kPIPrefSpellColor, &kTeal);
        CAgg stored = order;
        QVAppSetPrefCab("Test", "Order", CAgg2QSCab(stored));
        // Commits only "Test". What was set through CCommonPrefs has to arrive without such a call
        // here.
        QVAppCommitPrefs("Test");
    });

    ExpectPrefs(false, kTeal);
    // The default passed is true, so false can only be the stored value.
    EXPECT_FALSE(QVAppGetPrefBool(kName, "SpellingUnderline", true));
    CAgg read;
    QSCab2CAgg(read, OwnedCab(QVAppGetPrefCab("Test", "Order")).get());
    EXPECT_EQ(read, order);
}

TEST_F(CommonPrefsTest, TellsTheHostTheFlagAtOnce)
{
    CCommonPrefs prefs;
    prefs.Set(kPIPrefSpellUnderline, &kOff);
    EXPECT_FALSE(QVAppGetPrefBool(kName, "SpellingUnderline", true));
    // The cabinet is not stored yet while prefs lives; only the single flag is.
    EXPECT_EQ(QVAppGetPrefCab(kName, kName), nullptr);
}

TEST_F(CommonPrefsTest, AStoredGroupReplacesTheDefaultsWhole)
{
    CAgg tree = Map({{"Other", 1}});
    QVAppSetPrefCab(kName, kName, CAgg2QSCab(tree));
    // A cabinet without a "Spelling" group still gives the defaults.
    ExpectPrefs(true, kRed);

    tree["Spelling"] = Map({{"SpellUnderline", Bool(false)}});
    QVAppSetPrefCab(kName, kName, CAgg2QSCab(tree));
    // The group holds no color, and the default red does not fill the gap: the color reads as gray
    // with zero components.
    ExpectPrefs(false, {kPDColorGray, {}});
}

TEST_F(CommonPrefsTest, AFailedLoadNeverLetsTheDefaultsBeStored)
{
    CCommonPrefs().Set(kPIPrefSpellColor, &kTeal);
    // Round n fails the n-th allocation of the load and then sets the flag all the same. The next
    // round must find that flag with the teal stored before, not with the default red. The loop
    // ends once a load gets through.
    for (size_t allocation = 1;; ++allocation) {
        ExpectPrefs(allocation == 1, kTeal);
        CCommonPrefs prefs;
        QSBool underline = false;
        quilhost::FailAllocation(allocation);
        if (IgnoreRaise([&] { prefs.Get(kPIPrefSpellUnderline, &underline); }))
            break;
        prefs.Set(kPIPrefSpellUnderline, &kOff);
    }
    quilhost::FailAllocation(0);
}

TEST_F(CommonPrefsTest, ReadsAnyStoredGroupAsAFlagAndAColor)
{
    // Components are clamped to the range of int32: 1e300 becomes INT32_MAX, negative infinity
    // INT32_MIN, and NaN 0. A text in place of a number counts as 0, keys beyond the color's own
    // are passed over, and a color that is no group reads as gray.
    const std::pair<const char*, PDColorValueRec> cases[] = {
        {"'SpellColor': <{'0': <'rgb'>, '1': <1e300>, '2': <nan>, '3': <-inf>, '4': <5.0>}>",
         {kPDColorRGB, {INT32_MAX, 0, INT32_MIN}}},
        {"'SpellColor': <{'0': <int32 -1>, '1': <'x'>}>", {kPDColorNone, {}}},
        {"'SpellColor': <{'7': <1.0>, '99999999999': <1.0>}>", {kPDColorGray, {}}},
        {"'SpellColor': <'RGB'>, 'SpellUnderline': <'yes'>", {kPDColorGray, {}}},
        {"'SpellColor': <@a{sv} {}>, 'SpellUnderline': <{'0': <2.5>}>", {kPDColorGray, {}}},
    };
    for (const auto& [group, color] : cases) {
        SCOPED_TRACE(group);
        WriteFile(quilhost::PreferenceFile(kName),
                  std::string("{'PICommonPrefs': <{'Spelling': <{") + group + "}>}>}");
        // A process of its own, which reads the file afresh.
        InAnotherProcess([&] {
            CCommonPrefs prefs;
            // Neither true nor false, so that the range check below fails if Get leaves it alone.
            QSBool underline = 2;
            PDColorValueRec read{};
            EXPECT_TRUE(prefs.Get(kPIPrefSpellUnderline, &underline));
            EXPECT_TRUE(prefs.Get(kPIPrefSpellColor, &read));
            EXPECT_TRUE(underline == 0 || underline == 1);
            EXPECT_EQ(CAgg(read), CAgg(color));
        });
    }
}

} // namespace
} // namespace test
