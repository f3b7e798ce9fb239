/*
 * Small functions work out the colour at a point, and a shared routine turns them into textures,
 * sampling each pixel four times and keeping the result for later calls. Two tables pair names
 * with such functions, one for tiles that repeat and one for white particle forms. Pattern looks
 * only in the first, while Named tries the second and then falls back to the sprite library.
 * Painters may run on several threads at once, so they must share no state that changes; the
 * texture itself is made and written on the calling thread.
 */
#include "engine/render/StockPictures.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/shapes/Polygon.h"
#include "engine/sprites/SpriteLibrary.h"

namespace engine::StockPictures {
namespace {

// In pixels along a side.
constexpr int LargestOnOneThread = 128;

// Painters take a point of the square from -0.5 to 0.5, y up.
struct Painter {
    std::string_view name;
    // A plain function pointer, so the lambdas in the tables must capture nothing.
    Color (*paint)(Vec2);
};

Color Mask(bool second, float shade = 0) { return {float(second), 0.5f + shade, 0, 1}; }
Color White(float alpha, float brightness = 1) { return {brightness, brightness, brightness, Clamp01(alpha)}; }

// Depends on nothing but a and b, so all samples of one block agree on its shade, whichever thread
// paints them.
float Noise(int a, int b) { return Repeat(std::sin(a * 12.9898f + b * 78.233f + 1) * 437.585f, 1) - 0.5f; }
// The signed distance to the nearest whole number, which lets a shape cross a tile's edge without
// a seam: 0.7 gives -0.3.
float Wrap(float value) { return Repeat(value + 0.5f, 1) - 0.5f; }
// The point as seen from the nearer of two motifs that lie on the tile's diagonal, in the motif's own square.
Vec2 Scattered(Vec2 p, float size) { return (p - Vec2(p.x + p.y > 0 ? 0.25f : -0.25f)) / size; }

bool InForm(std::string_view form, Vec2 p) {
    // One for each thread, as pictures are painted in bands at once.
    static thread_local std::map<std::string_view, Polygon::Points> forms;
    // Scattered points run past the square: the corner (0.5, 0.5) at size 0.38 becomes about 0.66
    // each way.
    if (std::abs(p.x) > 0.5f || std::abs(p.y) > 0.5f) return false;
    // The keys only view their text, so a name must outlive the map; the painters pass literals.
    Polygon::Points& points = forms[form];
    if (points.empty()) points = Polygon::Named(form);
    return Polygon::Contains(points, p);
}

// The outline swings between 0.48 - depth and 0.48 from the centre, once for each petal. The angle
// is measured from straight up, so one petal points up.
bool InPetals(Vec2 p, int petals, float depth) {
    return glm::length(p) < 0.48f - depth * (1 - std::abs(std::cos(std::atan2(p.x, p.y) * petals / 2)));
}

// Staggered blocks with joints between them, each a shade of its own.
Color Courses(Vec2 p, int rows, int columns, float joint) {
    const float v = (p.y + 0.5f) * rows;
    const int row = static_cast<int>(v);
    // With 4 rows of 2 bricks the rows shift by 0, 0.25, 0.5 and 0.75 of the tile, so each lies
    // half a brick off the next. Repeat wraps a block over the tile's edge, and both its parts
    // keep one shade.
    const float u = Repeat(p.x + (row * 3 % rows) / float(rows) + (row % 2) * (columns - 1) * 0.5f, 1) * columns;
    // The joint is a share of the tile while u and v count blocks, hence the factors, which make
    // both kinds of joint equally wide.
    const bool inJoint = Repeat(v, 1) < joint * rows || Repeat(u, 1) < joint * columns;
    return Mask(inJoint, inJoint ? 0 : Noise(row, static_cast<int>(u)) * 0.1f);
}

Color Scales(Vec2 p) {
    // Measured from the top middle of a scale, in two rows with the upper one half a tile aside,
    // so the ring hangs as an arc.
    const float v = (p.y + 0.5f) * 2, distance = glm::length(Vec2(Wrap(p.x + (v >= 1) * 0.5f), (1 - Repeat(v, 1)) / 2));
    return Mask(std::abs(distance - 0.47f) < 0.025f);
}

Color Grass(Vec2 p) {
    const Vec2 cell = (p + 0.5f) * 3.0f;
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    // The shift stays below 0.275 of a cell, so a tuft, which reaches at most 0.16 above its
    // middle, is not cut off at the cell's edge.
    const Vec2 tuft = glm::fract(cell) - 0.5f - Vec2(Noise(x, y), Noise(y + 5, x)) * 0.55f;
    const float blade = std::min(std::abs(std::abs(tuft.x) - 0.1f - tuft.y * 0.45f), std::abs(tuft.x));
    const float lawn = std::sin(p.x * 2 * Pi + std::sin(p.y * 2 * Pi)) * std::sin(p.y * 2 * Pi + 1);
    // The first test leaves some cells bare, and the last narrows each blade to nothing at a
    // height of 0.16.
    return Mask(Noise(x + 9, y) > -0.15f && tuft.y > -0.1f && blade < (0.16f - tuft.y) * 0.13f, lawn * 0.025f);
}

constexpr Painter Patterns[] = {
    {"stripes", [](Vec2 p) { return Mask(p.x > 0); }},
    {"bands", [](Vec2 p) { return Mask(p.y > 0); }},
    {"checks", [](Vec2 p) { return Mask((p.x > 0) != (p.y > 0)); }},
    {"plaid",
     [](Vec2 p) {
         return Color{(p.x > 0) * 0.5f + (p.y > 0) * 0.5f, 0.5f, 0, 1};
     }},
    {"dots", [](Vec2 p) { return Mask(glm::length(Scattered(p, 0.26f)) < 0.5f); }},
    {"stars", [](Vec2 p) { return Mask(InForm("star", Scattered(p, 0.38f))); }},
    {"hearts", [](Vec2 p) { return Mask(InForm("heart", Scattered(p, 0.3f))); }},
    {"flowers",
     [](Vec2 p) { return Mask(InPetals(Scattered(p, 0.38f), 5, 0.22f) && glm::length(Scattered(p, 0.38f)) > 0.11f); }},
    {"diamonds", [](Vec2 p) { return Mask(std::abs(p.x) + std::abs(p.y) < 0.5f); }},
    {"waves", [](Vec2 p) { return Mask(std::abs(Wrap(p.y * 2 + std::sin(p.x * 2 * Pi) * 0.18f)) < 0.12f); }},
    {"zigzag", [](Vec2 p) { return Mask(Wrap(p.y + std::abs(p.x) * 0.7f) > 0); }},
    {"scales", Scales},
    {"planks",
     [](Vec2 p) {
         return Courses({p.y, p.x}, 4, 1, 0.012f);
     }},
    {"bricks", [](Vec2 p) { return Courses(p, 4, 2, 0.025f); }},
    {"tiles", [](Vec2 p) { return Mask(std::max(std::abs(p.x), std::abs(p.y)) > 0.475f, (p.y - p.x) * 0.03f); }},
    {"grass", Grass},
};

Color Edged(std::string_view form, Vec2 p) {
    // Scaling the point up shrinks the form: it fills 1/1.05 of its size, and beyond 1/1.3 it
    // darkens to a rim.
    return White(InForm(form, p * 1.05f), InForm(form, p * 1.3f) ? 1 : 0.85f);
}

Color Bubble(Vec2 p) {
    const float distance = glm::length(p);
    if (glm::length(p - Vec2(-0.17f, 0.2f)) < 0.08f) return White(1);
    return White(distance > 0.48f ? 0 : distance > 0.43f ? 0.95f : 0.15f + distance * distance * 2);
}

constexpr Painter Forms[] = {
    {"dot", [](Vec2 p) { return White(glm::length(p) < 0.48f); }},
    {"glow", [](Vec2 p) { return White(std::pow(Clamp01(1 - glm::dot(p, p) * 4.1f), 2.5f)); }},
    {"star", [](Vec2 p) { return Edged("star", p); }},
    {"heart", [](Vec2 p) { return Edged("heart", p); }},
    {"drop", [](Vec2 p) { return Edged("drop", p); }},
    {"sparkle", [](Vec2 p) { return White(InForm("sparkle", p * 1.05f) ? 1 : 0.6f - glm::length(p) * 1.7f); }},
    {"ring", [](Vec2 p) { return White(std::abs(glm::length(p) - 0.44f) < 0.04f); }},
    {"bubble", Bubble},
    {"confetti", [](Vec2 p) { return White(std::abs(p.x) < 0.42f && std::abs(p.y) < 0.24f); }},
    {"puff", [](Vec2 p) { return White(InPetals(p, 6, 0.12f), 0.95f + p.y * 0.1f); }},
    {"ray", [](Vec2 p) { return White(Clamp01((p.y * 0.2f - std::abs(p.x)) * 30) * (1 - p.y * 2.05f)); }},
};

std::shared_ptr<Texture> Paint(const Painter& painter, int size, Texture::Sampling filter) {
    std::vector<std::array<std::uint8_t, 4>> pixels(std::size_t(size) * size);
    const auto paintRows = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < size; ++x) {
                Vec4 sum(0);
                for (const Vec2& sample : {Vec2(0.4f, 0.1f), Vec2(0.9f, 0.4f), Vec2(0.6f, 0.9f), Vec2(0.1f, 0.6f)}) {
                    const Color c = painter.paint({(x + sample.x) / size - 0.5f, 0.5f - (y + sample.y) / size});
                    // Colour is weighed by alpha, so clear samples add none: a white form over two
                    // of the four gives 0.5 in every channel.
                    sum += Vec4(c.r, c.g, c.b, 1) * c.a;
                }
                pixels[std::size_t(y) * size + x] = ToBytes({sum.x / 4, sum.y / 4, sum.z / 4, sum.w / 4});
            }
        }
    };
    // A large picture is painted in bands on several threads, as it is wanted in the frame that first shows it.
    const int bands = size < LargestOnOneThread ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        // Multiplying before dividing makes each band end where the next begins: 256 rows in 6
        // bands split at 42, 85, 128, 170 and 213.
        others.push_back(std::async(std::launch::async, paintRows, size * band / bands, size * (band + 1) / bands));
    }
    paintRows(0, size / bands);
    // The bands write into pixels by reference, so all must end before the upload; get also passes
    // on what a painter threw.
    for (std::future<void>& other : others) other.get();
    const std::shared_ptr<Texture> texture = Texture::WriteOnly(size, size);
    texture->Filter = filter;
    texture->Write(0, 0, size, size, pixels.front().data());
    return texture;
}

