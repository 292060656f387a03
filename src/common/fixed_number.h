// Between doubles, integers and 16.16 fixed-point numbers. Stored data rests on this rounding.
#pragma once

#include <quil/types.h>

#include <algorithm>
#include <cmath>

/// Truncates toward zero. A value out of range gives the nearest integer, and a NaN gives 0.
inline int32_t SaturatedInt32(double value)
{
    return std::isnan(value) ? 0 : int32_t(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

/// Adds half a unit and truncates, so a negative value comes out up to one unit high.
inline QSFixed DoubleToFixed(double value)
{
    return SaturatedInt32(value * double(kQSFixedOne) + 0.5);
}

inline float FixedToFloat(QSFixed value)
{
    return float(value / double(kQSFixedOne));
}

/// A half goes upward.
inline int32_t FixedToRoundedInt32(int64_t value)
{
    return int32_t((value + kQSFixedOne / 2) >> 16);
}
