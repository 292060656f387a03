/* Cos objects: the numbers, strings, arrays, dictionaries and streams of which a PDF file is made.
 *
 * A CosObj is a handle that needs no release. One object has one handle, however it was reached,
 * and a handle of all zeros is the null object. An operation raises kQSErrorBadParameter for a
 * handle whose object was destroyed or whose document has closed, and for an object of a type that
 * it does not apply to.
 */
#ifndef QUIL_COS_H
#define QUIL_COS_H

#include "tables.h"

enum {
    kCosNull = 0,
    kCosInteger = 1,
    kCosFixed = 2,
    kCosBoolean = 3,
    kCosName = 4,
    kCosString = 5,
    kCosDict = 6,
    kCosArray = 7,
    kCosStream = 8
};

/* An empty store that belongs to no PDF document, for the caller to close. `flags` is 0. */
QUIL_OP(CosTable, 1, CosDoc, CosDocCreate, (uint32_t flags));
/* Only for a store from CosDocCreate. */
QUIL_SAFE_OP(CosTable, 2, void, CosDocClose, (CosDoc doc));
/* The catalogue dictionary. */
QUIL_OP(CosTable, 3, CosObj, CosDocGetRoot, (CosDoc doc));

QUIL_OP(CosTable, 10, int32_t, CosObjGetType, (CosObj object));
/* Whether it has a number of its own in its document. */
QUIL_OP(CosTable, 17, QSBool, CosObjIsIndirect, (CosObj object));
/* Null for the null object. */
QUIL_OP(CosTable, 11, CosDoc, CosObjGetDoc, (CosObj object));
/* Whether both are the same object; equal contents do not make them so. */
QUIL_SAFE_OP(CosTable, 12, QSBool, CosObjEqual, (CosObj a, CosObj b));
/* A lasting order of all handles: below 0, 0 for the same object, or above 0. */
QUIL_SAFE_OP(CosTable, 13, int32_t, CosObjCmp, (CosObj a, CosObj b));
/* A new object in `target` with the same contents. A deep copy also copies the indirect objects
 * that it leads to. Any other shares them, or has null in their place in another document.
 */
QUIL_OP(CosTable, 14, CosObj, CosObjCopy, (CosObj object, CosDoc target, QSBool deep));
/* Ends the handle. An array or dictionary that holds the object keeps it. */
QUIL_SAFE_OP(CosTable, 15, void, CosObjDestroy, (CosObj object));

/* Gets a dictionary's key (a name) and value, or an array's element and the null object. Answers 0
 * to stop.
 */
typedef QSBool (*CosEntryProc)(CosObj keyOrElement, CosObj value, void* clientData);
/* False when `procedure` stopped it. Objects of other types have nothing to enumerate. */
QUIL_OP(CosTable, 16, QSBool, CosObjEnum,
        (CosObj object, CosEntryProc procedure, void* clientData));

QUIL_SAFE_OP(CosTable, 20, CosObj, CosNewNull, (void));
QUIL_OP(CosTable, 21, CosObj, CosNewInteger, (CosDoc doc, QSBool indirect, int32_t value));
QUIL_OP(CosTable, 22, CosObj, CosNewFixed, (CosDoc doc, QSBool indirect, QSFixed value));
QUIL_OP(CosTable, 23, CosObj, CosNewBoolean, (CosDoc doc, QSBool indirect, QSBool value));
QUIL_OP(CosTable, 24, CosObj, CosNewName, (CosDoc doc, QSBool indirect, QSAtom name));
QUIL_OP(CosTable, 25, CosObj, CosNewString,
        (CosDoc doc, QSBool indirect, const char* bytes, int32_t length));
/* Both start empty; `capacity` is a hint. */
QUIL_OP(CosTable, 26, CosObj, CosNewArray, (CosDoc doc, QSBool indirect, int32_t capacity));
QUIL_OP(CosTable, 27, CosObj, CosNewDict, (CosDoc doc, QSBool indirect, int32_t capacity));

/* Both read either type of number, rounded to the nearest value that the result can hold. */
QUIL_OP(CosTable, 30, int32_t, CosIntegerValue, (CosObj number));
QUIL_OP(CosTable, 31, QSFixed, CosFixedValue, (CosObj number));
QUIL_OP(CosTable, 32, QSBool, CosBooleanValue, (CosObj boolean));
/* Names and keys are atoms without the leading "/". */
QUIL_OP(CosTable, 33, QSAtom, CosNameValue, (CosObj name));
/* The bytes, followed by zero bytes that `length` (which may be null) does not count: enough to end
 * them as 8-bit text and, after FE FF, as 16-bit units, also when the count is odd. They are the
 * host's, and last as long as the handle.
 */
QUIL_OP(CosTable, 34, const char*, CosStringValue, (CosObj string, int32_t* length));
/* The same in a block for the caller to free. */
QUIL_OP(CosTable, 35, char*, CosCopyStringValue, (CosObj string, int32_t* length));

QUIL_OP(CosTable, 40, int32_t, CosArrayLength, (CosObj array));
/* The null object for an index outside the array. */
QUIL_OP(CosTable, 41, CosObj, CosArrayGet, (CosObj array, int32_t index));
/* Fills a gap before `index` with nulls. `value` must be null or of the array's document. */
QUIL_OP(CosTable, 42, void, CosArrayPut, (CosObj array, int32_t index, CosObj value));

/* Given a stream, these work on its dictionary. A missing key and a null value are the same. */
QUIL_OP(CosTable, 50, QSBool, CosDictKnown, (CosObj dict, QSAtom key));
QUIL_OP(CosTable, 51, CosObj, CosDictGet, (CosObj dict, QSAtom key));
/* `value` must be null or of the dictionary's document. */
QUIL_OP(CosTable, 52, void, CosDictPut, (CosObj dict, QSAtom key, CosObj value));
QUIL_OP(CosTable, 53, void, CosDictRemove, (CosObj dict, QSAtom key));

enum { kCosStreamEncoded = 1, kCosStreamDecoded = 2 };

/* The stream's data, to be read and closed by the caller. */
QUIL_OP(CosTable, 60, QSStm, CosStreamOpenStm, (CosObj stream, int32_t mode));

#endif