// Keyed by the painter's address, so it must be an entry of a table. Size and filter count only on
// the first call, and the map has no lock, so calls must not overlap.
const Texture& Painted(const Painter& painter, int size, Texture::Sampling filter) {
    static std::map<const Painter*, std::shared_ptr<Texture>> painted;
    std::shared_ptr<Texture>& texture = painted[&painter];
    if (!texture) texture = Paint(painter, size, filter);
    return *texture;
}

}  // namespace

bool IsPattern(std::string_view name) { return std::ranges::count(Patterns, name, &Painter::name) > 0; }

const Texture& Pattern(std::string_view name) {
    // The search result is used unchecked, so the name must be one that IsPattern accepts.
    return Painted(*std::ranges::find(Patterns, name, &Painter::name), 256, Texture::Sampling::Tiled);
}

PictureRegion Named(std::string_view name, Vec2 sizeInPixels) {
    // Forms come first, so an entry here hides a sprite of the same name; the size asked for
    // matters only to sprites.
    const auto form = std::ranges::find(Forms, name, &Painter::name);
    if (form != std::end(Forms)) return {&Painted(*form, 64, Texture::Sampling::Smooth)};
    const SpriteInfo* sprite = SpriteLibrary::Get(name);
    if (!sprite) return {};
    const AtlasRegion& region = SpriteLibrary::Region(*sprite, sizeInPixels);
    return {region.Page.get(), region.Uv};
}

}  // namespace engine::StockPictures
