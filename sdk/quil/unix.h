/* What only the host on UNIX offers. A widget is one of GTK 2. */
#ifndef QUIL_UNIX_H
#define QUIL_UNIX_H

#include "tables.h"

/* The widget of the application's top-level window; null while there is none. */
QUIL_SAFE_OP(UnixTable, 1, void*, UnixGetAppWindow, (void));
/* The text that the host has under a name such as "qvOKButton" for a widget, or null. */
QUIL_SAFE_OP(UnixTable, 2, const char*, UnixGetWidgetResourceString,
             (void* widget, const char* name));
/* The file from which a plug-in was loaded, or null. */
QUIL_SAFE_OP(UnixTable, 3, const char*, UnixGetPluginFilePath, (QSExtensionID extension));

#endif
