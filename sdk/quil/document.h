/* PDF documents, their pages and their annotations. Pages count from 0. An operation raises
 * kQSErrorBadParameter for a document that has closed, and for a page or annotation of one.
 * Changing a Cos object of a document gives the document unsaved changes.
 */
#ifndef QUIL_DOCUMENT_H
#define QUIL_DOCUMENT_H

#include "tables.h"

QUIL_OP(PDModelTable, 10, CosDoc, PDDocGetCosDoc, (PDDoc doc));
/* Null for a store that belongs to no PDF document, and for null. */
QUIL_OP(PDModelTable, 11, PDDoc, PDDocFromCosDoc, (CosDoc doc));
/* The file that the document was read from, which stays the host's. */
QUIL_OP(PDModelTable, 12, QSFile, PDDocGetFile, (PDDoc doc));
QUIL_OP(PDModelTable, 13, int32_t, PDDocGetNumPages, (PDDoc doc));
/* Raises for a number that is no page. */
QUIL_OP(PDModelTable, 14, PDPage, PDDocAcquirePage, (PDDoc doc, int32_t number));

/* One more reference, to be released like the first. Accepts null. */
QUIL_SAFE_OP(PDModelTable, 20, void, PDPageAcquire, (PDPage page));
/* Also after the page's document has closed. */
QUIL_SAFE_OP(PDModelTable, 21, void, PDPageRelease, (PDPage page));
QUIL_OP(PDModelTable, 22, PDDoc, PDPageGetDoc, (PDPage page));
QUIL_OP(PDModelTable, 23, int32_t, PDPageGetNumber, (PDPage page));
QUIL_OP(PDModelTable, 24, CosObj, PDPageGetCosObj, (PDPage page));
/* -1 for an object that is no page of a PDF document. */
QUIL_OP(PDModelTable, 25, int32_t, PDPageNumFromCosObj, (CosObj object));
/* A page's annotations are those that it had when its document was opened. */
QUIL_OP(PDModelTable, 26, int32_t, PDPageGetNumAnnots, (PDPage page));
QUIL_OP(PDModelTable, 27, PDAnnot, PDPageGetAnnot, (PDPage page, int32_t index));

/* Any object is taken for an annotation. */
QUIL_SAFE_OP(PDModelTable, 30, PDAnnot, PDAnnotFromCosObj, (CosObj object));
QUIL_SAFE_OP(PDModelTable, 31, CosObj, PDAnnotGetCosObj, (PDAnnot annot));
QUIL_SAFE_OP(PDModelTable, 32, QSBool, PDAnnotEqual, (PDAnnot a, PDAnnot b));
/* Such as "Text" or "Widget"; kQSAtomNull when it has none. */
QUIL_OP(PDModelTable, 33, QSAtom, PDAnnotGetSubtype, (PDAnnot annot));
/* -1 for an annotation that is on no page. */
QUIL_OP(PDModelTable, 34, int32_t, PDAnnotGetPageNumber, (PDAnnot annot));

/* An action on its way through the clipboard, in a block of the host's memory. */
typedef struct PDActionClipboardDataRec* PDActionClipboardData;
QUIL_SAFE_OP(PDModelTable, 40, void, PDActionDestroyClipboardData, (PDActionClipboardData data));

#endif
