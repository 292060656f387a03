// The arithmetic of rectangles.
#pragma once

#include <quil/types.h>

namespace quilhost {

// An inverted rectangle counts as empty: left 10 and right 4 give 0, not -6.
constexpr int32_t Width(const QSRect& rect)
{
    return rect.right > rect.left ? rect.right - rect.left : 0;
}

constexpr int32_t Height(const QSRect& rect)
{
    return rect.bottom > rect.top ? rect.bottom - rect.top : 0;
}

constexpr QSRect RectAt(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {left, top, left + width, top + height};
}

// Left 10, top 20, right 50, bottom 30 become 0, 0, 40, 10.
constexpr QSRect AtOrigin(const QSRect& rect)
{
    return RectAt(0, 0, Width(rect), Height(rect));
}

} // namespace quilhost
