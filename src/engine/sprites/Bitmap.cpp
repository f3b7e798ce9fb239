/*
 * Puts pictures together in memory: pixels are read in, cropped, laid over one another and passed
 * on as a texture. `Draw` works backwards, from each pixel it may touch to the place in the source
 * that lands there, then averages one or more samples and blends the tinted result over the old
 * pixel. A picture that fits exactly, or one that is not turned, takes a shorter way. Samples are
 * mixed in whole numbers, four channels at once, and blended in floating point.
 */
#include "engine/sprites/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"
#include "engine/sprites/PictureFiles.h"

namespace engine {
namespace {

// From 0 to 255.
Vec4 Channels(Bitmap::Pixel pixel) { return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]); }

// A pixel's channels, 16 bits apart in one number, so that one multiplication or addition serves all four.
using Lanes = std::uint64_t;
constexpr Lanes EachLane = 0x0001'0001'0001'0001;

Lanes ToLanes(Bitmap::Pixel pixel) {
    const Lanes bytes = std::bit_cast<std::uint32_t>(pixel);
    // On a little-endian machine the lanes hold red, blue, green and alpha from the lowest up: {1,
    // 2, 3, 4} gives 0x0004'0002'0003'0001. The mask drops the bytes that fall between lanes.
    return (bytes | bytes << 24) & 255 * EachLane;
}

Vec4 Channels(Lanes lanes) {
    const auto [red, blue, green, alpha] = std::bit_cast<std::array<std::uint16_t, 4>>(lanes);
    return Vec4(red, green, blue, alpha);
}

// `part` is of 256.
Lanes Mixed(Lanes from, Lanes to, int part) {
    // A lane reaches at most 255 * 256 + 128 = 65408, so nothing carries into the next. Mixing 100
    // and 200 with a part of 64 gives 32128, which the shift turns into 125.
    return (from * (256 - part) + to * part + 128 * EachLane) >> 8 & 255 * EachLane;
}

Lanes Sample(const Bitmap& picture, Vec2 point) {
    if (point.x < 0 || point.y < 0 || point.x > picture.Width() || point.y > picture.Height()) return 0;
    // Pixel centres lie at halves, hence the 128 taken off. A place of 2.25 becomes 448, which is
    // pixel 1 and 192 of 256 towards pixel 2.
    const int x = std::max(static_cast<int>(point.x * 256) - 128, 0),
              y = std::max(static_cast<int>(point.y * 256) - 128, 0);
    const int left = x >> 8, right = std::min(left + 1, picture.Width() - 1);
    const auto across = [&](int row) {
        return Mixed(ToLanes(picture.At(left, row)), ToLanes(picture.At(right, row)), x & 255);
    };
    return Mixed(across(y >> 8), across(std::min((y >> 8) + 1, picture.Height() - 1)), y & 255);
}

void LayOver(Bitmap::Pixel& pixel, Vec4 colour) {
    // The colour is premultiplied, so only the old pixel is scaled. Red 51 with alpha 51 over red
    // 100 gives 51 + 80 + 0.5, stored as 131. The limit keeps the casts within a byte.
    const Vec4 sum = glm::min(colour + Channels(pixel) * (1 - colour.w / 255) + 0.5f, 255.f);
    pixel = {std::uint8_t(sum.x), std::uint8_t(sum.y), std::uint8_t(sum.z), std::uint8_t(sum.w)};
}

}  // namespace

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

Bitmap Bitmap::FromStraight(int width, int height, const std::uint8_t* rows, int pitch) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rows + std::ptrdiff_t(y) * pitch;
        for (int x = 0; x < width; ++x, row += 4) {
            // Adding 127 rounds to the nearest, and an alpha of 255 leaves the channel as it was.
            const auto premultiplied = [&](int channel) { return std::uint8_t((row[channel] * row[3] + 127) / 255); };
            bitmap.At(x, y) = {premultiplied(0), premultiplied(1), premultiplied(2), row[3]};
        }
    }
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg) {
    const PictureFiles::Pixels drawn = PictureFiles::DrawSvg(svg);
    return FromStraight(drawn.Width, drawn.Height, drawn.Rgba.data(), drawn.Width * 4);
}

Bitmap Bitmap::FromTexture(const Texture& texture) {
    Bitmap bitmap(texture.Width(), texture.Height());
    std::memcpy(bitmap.m_pixels.data(), texture.Pixels().data(), texture.Pixels().size());
    return bitmap;
}

std::shared_ptr<Texture> Bitmap::ToTexture() const {
    auto texture = std::make_shared<Texture>(m_width, m_height);
    if (!Empty()) texture->Write(0, 0, m_width, m_height, m_pixels.front().data());
    return texture;
}

Rect Bitmap::VisibleArea() const {
    // Each edge starts at the opposite side, so `right` is still 0 if nothing was visible. The
    // right and bottom edges are one past the last pixel: a single one at (3, 5) gives 3, 5, 1, 1.
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    return {float(left), float(top), float(right - left), float(bottom - top)};
}

Bitmap Bitmap::Cropped(Rect area) const {
    Bitmap part(static_cast<int>(area.width), static_cast<int>(area.height));
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    // Only the overlap is visited. With an area that starts at -2, columns 0 and 1 stay clear and
    // column 2 takes the picture's column 0.
    for (int y = std::max(0, -top); y < std::min(part.m_height, m_height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(part.m_width, m_width - left); ++x) {
            part.At(x, y) = At(left + x, top + y);
        }
    }
    return part;
}

