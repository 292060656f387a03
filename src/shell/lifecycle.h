// The callbacks of the handshake. They work in whichever order the host calls them.
#pragma once

#include <quil/types.h>

QSBool ExtensionImportAndRegister();
QSBool ExtensionInit();
QSBool ExtensionTerm();
