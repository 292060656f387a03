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

/// How wide codes draw: `perPoint` times the size, and `spacing`, which does not grow with it.
struct Extent {
    double perPoint = 0, spacing = 0;

    double At(double size) const { return perPoint * size + spacing; }
    Extent operator+(const Extent& other) const
    {
        return {perPoint + other.perPoint, spacing + other.spacing};
    }
};

/// Measures codes as the text state draws them.
class Measure {
public:
    Measure(const FieldFont& font, const TextStart& style) : mFont(font), mStyle(style) {}

    std::optional<Extent> Of(const std::string& codes) const
    {
        Extent extent;
        for (const char code : codes) {
            const std::optional<double> advance = mFont.Width(static_cast<unsigned char>(code));
            if (!advance)
                return std::nullopt;
            extent.perPoint += *advance / 1000 * mStyle.horizontalScale;
            extent.spacing += (mStyle.charSpacing + (code == ' ' ? mStyle.wordSpacing : 0)) *
                              mStyle.horizontalScale;
        }
        return extent;
    }

    std::optional<double> operator()(const std::string& codes, double size) const
    {
        const std::optional<Extent> extent = Of(codes);
        return extent ? std::optional(extent->At(size)) : std::nullopt;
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

/// A word of a value, encoded and measured once for every size that is tried.
struct Word {
    std::string codes;
    Extent extent;
};

/// The words of a value's paragraphs, which its line ends separate.
struct Words {
    std::vector<std::vector<Word>> paragraphs;
    std::string space; // the code of the space that joins words on a line
    std::optional<Extent> spaceExtent;
};

/// Nothing where a character cannot be written or its width is unknown.
std::optional<Words> WordsOf(const FieldFont& font, const std::u32string& value,
                             const Measure& measure)
{
    Words words;
    words.paragraphs.emplace_back();
    if (const std::optional<std::string> space = font.Encode(U" ")) {
        words.space = *space;
        words.spaceExtent = measure.Of(*space);
    }
    std::u32string word;
    const auto endWord = [&]() -> bool {
        const std::optional<std::string> codes = font.Encode(word);
        const std::optional<Extent> extent = codes ? measure.Of(*codes) : std::nullopt;
        if (!extent)
            return false;
        words.paragraphs.back().push_back({*codes, *extent});
        word.clear();
        return true;
    };
    for (size_t i = 0; i < value.size(); ++i) {
        const bool lineEnd = value[i] == U'\r' || value[i] == U'\n';
        if (lineEnd || value[i] == U' ') {
            if (!endWord())
                return std::nullopt;
            i += value[i] == U'\r' && i + 1 < value.size() && value[i + 1] == U'\n';
            if (lineEnd)
                words.paragraphs.emplace_back();
        } else {
            word += value[i];
        }
    }
    if (!endWord())
        return std::nullopt;
    return words;
}

/// A line of text and how wide it draws.
struct Line {
    std::string codes;
    Extent extent;
};

/// The paragraphs broken at spaces into lines no wider than `room` at `size`; a word wider than
/// that stands alone. Nothing where words are joined by a space that cannot be written.
std::optional<std::vector<Line>> Lines(const Words& words, double size, double room)
{
    std::vector<Line> lines;
    for (const std::vector<Word>& paragraph : words.paragraphs) {
        Line line;
        for (const Word& word : paragraph) {
            // A line that holds nothing yet takes the word without a space before it.
            if (line.codes.empty()) {
                line = {word.codes, word.extent};
                continue;
            }
            if (!words.spaceExtent)
                return std::nullopt;
            const Extent longer = line.extent + *words.spaceExtent + word.extent;
            if (longer.At(size) > room) {
                lines.push_back(std::move(line));
                line = {word.codes, word.extent};
            } else {
                line.codes += words.space + word.codes;
                line.extent = longer;
            }
        }
        lines.push_back(std::move(line));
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
    const std::optional<Words> words = WordsOf(font, value, measure);
    if (!words)
        return std::nullopt;
    const double room = RoomAt(plan, frame);
    const double first = plan.style.size;
    const double distance = plan.style.leading > 0 ? plan.style.leading
                            : plan.lineDistance    ? *plan.lineDistance
                                                   : kLineHeight * first;
    // The top of the first line stays where it was.
    const auto topAt = [&](double at) { return plan.baseline + (first - at) * kCapHeight; };
    const auto apartAt = [&](double at) { return distance * at / first; };
    const auto fits = [&](double at) {
        const std::optional<std::vector<Line>> lines = Lines(*words, at, room);
        if (!lines)
            return true; // nothing to lower the size for: the layout fails at any size
        const double bottom = topAt(at) - double(lines->size() - 1) * apartAt(at) - kDescent * at;
        return bottom >= frame.bottom + frame.margin &&
               std::ranges::all_of(*lines,
                                   [&](const Line& line) { return line.extent.At(at) <= room; });
    };
    size = first;
    if (plan.autoSize && first >= kSmallestSize) {
        // The sizes that are tried step down from the first, and the first that fits is taken,
        // else the smallest step. Lowering the size narrows every word and moves no line's top
        // down, so a size fits wherever a larger one does: the steps are bisected.
        size_t fitting = size_t((first - kSmallestSize) / kSizeStep);
        for (size_t tooLarge = 0; tooLarge < fitting;) {
            const size_t middle = tooLarge + (fitting - tooLarge) / 2;
            if (fits(first - double(middle) * kSizeStep))
                fitting = middle;
            else
                tooLarge = middle + 1;
        }
        size = first - double(fitting) * kSizeStep;
    }
    const std::optional<std::vector<Line>> lines = Lines(*words, size, room);
    if (!lines)
        return std::nullopt;
    std::vector<Run> runs;
    for (size_t i = 0; i < lines->size(); ++i) {
        const Line& line = (*lines)[i];
        runs.push_back({line.codes, StartOf(plan, line.extent.At(size)),
                        topAt(size) - double(i) * apartAt(size)});
    }
    return runs;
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
    // A box or text matrix that squeezes the text to nothing gives numbers that no content
    // stream may hold.
    if (!runs || !std::isfinite(size) || !std::isfinite(plan.style.size) ||
        !std::ranges::all_of(
            *runs, [](const Run& run) { return std::isfinite(run.x) && std::isfinite(run.y); }))
        return std::nullopt;
    // The font is set again, since a producer may have left that to the default appearance.
    std::string operators = plan.style.font + " " + Number(size) + " Tf ";
    double x = plan.startX, y = plan.startY;
    for (const Run& run : *runs) {
        operators += Number(run.x - x) + " " + Number(run.y - y) + " Td " +
                     QPDFObjectHandle::newString(run.codes).unparse() + " Tj ";
        x = run.x;
        y = run.y;
    }
    return operators;
}

} // namespace quilhost
