#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The four channels as they are, rounded to bytes.
std::array<std::uint8_t, 4> ToBytes(Color color);

// One pixel as code that paints works with it: red, green, blue and a straight alpha, each 0 to 255.
using Rgba = std::array<std::uint8_t, 4>;

// A picture in memory: four bytes a pixel (RGBA, alpha premultiplied), top row first, so uv (0, 0) is its top left
// corner. The back end uploads it when it is first drawn and again after a change; logic needs no GL.
class Texture {
public:
    enum class Sampling { Smooth, Sharp, Tiled };  // Tiled repeats, and stays calm from far away

    Texture(int width, int height, Color fill = Color::Clear());
    // One that keeps what is written only until the back end has it, and so costs its memory once.
    // It does not outlast the back end, and has no `Pixels` to read or encode.
    static std::shared_ptr<Texture> WriteOnly(int width, int height);

    // From the bytes of a PNG or JPEG file; null when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    std::string EncodePng() const;
    bool SavePng(const std::string& path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }
    std::span<const std::uint8_t> Pixels() const { return m_pixels; }

    // Single pixels, with straight alpha.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Replaces a rectangle with premultiplied rows that lie `pitch` bytes apart (0: no gaps).
    void Write(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch = 0);
    void Write(int x, int y, const Texture& source);

    // The whole picture, row by row from the bottom: pixel (x, y) is at x + y * Width(), and the texture coordinate
    // (u, v) of a ray hit or a sheet lies at (u * Width(), v * Height()). Empty for a write-only texture.
    std::vector<Rgba> ReadColors() const;
    // Replaces the whole picture with as many colours. Only the rows that changed are uploaded again.
    void WriteColors(std::span<const Rgba> colors);

    Sampling Filter = Sampling::Smooth;

    // Changes with every write, and differs between any two textures.
    std::uint64_t Version() const { return m_version; }

private:
    friend class TextureUploads;

    struct Patch {
        int X;
        int Y;
        std::shared_ptr<const Texture> Picture;
    };

    void MarkStale(int begin, int end);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_version;

    // The back end's copy, and the rows in which it is out of date.
    mutable std::shared_ptr<void> m_uploaded;
    mutable int m_staleBegin = 0;
    mutable int m_staleEnd = 0;
    // Of a write-only texture, in place of its pixels.
    mutable std::vector<Patch> m_patches;
};

}  // namespace engine
