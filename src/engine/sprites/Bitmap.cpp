#include "engine/sprites/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("Cannot paint a picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Vec4 FromBytes(const std::uint8_t* rgba) { return Vec4(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.f; }

Vec4 Premultiplied(Vec4 colour) { return {Vec3(colour) * colour.w, colour.w}; }

}  // namespace

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(width * height, Vec4(0)) {}

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(Own(surface).get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) bitmap.At(x, y) = Premultiplied(FromBytes(row + x * 4));
    }
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return FromSurface(surface);
}

Bitmap Bitmap::FromTexture(const Texture& texture) {
    Bitmap bitmap(texture.Width(), texture.Height());
    for (std::size_t i = 0; i < bitmap.m_pixels.size(); ++i) bitmap.m_pixels[i] = FromBytes(&texture.Pixels()[i * 4]);
    return bitmap;
}

Rect Bitmap::VisibleArea() const {
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y).w <= 0) continue;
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
    for (int y = std::max(0, -top); y < std::min(part.m_height, m_height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(part.m_width, m_width - left); ++x) {
            part.At(x, y) = At(left + x, top + y);
        }
    }
    return part;
}

void Bitmap::Draw(const Bitmap& source, Vec2 center, Vec2 size, float angle, Color tint) {
    if (source.Empty() || size.x == 0 || size.y == 0) return;
    const Vec2 ratio = source.Size() / size;
    const float sine = std::sin(angle * DegToRad), cosine = std::cos(angle * DegToRad);
    const Vec2 stepX = Vec2(cosine, sine) * ratio, stepY = Vec2(-sine, cosine) * ratio;
    // A picture that shrinks is sampled several times a pixel, or its fine lines would break up.
    const int samples = std::clamp(static_cast<int>(std::ceil(std::abs(ratio.x) - 0.1f)), 1, 8);
    const Vec4 weight = Premultiplied({tint.r, tint.g, tint.b, tint.a}) / float(samples * samples);

    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            Vec4 colour(0);
            for (int i = 0; i < samples * samples; ++i) {
                const Vec2 point = Vec2(x, y) + (Vec2(i % samples, i / samples) + 0.5f) / float(samples) - center;
                colour += source.Sample(source.Size() / 2.f + stepX * point.x + stepY * point.y);
            }
            colour *= weight;
            At(x, y) = colour + At(x, y) * (1 - colour.w);
        }
    }
}

Vec4 Bitmap::Sample(Vec2 point) const {
    if (point.x < 0 || point.y < 0 || point.x > m_width || point.y > m_height) return Vec4(0);
    const float x = std::max(point.x - 0.5f, 0.f), y = std::max(point.y - 0.5f, 0.f);
    const int left = static_cast<int>(x), right = std::min(left + 1, m_width - 1);
    const int top = static_cast<int>(y), bottom = std::min(top + 1, m_height - 1);
    return glm::mix(glm::mix(At(left, top), At(right, top), x - left),
                    glm::mix(At(left, bottom), At(right, bottom), x - left), y - top);
}

}  // namespace engine
