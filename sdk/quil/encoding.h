/* The host's converters between UCS-2 and the encodings of byte strings. Here `ucs` is big-endian
 * 16-bit units without a marker, and sizes count bytes. An encoding that the host does not know
 * raises kQSErrorBadParameter.
 */
#ifndef QUIL_ENCODING_H
#define QUIL_ENCODING_H

#include "tables.h"

/* Every host knows these two. */
static const char kQSEncodingPDFDoc[] = "PDFDocEncoding";
static const char kQSEncodingShiftJIS[] = "Shift-JIS";

/* The encoding of platform strings, such as file names. */
QUIL_SAFE_OP(PDModelTable, 1, QSHostEncoding, PDGetHostEncoding, (void));

/* Both answer the size of the whole result and write as much of it as `capacity` allows, without a
 * terminator; a null `out` only measures. `error`, when not null, tells whether something could
 * not be converted and got a substitute.
 */
QUIL_OP(CoreToolTable, 2, int32_t, ConvertUCSToHost,
        (QSHostEncoding encoding, const char* ucs, int32_t size, char* out, int32_t capacity,
         QSBool* error));
QUIL_OP(CoreToolTable, 3, int32_t, ConvertHostToUCS,
        (QSHostEncoding encoding, const char* bytes, int32_t size, char* out, int32_t capacity,
         QSBool* error));

/* The first occurrence of `wanted`, or null. Both are zero-ended, in the machine's byte order. */
QUIL_SAFE_OP(CoreToolTable, 4, const QSUTF16Unit*, UCSFindString,
             (const QSUTF16Unit* text, const QSUTF16Unit* wanted));

/* An encoding that holds every character; the second answers `preferred` when that does. */
QUIL_OP(QuilScriptInterfaceTable, 1, QSHostEncoding, UCSGetBestHostEncoding,
        (const char* ucs, int32_t size));
QUIL_OP(QuilScriptInterfaceTable, 2, QSHostEncoding, UCSGetBestHostEncodingWithPref,
        (const char* ucs, int32_t size, QSHostEncoding preferred));

#endif
