// The file of a cabinet: "<folder>/<name>" in the user's preferences folder, both names encoded.
#pragma once

#include "common/values/cabinet.h"

#include <string>

struct CabinetFile {
    /// Null when there is no file that can be read as a cabinet.
    OwnedCab loadCab() const;

    /// Writes nothing when the same is stored already, or the file cannot be opened. An empty
    /// cabinet removes the file, and raises when that fails.
    void saveCab(QSCab cabinet) const;

    bool operator==(const CabinetFile&) const = default;

    std::string folder;
    std::string name;
};
