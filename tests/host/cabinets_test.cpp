/*
 * Checks the key-value cabinets that a plug-in uses through the host's C interface: how they
 * enumerate, replace a value and compare.
 */
#include "hostapi/owned.h"
#include "support/fixtures.h"

#include <quil/cabinet.h>
#include <quil/text.h>

namespace {

using HostCabinetsTest = test::PlugInTest;
using OwnedCabinet = Owned<QSCab, QSCabDestroy>;

TEST_F(HostCabinetsTest, EnumeratesInTheOrderOfFirstInsertionUntilToldToStop)
{
    const OwnedCabinet cab(QSCabNew());
    QSCabPutText(cab.get(), "z", QSTextNew());
    QSCabPutInt(cab.get(), "stop", 1);
    QSCabPutInt(cab.get(), "a", 2);
    // Replacing the text under z with a double keeps the key's first place, so z still comes
    // before stop.
    QSCabPutDouble(cab.get(), "z", 3);

    std::string seen;
    const auto note = [](QSCab, const char* key, QSCabValueKind kind, void* notes) -> QSBool {
        *static_cast<std::string*>(notes) += key + std::to_string(kind) + ' ';
        // Returning false at the first integer ends the walk, so a is never noted.
        return kind != kQSCabInt;
    };
    QSCabEnum(cab.get(), note, &seen);
    EXPECT_EQ(seen, "z3 stop1 ");
    // z now holds a double, so asking for an integer gives the default, -1.
    EXPECT_EQ(QSCabGetInt(cab.get(), "z", -1), -1);
}

TEST_F(HostCabinetsTest, ComparesNestedContentsInAnyOrder)
{
    const auto make = [](std::string_view keys, const char* text) {
        OwnedCabinet outer(QSCabNew());
        for (char key : keys) {
            QSCab inner = QSCabNew();
            QSCabPutText(inner, "text", QSTextFromPDText(text));
            QSCabPutCab(outer.get(), std::string{key}.c_str(), inner);
        }
        return outer;
    };
    EXPECT_TRUE(QSCabEqual(make("ab", "x").get(), make("ba", "x").get()));
    EXPECT_FALSE(QSCabEqual(make("ab", "x").get(), make("ab", "y").get()));
    EXPECT_FALSE(QSCabEqual(make("a", "x").get(), make("ab", "x").get()));
}

} // namespace
