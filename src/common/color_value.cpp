#include "common/color_value.h"

#include "common/fixed_geometry.h"
#include "common/fixed_number.h"
#include "hostapi/call.h"

#include <quil/cos.h>

#include <algorithm>
#include <string>

namespace {

constexpr QSFixed kOne = kQSFixedOne;
constexpr QSFixed kHalf = kOne / 2;
constexpr int kMaxByte = 255;

struct Space {
    int8_t space;
    size_t components;
    const char* fillOperator;
    const char* strokeOperator;
};

constexpr Space kSpaces[] = {
    {kPDColorGray, 1, "g", "G"},
    {kPDColorRGB, 3, "rg", "RG"},
    {kPDColorCMYK, 4, "k", "K"},
};

template <class Key>
const Space* FindSpace(Key Space::*field, Key key)
{
    const Space* found = std::ranges::find(kSpaces, key, field);
    return found == std::end(kSpaces) ? nullptr : found;
}

QSFixed Complement(double value)
{
    return SaturatedInt32(kOne - value);
}

/// 0.3, 0.59 and 0.11 of the first three components.
QSFixed Luminance(const PDColorValueRec& color)
{
    return SaturatedInt32(double(QSFixedMul(color.value[0], 19661)) +
                          QSFixedMul(color.value[1], 38666) + QSFixedMul(color.value[2], 7209));
}

PDColorValueRec ToGray(const PDColorValueRec& color)
{
    switch (color.space) {
    case kPDColorRGB: return {kPDColorGray, {Luminance(color)}};
    case kPDColorCMYK: return {kPDColorGray, {std::max(0, Complement(Luminance(color)))}};
    default: return {kPDColorGray, {kHalf}};
    }
}

PDColorValueRec ToRGB(const PDColorValueRec& color)
{
    const QSFixed* c = color.value;
    const auto light = [c](int ink) { return std::max(0, Complement(double(c[ink]) + c[3])); };
    switch (color.space) {
    case kPDColorGray: return {kPDColorRGB, {c[0], c[0], c[0]}};
    case kPDColorCMYK: return {kPDColorRGB, {light(0), light(1), light(2)}};
    default: return {kPDColorRGB, {kHalf, kHalf, kHalf}};
    }
}

PDColorValueRec ToCMYK(const PDColorValueRec& color)
{
    const QSFixed* c = color.value;
    switch (color.space) {
    case kPDColorGray: return {kPDColorCMYK, {0, 0, 0, Complement(c[0])}};
    case kPDColorRGB: return {kPDColorCMYK, {Complement(c[0]), Complement(c[1]), Complement(c[2])}};
    default: return {kPDColorCMYK, {0, 0, 0, kHalf}};
    }
}

std::string Operand(QSFixed component)
{
    constexpr int16_t kDecimals = 6;
    char digits[34] = "";
    QSFixedToCString(component, digits, sizeof digits, kDecimals);
    return digits;
}

} // namespace

std::span<const QSFixed> ComponentsOf(const PDColorValueRec& color)
{
    const Space* space = FindSpace(&Space::space, color.space);
    return {color.value, space ? space->components : 0};
}

void QFPDColorValueSet(PDColorValueRec* color, int8_t space, QSFixed c0, QSFixed c1, QSFixed c2,
                       QSFixed c3)
{
    *color = {space, {c0, c1, c2, c3}};
}

bool QFPDColorValueIs(const PDColorValueRec* color, int8_t space)
{
    return color->space == space;
}

bool QFPDColorValueEqual(const PDColorValueRec* a, const PDColorValueRec* b)
{
    if (a == b)
        return true;
    if (!a || !b || a->space != b->space)
        return false;
    if (ComponentsOf(*a).empty())
        return a->space == kPDColorNone;
    return std::ranges::equal(ComponentsOf(*a), ComponentsOf(*b));
}

bool QFPDColorValueConvert(PDColorValueRec* color, int8_t space)
{
    if (color->space == space)
        return true;
    switch (space) {
    case kPDColorNone: *color = {kPDColorNone, {}}; return true;
    case kPDColorGray: *color = ToGray(*color); return true;
    case kPDColorRGB: *color = ToRGB(*color); return true;
    case kPDColorCMYK: *color = ToCMYK(*color); return true;
    default: return false;
    }
}

bool QFPDColorValueGetRGB(const PDColorValueRec* color, uint16_t* red, uint16_t* green,
                          uint16_t* blue)
{
    PDColorValueRec rgb = *color;
    if (!QFPDColorValueConvert(&rgb, kPDColorRGB))
        return false;
    const auto byte = [](int64_t level) { return uint16_t(FixedToRoundedInt32(level * kMaxByte)); };
    *red = byte(rgb.value[0]);
    *green = byte(rgb.value[1]);
    *blue = byte(rgb.value[2]);
    return true;
}

void QFPDColorValueFromRGB(PDColorValueRec* color, uint16_t red, uint16_t green, uint16_t blue)
{
    const auto level = [](double byte) { return DoubleToFixed(byte / kMaxByte); };
    *color = {kPDColorRGB, {level(red), level(green), level(blue)}};
}

void QSInt32ToPDColorValue(int32_t packed, PDColorValueRec* color, int8_t space)
{
    const auto level = [packed](int shift) {
        return QSFixed(float(uint8_t(packed >> shift)) / kMaxByte * kOne + 0.5f);
    };
    switch (space) {
    case kPDColorGray: *color = {space, {packed << 16}}; break;
    case kPDColorRGB: *color = {space, {level(16), level(8), level(0)}}; break;
    case kPDColorCMYK: *color = {space, {level(24), level(16), level(8), level(0)}}; break;
    }
}

CosObj QFPDColorValueGetCosObj(CosDoc doc, const PDColorValueRec* color)
{
    return NewCosFixedArray(doc, ComponentsOf(*color));
}

PDColorValueRec* QFPDColorValueFromCosObj(CosObj array, PDColorValueRec* color)
{
    if (CosObjGetType(array) != kCosArray)
        return nullptr;

    PDColorValueRec read{kPDColorNone, {}};
    const int32_t length = CosArrayLength(array);
    if (const Space* space = FindSpace(&Space::components, size_t(length))) {
        read.space = space->space;
        for (int32_t index = 0; index < length; ++index)
            read.value[index] = CosFixedValue(CosArrayGet(array, index));
    }
    *color = read;
    return color;
}

void QFPDColorValueGetScript(const PDColorValueRec* color, char* out, bool stroke)
{
    PDColorValueRec written = *color;
    const QSFixed* c = written.value;
    if (written.space == kPDColorRGB && c[0] == c[1] && c[1] == c[2])
        written.space = kPDColorGray;

    std::string script;
    for (QSFixed component : ComponentsOf(written))
        script += Operand(component) + ' ';
    if (const Space* space = FindSpace(&Space::space, written.space))
        script += stroke ? space->strokeOperator : space->fillOperator;
    std::copy_n(script.c_str(), script.size() + 1, out);
}
