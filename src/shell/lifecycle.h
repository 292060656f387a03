// The callbacks of the handshake. They work in whichever order the host calls them.
#pragma once

#include "services/upcalls.h" // ExtensionImportAndRegister

#include <quil/types.h>

QSBool QuilSpellExportHFT();
QSBool ExtensionInit();
QSBool ExtensionTerm();
