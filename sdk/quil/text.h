/* Texts: Unicode strings that the host keeps as UTF-16 units, and their byte forms.
 *
 * A PDF text string is PDFDocEncoding, or FE FF followed by big-endian UTF-16. Sizes count bytes.
 * What an operation only reads may be null, and then counts as empty. Bytes and units that belong
 * to the host stay valid until the text changes. A copy is a block that ends in two zero bytes.
 */
#ifndef QUIL_TEXT_H
#define QUIL_TEXT_H

#include "tables.h"

/* The forms of Unicode. The first two are both 16-bit units in the machine's byte order. */
typedef int16_t QSUnicodeFormat;
enum { kQSUnicodeMachineOrder = 0, kQSUnicodeUTF16 = 1, kQSUnicodeUTF8 = 2 };

/* The number of a writing system, which stands for the encoding that the platform has for it. */
typedef int32_t QSScript;

QUIL_OP(QSExtraTable, 1, QSText, QSTextNew, (void));
QUIL_OP(QSExtraTable, 2, QSText, QSTextDup, (QSText text));
QUIL_SAFE_OP(QSExtraTable, 3, void, QSTextDestroy, (QSText text));

/* New texts, which belong to the caller. Without a size, the input ends at its zero. */
QUIL_OP(QSExtraTable, 4, QSText, QSTextFromUnicode, (const void* unicode, QSUnicodeFormat format));
QUIL_OP(QSExtraTable, 5, QSText, QSTextFromSizedUnicode,
        (const void* unicode, QSUnicodeFormat format, int32_t size));
QUIL_OP(QSExtraTable, 6, QSText, QSTextFromPDText, (const char* bytes));
QUIL_OP(QSExtraTable, 7, QSText, QSTextFromSizedPDText, (const char* bytes, int32_t size));
QUIL_OP(QSExtraTable, 8, QSText, QSTextFromEncoded, (const char* bytes, QSHostEncoding encoding));
QUIL_OP(QSExtraTable, 9, QSText, QSTextFromSizedEncoded,
        (const char* bytes, int32_t size, QSHostEncoding encoding));
QUIL_OP(QSExtraTable, 10, QSText, QSTextFromScriptText, (const char* bytes, QSScript script));
QUIL_OP(QSExtraTable, 11, QSText, QSTextFromSizedScriptText,
        (const char* bytes, int32_t size, QSScript script));
QUIL_OP(QSExtraTable, 12, QSText, QSTextFromInt32, (int32_t number));
QUIL_OP(QSExtraTable, 13, QSText, QSTextFromUns32, (uint32_t number));

/* New contents for a text. */
QUIL_SAFE_OP(QSExtraTable, 20, void, QSTextMakeEmpty, (QSText text));
QUIL_OP(QSExtraTable, 21, void, QSTextCopy, (QSText target, QSText source));
QUIL_OP(QSExtraTable, 22, void, QSTextSetUnicode,
        (QSText text, const void* unicode, QSUnicodeFormat format));
QUIL_OP(QSExtraTable, 23, void, QSTextSetSizedUnicode,
        (QSText text, const void* unicode, QSUnicodeFormat format, int32_t size));
QUIL_OP(QSExtraTable, 24, void, QSTextSetPDText, (QSText text, const char* bytes));
QUIL_OP(QSExtraTable, 25, void, QSTextSetEncoded,
        (QSText text, const char* bytes, QSHostEncoding encoding));

/* Two ASCII letters, the first in the high byte, or 0. A PDF text string carries them as its
 * language escape.
 */
QUIL_SAFE_OP(QSExtraTable, 26, void, QSTextSetLanguage, (QSText text, uint16_t language));
QUIL_SAFE_OP(QSExtraTable, 27, void, QSTextSetCountry, (QSText text, uint16_t country));

QUIL_OP(QSExtraTable, 30, void, QSTextCat, (QSText text, QSText tail));
/* Both replace every occurrence; the second looks for a PDF text string. */
QUIL_OP(QSExtraTable, 31, void, QSTextReplace, (QSText text, QSText find, QSText replacement));
QUIL_OP(QSExtraTable, 32, void, QSTextReplaceString,
        (QSText text, const char* find, QSText replacement));
/* Brings the text into the form that the platform's widgets take. */
QUIL_OP(QSExtraTable, 33, void, QSTextNormalize, (QSText text));
/* Runs a text of the user interface through one of the host's filters; 0 is none. */
QUIL_OP(QSExtraTable, 34, void, QSTextApplyStringFilter, (QSText text, int16_t filter));

/* Zero-ended, and never null. */
QUIL_SAFE_OP(QSExtraTable, 40, const QSUTF16Unit*, QSTextGetUnicode, (QSText text));
/* Bytes when the format is UTF-8. */
QUIL_OP(QSExtraTable, 41, QSUTF16Unit*, QSTextGetUnicodeCopy,
        (QSText text, QSUnicodeFormat format));
/* PDFDocEncoding where that holds the text. `size` may be null. */
QUIL_OP(QSExtraTable, 42, char*, QSTextGetPDTextCopy, (QSText text, int32_t* size));
QUIL_OP(QSExtraTable, 43, const char*, QSTextGetEncoded, (QSText text, QSHostEncoding encoding));
QUIL_OP(QSExtraTable, 44, char*, QSTextGetEncodedCopy, (QSText text, QSHostEncoding encoding));
QUIL_OP(QSExtraTable, 45, const char*, QSTextGetScriptText, (QSText text, QSScript script));
QUIL_OP(QSExtraTable, 46, char*, QSTextGetScriptTextCopy, (QSText text, QSScript script));
/* An encoding that holds the text: `preferred` when that does. */
QUIL_OP(QSExtraTable, 47, QSHostEncoding, QSTextGetBestEncoding,
        (QSText text, QSHostEncoding preferred));

QUIL_SAFE_OP(QSExtraTable, 50, QSBool, QSTextIsEmpty, (QSText text));
/* The order of a list that the user reads: case only breaks ties. 0 means equal texts. */
QUIL_SAFE_OP(QSExtraTable, 51, int32_t, QSTextCmp, (QSText a, QSText b));
QUIL_SAFE_OP(QSExtraTable, 52, int32_t, QSTextCaseSensitiveCmp, (QSText a, QSText b));

#endif
