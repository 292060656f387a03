/* Arithmetic and geometry in 16.16 fixed-point numbers. Results are rounded, and saturate. */
#ifndef QUIL_FIXED_H
#define QUIL_FIXED_H

#include "tables.h"

typedef struct QSFixedPoint {
    QSFixed h, v;
} QSFixedPoint;

/* y grows upward. */
typedef struct QSFixedRect {
    QSFixed left, top, right, bottom;
} QSFixedRect;

typedef struct QSFixedQuad {
    QSFixedPoint topLeft, topRight, bottomLeft, bottomRight;
} QSFixedQuad;

/* Takes (x, y) to (a x + c y + h, b x + d y + v). */
typedef struct QSFixedMatrix {
    QSFixed a, b, c, d, h, v;
} QSFixedMatrix;

QUIL_SAFE_OP(QuilSupportTable, 100, QSFixed, QSFixedMul, (QSFixed a, QSFixed b));
/* With a point and at most `decimals` decimals, none of them a trailing zero; cut to fit. */
QUIL_SAFE_OP(QuilSupportTable, 101, void, QSFixedToCString,
             (QSFixed value, char* buffer, size_t bufferSize, int16_t decimals));
/* The matrix that applies `first` and then `second`. `result` may be either of them. */
QUIL_SAFE_OP(QuilSupportTable, 102, void, QSFixedMatrixConcat,
             (QSFixedMatrix * result, const QSFixedMatrix* first, const QSFixedMatrix* second));
/* The bounding box of the transformed corners. `result` may be `rect`. */
QUIL_SAFE_OP(QuilSupportTable, 103, void, QSFixedMatrixTransformRect,
             (QSFixedRect * result, const QSFixedMatrix* matrix, const QSFixedRect* rect));

#endif
