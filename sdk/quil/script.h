/* The host's script engine: its contexts, objects and values.
 *
 * Lifetimes. A temporary value, a string read from a value, and the objects and values that a
 * procedure is called with are the host's, and live until that procedure returns or the context is
 * left. This host makes temporary values only.
 *
 * Strings are PDF text strings: PDFDocEncoding, or UTF-16BE behind FE FF.
 *
 * Errors. An operation that makes the script throw, through a getter for instance, raises. An error
 * for the script is reported with KVRaiseError, which returns.
 */
#ifndef QUIL_SCRIPT_H
#define QUIL_SCRIPT_H

#include "tables.h"

typedef struct KVContextRec* KVContext;
typedef struct KVObjectRec* KVObject;
typedef struct KVValRec* KVVal;

typedef int32_t KVType;
enum {
    kKVBoolean = 0,
    kKVNumber = 1,
    kKVArray = 2,
    kKVByteString = 3, /* a string that a host keeps in 8 bits; this one never does */
    kKVNull = 4,
    kKVUndefined = 5,
    kKVString = 6,
    kKVOtherObject = 7
};

/* The `code` of the exception that a script catches. */
enum {
    kKVErrorMissingArgument = 1,
    kKVErrorBadArgument = 2,
    kKVErrorGeneral = 6,
    kKVErrorInvalidValue = 7,
    kKVErrorNotAllowed = 11,
    kKVErrorDeadObject = 13,
    kKVErrorNotSupported = 14
};

/* In UTF-16 units. A longer string, or one that holds U+0000, cannot leave a script. */
enum { kKVMaxStringLength = 0x100000 };

QUIL_OP(KVTable, 1, KVVal, KVValNewString,
        (KVContext context, QSBool temporary, const char* pdfTextString));
/* Undefined. */
QUIL_OP(KVTable, 2, KVVal, KVValNew, (KVContext context, QSBool temporary));
QUIL_OP(KVTable, 3, KVVal, KVValNewInt, (KVContext context, QSBool temporary, int32_t number));
QUIL_OP(KVTable, 4, KVVal, KVValNewObject, (KVContext context, QSBool temporary, KVObject object));
QUIL_SAFE_OP(KVTable, 5, KVType, KVValGetType, (KVVal value));
/* Null for a value that is no string or cannot leave the script. The bytes are overwritten when the
 * same value is read again.
 */
QUIL_OP(KVTable, 6, const char*, KVValGetString, (KVVal value, QSBool temporary));
/* Null for a value that is no object or array. */
QUIL_OP(KVTable, 7, KVObject, KVValGetObject, (KVVal value));
QUIL_OP(KVTable, 8, void, KVValSetBool, (KVVal value, QSBool truth));
QUIL_OP(KVTable, 9, void, KVValSetString, (KVVal value, const char* pdfTextString));
/* A null `other` stands for the script's null. */
QUIL_OP(KVTable, 10, void, KVValSetValue, (KVVal value, KVVal other));

QUIL_OP(KVTable, 11, KVVal, KVArrayNew,
        (KVContext context, const KVVal* values, int32_t count, QSBool temporary));
QUIL_OP(KVTable, 12, int32_t, KVArrayGetLength, (KVObject array));
QUIL_OP(KVTable, 13, void, KVArrayGetElement, (KVObject array, KVVal index, KVVal element));

/* The procedures behind an object's members. `value` is what a setter is given, or where a getter
 * puts its result. After false, the script gets the error that was reported, or else undefined.
 */
typedef QSBool (*KVPropertyProc)(KVObject object, const char* name, KVVal value);
typedef QSBool (*KVMethodProc)(KVObject object, const char* name, KVObject arguments, KVVal result);

/* This host has no use for `parent` and `flags`. The object is given back with KVObjectRelease. */
QUIL_OP(KVTable, 20, KVObject, KVObjectNew,
        (KVContext context, KVObject parent, const char* className, uint32_t flags));
QUIL_SAFE_OP(KVTable, 21, void, KVObjectRelease, (KVObject object));
QUIL_OP(KVTable, 22, void, KVObjectAddGetter,
        (KVObject object, const char* name, KVPropertyProc getter));
QUIL_OP(KVTable, 23, void, KVObjectAddSetter,
        (KVObject object, const char* name, KVPropertyProc setter));
QUIL_OP(KVTable, 24, void, KVObjectAddMethod,
        (KVObject object, const char* name, KVMethodProc method));
