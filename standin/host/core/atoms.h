// Strings by number.
#pragma once

#include <quil/types.h>

#include <string>
#include <string_view>

namespace quilhost {

void ProvideAtoms();

/// Throws `Error` when all 65,535 atoms are taken.
QSAtom AtomOf(std::string_view string);
/// Empty for a number that is no atom.
const std::string& StringOf(QSAtom atom);

} // namespace quilhost
