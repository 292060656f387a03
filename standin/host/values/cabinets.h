// Cabinets: typed values by key, in the order of insertion.
#pragma once

#include "host/core/ledger.h"
#include "host/text/texts.h"

#include <quil/cabinet.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quilhost {

struct CabinetAtom {
    QSAtom atom;

    bool operator==(const CabinetAtom&) const = default;
};

struct CabinetPointer {
    std::string typeName;
    std::shared_ptr<void> pointer;

    bool operator==(const CabinetPointer&) const = default;
};

using CabinetText = std::unique_ptr<QSTextRec>;
using Cabinet = std::unique_ptr<QSCabRec>;
using CabinetValue = std::variant<std::monostate, bool, int32_t, uint32_t, double, CabinetAtom,
                                  std::string, CabinetText, CabinetPointer, Cabinet>;

void ProvideCabinets();

} // namespace quilhost

struct QSCabRec : quilhost::Counted<quilhost::Resource::kCabinet> {
    struct Entry {
        std::string key;
        quilhost::CabinetValue value;
    };

    /// Null for an absent key.
    const quilhost::CabinetValue* Find(std::string_view key) const;
    void Put(std::string_view key, quilhost::CabinetValue value);

    std::vector<Entry> entries;
};
