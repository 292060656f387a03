/* The host's script engine: its contexts, objects and values. */
#ifndef QUIL_SCRIPT_H
#define QUIL_SCRIPT_H

#include "tables.h"

typedef struct KVContextRec* KVContext;
typedef struct KVObjectRec* KVObject;
typedef struct KVValRec* KVVal;

/* A temporary value belongs to the host. */
QUIL_OP(KVTable, 1, KVVal, KVValNewString,
        (KVContext context, QSBool temporary, const char* pdfTextString));

#endif
