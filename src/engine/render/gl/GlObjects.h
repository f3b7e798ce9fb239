#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ScreenChanges.h"

namespace engine {

class Texture;
struct Geometry;

// Marks the lifetime of a context. What was uploaded to an earlier one is uploaded again.
class GlLifetime {
public:
    GlLifetime();
    ~GlLifetime();
};

// Between a texture's pixels and the back end's copy of them.
class TextureUploads {
public:
    // Brings the copy up to date first.
    static void Bind(const Texture& texture);
    // Replaces the whole picture with as many pixels of the frame bound for reading, from its bottom left. Read into
    // the picture itself, so that a screenshot needs no second buffer of its size.
    static void ReadBack(Texture& picture);
};

// Binds the geometry's vertex array, uploading it the first time.
void BindGeometry(const Geometry& geometry);

// A linked pair of shaders.
class GlProgram {
public:
    GlProgram(const std::string& defines, const char* vertex, const char* fragment);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(m_program); }
    // By a literal, whose address is the key.
    GLint Uniform(const char* name);

private:
    GLuint m_program;
    std::map<const char*, GLint> m_uniforms;
};

// A rough picture with depth, which the models are drawn into, and the finished one, which their edges are smoothed
// into and the rest is drawn onto sharp. Both share the depth. Smoothing the edges costs the software rasteriser far
// less than multisampling every pixel.
class GlTarget {
public:
    GlTarget(int width, int height);
    GlTarget(const GlTarget&) = delete;
    ~GlTarget();

    bool HasSize(int width, int height) const { return width == m_width && height == m_height; }
    void BindRough() const;
    void BindFinished() const;
    // Binds the rough picture for sampling.
    void BindRoughPicture() const;
    void ReadFinished() const;
    // A rough picture with a depth of its own that stays as it was drawn, made on first use.
    void BindKept();
    // Into the rough picture and its depth, inside the box from `low` up to `high`; leaves the rough picture bound.
    void CopyKept(int lowX, int lowY, int highX, int highY) const;
    // The rough picture inside the box, row by row from the bottom, until the next call.
    std::span<const std::uint32_t> RoughPixels(const PixelBox& box);

    // The last frame's rough picture, row by row from the bottom, as the smoothed copy of it was made from; empty
    // while there is none.
    std::span<const std::uint32_t> LastPixels() const { return m_lastPixels; }
    // The smoothed copy of the last frame's rough picture, made on first use.
    void BindLastSmoothed();
    // Takes the whole rough picture as the last frame's; its smoothed copy must be made anew.
    void RememberLast(std::vector<std::uint32_t> pixels) { m_lastPixels = std::move(pixels); }
    // The rough picture inside the box, row by row from the bottom, as the last frame's.
    void RememberLast(const PixelBox& box, std::span<const std::uint32_t> pixels);
    // Into the finished picture, inside the box, from the last frame's smoothed copy; leaves the finished picture
    // bound.
    void CopyLastSmoothed(const PixelBox& box) const;
    void ForgetLast() { m_lastPixels = {}; }
    // Binds for reading what a window shows of the finished picture, brought up to date inside the boxes.
    void ReadForWindow(std::span<const PixelBox> boxes);

private:
    int m_width;
    int m_height;
    GLuint m_frames[2];
    GLuint m_roughPicture;
    GLuint m_buffers[2];  // depth, finished colour
    GLuint m_keptFrame = 0;
    GLuint m_keptDepth = 0;
    GLuint m_keptPicture = 0;
    GLuint m_lastSmoothedFrame = 0;
    GLuint m_lastSmoothedColour = 0;
    std::vector<std::uint32_t> m_lastPixels;
    std::vector<std::uint32_t> m_roughRows;  // only ever larger: each read fills what it gives
    // The finished picture with its rows in the order of a window's, where the driver can keep one.
    GLuint m_turnedFrame = 0;
    GLuint m_turnedPicture = 0;
    bool m_cannotTurn = false;
    std::vector<std::uint32_t> m_turnedRows;
};

}  // namespace engine
