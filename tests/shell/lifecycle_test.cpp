// The real library, loaded as the host loads it. The fixture fails a test that leaves anything.
#include "host/core/menus.h"
#include "host/core/plug_ins.h"
#include "host/core/tables.h"
#include "support/fixtures.h"

namespace {

using namespace quilhost;
using testing::ElementsAre;
using testing::Pair;

using LifecycleTest = test::HostTest;

// Flattening a menu into name and title pairs lets one ElementsAre check order, names and titles
// together, and fail on a surplus item as well.
std::vector<std::pair<std::string, std::string>> NamesAndTitles(QVMenu menu)
{
    std::vector<std::pair<std::string, std::string>> items;
    for (QVMenuItem item : menu->items)
        items.emplace_back(item->name, item->title);
    return items;
}

TEST_F(LifecycleTest, PutsItsMenuItemsBeforeTheEndOfTheSpellingGroup)
{
    LoadPlugIn(test::SpellingLibrary());
    ASSERT_TRUE(mHost.Start());

    EXPECT_THAT(NamesAndTitles(FindMenu("Edit")),
                ElementsAre(Pair("Spelling:Spelling", "Chec&k Spelling"),
                            Pair("endSpellingGroup", ""), Pair("Preferences", "&Preferences...")));
    const QVMenuItem spelling = FindMenuItem("Spelling:Spelling");
    EXPECT_TRUE(spelling->enabled());
    EXPECT_THAT(NamesAndTitles(spelling->submenu),
                ElementsAre(Pair("Spelling:Check Spelling", "&In Comments and Form Fields..."),
                            Pair("Spelling:Edit Dictionary", "&Edit Dictionary...")));
}

TEST_F(LifecycleTest, AppendsToTheLastMenuOfAHostWithoutThatGroup)
{
    // The rename has to come before the plug-in starts: with no item called endSpellingGroup to
    // insert before, the new item lands last in the last menu.
    FindMenuItem("endSpellingGroup")->name = "other";
    LoadPlugIn(test::SpellingLibrary());
    ASSERT_TRUE(mHost.Start());

    EXPECT_EQ(Menubar().menus.back()->items.back()->name, "Spelling:Spelling");
}

TEST_F(LifecycleTest, RefusesAnOlderHandshakeAndMeetsANewerHostAtItsOwn)
{
    // A host offering 0x10000 is refused with an exception, while one offering 0x30000 loads and
    // the recorded version is kPIHandshakeVersion, not the host's higher number.
    EXPECT_THROW(LoadPlugIn(test::SpellingLibrary(), {.handshakeVersion = 0x10000}), Error);

    const PlugIn& loaded = LoadPlugIn(test::SpellingLibrary(), {.handshakeVersion = 0x30000});
    EXPECT_EQ(loaded.callbacks.handshakeVersion, kPIHandshakeVersion);
}

TEST_F(LifecycleTest, RefusesAHostThatLacksARequiredTable)
{
    // The argument serves only to deduce Table. Offering the table again after the check matters,
    // since otherwise the next call would run with two tables gone and prove nothing about its
    // own.
    const auto expectRefusalWithout = []<class Table>(Table) {
        Withdraw(Table::kName);
        EXPECT_THROW(LoadPlugIn(test::SpellingLibrary()), Error) << Table::kName;
        OfferTables<Table>();
    };
    expectRefusalWithout(QuilSupportTable{});
    expectRefusalWithout(CoreTable{});
    expectRefusalWithout(PDSysFontTable{});
    expectRefusalWithout(QuilViewBramblewickTable{});
}

TEST_F(LifecycleTest, FailsItsImportWithoutTheToolTable)
{
    Withdraw(CoreToolTable::kName);
    // Loading succeeds here, unlike with the required tables above; the lack shows only at the
    // import step.
    LoadPlugIn(test::SpellingLibrary());
    EXPECT_FALSE(ImportAndRegister());
}

TEST_F(LifecycleTest, StartsNothingWithoutTheScriptTable)
{
    Withdraw(KVTable::kName);
    LoadPlugIn(test::SpellingLibrary());
    EXPECT_FALSE(mHost.Start());
    // A failed start must also leave no menu item behind.
    EXPECT_EQ(FindMenuItem("Spelling:Spelling"), nullptr);
}

} // namespace
