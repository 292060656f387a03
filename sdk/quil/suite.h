/* Suites are tables that are acquired by name and exact version, and released again. The dialog
 * manager and the string service are offered that way.
 */
#ifndef QUIL_SUITE_H
#define QUIL_SUITE_H

#include "tables.h"

/* A plug-in, as the suites know it. */
typedef struct BWPluginRec* BWPluginRef;

QUIL_SAFE_OP(QuilViewBramblewickTable, 1, BWPluginRef, BWGetExtensionPluginRef,
             (QSExtensionID extension));
/* The suite below, which is neither acquired nor released; null in a host without suites. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 2, HFT, BWGetBasicSuite, (void));

/* A plug-in's resource context is the library from which the host reads its strings and layouts:
 * a handle of the dynamic loader, at first that of the plug-in itself.
 */
QUIL_SAFE_OP(QuilViewBramblewickTable, 3, void, BWGetPluginResourceContext,
             (BWPluginRef plugIn, void** library));
QUIL_SAFE_OP(QuilViewBramblewickTable, 4, void, BWSetPluginResourceContext,
             (BWPluginRef plugIn, void* library));

QUIL_TABLE(BWBasicSuite, "BW Basic Suite", 1);

/* `suite` receives the suite, or null when the host does not offer it. */
QUIL_SAFE_OP(BWBasicSuite, 0, void, BWAcquireSuite,
             (const char* name, uint32_t version, HFT* suite));
QUIL_SAFE_OP(BWBasicSuite, 1, void, BWReleaseSuite, (const char* name, uint32_t version));

#endif
