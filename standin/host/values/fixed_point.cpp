#include "host/values/fixed_point.h"

#include "host/core/provide.h"

#include <quil/fixed.h>

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quilhost {
namespace {

/// p1 * q1 + p2 * q2 + offset
QSFixed SumOfProducts(QSFixed p1, QSFixed q1, QSFixed p2, QSFixed q2, QSFixed offset = 0)
{
    const double sum = (double(p1) * q1 + double(p2) * q2) / double(kQSFixedOne) + offset;
    return QSFixed(std::clamp<double>(std::round(sum), INT32_MIN, INT32_MAX));
}

QSFixedPoint Transformed(const QSFixedMatrix& m, QSFixed x, QSFixed y)
{
    return {SumOfProducts(m.a, x, m.c, y, m.h), SumOfProducts(m.b, x, m.d, y, m.v)};
}

void Concatenate(QSFixedMatrix* result, const QSFixedMatrix* first, const QSFixedMatrix* second)
{
    const QSFixedMatrix m = Require(first);
    const QSFixedMatrix n = Require(second);
    const QSFixedPoint origin = Transformed(n, m.h, m.v);
    Require(result) = {SumOfProducts(m.a, n.a, m.b, n.c),
                       SumOfProducts(m.a, n.b, m.b, n.d),
                       SumOfProducts(m.c, n.a, m.d, n.c),
                       SumOfProducts(m.c, n.b, m.d, n.d),
                       origin.h,
                       origin.v};
}

void TransformRect(QSFixedRect* result, const QSFixedMatrix* matrix, const QSFixedRect* rect)
{
    const QSFixedMatrix m = Require(matrix);
    const QSFixedRect r = Require(rect);
    const auto corners = {Transformed(m, r.left, r.top), Transformed(m, r.right, r.top),
                          Transformed(m, r.left, r.bottom), Transformed(m, r.right, r.bottom)};
    const auto [left, right] = std::ranges::minmax(corners, {}, &QSFixedPoint::h);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &QSFixedPoint::v);
    Require(result) = {left.h, top.v, right.h, bottom.v};
}

void Print(QSFixed value, char* buffer, size_t bufferSize, int16_t decimals)
{
    constexpr int kExactDecimals = 16;
    char digits[sizeof "-32768." + kExactDecimals];
    const auto printed =
        std::to_chars(std::begin(digits), std::end(digits), value / double(kQSFixedOne),
                      std::chars_format::fixed, std::clamp<int>(decimals, 0, kExactDecimals));
    std::string text(digits, printed.ptr);
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    g_strlcpy(&Require(buffer), text == "-0" ? "0" : text.c_str(), bufferSize);
}

} // namespace

void ProvideFixedPoint()
{
    Provide(QSFixedMul, [](QSFixed a, QSFixed b) { return SumOfProducts(a, b, 0, 0); });
    Provide<Print>(QSFixedToCString);
    Provide<Concatenate>(QSFixedMatrixConcat);
    Provide<TransformRect>(QSFixedMatrixTransformRect);
}

} // namespace quilhost