QUIL_OP(KVTable, 25, void, KVObjectSetProperty, (KVObject object, KVVal name, KVVal value));
/* Pointers that scripts cannot see; null removes one. The host sets "PDDoc" on an object of class
 * "Doc", and puts "Dead" in its place once the document has closed.
 */
QUIL_SAFE_OP(KVTable, 26, void, KVObjectSetPrivate, (KVObject object, const char* key, void* data));
QUIL_SAFE_OP(KVTable, 27, void*, KVObjectGetPrivate, (KVObject object, const char* key));
/* The name under which error messages speak of the object. */
QUIL_OP(KVTable, 28, void, KVRegisterObjectName,
        (KVContext context, KVObject object, const char* name));

/* Runs for each new object of a class, in any context. `data` tells registrations apart. */
typedef void (*KVObjectHookProc)(KVContext context, KVObject object);
QUIL_OP(KVTable, 29, void, KVRegisterObjectHook,
        (KVObjectHookProc hook, const char* className, void* data));
QUIL_SAFE_OP(KVTable, 30, void, KVUnregisterObjectHook, (KVObjectHookProc hook, void* data));

/* Run when a context begins and before it ends. Contexts end before plug-ins are unloaded. */
typedef QSBool (*KVContextInitProc)(KVContext context, void* data);
typedef void (*KVContextTermProc)(KVContext context);
QUIL_OP(KVTable, 40, void, KVRegisterContextProcs,
        (KVContextInitProc init, KVContextTermProc term, void* data));
QUIL_SAFE_OP(KVTable, 41, KVObject, KVContextGetGlobalObject, (KVContext context));
/* Bracket work on a context outside a call from its script. They nest. */
QUIL_SAFE_OP(KVTable, 42, void, KVContextEnter, (KVContext context));
QUIL_SAFE_OP(KVTable, 43, void, KVContextLeave, (KVContext context));
/* The context that runs or was entered, and the "Doc" object of its script; null for none. */
QUIL_SAFE_OP(KVTable, 44, KVContext, KVGetCurrentContext, (void));
QUIL_SAFE_OP(KVTable, 45, KVObject, KVGetCurrentDocObject, (void));

/* One parameter of a method. A table of them ends with a null name, kKVUndefined and `optional`. */
typedef struct KVArgEntry {
    const char* name;
    KVType type; /* kKVBoolean, kKVArray or kKVString */
    uint16_t reserved;
    QSBool optional;
    void* destination; /* of a QSBool, KVObject or const char*; untouched without the argument */
    QSBool present;    /* set by the parser; null and undefined count as absent */
} KVArgEntry;
QUIL_OFFSET_32(KVArgEntry, optional, 10);
QUIL_OFFSET_32(KVArgEntry, present, 16);
QUIL_SIZE_32(KVArgEntry, 20);

typedef struct KVErrorRec {
    int32_t code;
    const char* detail; /* the parameter's name */
} KVErrorRec;

/* Takes the arguments by position. False, with `error` filled, when one is missing or unfit. */
QUIL_OP(KVTable, 50, QSBool, KVParseArgs,
        (KVArgEntry * entries, KVObject arguments, KVErrorRec* error));
/* Whether the parser found the argument of that name. */
QUIL_SAFE_OP(KVTable, 51, QSBool, KVFindArg, (const KVArgEntry* entries, const char* name));
/* Has the script throw once the member has returned. `arguments` and `detail` may be null. */
QUIL_SAFE_OP(KVTable, 52, void, KVRaiseError,
             (KVObject object, const char* name, KVObject arguments, int32_t code,
              const char* detail));

/* An occasion on which scripts run, such as "Batch" and "Exec". Two kQSAtomNull end a list. */
typedef struct KVPrivilegePair {
    QSAtom type;
    QSAtom event;
} KVPrivilegePair;

/* Whether the script runs on one of the occasions. `orTrusted` admits a script that the user has
 * marked as trusted too; this host has none.
 */
QUIL_SAFE_OP(KVTable, 53, QSBool, KVIsCallerPrivileged,
             (const KVPrivilegePair* occasions, QSBool orTrusted));
/* Whether a script may use a file: one with that extension, and no ".." segment in its path. */
QUIL_OP(KVTable, 54, QSBool, KVIsPathAllowed,
        (QSFileSys fileSys, QSPathName path, const char* extension));

#endif
