/* Cabinets: containers of typed values by key, which keep the order of insertion.
 *
 * Putting a value replaces the one under its key. A text, cabinet or pointer that is put passes to
 * the cabinet, also when the operation raises. A getter answers its default, or null, when the key
 * is absent or holds another kind; what it answers stays the cabinet's.
 */
#ifndef QUIL_CABINET_H
#define QUIL_CABINET_H

#include "tables.h"

typedef int16_t QSCabValueKind;
enum {
    kQSCabUnknown = -1,
    kQSCabBool = 0,
    kQSCabInt = 1,
    kQSCabAtom = 2,
    kQSCabDouble = 3,
    kQSCabString = 4,
    kQSCabText = 5,
    kQSCabBinary = 6,
    kQSCabPointer = 7,
    kQSCabCabinet = 8,
    kQSCabNull = 9,
    kQSCabKind10 = 10 /* an unsigned integer */
};

/* Answers whether to go on. It must not change the cabinet. */
typedef QSBool (*QSCabEntryProc)(QSCab cab, const char* key, QSCabValueKind kind, void* clientData);
typedef void (*QSCabDestroyPointerProc)(void* pointer);

QUIL_OP(QSExtraTable, 80, QSCab, QSCabNew, (void));
QUIL_SAFE_OP(QSExtraTable, 81, void, QSCabDestroy, (QSCab cab));
QUIL_SAFE_OP(QSExtraTable, 82, int32_t, QSCabNumKeys, (QSCab cab));
/* The same keys with the same values, in whatever order. */
QUIL_SAFE_OP(QSExtraTable, 83, QSBool, QSCabEqual, (QSCab a, QSCab b));
/* A raise in `procedure` passes to the caller. */
QUIL_OP(QSExtraTable, 84, void, QSCabEnum, (QSCab cab, QSCabEntryProc procedure, void* clientData));

/* Pointers mean nothing to another process: they are written as null values. */
QUIL_OP(QSExtraTable, 85, void, QSCabWrite, (QSCab cab, QSStm stream));
/* A new cabinet from the rest of the stream; null when that is no cabinet. */
QUIL_OP(QSExtraTable, 86, QSCab, QSCabRead, (QSStm stream));

QUIL_OP(QSExtraTable, 90, void, QSCabPutBool, (QSCab cab, const char* key, QSBool value));
QUIL_OP(QSExtraTable, 91, void, QSCabPutInt, (QSCab cab, const char* key, int32_t value));
QUIL_OP(QSExtraTable, 92, void, QSCabPutAtom, (QSCab cab, const char* key, QSAtom value));
QUIL_OP(QSExtraTable, 93, void, QSCabPutDouble, (QSCab cab, const char* key, double value));
QUIL_OP(QSExtraTable, 94, void, QSCabPutText, (QSCab cab, const char* key, QSText value));
QUIL_OP(QSExtraTable, 95, void, QSCabPutCab, (QSCab cab, const char* key, QSCab value));
/* `destroy`, unless null, is called once no cabinet holds the pointer any more. */
QUIL_OP(QSExtraTable, 96, void, QSCabPutPointer,
        (QSCab cab, const char* key, const char* typeName, void* pointer,
         QSCabDestroyPointerProc destroy));

QUIL_SAFE_OP(QSExtraTable, 100, QSBool, QSCabGetBool,
             (QSCab cab, const char* key, QSBool defaultValue));
QUIL_SAFE_OP(QSExtraTable, 101, int32_t, QSCabGetInt,
             (QSCab cab, const char* key, int32_t defaultValue));
QUIL_SAFE_OP(QSExtraTable, 102, QSAtom, QSCabGetAtom,
             (QSCab cab, const char* key, QSAtom defaultValue));
QUIL_SAFE_OP(QSExtraTable, 103, double, QSCabGetDouble,
             (QSCab cab, const char* key, double defaultValue));
QUIL_SAFE_OP(QSExtraTable, 104, uint32_t, QSCabGetKind10,
             (QSCab cab, const char* key, uint32_t defaultValue));
QUIL_SAFE_OP(QSExtraTable, 105, const char*, QSCabGetString, (QSCab cab, const char* key));
QUIL_SAFE_OP(QSExtraTable, 106, QSText, QSCabGetText, (QSCab cab, const char* key));
QUIL_SAFE_OP(QSExtraTable, 107, QSCab, QSCabGetCab, (QSCab cab, const char* key));
/* Null also for a pointer that was put under another type name. */
QUIL_SAFE_OP(QSExtraTable, 108, void*, QSCabGetPointer,
             (QSCab cab, const char* key, const char* typeName));

#endif
