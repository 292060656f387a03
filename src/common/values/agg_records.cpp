#include "common/values/agg_records.h"

#include "common/color_value.h"
#include "common/dual_string.h"
#include "common/fixed_geometry.h"
#include "common/fixed_number.h"
#include "common/values/agg_texts.h"

#include <algorithm>

namespace {

constexpr std::pair<int8_t, const char*> kSpaceNames[] = {
    {kPDColorGray, "G"}, {kPDColorRGB, "RGB"}, {kPDColorCMYK, "CMYK"}, {kPDColorNone, "T"}};

const char* NameOfSpace(int8_t space)
{
    for (const auto& [known, name] : kSpaceNames) {
        if (known == space)
            return name;
    }
    return NameOfSpace(kPDColorNone);
}

int8_t SpaceOf(CAgg element)
{
    element.convert({CAgg::kQSInt32, CAgg::kEStr});
    if (element.getType() == CAgg::kQSInt32) {
        const auto number = uint8_t(element.toQSInt32());
        return number > kPDColorCMYK ? int8_t(kPDColorNone) : int8_t(number);
    }

    const CEStr given = CopyIn(EStrEncoding::kHost, element.toEStr());
    for (const auto& [space, name] : kSpaceNames) {
        if (miStricmp(EStrGetBytes(given), name) == 0)
            return space;
    }
    return kPDColorGray;
}

/// Overwrites as many of the fields as there are elements.
std::vector<QSFixed> Filled(std::vector<QSFixed> fields, std::span<const CAgg> elements)
{
    std::ranges::transform(elements.first(std::min(elements.size(), fields.size())), fields.begin(),
                           [](CAgg element) { return DoubleToFixed(element.todouble()); });
    return fields;
}

} // namespace

CAgg::Vector VectorOfColor(const PDColorValueRec& color)
{
    CAgg::Vector vector = VectorOfFields(ComponentsOf(color));
    vector.insert(vector.begin(), CAgg(KeyOfName(NameOfSpace(color.space))));
    return vector;
}

PDColorValueRec ColorOf(const CAgg::Vector& vector)
{
    if (vector.empty())
        return {kPDColorGray, {}};
    const auto c = Filled({0, 0, 0, 0}, std::span(vector).subspan(1));
    return {SpaceOf(vector.front()), {c[0], c[1], c[2], c[3]}};
}

std::vector<QSFixed> FieldsOf(const QSFixedPoint& point)
{
    return {point.h, point.v};
}

std::vector<QSFixed> FieldsOf(const QSFixedRect& rect)
{
    return {rect.left, rect.bottom, rect.right, rect.top};
}

std::vector<QSFixed> FieldsOf(const QSFixedQuad& quad)
{
    const auto& [first, second, third, fourth] = quad;
    return {first.h, first.v, second.h, second.v, third.h, third.v, fourth.h, fourth.v};
}

std::vector<QSFixed> FieldsOf(const QSFixedMatrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.h, matrix.v};
}

CAgg::Vector VectorOfFields(std::span<const QSFixed> fields)
{
    CAgg::Vector vector;
    for (QSFixed field : fields)
        vector.emplace_back(double(FixedToFloat(field)));
    return vector;
}

QSFixedPoint PointOf(const CAgg::Vector& vector)
{
    const auto f = Filled(FieldsOf(QSFixedPoint{}), vector);
    return {f[0], f[1]};
}

QSFixedRect RectOf(const CAgg::Vector& vector)
{
    const auto f = Filled(FieldsOf(QSFixedRect{}), vector);
    return {.left = f[0], .top = f[3], .right = f[2], .bottom = f[1]};
}

QSFixedQuad QuadOf(const CAgg::Vector& vector)
{
    const auto f = Filled(FieldsOf(QSFixedQuad{}), vector);
    return {{f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]}, {f[6], f[7]}};
}

QSFixedMatrix MatrixOf(const CAgg::Vector& vector)
{
    const auto f = Filled(FieldsOf(kIdentityMatrix), vector);
    return {f[0], f[1], f[2], f[3], f[4], f[5]};
}

QSFixedQuad CornersOf(const QSFixedRect& rect)
{
    const auto [left, top, right, bottom] = rect;
    return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

QSFixedPoint CentreOf(const QSFixedRect& rect)
{
    const auto middle = [](int64_t a, int64_t b) { return QSFixed((a + b) / 2); };
    return {middle(rect.left, rect.right), middle(rect.top, rect.bottom)};
}

QSFixedRect BoundsOf(const QSFixedQuad& quad)
{
    const auto& [first, second, third, fourth] = quad;
    const auto [left, right] = std::minmax({first.h, second.h, third.h, fourth.h});
    const auto [bottom, top] = std::minmax({first.v, second.v, third.v, fourth.v});
    return {left, top, right, bottom};
}
