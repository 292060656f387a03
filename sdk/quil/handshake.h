/* How the host loads a plug-in: it calls the library's "main", then the set-up procedure that this
 * hands back, then the handshake procedure that the set-up hands back. Each answers 0 to refuse.
 */
#ifndef QUIL_HANDSHAKE_H
#define QUIL_HANDSHAKE_H

#include "operation.h"

enum { kPIHandshakeVersion = 0x20000 };

/* Answers 0 on failure. */
typedef QSBool (*PILifecycleProc)(void);

/* The host calls each of the first three procedures in every plug-in before it goes on to the next.
 * It calls `unload` also when one of them failed. Any of them may be null.
 */
typedef struct PIHandshakeRec {
    uint32_t handshakeVersion; /* the host's */
    QSAtom applicationName;    /* the host's */
    QSAtom extensionName;
    PILifecycleProc exportTables;
    PILifecycleProc importAndRegister;
    PILifecycleProc init;
    PILifecycleProc unload;
} PIHandshakeRec;
QUIL_OFFSET_32(PIHandshakeRec, extensionName, 6);
QUIL_OFFSET_32(PIHandshakeRec, exportTables, 8);
QUIL_OFFSET_32(PIHandshakeRec, unload, 20);

typedef uint32_t (*PIHandshakeProc)(uint32_t handshakeVersion, PIHandshakeRec* record);

typedef struct PISetupRec {
    uint32_t handshakeVersion;
    QSExtensionID extensionID;
    HFT coreTable;
    PIHandshakeProc handshake; /* set by the plug-in */
} PISetupRec;
QUIL_SIZE_32(PISetupRec, 16);

typedef int32_t (*PISetupProc)(uint32_t handshakeVersion, PISetupRec* record);

/* The type of "main". `library` points to the dynamic loader's handle of the plug-in. */
typedef uint32_t (*PIMainProc)(uint32_t hostVersion, uint32_t* agreedVersion, PISetupProc* setUp,
                               void** library);

#endif
