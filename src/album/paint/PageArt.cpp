/*
 * Draws SVG shapes into pixels on the processor, with smoothed edges. FromSvg walks the top-level
 * groups and DrawShape turns each shape into runs of points through ShapeOutlines. FillCoverage
 * and StrokeCoverage then measure how much of each pixel is covered, and Composite lays the colour
 * by that measure. Shapes are laid in file order, so later ones cover earlier ones. Rows run from
 * the top throughout, until FromSvg turns the finished picture over.
 */
#include "album/paint/PageArt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "engine/content/ContentNode.h"

namespace tuvo {
namespace {

using engine::ContentNode;

struct Point {
    float X = 0, Y = 0;
};
using Outline = std::vector<Point>;  // one closed or open run of points

// Each pixel row is sampled at this many heights, so a level edge is smoothed in steps of a
// quarter.
constexpr int SubRows = 4;
constexpr int CurveSteps = 16;

// An empty result means no paint, and DrawShape then skips that pass. Otherwise each pair of hex
// digits is one channel: "#ff8000" gives 255, 128, 0 with full alpha.
std::optional<PageArt::Rgba> ParseColor(const std::string& text) {
    if (text.empty() || text == "none") return std::nullopt;
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("colours are #rrggbb, not " + text);
    PageArt::Rgba color{0, 0, 0, 255};
    for (int channel = 0; channel < 3; ++channel) {
        std::from_chars(text.data() + 1 + channel * 2, text.data() + 3 + channel * 2, color[channel], 16);
    }
    return color;
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        // from_chars does not skip blanks or commas itself, so they are passed over here.
        if (std::isspace(static_cast<unsigned char>(*at)) || *at == ',') {
            ++at;
            continue;
        }
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // Reading ends at the first thing that is no number and keeps what came before: "1,2 x 3"
        // gives 1 and 2.
        if (error != std::errc()) break;
        numbers.push_back(value);
        at = next;
    }
    return numbers;
}

Outline Ellipse(float cx, float cy, float rx, float ry) {
    Outline points;
    // About one point for each pixel of the larger radius, and at least 24 so that small circles
    // stay round: radius 10 gets 24 points, radius 100 gets 100.
    const int steps = std::max(24, static_cast<int>(std::max(rx, ry)));
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / steps;
        points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    // The first point is repeated exactly, so the outline closes without a rounding gap when it is
    // stroked.
    points.push_back(points.front());
    return points;
}

// Paths: M, L, H, V, C, Q and Z, upper case absolute and lower case relative.
std::vector<Outline> ParsePath(std::string_view d, const ContentNode& node) {
    std::vector<Outline> runs;
    // The pen is where the last command ended; start is where the current run began, which Z
    // returns to.
    Point pen, start;
    char command = 0;
    std::size_t at = 0;
    auto number = [&]() {
        while (at < d.size() && (std::isspace(static_cast<unsigned char>(d[at])) || d[at] == ',')) ++at;
        float value = 0;
        const auto [next, error] = std::from_chars(d.data() + at, d.data() + d.size(), value);
        if (error != std::errc()) node.Fail("a path needs numbers after its commands");
        at = next - d.data();
        return value;
    };
    auto point = [&](bool relative) {
        // Declarators in one statement are evaluated in order, so x is read from the text before
        // y.
        const float x = number(), y = number();
        return relative ? Point{pen.X + x, pen.Y + y} : Point{x, y};
    };
    while (true) {
        while (at < d.size() && (std::isspace(static_cast<unsigned char>(d[at])) || d[at] == ',')) ++at;
        if (at >= d.size()) break;
        // Where a number stands in place of a letter, the last command goes on: "L 1 1 2 2" draws
        // two lines.
        if (std::isalpha(static_cast<unsigned char>(d[at]))) command = d[at++];
        const bool relative = std::islower(static_cast<unsigned char>(command));
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                pen = start = point(relative);
                runs.push_back({pen});
                // Further pairs after a move are lines, so "M 0 0 5 0" moves to the origin and
                // then draws to (5,0).
                command = relative ? 'l' : 'L';
                break;
            case 'L': pen = point(relative); break;
            case 'H': pen.X = number() + (relative ? pen.X : 0); break;
            case 'V': pen.Y = number() + (relative ? pen.Y : 0); break;
            case 'C': {
                // The pen stays put until the curve is done, so all relative points of one curve
                // are measured from where it began.
                const Point a = point(relative), b = point(relative), to = point(relative), from = pen;
                for (int i = 1; i <= CurveSteps; ++i) {
                    const float t = float(i) / CurveSteps, u = 1 - t;
                    runs.back().push_back(
                        {u * u * u * from.X + 3 * u * u * t * a.X + 3 * u * t * t * b.X + t * t * t * to.X,
                         u * u * u * from.Y + 3 * u * u * t * a.Y + 3 * u * t * t * b.Y + t * t * t * to.Y});
                }
                pen = to;
                // The last step has t = 1 and already lands on the end point, so the shared push
                // below is skipped.
                continue;
            }
            case 'Q': {
                const Point a = point(relative), to = point(relative), from = pen;
                // From (0,0) by (8,16) to (16,0), the eighth of the sixteen points is at t = 0.5
                // and falls on (8,8).
                for (int i = 1; i <= CurveSteps; ++i) {
                    const float t = float(i) / CurveSteps, u = 1 - t;
                    runs.back().push_back({u * u * from.X + 2 * u * t * a.X + t * t * to.X,
                                           u * u * from.Y + 2 * u * t * a.Y + t * t * to.Y});
                }
                pen = to;
                continue;
            }
            case 'Z':
                pen = start;
                if (!runs.empty()) runs.back().push_back(start);
                continue;
            default: node.Fail("a path command that our pages do not use: " + std::string(1, command));
        }
        if (runs.empty()) node.Fail("a path begins with M");
        // A move passes here as well, so a run begins with its first point twice. That piece of no
        // length crosses no sample line, and SegmentDistance allows for it.
        runs.back().push_back(pen);
    }
    return runs;
}

