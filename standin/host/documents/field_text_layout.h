// Where a field's new text goes in its box: its size, its lines or cells, and the operators that
// show it from the start of the line that the old text stood on.
#pragma once

#include "host/documents/field_font.h"
#include "host/documents/shown_value.h"

#include <optional>
#include <string>

namespace quilhost {

/// How a field arranges its text.
enum class Arrangement { kOneLine, kLines, kComb };

/// The box of a field as seen from the start of a line of its text: x runs along the baseline
/// from where the text starts, y away from it.
struct LineFrame {
    double left = 0, right = 0; // where the baseline enters and leaves the box
    double bottom = 0, top = 0; // the box's extent across the baseline, through its middle
    double margin = 0;          // kept clear inside the box's edges
};

/// `box` is in the form's space; `line` maps the line's space to it; `margin` is in the form's
/// units.
LineFrame FrameOf(const QPDFObjectHandle::Rectangle& box, const QPDFMatrix& line, double margin);

struct TextPlan {
    Arrangement arrangement = Arrangement::kOneLine;
    int quadding = 0; // 0 from the left, 1 centred, 2 from the right
    int cells = 0;    // of a comb
    bool autoSize = false;
    /// The size and spacing that the old text was drawn with, or that the new one starts from.
    TextStart style;
    /// Where the first line goes at the style's size: its left end, middle or right end as the
    /// quadding asks, and its baseline.
    double anchor = 0;
    double baseline = 0;
    /// Where the line starts before the operators move it, in the space of the first line.
    double startX = 0, startY = 0;
    std::optional<double> lineDistance;
};

/// The operators that show `value` as `plan` asks, in `font`, from the start of the line,
/// beginning with the Tf that sets the font and size. Nothing where a character cannot be written
/// or a width that placing it needs is unknown.
std::optional<std::string> LayOut(const FieldFont& font, const std::u32string& value,
                                  const TextPlan& plan, const LineFrame& frame);

/// Latin capitals stand about this many sizes high; the middle of a line of them is centred.
constexpr double kCapHeight = 0.7;
/// The distance of lines, in sizes, where the producer shows none.
constexpr double kLineHeight = 1.15;

} // namespace quilhost
