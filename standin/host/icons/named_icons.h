// The host's own icons, which plug-ins ask for by file name.
#pragma once

#include <quil/types.h>

namespace quilhost {

/// Null for a name that the host has no icon of. The same name gives the same bundle.
QVIcon HostIconNamed(const char* name);

} // namespace quilhost
