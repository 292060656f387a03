/*
 * Has pdftoppm draw a page or a part of one, reads the pixmap back as three bytes a pixel, and
 * measures the dark pixels and colours in it. Boxes count points upwards from the foot of the
 * page, pictures count rows downwards from the top, and kPageHeight turns one into the other. That
 * holds only for a whole page from Render, where a pixel is a point. RenderInside gives a cropped,
 * finer picture, which InkDifference takes as a whole, with no page box.
 */
#include "support/pictures.h"

#include "support/child_process.h"
#include "support/files.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace test {
namespace {

constexpr int kResolution = 72;
/// Channels below this are the ink of text; borders and backgrounds here are lighter.
constexpr unsigned char kInkLevel = 100;
/// The ring inside a box where its border is drawn.
constexpr int kBorderRing = 2;

// Every channel must be dark, so pure red is no ink, nor is a grey of 128. The cast matters where
// char is signed: a channel of 200 would read as -56 and pass for ink.
bool IsInk(std::string_view pixel)
{
    return std::ranges::all_of(
        pixel, [](char channel) { return static_cast<unsigned char>(channel) < kInkLevel; });
}

/// Calls `visit(x, row)` for each pixel inside the box, away from its border ring.
template <typename Visit>
void EachInside(const Picture& picture, const Box& box, Visit visit)
{
    const Box inner = box.Grown(-kBorderRing);
    // Clipped to the picture, so that Pixel is not asked for a place outside it. A box from 700 to
    // 724 shrinks to 702 to 722, which gives rows 120 to 139.
    const int firstRow = std::max(0, kPageHeight - inner.top);
    const int lastRow = std::min(picture.height, kPageHeight - inner.bottom);
    for (int row = firstRow; row < lastRow; ++row) {
        for (int x = std::max(0, inner.left); x < std::min(picture.width, inner.right); ++x)
            visit(x, row);
    }
}

} // namespace

std::string Box::Rect() const
{
    std::ostringstream rect;
    rect << "/Rect [" << left << ' ' << bottom << ' ' << right << ' ' << top << ']';
    return rect.str();
}

bool Box::Contains(int x, int row) const
{
    // Row 0 holds the points from 841 to 842, hence the 1. Right and top are exclusive: a box from
    // 700 to 724 has the rows 118 to 141.
    const int y = kPageHeight - 1 - row;
    return x >= left && x < right && y >= bottom && y < top;
}

bool Box::OnEdge(int x, int row) const
{
    const int y = kPageHeight - 1 - row;
    return Contains(x, row) && (x == left || x == right - 1 || y == bottom || y == top - 1);
}

Box Box::Grown(int margin) const
{
    return {left - margin, bottom - margin, right + margin, top + margin};
}

std::string_view Picture::Pixel(int x, int row) const
{
    // The view points into rgb, so it must not outlive the picture. An x beyond the width is not
    // caught and would read from a later row.
    return std::string_view(rgb).substr((size_t(row) * size_t(width) + size_t(x)) * 3, 3);
}

namespace {

/// Runs pdftoppm on one page with further arguments, and reads the pixmap that it writes.
Picture RunPdftoppm(const fs::path& file, int page, int resolution,
                    const std::vector<std::string>& arguments)
{
    const fs::path prefix = HomeFolder() / (file.stem().string() + std::to_string(page));
    // pdftoppm counts pages from 1; the same number as first and last page draws just that one.
    const std::string number = std::to_string(page + 1);
    std::vector<std::string> command = {"pdftoppm", "-r",  std::to_string(resolution), "-f", number,
                                        "-l",       number};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // With -singlefile no page number is added to the output's name, so the file to read is the
    // prefix and ".ppm".
    command.insert(command.end(), {"-singlefile", file, prefix});
    const ProgramResult run = RunProgram(command);
    if (run.exitCode != 0)
        throw std::runtime_error("pdftoppm failed: " + run.output);

    std::istringstream pixmap(ReadFile(prefix.string() + ".ppm"));
    std::string magic;
    int depth = 0;
    Picture picture;
    pixmap >> magic >> picture.width >> picture.height >> depth;
    // One whitespace byte ends the header. Skipping more would eat pixels whose bytes happen to
    // look like whitespace.
    pixmap.get();
    picture.rgb.assign(std::istreambuf_iterator<char>(pixmap), {});
    if (magic != "P6" || depth != 255 ||
        picture.rgb.size() != size_t(picture.width) * size_t(picture.height) * 3)
        throw std::runtime_error("pdftoppm wrote no pixmap");
    return picture;
}

} // namespace

