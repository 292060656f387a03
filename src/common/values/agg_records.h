// Colours and geometric records as vectors of doubles and as one another.
#pragma once

#include "common/values/agg.h"

/// ["G", gray], ["RGB", r, g, b], ["CMYK", c, m, y, k], or ["T"] for any other space.
CAgg::Vector VectorOfColor(const PDColorValueRec& color);
/// The first element names the space, in any case, or is its number.
PDColorValueRec ColorOf(const CAgg::Vector& vector);

/// In the order of PDF arrays: a rectangle is left, bottom, right, top.
std::vector<QSFixed> FieldsOf(const QSFixedPoint& point);
std::vector<QSFixed> FieldsOf(const QSFixedRect& rect);
std::vector<QSFixed> FieldsOf(const QSFixedQuad& quad);
std::vector<QSFixed> FieldsOf(const QSFixedMatrix& matrix);
CAgg::Vector VectorOfFields(std::span<const QSFixed> fields);

/// A field for which the vector is too short is 0, or as in the identity matrix.
QSFixedPoint PointOf(const CAgg::Vector& vector);
QSFixedRect RectOf(const CAgg::Vector& vector);
QSFixedQuad QuadOf(const CAgg::Vector& vector);
QSFixedMatrix MatrixOf(const CAgg::Vector& vector);

QSFixedQuad CornersOf(const QSFixedRect& rect);
QSFixedPoint CentreOf(const QSFixedRect& rect);
QSFixedRect BoundsOf(const QSFixedQuad& quad);
