// Pages of a PDF as poppler draws them at 72 dots an inch, where a pixel is a point, and what a
// reader sees inside a box of one: the ink of its text and its background.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The height in points of the pages that the test documents have.
constexpr int kPageHeight = 842;

/// A rectangle of the page in PDF's order, left, bottom, right, top.
struct Box {
    int left, bottom, right, top;

    std::string Rect() const;
    bool Contains(int x, int row) const;
    /// Whether the pixel lies in the outermost ring of pixels inside the box, where a border is.
    bool OnEdge(int x, int row) const;
    /// Negative margins shrink it.
    Box Grown(int margin) const;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::string rgb;

    std::string_view Pixel(int x, int row) const;
};

/// Renders one page, counted from 0.
Picture Render(const std::filesystem::path& file, int page);

/// The ink of text inside a box, away from the ring where a border is: black pixels, and the
/// rectangle of pixels (in the picture's columns and rows) that holds them.
struct Ink {
    int count = 0;
    int left = 0, right = -1, top = 0, bottom = -1; // inclusive

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Ink InkIn(const Picture& picture, const Box& box);

/// The commonest colour inside the box, away from the ring where a border is.
std::string BackgroundIn(const Picture& picture, const Box& box);

/// Renders the inside of a box, away from the ring where a border is, `scale` times finer than
/// a page.
Picture RenderInside(const std::filesystem::path& file, int page, const Box& box, int scale);

/// How much the ink of two pictures differs in shape, each taken from the top left of its own
/// ink and moved against the other by up to `shift` pixels where that matches them best: the ink
/// of either that has none of the other within `reach` pixels, over the ink of both. About 0 for
/// the same text drawn alike, 1 for texts that have nothing in common.
double InkDifference(const Picture& one, const Picture& other, int shift, int reach);

} // namespace test
