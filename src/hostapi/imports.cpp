#include "hostapi/imports.h"

#include "hostapi/call.h"

#include <quil/handshake.h>
#include <quil/table_server.h>

#include <algorithm>
#include <array>

QSExtensionID gExtensionID = 0;
void* gHandle = nullptr;

namespace {

constexpr size_t kNUMVERSIONS = 7;
constexpr std::array<uint32_t, kNUMVERSIONS> versionLessVersions{0x50001, 0x50000, 0x40005, 0x40000,
                                                                 0x20003, 0x20002, 0x20001};

/// The first version of the support table that has `QSHFTGetVersion`.
constexpr uint32_t kSupportTellsVersions = 0x60000;

struct Import {
    const char* name;
    uint32_t wanted;
    uint32_t* version;
    HFT* table;
};

#define IMPORT(name)                                                                               \
    {                                                                                              \
        name##Table::kName, name##Table::kVersion, &g##name##Version, &g##name##HFT                \
    }
constexpr Import kRequiredImports[] = {
    IMPORT(QuilSupport),  IMPORT(Core),
    IMPORT(Cos),          IMPORT(PDModel),
    IMPORT(PDFEditWrite), IMPORT(PDFEditRead),
    IMPORT(PDSysFont),    IMPORT(PagePDEContent),
    IMPORT(QuilView),     IMPORT(PDSWrite),
    IMPORT(PDSRead),      IMPORT(Unix),
    IMPORT(QSExtra),      IMPORT(QuilViewBramblewick),
};
#undef IMPORT

struct FoundTable {
    HFT table = nullptr;
    uint32_t version = 0;
};

FoundTable FindTable(QSAtom name, uint32_t wanted)
{
    HFT table = nullptr;
    if (gQuilSupportVersion >= kSupportTellsVersions) {
        table = FindHostTable(name, wanted);
        const uint32_t told = table ? QSHFTGetVersion(table) : kHFTVersionUnknown;
        if (told != kHFTVersionUnknown)
            return {table, told};
    }

    uint32_t stoppedAt = 0;
    for (const uint32_t version : versionLessVersions) {
        stoppedAt = version;
        if (version < wanted)
            break;
        if (HFT older = FindHostTable(name, version))
            return {older, version};
    }
    return {table, table ? stoppedAt : 0};
}

} // namespace

bool GetRequestedHFT(const char* name, uint32_t version, uint32_t* versionOut, HFT* tableOut)
{
    const FoundTable found = FindTable(AtomFromString(name), version);
    *tableOut = found.table;
    *versionOut = found.version;
    return found.version != 0;
}

bool ImportRequiredTables(HFT coreTable)
{
    gCoreHFT = coreTable;
    gCoreVersion = kPIHandshakeVersion;

    // The import asks the support table for versions, so that one is first fetched by hand.
    gQuilSupportHFT =
        FindHostTable(AtomFromString(QuilSupportTable::kName), QuilSupportTable::kVersion);
    if (gQuilSupportHFT)
        gQuilSupportVersion = QSHFTGetVersion(gQuilSupportHFT);

    return std::ranges::all_of(kRequiredImports, [](const Import& import) {
        return GetRequestedHFT(import.name, import.wanted, import.version, import.table);
    });
}
