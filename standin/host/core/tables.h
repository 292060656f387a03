// The function tables and suites that plug-ins can ask for: the host's own, and those that other
// plug-ins serve.
#pragma once

#include "host/core/provide.h"

#include <string_view>

namespace quilhost {

void ProvideTables();

/// `toldVersion` is what `QSHFTGetVersion` answers for the table.
void OfferTable(std::string_view name, HFT table, uint32_t version, uint32_t toldVersion);
void OfferSuite(std::string_view name, HFT suite, uint32_t version);

template <class... Tables>
void OfferTables()
{
    (OfferTable(Tables::kName, gSlotsOf<Tables>.Table(), Tables::kVersion, Tables::kVersion), ...);
}

template <class... Suites>
void OfferSuites()
{
    (OfferSuite(Suites::kName, gSlotsOf<Suites>.Table(), Suites::kVersion), ...);
}

/// Makes this a host that lacks the table or suite.
void Withdraw(std::string_view name);

/// Tells the servers of plug-ins that they end, and forgets them.
void CloseTableServers();

} // namespace quilhost
