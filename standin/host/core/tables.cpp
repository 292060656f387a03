#include "host/core/tables.h"

#include "host/core/atoms.h"
#include "host/core/ledger.h"

#include <quil/suite.h>
#include <quil/table_server.h>

#include <list>
#include <map>
#include <vector>

struct HFTServerRec {
    HFTServerProvideProc provide;
    HFTServerDestroyProc destroy;
    void* clientData;
};

namespace quilhost {
namespace {

struct Offer {
    HFT table;
    uint32_t version;
};

struct PlugInTable : Counted<Resource::kReference> {
    std::vector<QSProc> words;
};

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

ByName<Offer> sTables;
ByName<Offer> sSuites;
ByName<HFTServerRec> sServers;
std::list<PlugInTable> sPlugInTables;
std::map<HFT, uint32_t> sToldVersions;

HFT FindTable(QSAtom name, uint32_t version)
{
    if (const auto own = sTables.find(StringOf(name)); own != sTables.end())
        return own->second.version >= version ? own->second.table : nullptr;
    if (const auto served = sServers.find(StringOf(name)); served != sServers.end()) {
        HFTServerRec& server = served->second;
        return TryPlugIn(server.provide, &server, version, server.clientData);
    }
    return nullptr;
}

HFT NewTable(HFTServer, const HFTDescRec* description)
{
    std::vector<QSProc>& words = sPlugInTables.emplace_back().words;
    words.resize(Require(description).selectorCount + 1);
    sToldVersions[words.data()] = description->version;
    return words.data();
}

void DestroyTable(HFT table)
{
    sToldVersions.erase(table);
    sPlugInTables.remove_if([&](const PlugInTable& made) { return made.words.data() == table; });
}

HFT FindSuite(const char* name, uint32_t version)
{
    const auto offer = sSuites.find(name);
    return offer != sSuites.end() && offer->second.version == version ? offer->second.table
                                                                      : nullptr;
}

} // namespace

void OfferTable(std::string_view name, HFT table, uint32_t version, uint32_t toldVersion)
{
    sTables[std::string(name)] = {table, version};
    sToldVersions[table] = toldVersion;
}

void OfferSuite(std::string_view name, HFT suite, uint32_t version)
{
    sSuites[std::string(name)] = {suite, version};
}

void Withdraw(std::string_view name)
{
    sTables.erase(std::string(name));
    sSuites.erase(std::string(name));
}

void CloseTableServers()
{
    for (auto& [name, server] : sServers)
        TryPlugIn(server.destroy, &server, server.clientData);
    sServers.clear();
}

void ProvideTables()
{
    OfferTables<CoreTable, QuilSupportTable, QSExtraTable, CoreToolTable, QuilScriptInterfaceTable,
                CosTable, PDModelTable, QuilViewTable, QuilViewUserInterfaceTable,
                QuilViewBramblewickTable, UnixTable, KVTable, PDFEditWriteTable, PDFEditReadTable,
                PDSysFontTable, PagePDEContentTable, PDSWriteTable, PDSReadTable>();
    OfferSuites<BWBasicSuite>();

    Provide<FindTable>(FindHostTable);
    Provide<FindTable>(CoreToolFindHostTable);
    // All plug-ins share the host's address space and registers, so there is nothing to wrap.
    Provide(WrapCallback, [](QSExtensionID, QSProc procedure) { return procedure; });

    Provide(QSHFTGetVersion, [](HFT table) {
        return sToldVersions.contains(table) ? sToldVersions[table] : kHFTVersionUnknown;
    });
    Provide(QSHFTServerNew, [](const char* name, auto provide, auto destroy, void* clientData) {
        return &(sServers[&Require(name)] = {provide, destroy, clientData});
    });
    Provide<NewTable>(QSHFTNew);
    Provide<DestroyTable>(QSHFTDestroy);

    Provide(BWGetBasicSuite, [] { return FindSuite(BWBasicSuite::kName, BWBasicSuite::kVersion); });
    Provide(BWAcquireSuite, [](const char* name, uint32_t version, HFT* suite) {
        *suite = FindSuite(name, version);
        if (*suite)
            NoteTaken(Resource::kReference);
    });
    Provide(BWReleaseSuite, [](const char*, uint32_t) { NoteReturned(Resource::kReference); });
}

} // namespace quilhost
