/*
 * Holds pictures as premultiplied bytes and converts to and from straight alpha where pictures are
 * decoded, encoded, or read and set as colours. Changes to stored pixels go through Write or
 * WriteColors, which record the touched rows in MarkStale and take a new version. An empty
 * m_pixels is what marks a write-only texture: Write then queues patches instead, Pixel looks
 * through them, ReadColors returns nothing and WriteColors throws.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "engine/sprites/PictureFiles.h"

namespace engine {
namespace {

// Shared by all textures, so no two get the same number; atomic, so that this also holds across
// threads.
std::atomic<std::uint64_t> lastVersion = 0;

}  // namespace

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The buffer starts as zeros, which already is clear premultiplied colour. Any other fill is set
// once and then doubled by copying: with 12 bytes, 4 are copied to offset 4, then the min cuts the
// next copy from 8 bytes to the 4 left.
Texture::Texture(int width, int height, Color fill) : m_width(width), m_height(height), m_version(++lastVersion) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
    m_pixels.resize(std::size_t(width) * height * 4);
    if (fill.a == 0) return;
    SetPixel(0, 0, fill);
    for (std::size_t filled = 4; filled < m_pixels.size(); filled *= 2) {
        std::memcpy(&m_pixels[filled], m_pixels.data(), std::min(filled, m_pixels.size() - filled));
    }
}

std::shared_ptr<Texture> Texture::WriteOnly(int width, int height) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->m_width = width;
    texture->m_height = height;
    texture->m_pixels.clear();
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const std::optional<PictureFiles::Pixels> decoded = PictureFiles::Decode(bytes);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(decoded->Width, decoded->Height);
    texture->Write(0, 0, decoded->Width, decoded->Height, decoded->Rgba.data(), decoded->Width * 4);
    std::vector<std::uint8_t>& pixels = texture->m_pixels;
    // Alpha lies at i | 3 and is skipped, so it is still intact for all three channels. A 200 at
    // alpha 128 becomes (25600 + 127) / 255 = 100.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % 4 != 3) pixels[i] = static_cast<std::uint8_t>((pixels[i] * pixels[i | 3] + 127) / 255);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return Decode(bytes.str());
}

std::string Texture::EncodePng() const {
    std::vector<std::uint8_t> straight = m_pixels;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        const int alpha = straight[i | 3];
        // Skipping alpha 0 also avoids dividing by it. Rounding loses a little: the 100 at alpha
        // 128 comes back as 199, not 200.
        if (i % 4 == 3 || alpha == 0 || alpha == 255) continue;
        straight[i] = static_cast<std::uint8_t>(std::min(255, (straight[i] * 255 + alpha / 2) / alpha));
    }
    return PictureFiles::EncodePng({m_width, m_height, std::move(straight)});
}

bool Texture::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test lets a failed write to disk count, as does a file that did not
    // open.
    return static_cast<bool>(file << EncodePng() << std::flush);
}

Color Texture::Pixel(int x, int y) const {
    // The latest patch is the one that shows, as it is uploaded last.
    for (const auto& [left, top, picture] : std::views::reverse(m_patches)) {
        if (x >= left && y >= top && x < left + picture->Width() && y < top + picture->Height()) {
            return picture->Pixel(x - left, y - top);
        }
    }
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return Color::Clear();
    const std::uint8_t* pixel = &m_pixels[(std::size_t(y) * m_width + x) * 4];
    const float alpha = pixel[3];
    return alpha == 0 ? Color::Clear() : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

void Texture::SetPixel(int x, int y, Color color) {
    Write(x, y, 1, 1, ToBytes(color * Color{color.a, color.a, color.a, 1}).data());
}

// The rectangle is clipped to the texture, but the source is still addressed from its unclipped
// corner. With x = -2 and width 5, columns 0 to 2 are written, starting 8 bytes into each source
// row.
void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch) {
    if (pitch == 0) pitch = width * 4;
    const int left = std::max(x, 0), right = std::min(x + width, m_width);
    const int top = std::max(y, 0), bottom = std::min(y + height, m_height);
    if (left >= right || top >= bottom) return;
    if (m_pixels.empty()) {
        const auto patch = std::make_shared<Texture>(right - left, bottom - top);
        // x - left is zero or negative, so the patch's own clipping skips the same source pixels.
        patch->Write(x - left, y - top, width, height, rgba, pitch);
        m_version = ++lastVersion;
        return m_patches.push_back({left, top, patch});
    }
    for (int row = top; row < bottom; ++row) {
        std::memcpy(&m_pixels[(std::size_t(row) * m_width + left) * 4],
                    rgba + std::ptrdiff_t(row - y) * pitch + (left - x) * 4, std::size_t(right - left) * 4);
    }
    MarkStale(top, bottom);
}

void Texture::Write(int x, int y, const Texture& source) {
    Write(x, y, source.m_width, source.m_height, source.m_pixels.data());
}

std::vector<Rgba> Texture::ReadColors() const {
    std::vector<Rgba> colors(m_pixels.size() / 4);
    for (int y = 0; y < m_height && !colors.empty(); ++y) {
        // Rows are flipped: in a height of 4, y = 0 reads stored row 3.
        const std::uint8_t* pixel = &m_pixels[std::size_t(m_height - 1 - y) * m_width * 4];
        for (Rgba& color : std::span(colors).subspan(std::size_t(y) * m_width, m_width)) {
            const int alpha = pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                color[channel] =
                    alpha == 0 ? 0 : std::uint8_t(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
            }
            color[3] = std::uint8_t(alpha);
            pixel += 4;
        }
    }
    return colors;
}

void Texture::WriteColors(std::span<const Rgba> colors) {
    if (colors.size() != std::size_t(m_width) * m_height) throw std::invalid_argument("Colours of another size");
    if (m_pixels.empty()) throw std::logic_error("A write-only texture takes pictures, not colours");
    std::vector<std::uint8_t> row(std::size_t(m_width) * 4);
    for (int y = 0; y < m_height; ++y) {
        std::uint8_t* pixel = row.data();
        for (const Rgba& color : colors.subspan(std::size_t(y) * m_width, m_width)) {
            const int alpha = color[3];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((color[channel] * alpha + 127) / 255);
            pixel[3] = color[3];
            pixel += 4;
        }
        const int top = m_height - 1 - y;
        std::uint8_t* stored = &m_pixels[std::size_t(top) * m_width * 4];
        // Compared after premultiplying, so a colour that rounds to the stored bytes counts as
        // unchanged. If no row differs, the version stays.
        if (std::memcmp(stored, row.data(), row.size()) == 0) continue;
        std::memcpy(stored, row.data(), row.size());
        MarkStale(top, top + 1);
    }
}

void Texture::MarkStale(int begin, int end) {
    m_version = ++lastVersion;
    // One range covers all stale rows, so changes in rows 2 and 9 give 2 to 10. The old begin
    // counts only while the range is not empty, but the old end always does: a range emptied as 5,
    // 5 would stretch a new 1 to 2 into 1 to 5, which 0, 0 does not.
    m_staleBegin = m_staleBegin < m_staleEnd ? std::min(m_staleBegin, begin) : begin;
    m_staleEnd = std::max(m_staleEnd, end);
}

}  // namespace engine
