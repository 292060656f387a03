// Rectangles, matrices, points and quadrilaterals in 16.16 fixed-point numbers; y grows upward.
// A function does nothing when the record that it is to write is null.
#pragma once

#include <quil/fixed.h>

#include <span>

constexpr QSFixedMatrix kIdentityMatrix{kQSFixedOne, 0, 0, kQSFixedOne, 0, 0};

void QFFixedRectSet(QSFixedRect* rect, QSFixed left, QSFixed bottom, QSFixed right, QSFixed top);
void QFFixedRectInset(QSFixedRect* rect, QSFixed dx, QSFixed dy);
/// True for null and for crossed sides; a line or a point is not empty.
bool QFFixedRectEmpty(const QSFixedRect* rect);
/// Whether the two meet. When they do not, `out` has crossed sides.
bool QFFixedRectIntersect(QSFixedRect* out, const QSFixedRect* a, const QSFixedRect* b);
/// Adds each side of `delta` to the same side of `rect`.
void QFFixedRectDelta(QSFixedRect* rect, const QSFixedRect* delta);
void QFFixedRectRotate(QSFixedRect* out, const QSFixedRect* rect, int32_t degrees);

void QFFixedMatrixSet(QSFixedMatrix* matrix, QSFixed a, QSFixed b, QSFixed c, QSFixed d, QSFixed h,
                      QSFixed v);
void QFFixedMatrixScale(QSFixedMatrix* matrix, QSFixed sx, QSFixed sy);
void QFFixedMatrixTranslate(QSFixedMatrix* matrix, QSFixed dx, QSFixed dy);
/// Counter-clockwise, before what the matrix did so far.
void QFFixedMatrixRotate(QSFixedMatrix* matrix, int32_t degrees);

/// The distance from the point p to the segment from a to b.
double QFLineToPointDist(double ax, double ay, double bx, double by, double px, double py);
QSFixed QFLineToPointDistFixed(const QSFixedPoint* a, const QSFixedPoint* b, const QSFixedPoint* p);

/// Exact for a rectangle at any angle, whose edges count as inside.
bool QFFixedPointInQuad(const QSFixedQuad* quad, const QSFixedPoint* point);

/// A new direct array of the numbers.
CosObj NewCosFixedArray(CosDoc doc, std::span<const QSFixed> numbers);
