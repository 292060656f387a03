/* Documents as the user has them open. An operation that may raise does so for one that has closed.
 */
#ifndef QUIL_VIEW_H
#define QUIL_VIEW_H

#include "tables.h"

/* The part of a document's window that shows one of its pages. */
typedef struct QVPageViewRec* QVPageView;

/* The document in front, or null. */
QUIL_SAFE_OP(QuilViewTable, 60, QVDoc, QVAppGetActiveDoc, (void));
/* Both answer null for null and for a document that is not open. */
QUIL_SAFE_OP(QuilViewTable, 61, PDDoc, QVDocGetPDDoc, (QVDoc doc));
QUIL_SAFE_OP(QuilViewTable, 62, QVDoc, QVDocFromPDDoc, (PDDoc doc));
QUIL_OP(QuilViewTable, 63, QVPageView, QVDocGetPageView, (QVDoc doc));
/* Lets the user see the document behind a dialog about it; `inFront` makes it the active one. */
QUIL_OP(QuilViewTable, 64, void, QVDocShowForDialog, (QVDoc doc, QSBool inFront));

/* The page shown, counted from 0. */
QUIL_OP(QuilViewTable, 65, int32_t, QVPageViewGetPageNum, (QVPageView view));
/* Raises for a number that is no page. */
QUIL_OP(QuilViewTable, 66, void, QVPageViewGoTo, (QVPageView view, int32_t number));
/* Ends whatever the user is editing on the page, so that a dialog finds the texts as they stand. */
QUIL_OP(QuilViewTable, 67, void, QVPageViewPrepareForDialog, (QVPageView view));

#endif
