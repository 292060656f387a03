#include "host/core/tables.h"
#include "hostapi/imports.h"
#include "support/fixtures.h"

#include <quil/table_server.h>

namespace {

using ImportsTest = test::PlugInTest;

TEST_F(ImportsTest, FallsBackOnTheListWhenTheHostCannotTellAVersion)
{
    const struct {
        uint32_t offered, told, asked, recorded;
    } cases[] = {
        {0x70000, 0x70000, 0x60000, 0x70000},
        {0x60000, kHFTVersionUnknown, 0x60000, 0x50001},
        {0x50001, kHFTVersionUnknown, 0x40000, 0x50001},
        {0x40005, kHFTVersionUnknown, 0x40000, 0x40005},
        {0x40000, 0x40000, 0x50000, 0},
        {0x60000, 0, 0x60000, 0},
    };
    QSProc words[1] = {};
    for (const auto& c : cases) {
        quilhost::OfferTable("Probe", words, c.offered, c.told);
        uint32_t version = 1;
        HFT table = nullptr;
        EXPECT_EQ(GetRequestedHFT("Probe", c.asked, &version, &table), c.recorded != 0);
        EXPECT_EQ(version, c.recorded) << std::hex << c.offered << " asked as " << c.asked;
    }
}

} // namespace