std::vector<Outline> ShapeOutlines(const ContentNode& shape) {
    // A missing number reads as 0, so a circle without cx is centred on the left edge.
    const auto n = [&](std::string_view name) { return shape.Get<float>(name, 0.0f); };
    if (shape.Name == "circle") return {Ellipse(n("cx"), n("cy"), n("r"), n("r"))};
    if (shape.Name == "ellipse") return {Ellipse(n("cx"), n("cy"), n("rx"), n("ry"))};
    if (shape.Name == "rect") {
        const float x = n("x"), y = n("y"), w = n("width"), h = n("height");
        return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}}};
    }
    if (shape.Name == "polygon" || shape.Name == "polyline") {
        const std::vector<float> values = Numbers(shape.Get<std::string>("points"));
        Outline points;
        // Numbers pair up as x and y, and an odd last one is dropped: five numbers make two
        // points. Only a polygon gets its first point again, so the stroke of a polyline leaves
        // its ends unjoined.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) points.push_back({values[i], values[i + 1]});
        if (shape.Name == "polygon" && !points.empty()) points.push_back(points.front());
        return {points};
    }
    if (shape.Name == "path") return ParsePath(shape.Get<std::string>("d"), shape);
    shape.Fail("a shape that our pages do not use");
}

// How much of each pixel the shape covers, by even-odd crossings on a few lines a row, exact along them.
void FillCoverage(const std::vector<Outline>& runs, int width, int height, std::vector<float>& coverage) {
    std::vector<float> crossings;
    for (int row = 0; row < height; ++row) {
        for (int sub = 0; sub < SubRows; ++sub) {
            // The samples lie at 0.125, 0.375, 0.625 and 0.875 of the row, the middles of its
            // quarters.
            const float y = row + (sub + 0.5f) / SubRows;
            crossings.clear();
            for (const Outline& run : runs) {
                for (std::size_t i = 0; i + 1 < run.size(); ++i) {
                    const Point a = run[i], b = run[i + 1];
                    // A point exactly on the sample line counts as being on one side only, so a
                    // corner where an outline passes through is counted once, not twice. Level
                    // edges are skipped here too, which keeps the division below from dividing by
                    // zero.
                    if ((a.Y <= y) == (b.Y <= y)) continue;
                    crossings.push_back(a.X + (y - a.Y) / (b.Y - a.Y) * (b.X - a.X));
                }
                // An open run closes itself when filled.
                if (run.size() > 2) {
                    const Point a = run.back(), b = run.front();
                    if ((a.Y <= y) != (b.Y <= y)) crossings.push_back(a.X + (y - a.Y) / (b.Y - a.Y) * (b.X - a.X));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit, so where two runs of one shape overlap
            // the overlap stays empty; this is how a ring gets its hole.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const float from = std::clamp(crossings[i], 0.0f, float(width));
                const float to = std::clamp(crossings[i + 1], 0.0f, float(width));
                for (int x = static_cast<int>(from); x < width && x < to; ++x) {
                    const float inside = std::min(to, x + 1.0f) - std::max(from, float(x));
                    // A span from 2.25 to 4.5 covers 0.75 of pixel 2, all of pixel 3 and half of
                    // pixel 4, each counted as a quarter for this sample line. The shares add up,
                    // so the buffer must start at zero.
                    if (inside > 0) coverage[row * width + x] += inside / SubRows;
                }
            }
        }
    }
}

// The length here is squared, which saves a root. The nearest place is held between the ends, so
// strokes get round ends and joints: from (13,4) to the segment (0,0)-(10,0), t stops at 1 and the
// distance is 5.
float SegmentDistance(Point p, Point a, Point b) {
    const float dx = b.X - a.X, dy = b.Y - a.Y, length = dx * dx + dy * dy;
    const float t = length > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length, 0.0f, 1.0f) : 0;
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

void StrokeCoverage(const std::vector<Outline>& runs, float strokeWidth, int width, int height,
                    std::vector<float>& coverage) {
    const float half = strokeWidth / 2;
    for (const Outline& run : runs) {
        for (std::size_t i = 0; i + 1 < run.size(); ++i) {
            const Point a = run[i], b = run[i + 1];
            // The box reaches a pixel beyond half the stroke, enough for the soft edge, and is cut
            // to the picture so that indexes stay valid.
            const int x0 = std::max(0, static_cast<int>(std::min(a.X, b.X) - half - 1));
            const int x1 = std::min(width - 1, static_cast<int>(std::max(a.X, b.X) + half + 1));
            const int y0 = std::max(0, static_cast<int>(std::min(a.Y, b.Y) - half - 1));
            const int y1 = std::min(height - 1, static_cast<int>(std::max(a.Y, b.Y) + half + 1));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float distance = SegmentDistance({x + 0.5f, y + 0.5f}, a, b);
                    float& covered = coverage[y * width + x];
                    // The larger value is kept rather than a sum, so joints shared by two segments
                    // do not grow heavier. With a stroke 4 wide, a pixel centre 1.5 away is fully
                    // covered, 2 away is half covered and 2.5 away is clear.
                    covered = std::max(covered, std::clamp(half - distance + 0.5f, 0.0f, 1.0f));
                }
            }
        }
    }
}

