#include "host/documents/field_text_layout.h"

#include <qpdf/QUtil.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace quilhost {
namespace {

/// Below the baseline, a line of text reaches about this many sizes down.
constexpr double kDescent = 0.25;
/// A size that does not fit is lowered by steps of this many points, down to the smallest.
constexpr double kSizeStep = 0.25;
constexpr double kSmallestSize = 2;

struct Point {
    double x, y;
};

/// Where the edges of the polygon `corners` cross the line on which coordinate `across` (0 for
/// x, 1 for y) is `at`: the least and greatest of the other coordinate there.
std::pair<double, double> Crossing(const std::array<Point, 4>& corners, int across, double at)
{
    const auto coordinate = [](const Point& point, int axis) {
        return axis == 0 ? point.x : point.y;
    };
    double least = std::numeric_limits<double>::max();
    double greatest = std::numeric_limits<double>::lowest();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& from = corners[i];
        const Point& to = corners[(i + 1) % corners.size()];
        const double a = coordinate(from, across), b = coordinate(to, across);
        if ((at < std::min(a, b)) || (at > std::max(a, b)) || a == b)
            continue;
        const double t = (at - a) / (b - a);
        const double other = coordinate(from, 1 - across) +
                             t * (coordinate(to, 1 - across) - coordinate(from, 1 - across));
        least = std::min(least, other);
        greatest = std::max(greatest, other);
    }
    if (least > greatest)
        return {0, 0};
    return {least, greatest};
}

std::string Number(double value)
{
    return QUtil::double_to_string(std::abs(value) < 0.0005 ? 0 : value, 3);
}

/// Measures codes at a size as the text state draws them.
class Measure {
public:
    Measure(const FieldFont& font, const TextStart& style) : mFont(font), mStyle(style) {}

    std::optional<double> operator()(const std::string& codes, double size) const
    {
        double width = 0;
        for (const char code : codes) {
            const std::optional<double> advance = mFont.Width(static_cast<unsigned char>(code));
            if (!advance)
                return std::nullopt;
            width += (*advance / 1000 * size + mStyle.charSpacing +
                      (code == ' ' ? mStyle.wordSpacing : 0)) *
                     mStyle.horizontalScale;
        }
        return width;
    }

private:
    const FieldFont& mFont;
    const TextStart& mStyle;
};

/// A run of codes and where its baseline starts.
struct Run {
    std::string codes;
    double x = 0, y = 0;
};

/// How wide a line may be at the plan's anchor.
double RoomAt(const TextPlan& plan, const LineFrame& frame)
{
    switch (plan.quadding) {
    case 1:
        return 2 * std::min(plan.anchor - frame.left, frame.right - plan.anchor) - 2 * frame.margin;
    case 2: return plan.anchor - frame.left - frame.margin;
    default: return frame.right - frame.margin - plan.anchor;
    }
}

/// Where a line of `width` starts.
double StartOf(const TextPlan& plan, double width)
{
    return plan.quadding == 1   ? plan.anchor - width / 2
           : plan.quadding == 2 ? plan.anchor - width
                                : plan.anchor;
}

/// The paragraphs of a value, at its line ends, broken at spaces into lines no wider than `room`;
/// a word wider than that stands alone.
std::optional<std::vector<std::string>> Lines(const FieldFont& font, const std::u32string& value,
                                              const Measure& measure, double size, double room)
{
    std::vector<std::u32string> paragraphs{{}};
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == U'\r' || value[i] == U'\n') {
            i += value[i] == U'\r' && i + 1 < value.size() && value[i + 1] == U'\n';
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += value[i];
        }
    }
    std::vector<std::string> lines;
    for (const std::u32string& paragraph : paragraphs) {
        std::u32string line;
        size_t from = 0;
        do {
            const size_t space = std::min(paragraph.find(U' ', from), paragraph.size());
            const std::u32string word = paragraph.substr(from, space - from);
            const std::u32string longer = line.empty() ? word : line + U' ' + word;
            const std::optional<std::string> codes = font.Encode(longer);
            if (!codes)
                return std::nullopt;
            const std::optional<double> width = measure(*codes, size);
            if (!width)
                return std::nullopt;
            if (*width > room && !line.empty()) {
                lines.push_back(*font.Encode(line));
                line = word;
            } else {
                line = longer;
            }
            from = space + 1;
        } while (from <= paragraph.size());
        lines.push_back(*font.Encode(line));
    }
    return lines;
}

