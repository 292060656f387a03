// Where the host is installed, and the language that it speaks.
#pragma once

#include <filesystem>

namespace quilhost {

/// Also sets "QUIL_INSTALL_DIR", "QUIL_CONFIG" and "QUIL_RES_DIR" from the program's own location
/// where they are unset, so that the build tree and an installed tree both run as they are.
void ProvideEnvironment();

std::filesystem::path PlugInFolder();

} // namespace quilhost
