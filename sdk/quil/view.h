/* Documents as the user has them open. */
#ifndef QUIL_VIEW_H
#define QUIL_VIEW_H

#include "tables.h"

/* The document in front, or null. */
QUIL_SAFE_OP(QuilViewTable, 60, QVDoc, QVAppGetActiveDoc, (void));

#endif