std::optional<std::vector<Run>> OneLine(const FieldFont& font, const std::u32string& value,
                                        const TextPlan& plan, const LineFrame& frame, double& size)
{
    const std::optional<std::string> codes = font.Encode(value);
    if (!codes)
        return std::nullopt;
    const Measure measure(font, plan.style);
    size = plan.style.size;
    const bool fromLeft = plan.quadding != 1 && plan.quadding != 2;
    if (fromLeft && !plan.autoSize)
        return std::vector<Run>{{*codes, plan.anchor, plan.baseline}};
    const std::optional<double> width = measure(*codes, size);
    if (!width)
        return std::nullopt;
    const double room = RoomAt(plan, frame);
    double drawn = *width;
    if (plan.autoSize && drawn > room) {
        // Widths grow with the size and spacing does not, so the size that fits is found at once.
        const double spacing = *measure(*codes, 0);
        const double perPoint = (drawn - spacing) / size;
        size = perPoint > 0 ? std::max(kSmallestSize, (room - spacing) / perPoint) : size;
        drawn = *measure(*codes, size);
    }
    const double raised = (plan.style.size - size) * kCapHeight / 2;
    return std::vector<Run>{{*codes, StartOf(plan, drawn), plan.baseline + raised}};
}

std::optional<std::vector<Run>> SeveralLines(const FieldFont& font, const std::u32string& value,
                                             const TextPlan& plan, const LineFrame& frame,
                                             double& size)
{
    const Measure measure(font, plan.style);
    const double room = RoomAt(plan, frame);
    const double first = plan.style.size;
    const double distance = plan.style.leading > 0 ? plan.style.leading
                            : plan.lineDistance    ? *plan.lineDistance
                                                   : kLineHeight * first;
    for (size = first;; size -= kSizeStep) {
        const std::optional<std::vector<std::string>> lines =
            Lines(font, value, measure, size, room);
        if (!lines)
            return std::nullopt;
        // The top of the first line stays where it was.
        const double top = plan.baseline + (first - size) * kCapHeight;
        const double apart = distance * size / first;
        const double bottom = top - double(lines->size() - 1) * apart - kDescent * size;
        bool fits = bottom >= frame.bottom + frame.margin;
        std::vector<Run> runs;
        for (size_t i = 0; i < lines->size(); ++i) {
            const std::optional<double> width = measure((*lines)[i], size);
            if (!width)
                return std::nullopt;
            // A word wider than the box stands alone on its line, and makes the size too large.
            fits = fits && *width <= room;
            runs.push_back({(*lines)[i], StartOf(plan, *width), top - double(i) * apart});
        }
        if (plan.autoSize && !fits && size - kSizeStep >= kSmallestSize)
            continue;
        return runs;
    }
}

std::optional<std::vector<Run>> Comb(const FieldFont& font, const std::u32string& value,
                                     const TextPlan& plan, const LineFrame& frame)
{
    const Measure measure(font, plan.style);
    const double cell = (frame.right - frame.left) / plan.cells;
    std::vector<Run> runs;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::optional<std::string> code = font.Encode(value.substr(i, 1));
        if (!code)
            return std::nullopt;
        const std::optional<double> width = measure(*code, plan.style.size);
        if (!width)
            return std::nullopt;
        runs.push_back({*code, frame.left + (double(i) + 0.5) * cell - *width / 2, plan.baseline});
    }
    return runs;
}

} // namespace

LineFrame FrameOf(const QPDFObjectHandle::Rectangle& box, const QPDFMatrix& line, double margin)
{
    const auto into = [&](double x, double y) {
        const auto [alongLine, acrossLine] = PointIn(line, x, y);
        return Point{alongLine, acrossLine};
    };
    LineFrame frame;
    const std::array<Point, 4> corners = {into(box.llx, box.lly), into(box.urx, box.lly),
                                          into(box.urx, box.ury), into(box.llx, box.ury)};
    std::tie(frame.left, frame.right) = Crossing(corners, 1, 0);
    std::tie(frame.bottom, frame.top) = Crossing(corners, 0, (frame.left + frame.right) / 2);
    const double scale = std::hypot(line.a, line.b);
    frame.margin = scale > 0 ? margin / scale : margin;
    return frame;
}

std::optional<std::string> LayOut(const FieldFont& font, const std::u32string& value,
                                  const TextPlan& plan, const LineFrame& frame)
{
    double size = plan.style.size;
    std::optional<std::vector<Run>> runs;
    switch (plan.arrangement) {
    case Arrangement::kOneLine: runs = OneLine(font, value, plan, frame, size); break;
    case Arrangement::kLines: runs = SeveralLines(font, value, plan, frame, size); break;
    case Arrangement::kComb:
        runs = plan.cells > 0 ? Comb(font, value, plan, frame) : std::nullopt;
        break;
    }
    if (!runs)
        return std::nullopt;
    // The font is set again, since a producer may have left that to the default appearance.
    std::string operators = plan.style.font + " " + Number(size) + " Tf ";
    double x = 0, y = 0;
    for (const Run& run : *runs) {
        operators += Number(run.x - x) + " " + Number(run.y - y) + " Td " +
                     QPDFObjectHandle::newString(run.codes).unparse() + " Tj ";
        x = run.x;
        y = run.y;
    }
    return operators;
}

} // namespace quilhost
