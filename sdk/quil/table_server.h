/* How a plug-in publishes a function table of its own. */
#ifndef QUIL_TABLE_SERVER_H
#define QUIL_TABLE_SERVER_H

#include "tables.h"

typedef struct HFTServerRec* HFTServer;

/* Answers the table for a request of `version`, or null. Called by FindHostTable. */
typedef HFT (*HFTServerProvideProc)(HFTServer server, uint32_t version, void* clientData);
typedef void (*HFTServerDestroyProc)(HFTServer server, void* clientData);

typedef struct HFTDescRec {
    uint32_t size; /* of this record */
    uint32_t selectorCount;
    uint32_t version;
} HFTDescRec;
QUIL_SIZE_32(HFTDescRec, 12);

static const uint32_t kHFTVersionUnknown = 0xFFFFFFFF;

/* kHFTVersionUnknown when the host cannot tell. */
QUIL_SAFE_OP(QuilSupportTable, 1, uint32_t, QSHFTGetVersion, (HFT table));
/* The host keeps the server until it quits. `destroy` may be null. */
QUIL_OP(QuilSupportTable, 2, HFTServer, QSHFTServerNew,
        (const char* name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
         void* clientData));
/* An empty table, whose words 1 to selectorCount the caller fills. */
QUIL_OP(QuilSupportTable, 3, HFT, QSHFTNew, (HFTServer server, const HFTDescRec* description));
QUIL_SAFE_OP(QuilSupportTable, 4, void, QSHFTDestroy, (HFT table));

#endif
