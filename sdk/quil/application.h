/* The running application: its language, its notifications and its idle time. */
#ifndef QUIL_APPLICATION_H
#define QUIL_APPLICATION_H

#include "tables.h"

/* Three capital letters, such as "ENU". */
QUIL_SAFE_OP(QuilViewTable, 1, const char*, QVAppGetLanguage, (void));
/* The encoding of byte strings that the user sees. */
QUIL_SAFE_OP(QuilViewTable, 2, QSHostEncoding, QVAppGetLanguageEncoding, (void));
QUIL_SAFE_OP(QuilViewTable, 3, char, QVAppGetDecimalSeparator, (void));

/* The notifications, each with the parameters of its handler. */
enum {
    kQVDocDidClose = 8,       /* (QVDoc, void* clientData); the handle is only good as a key */
    kPDDocWillSaveEx = 56,    /* (PDDoc, void* saveParameters, void* clientData) */
    kPDDocWillClose = 59,     /* (PDDoc, void* clientData) */
    kQVAppWillTerminate = 116 /* (void* clientData); before any plug-in is unloaded */
};

QUIL_OP(QuilViewTable, 4, void, QVAppRegisterNotification,
        (int32_t type, QSExtensionID extension, QSProc handler, void* clientData));
/* May be called by a handler; the one that it names is not called again. */
QUIL_SAFE_OP(QuilViewTable, 5, void, QVAppUnregisterNotification,
             (int32_t type, QSExtensionID extension, QSProc handler, void* clientData));

typedef void (*QVIdleProc)(void* clientData);

/* A tick is a sixtieth of a second; a period of 0 means whenever the application is idle. */
QUIL_OP(QuilViewTable, 6, void, QVAppRegisterIdleProc,
        (QVIdleProc procedure, void* clientData, uint32_t periodInTicks));
/* May be called by the procedure itself. */
QUIL_SAFE_OP(QuilViewTable, 7, void, QVAppUnregisterIdleProc,
             (QVIdleProc procedure, void* clientData));

#endif
