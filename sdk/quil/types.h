/* The scalars, handles and small records that more than one interface passes. */
#ifndef QUIL_TYPES_H
#define QUIL_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define QUIL_ASSERT static_assert
#else
#define QUIL_ASSERT _Static_assert
#endif

/* Records were laid out for 4-byte pointers. Where pointers are that wide, these hold them to it.
 */
#define QUIL_OFFSET_32(record, field, offset)                                                      \
    QUIL_ASSERT(sizeof(void*) != 4 || offsetof(record, field) == (offset), #record "." #field)
#define QUIL_SIZE_32(record, size)                                                                 \
    QUIL_ASSERT(sizeof(void*) != 4 || sizeof(record) == (size), #record)

/* 0 is false, anything else true. */
typedef uint16_t QSBool;

/* A string that the host has numbered, for as long as it runs. */
typedef uint16_t QSAtom;
enum { kQSAtomNull = 0xFFFF };

/* The number that the host gave a plug-in when it set it up. */
typedef uint32_t QSExtensionID;

/* The name of a character encoding, such as "UTF-8"; names compare by their text. */
typedef const char* QSHostEncoding;

/* A 16-bit unit of UTF-16, in the machine's byte order. */
#ifdef __cplusplus
typedef char16_t QSUTF16Unit;
#else
typedef uint16_t QSUTF16Unit;
#endif

/* A signed 16.16 fixed-point number. */
typedef int32_t QSFixed;
enum { kQSFixedOne = 0x10000 };

typedef struct QSTextRec* QSText;       /* a Unicode text */
typedef struct QSCabRec* QSCab;         /* a container of typed values by key */
typedef struct QSStmRec* QSStm;         /* a stream of bytes */
typedef struct QSFileSysRec* QSFileSys; /* a file system; null stands for the default one */
typedef struct QSPathNameRec* QSPathName;
typedef struct QSFileRec* QSFile;
typedef struct CosDocRec* CosDoc; /* a store of Cos objects */
typedef struct PDDocRec* PDDoc;   /* a PDF document */
typedef struct PDPageRec* PDPage;
typedef struct QVDocRec* QVDoc; /* a PDF document as the user has it open */
typedef struct QVWindowRec* QVWindow;
typedef void* QVIcon;

/* An object of a PDF file, valid while its document is open. Its two words are the host's. */
typedef struct CosObj {
    uint32_t document;
    uint32_t object;
} CosObj;

/* An annotation, valid while its document is open. */
typedef struct PDAnnot {
    CosObj object;
} PDAnnot;

/* In pixels; y grows downward. */
typedef struct QSRect {
    int32_t left, top, right, bottom;
} QSRect;

enum { kPDColorGray = 0, kPDColorRGB = 1, kPDColorCMYK = 2, kPDColorNone = 127 };

/* Gray uses the first component, RGB three and CMYK all four, each from 0 to kQSFixedOne. */
typedef struct PDColorValueRec {
    int8_t space;
    QSFixed value[4];
} PDColorValueRec;
QUIL_SIZE_32(PDColorValueRec, 20);

#endif
