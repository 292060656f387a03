/*
 * Works on rectangles, matrices, points and quads in fixed-point coordinates, with the vertical
 * axis pointing up. Sums are formed as doubles and saturated, so a coordinate stops at the end of
 * its range instead of wrapping. Most functions that change a rectangle or matrix do nothing when
 * it is null.
 */
#include "common/fixed_geometry.h"

#include "common/fixed_number.h"
#include "hostapi/call.h"

#include <quil/cos.h>

#include <numbers>

namespace {

void Move(QSFixed& coordinate, double distance)
{
    // The sum is a double, which holds any two 32-bit values added together exactly.
    coordinate = SaturatedInt32(coordinate + distance);
}

/// Whether p lies on b's side of the line that crosses the edge from a to b squarely at a.
bool LiesAhead(QSFixedPoint a, QSFixedPoint b, QSFixedPoint p)
{
    const auto from = [](QSFixed start, QSFixed end) {
        return FixedToFloat(end) - FixedToFloat(start);
    };
    return from(a.h, b.h) * from(a.h, p.h) + from(a.v, b.v) * from(a.v, p.v) >= 0;
}

} // namespace

void QFFixedRectSet(QSFixedRect* rect, QSFixed left, QSFixed bottom, QSFixed right, QSFixed top)
{
    // The parameters run left, bottom, right, top, but the structure holds top second and bottom
    // last.
    if (rect)
        *rect = {left, top, right, bottom};
}

void QFFixedRectInset(QSFixedRect* rect, QSFixed dx, QSFixed dy)
{
    if (!rect)
        return;
    Move(rect->left, dx);
    // The negation is done as a double, because the lowest 32-bit value has no positive
    // counterpart.
    Move(rect->right, -double(dx));
    Move(rect->bottom, dy);
    Move(rect->top, -double(dy));
}

bool QFFixedRectEmpty(const QSFixedRect* rect)
{
    // A rectangle without width or height is not empty; only crossed edges make it so.
    return !rect || rect->left > rect->right || rect->bottom > rect->top;
}

bool QFFixedRectIntersect(QSFixedRect* out, const QSFixedRect* a, const QSFixedRect* b)
{
    // The edges are worked out before anything is stored, so `out` may be `a` or `b`. Rectangles
    // from 0 to 10 and 10 to 20 that share an edge do intersect, with left and right both 10. A
    // null `out` answers false.
    QFFixedRectSet(out, std::max(a->left, b->left), std::max(a->bottom, b->bottom),
                   std::min(a->right, b->right), std::min(a->top, b->top));
    return !QFFixedRectEmpty(out);
}

void QFFixedRectDelta(QSFixedRect* rect, const QSFixedRect* delta)
{
    if (!rect)
        return;
    Move(rect->left, delta->left);
    Move(rect->top, delta->top);
    Move(rect->right, delta->right);
    Move(rect->bottom, delta->bottom);
}

void QFFixedRectRotate(QSFixedRect* out, const QSFixedRect* rect, int32_t degrees)
{
    if (!out)
        return;
    QSFixedMatrix rotation = kIdentityMatrix;
    QFFixedMatrixRotate(&rotation, degrees);
    QSFixedMatrixTransformRect(out, &rotation, rect);
}

void QFFixedMatrixSet(QSFixedMatrix* matrix, QSFixed a, QSFixed b, QSFixed c, QSFixed d, QSFixed h,
                      QSFixed v)
{
    if (matrix)
        *matrix = {a, b, c, d, h, v};
}

void QFFixedMatrixScale(QSFixedMatrix* matrix, QSFixed sx, QSFixed sy)
{
    if (!matrix)
        return;
    // These are copies, so the assignment below cannot read a field it has already changed.
    const auto [a, b, c, d, h, v] = *matrix;
    *matrix = {QSFixedMul(a, sx), QSFixedMul(b, sy), QSFixedMul(c, sx),
               QSFixedMul(d, sy), QSFixedMul(h, sx), QSFixedMul(v, sy)};
}

void QFFixedMatrixTranslate(QSFixedMatrix* matrix, QSFixed dx, QSFixed dy)
{
    if (!matrix)
        return;
    Move(matrix->h, dx);
    Move(matrix->v, dy);
}

void QFFixedMatrixRotate(QSFixedMatrix* matrix, int32_t degrees)
{
    if (!matrix)
        return;
    const double radians = degrees * std::numbers::pi / 180;
    const QSFixed cosine = DoubleToFixed(std::cos(radians));
    const QSFixed sine = DoubleToFixed(std::sin(radians));
    // For 90 degrees the cosine is 0 and the sine 1, which gives {0, 1, -1, 0, 0, 0}.
    const QSFixedMatrix rotation{cosine, sine, -sine, cosine, 0, 0};
    // The host need not allow its result to be one of its operands.
    const QSFixedMatrix old = *matrix;
    QSFixedMatrixConcat(matrix, &rotation, &old);
}

double QFLineToPointDist(double ax, double ay, double bx, double by, double px, double py)
{
    constexpr double kLeastSquaredLength = 1e-30;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double squaredLength = dx * dx + dy * dy;
    // How far along the segment its nearest point lies.
    double t = 0;
    // The clamp makes an end the nearest point when the foot of the perpendicular lies outside the
    // segment. From (0,0) to (10,0) with the point (13,4), t is 1.3 and becomes 1, so the distance
    // is 5. When both ends coincide t stays 0, which avoids a division by zero.
    if (squaredLength > kLeastSquaredLength)
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / squaredLength, 0.0, 1.0);
    return std::hypot(px - std::lerp(ax, bx, t), py - std::lerp(ay, by, t));
}

QSFixed QFLineToPointDistFixed(const QSFixedPoint* a, const QSFixedPoint* b, const QSFixedPoint* p)
{
    return DoubleToFixed(QFLineToPointDist(FixedToFloat(a->h), FixedToFloat(a->v),
                                           FixedToFloat(b->h), FixedToFloat(b->v),
                                           FixedToFloat(p->h), FixedToFloat(p->v)));
}

bool QFFixedPointInQuad(const QSFixedQuad* quad, const QSFixedPoint* point)
{
    // The corners are taken in order around the quad. In a rectangle, the line tested at each
    // corner is the neighbouring side, so the four tests enclose it at any angle, edges included.
    return LiesAhead(quad->topLeft, quad->topRight, *point) &&
           LiesAhead(quad->topRight, quad->bottomRight, *point) &&
           LiesAhead(quad->bottomRight, quad->bottomLeft, *point) &&
           LiesAhead(quad->bottomLeft, quad->topLeft, *point);
}

CosObj NewCosFixedArray(CosDoc doc, std::span<const QSFixed> numbers)
{
    const CosObj array = CosNewArray(doc, false, int32_t(numbers.size()));
    int32_t index = 0;
    // The numbers go in as direct objects, in the order of the span.
    for (QSFixed number : numbers)
        CosArrayPut(array, index++, CosNewFixed(doc, false, number));
    return array;
}
