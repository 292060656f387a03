/* The table that a plug-in is handed first: memory, atoms, exception frames, and the way to every
 * other table.
 */
#ifndef QUIL_CORE_H
#define QUIL_CORE_H

#include "tables.h"

/* A block that either side may free, or null when memory is exhausted. Not cleared. */
QUIL_SAFE_OP(CoreTable, 1, void*, QSMemAlloc, (size_t size));
/* Null when memory is exhausted; `block` then stays as it was. */
QUIL_SAFE_OP(CoreTable, 2, void*, QSMemRealloc, (void* block, size_t size));
QUIL_SAFE_OP(CoreTable, 3, void, QSMemFree, (void* block));

/* The atom of a string, made when it has none yet. */
QUIL_OP(CoreTable, 4, QSAtom, AtomFromString, (const char* string));
/* Whether the string has an atom already; `atom`, when not null, then receives it. */
QUIL_SAFE_OP(CoreTable, 5, QSBool, AtomExistsForString, (const char* string, QSAtom* atom));
/* Empty for a number that is no atom. */
QUIL_SAFE_OP(CoreTable, 6, const char*, AtomGetString, (QSAtom atom));

/* The table of that name at `version` or later, or null. It lives until its provider unloads. */
QUIL_SAFE_OP(CoreTable, 7, HFT, FindHostTable, (QSAtom name, uint32_t version));
/* The same, for the tables of the host's tools. */
QUIL_SAFE_OP(CoreToolTable, 1, HFT, CoreToolFindHostTable, (QSAtom name, uint32_t version));
/* The form in which a plug-in hands a procedure to the host. It has the procedure's own type. */
QUIL_SAFE_OP(CoreTable, 8, QSProc, WrapCallback, (QSExtensionID extension, QSProc procedure));

/* To protect a region: push a set-jump buffer of your own with a procedure that long-jumps to it,
 * set-jump, and pop exactly once on either path. After a raise, pop first and then read the code.
 */
typedef void (*QSRestoreFrameProc)(void* frame);
QUIL_SAFE_OP(CoreTable, 9, void, PushExceptionFrame, (void* frame, QSRestoreFrameProc restore));
QUIL_SAFE_OP(CoreTable, 10, void, PopExceptionFrame, (void));
/* Restores the innermost frame, and so never returns. */
QUIL_OP(CoreTable, 11, void, RaiseError, (int32_t code));
/* The code of the latest raise. */
QUIL_SAFE_OP(CoreTable, 12, int32_t, GetExceptionCode, (void));

enum {
    kQSErrorGeneric = 0,
    kQSErrorNoMemory = 2,
    kQSErrorFailed = 0x40000001,
    kQSErrorBadParameter = 0x40000003,
    kQSErrorFile = 0x400A0000, /* with the file system's error in kQSErrorNumberMask */
    kQSErrorFileNotReadable = 0x400A0007,
    kQSErrorFileNotWritable = 0x400A0008,
    kQSErrorPastEndOfFile = 0x400A0009
};
enum { kQSErrorNumberMask = 0xFFFF };

#endif