void Bitmap::Draw(const Bitmap& source, Vec2 center, Vec2 size, float angle, Color tint) {
    if (source.Empty() || size.x == 0 || size.y == 0) return;
    const bool fits = source.Size() == Size() && glm::distance(size, Size()) < 0.01f && center == Size() / 2.f;
    if (fits && angle == 0 && tint == Color::White()) return DrawUnchanged(source);

    // Source pixels to one drawn pixel. A negative size makes it negative, so the steps run
    // backwards and mirror the picture.
    const Vec2 ratio = source.Size() / size;
    const float sine = std::sin(angle * DegToRad), cosine = std::cos(angle * DegToRad);
    const Vec2 stepX = Vec2(cosine, sine) * ratio, stepY = Vec2(-sine, cosine) * ratio;
    // A picture that shrinks is sampled several times a pixel, or its fine lines would break up.
    const int samples = std::clamp(static_cast<int>(std::ceil(std::abs(ratio.x) - 0.1f)), 1, 8);
    // The weight averages as well as tints. A source 200 wide drawn 50 wide has a ratio of 4 and
    // takes 4 by 4 samples, so their sum is divided by 16. At the most, 64 samples add up to
    // 16320, which a lane still holds.
    const Vec4 weight = Vec4(tint.r, tint.g, tint.b, 1) * tint.a / float(samples * samples);
    // Half the box around the turned picture: 100 by 20 at 90 degrees reaches 10 across and 50 up
    // and down.
    const Vec2 reach = (glm::abs(size * cosine) + glm::abs(Vec2(size.y, size.x) * sine)) / 2.f;
    // The loops rely on this clipping, because `At` checks nothing. A picture wholly outside
    // leaves them nothing to do.
    const glm::ivec2 low(glm::max(center - reach, 0.f)), high(glm::min(center + reach + 1.f, Size()));
    const Vec2 first = Vec2(0.5f / samples) - center;
    // The source point for the first sample of pixel (0, 0), reckoned so that the source's middle
    // falls on `center`.
    const Vec2 origin = source.Size() / 2.f + stepX * first.x + stepY * first.y;
    const Vec2 nextColumn = stepX / float(samples), nextRow = stepY / float(samples);

    if (angle == 0) return DrawUpright(source, {low, high}, origin, stepX.x, stepY.y, samples, weight);

    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            Lanes colour = 0;
            Vec2 rowStart = origin + stepX * float(x) + stepY * float(y);
            for (int row = 0; row < samples; ++row, rowStart += nextRow) {
                for (int column = 0; column < samples; ++column) {
                    colour += Sample(source, rowStart + nextColumn * float(column));
                }
            }
            if (colour != 0) LayOver(At(x, y), Channels(colour) * weight);
        }
    }
}

// Where one sample of a column or a row falls, worked out as `Sample` does.
struct Bitmap::Tap {
    bool Inside = false;
    int Low = 0, High = 0, Part = 0;  // the neighbouring pixels, and how far towards the high one

    Tap(float place, int length) {
        // A tap outside keeps `Inside` false and must be skipped, or it would count pixel 0 where
        // `Sample` gives nothing.
        if (place < 0 || place > length) return;
        const int fixed = std::max(static_cast<int>(place * 256) - 128, 0);
        Inside = true;
        Low = fixed >> 8;
        High = std::min(Low + 1, length - 1);
        Part = fixed & 255;
    }
};

// Unturned, the place of a sample across depends only on the column, and up and down only on the row, so both are
// worked out once. The result is the same as that of the general way.
void Bitmap::DrawUpright(const Bitmap& source, std::pair<glm::ivec2, glm::ivec2> area, Vec2 origin, float stepX,
                         float stepY, int samples, Vec4 weight) {
    const auto [low, high] = area;
    std::vector<Tap> columns, rows;
    for (int x = low.x; x < high.x; ++x) {
        const float start = origin.x + stepX * float(x);
        for (int column = 0; column < samples; ++column) {
            columns.emplace_back(start + stepX / float(samples) * float(column), source.Width());
        }
    }
    for (int y = low.y; y < high.y; ++y) {
        // Rows add their steps up while columns multiply theirs, just as the loops in `Draw` do,
        // so that rounding falls alike.
        float place = origin.y + stepY * float(y);
        for (int row = 0; row < samples; ++row, place += stepY / float(samples))
            rows.emplace_back(place, source.Height());
    }
    for (int y = low.y; y < high.y; ++y) {
        const Tap* rowTaps = &rows[(y - low.y) * samples];
        for (int x = low.x; x < high.x; ++x) {
            const Tap* columnTaps = &columns[(x - low.x) * samples];
            Lanes colour = 0;
            for (int row = 0; row < samples; ++row) {
                const Tap& across = rowTaps[row];
                if (!across.Inside) continue;
                const Pixel* top = &source.At(0, across.Low);
                const Pixel* bottom = &source.At(0, across.High);
                for (int column = 0; column < samples; ++column) {
                    const Tap& along = columnTaps[column];
                    if (!along.Inside) continue;
                    colour +=
                        Mixed(Mixed(ToLanes(top[along.Low]), ToLanes(top[along.High]), along.Part),
                              Mixed(ToLanes(bottom[along.Low]), ToLanes(bottom[along.High]), along.Part), across.Part);
                }
            }
            if (colour != 0) LayOver(At(x, y), Channels(colour) * weight);
        }
    }
}

void Bitmap::DrawUnchanged(const Bitmap& source) {
    // One index serves both pictures, so their sizes must be equal, as `Draw` has checked.
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        if (m_pixels[i][3] == 0) {
            m_pixels[i] = source.m_pixels[i];
        } else {
            LayOver(m_pixels[i], Channels(source.m_pixels[i]));
        }
    }
}

}  // namespace engine
