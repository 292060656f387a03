/* Streams of bytes that are read, or written, from start to end. */
#ifndef QUIL_STREAM_H
#define QUIL_STREAM_H

#include "tables.h"

/* Fills the buffer with at most `count` bytes and answers how many; 0 at the end. May raise. */
typedef int32_t (*QSStmReadProc)(char* buffer, int32_t count, void* clientData);
typedef void (*QSStmDestroyProc)(void* clientData);

typedef struct QSProcStmHandlerRec {
    uint32_t size;
    QSStmReadProc read;
    QSStmDestroyProc destroy; /* called when the stream is closed; may be null */
    QSProc reserved[3];
} QSProcStmHandlerRec;
QUIL_SIZE_32(QSProcStmHandlerRec, 24);

/* The bytes are not copied: they must outlive the stream. */
QUIL_OP(QuilSupportTable, 10, QSStm, QSMemoryStreamReadOpen, (const char* bytes, uint32_t size));
/* The handler is copied. After a raise `clientData` is still the caller's to destroy. */
QUIL_OP(QuilSupportTable, 11, QSStm, QSProcStreamReadOpen,
        (const QSProcStmHandlerRec* handler, void* clientData));
/* These go on from the file's position. The file must outlive the stream and stays open after it.
 * `bufferSize` is a hint; 0 leaves it to the host.
 */
QUIL_OP(QuilSupportTable, 12, QSStm, QSFileStreamReadOpen, (QSFile file, uint16_t bufferSize));
QUIL_OP(QuilSupportTable, 13, QSStm, QSFileStreamWriteOpen, (QSFile file, uint16_t bufferSize));

/* Answers the number of whole items read, which is less than `count` only at the end. */
QUIL_OP(QuilSupportTable, 14, int32_t, QSStreamRead,
        (char* buffer, int32_t itemSize, int32_t count, QSStm stream));
QUIL_SAFE_OP(QuilSupportTable, 15, void, QSStreamClose, (QSStm stream));

#endif