Picture Render(const fs::path& file, int page)
{
    Picture picture = RunPdftoppm(file, page, kResolution, {});
    // Any other height would put every box on the wrong rows, so it fails here and not in a later
    // comparison.
    if (picture.height != kPageHeight)
        throw std::runtime_error("pdftoppm wrote no page of the expected kind");
    return picture;
}

Picture RenderInside(const fs::path& file, int page, const Box& box, int scale)
{
    const Box inner = box.Grown(-kBorderRing);
    const auto scaled = [&](int points) { return std::to_string(points * scale); };
    // The crop is given in pixels of the finer picture. At scale 3 a box of 100, 700, 400, 724
    // becomes x 306, y 360, width 888 and height 60, at 216 dots an inch.
    return RunPdftoppm(file, page, kResolution * scale,
                       {"-x", scaled(inner.left), "-y", scaled(kPageHeight - inner.top), "-W",
                        scaled(inner.right - inner.left), "-H", scaled(inner.top - inner.bottom)});
}

Ink InkIn(const Picture& picture, const Box& box)
{
    Ink ink;
    // Starts inside out, so that the first ink pixel sets all four sides. Without ink it stays so
    // and Width() is not positive: look at count first.
    ink.left = picture.width;
    ink.top = picture.height;
    EachInside(picture, box, [&](int x, int row) {
        if (!IsInk(picture.Pixel(x, row)))
            return;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, row);
        ink.bottom = std::max(ink.bottom, row);
    });
    return ink;
}

std::string BackgroundIn(const Picture& picture, const Box& box)
{
    // The keys are views into the picture, so the winner is copied on return. In a tie the colour
    // whose bytes sort first wins.
    std::map<std::string_view, int> colours;
    EachInside(picture, box, [&](int x, int row) { ++colours[picture.Pixel(x, row)]; });
    if (colours.empty())
        return "";
    return std::string(std::ranges::max_element(colours, {}, [](const auto& colour) {
                           return colour.second;
                       })->first);
}

double InkDifference(const Picture& one, const Picture& other, int shift, int reach)
{
    // Covers the larger of both pictures, from row 0 down; EachInside clips it to each. Growing it
    // by the ring in inkOf cancels the shrinking there, so pixels at the very edge count too.
    Box whole{0, kPageHeight - std::max(one.height, other.height), std::max(one.width, other.width),
              kPageHeight};
    // The rectangle of each one's ink, in pictures that have no border ring.
    const auto inkOf = [&](const Picture& picture) {
        return InkIn(picture, whole.Grown(kBorderRing));
    };
    const Ink a = inkOf(one), b = inkOf(other);
    if (a.count == 0 || b.count == 0)
        return a.count == b.count ? 0 : 1;
    const auto isInkAt = [](const Picture& picture, const Ink& ink, int dx, int dy) {
        // Shift and reach lead outside the ink's rectangle, so the bounds must be tested before
        // Pixel is called.
        return dx >= 0 && dy >= 0 && dx < ink.Width() && dy < ink.Height() &&
               IsInk(picture.Pixel(ink.left + dx, ink.top + dy));
    };
    // Ink of one picture that has none of the other within reach, the other moved by a shift.
    const auto unmatched = [&](const Picture& from, const Ink& fromInk, const Picture& to,
                               const Ink& toInk, int shiftX, int shiftY) {
        int count = 0;
        for (int dy = 0; dy < fromInk.Height(); ++dy) {
            for (int dx = 0; dx < fromInk.Width(); ++dx) {
                if (!isInkAt(from, fromInk, dx, dy))
                    continue;
                bool near = false;
                for (int y = dy - reach; y <= dy + reach && !near; ++y) {
                    for (int x = dx - reach; x <= dx + reach && !near; ++x)
                        near = isInkAt(to, toInk, x + shiftX, y + shiftY);
                }
                count += !near;
            }
        }
        return count;
    };
    int least = a.count + b.count;
    for (int shiftY = -shift; shiftY <= shift; ++shiftY) {
        for (int shiftX = -shift; shiftX <= shift; ++shiftX) {
            // Both directions are needed, since a glyph missing from one picture shows only as
            // unmatched ink of the other. The shift changes its sign because the roles are
            // swapped.
            least = std::min(least, unmatched(one, a, other, b, shiftX, shiftY) +
                                        unmatched(other, b, one, a, -shiftX, -shiftY));
        }
    }
    // With 300 and 310 pixels of ink, 6 of them unmatched at the best shift, this is 6 / 610, just
    // under 0.01.
    return double(least) / (a.count + b.count);
}

} // namespace test
