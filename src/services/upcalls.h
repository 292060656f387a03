// The one call that goes up from the services. The shell defines it.
#pragma once

#include <quil/types.h>

/// Imports the late tables and subscribes to the closing of documents, unless that has been done.
QSBool ExtensionImportAndRegister();