// Lays a colour over the picture by how much of each pixel it covers (top row first).
void Composite(std::vector<PageArt::Rgba>& picture, const std::vector<float>& coverage, PageArt::Rgba color) {
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const float a = std::min(coverage[i], 1.0f);
        // Skipping uncovered pixels also keeps alpha above zero for the division below.
        if (a <= 0) continue;
        PageArt::Rgba& pixel = picture[i];
        // Colours are stored without alpha multiplied in, so each is weighted by its alpha and the
        // sum divided by the new one. Half-covered red over a clear pixel keeps red at 255 and
        // gets alpha 128.
        const float below = pixel[3] / 255.0f, alpha = a + below * (1 - a);
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] =
                static_cast<std::uint8_t>(std::lround((color[channel] * a + pixel[channel] * below * (1 - a)) / alpha));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
}

// An attribute is looked up on the shape, then on the group directly around it, then taken from
// the fallback. A nested group becomes that group for its children and draws into the same
// picture, so it makes no part of its own.
void DrawShape(const ContentNode& shape, const ContentNode& group, int width, int height,
               std::vector<PageArt::Rgba>& picture) {
    if (shape.Name == "g") {
        for (const ContentNode& child : shape.Children) DrawShape(child, shape, width, height, picture);
        return;
    }
    auto attribute = [&](std::string_view name, const char* fallback) {
        return shape.Get<std::string>(name, group.Get<std::string>(name, fallback));
    };
    const std::vector<Outline> runs = ShapeOutlines(shape);
    std::vector<float> coverage(picture.size());
    // A see-through shape covers each pixel only so far.
    const float opacity = std::clamp(std::stof(attribute("opacity", "1")), 0.0f, 1.0f);
    const auto fade = [&] {
        for (float& covered : coverage) covered *= opacity;
    };
    // The fill goes first so that the outline lies on top of it. Without a fill attribute a shape
    // is black, but a polyline stays hollow.
    if (const auto fill = ParseColor(attribute("fill", shape.Name == "polyline" ? "none" : "#000000"))) {
        FillCoverage(runs, width, height, coverage);
        fade();
        Composite(picture, coverage, *fill);
    }
    if (const auto stroke = ParseColor(attribute("stroke", "none"))) {
        // The buffer still holds the fill's coverage, and since StrokeCoverage keeps the larger
        // value, leaving it would paint the inside in the stroke's colour.
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        StrokeCoverage(runs, std::stof(attribute("stroke-width", "1")), width, height, coverage);
        fade();
        Composite(picture, coverage, *stroke);
    }
}

}  // namespace

PageArt PageArt::FromSvg(std::string_view svg, std::string_view file) {
    const ContentNode root = ContentNode::Parse(svg, file);
    if (root.Name != "svg") root.Fail("a page is an <svg>");
    PageArt art;
    art.Width = root.Get<int>("width");
    art.Height = root.Get<int>("height");
    if (art.Width <= 0 || art.Height <= 0) root.Fail("a page needs a size");
    for (const ContentNode& group : root.Children) {
        if (group.Name != "g") continue;
        // Each part gets a picture of the whole page, so parts line up with one another without
        // offsets.
        std::vector<Rgba> picture(std::size_t(art.Width) * art.Height, Rgba{0, 0, 0, 0});
        for (const ContentNode& shape : group.Children) DrawShape(shape, group, art.Width, art.Height, picture);
        // SVG counts rows from the top, the colouring layer from the bottom.
        Part part{group.Get<std::string>("id"), {}};
        part.Pixels.reserve(picture.size());
        for (int row = art.Height - 1; row >= 0; --row) {
            part.Pixels.insert(part.Pixels.end(), picture.begin() + row * art.Width,
                               picture.begin() + (row + 1) * art.Width);
        }
        art.Parts.push_back(std::move(part));
    }
    if (art.Parts.empty()) root.Fail("a page needs parts, one <g> each");
    return art;
}

}  // namespace tuvo
