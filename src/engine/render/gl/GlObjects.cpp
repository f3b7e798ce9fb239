#include "engine/render/gl/GlObjects.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/render/shapes/Mesh.h"

namespace engine {
namespace {

int generation = 0;

// What one texture or geometry holds in the context.
struct Upload {
    ~Upload() {
        if (owner != generation) return;
        glDeleteTextures(1, &texture);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(2, buffers);
    }

    int owner = generation;
    GLuint texture = 0;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
};

// True when `held` had to be made anew.
bool Renew(std::shared_ptr<void>& held) {
    if (held && static_cast<Upload*>(held.get())->owner == generation) return false;
    held = std::make_shared<Upload>();
    return true;
}

void SetSampling(Texture::Sampling filter) {
    const bool tiled = filter == Texture::Sampling::Tiled;
    const GLint near = filter == Texture::Sampling::Sharp ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_LINEAR_MIPMAP_NEAREST : near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Into a picture `width` pixels wide.
void CopyInto(std::vector<std::uint8_t>& picture, int width, int x, int y, const Texture& patch) {
    const std::size_t rowBytes = std::size_t(patch.Width()) * 4;
    for (int row = 0; row < patch.Height(); ++row) {
        std::memcpy(&picture[(std::size_t(y + row) * width + x) * 4], &patch.Pixels()[row * rowBytes], rowBytes);
    }
}

// Each smaller level is the rounded mean of four pixels of the one before. Made here rather than by the driver,
// because the software rasteriser builds a shader for the driver's own, and waits for the picture that it is drawing.
void UploadSmallerLevels(std::vector<std::uint8_t> level, int width, int height) {
    for (int depth = 1; width > 1 || height > 1; ++depth) {
        const int smallerWidth = std::max(width / 2, 1), smallerHeight = std::max(height / 2, 1);
        std::vector<std::uint8_t> smaller(std::size_t(smallerWidth) * smallerHeight * 4);
        for (int y = 0; y < smallerHeight; ++y) {
            const std::uint8_t* top = &level[std::size_t(2 * y) * width * 4];
            const std::uint8_t* bottom = &level[std::size_t(std::min(2 * y + 1, height - 1)) * width * 4];
            for (int x = 0; x < smallerWidth; ++x) {
                const int left = 2 * x * 4, right = std::min(2 * x + 1, width - 1) * 4;
                for (int channel = 0; channel < 4; ++channel) {
                    const int sum =
                        top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                    smaller[(std::size_t(y) * smallerWidth + x) * 4 + channel] =
                        static_cast<std::uint8_t>(std::min(255, (sum + 2) / 4));
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, smallerWidth, smallerHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.data());
        level = std::move(smaller);
        width = smallerWidth;
        height = smallerHeight;
    }
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
}

}  // namespace

GlLifetime::GlLifetime() { ++generation; }
GlLifetime::~GlLifetime() { ++generation; }

void TextureUploads::Bind(const Texture& texture) {
    const bool fresh = Renew(texture.m_uploaded);
    GLuint& name = static_cast<Upload*>(texture.m_uploaded.get())->texture;
    if (fresh) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const int width = texture.Width(), top = texture.m_staleBegin, rows = texture.m_staleEnd - top;
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().empty() ? nullptr : texture.Pixels().data());
        SetSampling(texture.Filter);
    } else if (rows > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Pixels().data() + std::size_t(top) * width * 4);
    }
    // What the smaller levels are made from; a write-only texture has only its patches.
    std::vector<std::uint8_t> whole;
    const bool mipmapped = (fresh || rows > 0) && texture.Filter == Texture::Sampling::Tiled;
    if (mipmapped) {
        whole.assign(texture.Pixels().begin(), texture.Pixels().end());
        whole.resize(std::size_t(width) * texture.Height() * 4);
    }
    for (const auto& [x, y, patch] : std::exchange(texture.m_patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch->Width(), patch->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        patch->Pixels().data());
        if (mipmapped) CopyInto(whole, width, x, y, *patch);
    }
    if (mipmapped) UploadSmallerLevels(std::move(whole), width, texture.Height());
    texture.m_staleBegin = texture.m_staleEnd = 0;
}

void TextureUploads::ReadBack(Texture& picture) {
    if (picture.m_pixels.empty()) throw std::logic_error("A write-only texture cannot take a picture read back");
    const int width = picture.Width(), height = picture.Height();
    const std::size_t rowBytes = std::size_t(width) * 4;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.m_pixels.data());
    // The frame's rows run from the bottom, a texture's from the top.
    std::vector<std::uint8_t> row(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* const upper = &picture.m_pixels[std::size_t(top) * rowBytes];
        std::uint8_t* const lower = &picture.m_pixels[std::size_t(bottom) * rowBytes];
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
    picture.MarkStale(0, height);
}

void BindGeometry(const Geometry& geometry) {
    const bool fresh = Renew(geometry.Uploaded);
    Upload& upload = *static_cast<Upload*>(geometry.Uploaded.get());
    if (fresh) glGenVertexArrays(1, &upload.vertexArray);
    glBindVertexArray(upload.vertexArray);
    if (!fresh) return;

    geometry.RestoreTriangles();
    using Vertex = Geometry::Vertex;
    glGenBuffers(2, upload.buffers);
    glBindBuffer(GL_ARRAY_BUFFER, upload.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, geometry.Vertices.size() * sizeof(Vertex), geometry.Vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices.size() * 4, geometry.Indices.data(), GL_STATIC_DRAW);
    const struct {
        GLint size;
        GLenum type;
        std::size_t offset;
    } layout[] = {{3, GL_FLOAT, offsetof(Vertex, Position)},
                  {4, GL_BYTE, offsetof(Vertex, NormalAndGloss)},
                  {4, GL_BYTE, offsetof(Vertex, HullAndWidth)},
                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint)},
                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, PatternTintAndGlow)},
                  {2, GL_FLOAT, offsetof(Vertex, Uv)},
                  {1, GL_FLOAT, offsetof(Vertex, Bone)}};
    for (GLuint i = 0; i < std::size(layout); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, layout[i].size, layout[i].type, layout[i].type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(layout[i].offset));
    }
    geometry.LetGoOfTriangles();
}

GlProgram::GlProgram(const std::string& defines, const char* vertex, const char* fragment)
    : m_program(glCreateProgram()) {
    const std::string head = "#version 300 es\nprecision highp float;\n" + defines;
    Attach(m_program, GL_VERTEX_SHADER, head + vertex);
    Attach(m_program, GL_FRAGMENT_SHADER, head + fragment);
    glLinkProgram(m_program);
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver could not link a program");
}

GlProgram::~GlProgram() { glDeleteProgram(m_program); }

GLint GlProgram::Uniform(const char* name) {
    const auto [entry, added] = m_uniforms.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(m_program, name);
    return entry->second;
}

GlTarget::GlTarget(int width, int height) : m_width(width), m_height(height) {
    glGenFramebuffers(2, m_frames);
    glGenTextures(1, &m_roughPicture);
    glGenRenderbuffers(2, m_buffers);
    glBindTexture(GL_TEXTURE_2D, m_roughPicture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(Texture::Sampling::Smooth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    for (const GLuint frame : m_frames) {
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_buffers[0]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_frames[0]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_roughPicture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_frames[1]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_buffers[1]);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &m_turnedFrame);
    glDeleteTextures(1, &m_turnedPicture);
    glDeleteFramebuffers(1, &m_keptFrame);
    glDeleteRenderbuffers(1, &m_keptDepth);
    glDeleteTextures(1, &m_keptPicture);
    glDeleteFramebuffers(1, &m_lastSmoothedFrame);
    glDeleteRenderbuffers(1, &m_lastSmoothedColour);
    glDeleteFramebuffers(2, m_frames);
    glDeleteTextures(1, &m_roughPicture);
    glDeleteRenderbuffers(2, m_buffers);
}

void GlTarget::BindRough() const { glBindFramebuffer(GL_FRAMEBUFFER, m_frames[0]); }
void GlTarget::BindFinished() const { glBindFramebuffer(GL_FRAMEBUFFER, m_frames[1]); }
void GlTarget::BindRoughPicture() const { glBindTexture(GL_TEXTURE_2D, m_roughPicture); }
void GlTarget::ReadFinished() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frames[1]); }

namespace {

// A frame with a colour picture of its own, made on first use.
void BindColourFrame(GLuint& frame, GLuint& colour, int width, int height) {
    if (!frame) {
        glGenFramebuffers(1, &frame);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
}

}  // namespace

void GlTarget::BindKept() {
    if (!m_keptFrame) {
        glGenFramebuffers(1, &m_keptFrame);
        glGenRenderbuffers(1, &m_keptDepth);
        glGenTextures(1, &m_keptPicture);
        glBindRenderbuffer(GL_RENDERBUFFER, m_keptDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
        glBindTexture(GL_TEXTURE_2D, m_keptPicture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_width, m_height);
        SetSampling(Texture::Sampling::Smooth);
        glBindFramebuffer(GL_FRAMEBUFFER, m_keptFrame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_keptDepth);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_keptPicture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_keptFrame);
}

namespace {

// A copy under the scissor would be drawn pixel by pixel by the software rasteriser, and not copied row by row.
void CopyBox(GLuint from, GLuint to, int lowX, int lowY, int highX, int highY, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(lowX, lowY, highX, highY, lowX, lowY, highX, highY, what, GL_NEAREST);
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

void GlTarget::CopyKept(int lowX, int lowY, int highX, int highY) const {
    CopyBox(m_keptFrame, m_frames[0], lowX, lowY, highX, highY, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    BindRough();
}

std::span<const std::uint32_t> GlTarget::RoughPixels(const PixelBox& box) {
    const glm::ivec2 size = glm::max(box.High - box.Low, 0);
    const std::size_t pixels = std::size_t(size.x) * size.y;
    if (m_roughRows.size() < pixels) m_roughRows.resize(pixels);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frames[0]);
    // The software rasteriser reads at once what it has filled of a picture that is also a texture, even while it
    // still fills drawings handed over before; it waits only for those not yet handed over.
    glFinish();
    glReadPixels(box.Low.x, box.Low.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, m_roughRows.data());
    return {m_roughRows.data(), pixels};
}

void GlTarget::BindLastSmoothed() { BindColourFrame(m_lastSmoothedFrame, m_lastSmoothedColour, m_width, m_height); }

void GlTarget::RememberLast(const PixelBox& box, std::span<const std::uint32_t> pixels) {
    const int width = box.High.x - box.Low.x;
    for (int y = box.Low.y; y < box.High.y; ++y) {
        std::memcpy(&m_lastPixels[std::size_t(y) * m_width + box.Low.x], &pixels[std::size_t(y - box.Low.y) * width],
                    std::size_t(width) * sizeof pixels[0]);
    }
}

void GlTarget::CopyLastSmoothed(const PixelBox& box) const {
    CopyBox(m_lastSmoothedFrame, m_frames[1], box.Low.x, box.Low.y, box.High.x, box.High.y, GL_COLOR_BUFFER_BIT);
    BindFinished();
}

namespace {

// A window's rows run from the top and its pixels are blue, green, red; a frame of the context's own has its rows from
// the bottom, red first. The software rasteriser copies a box between two pictures row by row only where they agree in
// both, and draws any other copy as a picture, every pixel through a program: showing the boxes of an idle room that
// way took some 7 % of one core. So the window is shown from a copy that agrees with it: the driver reads the boxes
// of the finished picture out in the window's order, and writes them into the copy as they are.
constexpr GLenum Bgra = 0x80E1;         // GL_BGRA_EXT
constexpr GLenum RowsFromTop = 0x8BBB;  // GL_FRAMEBUFFER_FLIP_Y_MESA
constexpr GLenum ReadFromTop = 0x93A4;  // GL_PACK_REVERSE_ROW_ORDER_ANGLE

bool CanKeepRowsFromTop() {
    // A graphics card copies either way at once, and a copy through the processor would wait for each frame.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    if (!name.starts_with("llvmpipe") && !name.starts_with("softpipe")) return false;
    GLint major = 0, minor = 0, count = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // The parameters of a frame come with 3.1.
    if (major * 10 + minor < 31) return false;
    std::vector<std::string_view> wanted{"GL_MESA_framebuffer_flip_y", "GL_EXT_texture_format_BGRA8888",
                                         "GL_EXT_read_format_bgra", "GL_ANGLE_pack_reverse_row_order"};
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) std::erase(wanted, reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)));
    return wanted.empty();
}

}  // namespace

void GlTarget::ReadForWindow(std::span<const PixelBox> boxes) {
    if (!m_turnedFrame && !m_cannotTurn) {
        m_cannotTurn = !CanKeepRowsFromTop();
        if (!m_cannotTurn) {
            glGenTextures(1, &m_turnedPicture);
            glBindTexture(GL_TEXTURE_2D, m_turnedPicture);
            glTexImage2D(GL_TEXTURE_2D, 0, Bgra, m_width, m_height, 0, Bgra, GL_UNSIGNED_BYTE, nullptr);
            glGenFramebuffers(1, &m_turnedFrame);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_turnedFrame);
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_turnedPicture, 0);
            glFramebufferParameteri(GL_DRAW_FRAMEBUFFER, RowsFromTop, GL_TRUE);
            m_cannotTurn = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frames[1]);
    if (m_cannotTurn) return;
    const PixelBox whole{glm::ivec2(0), glm::ivec2(m_width, m_height)};
    glFinish();
    glBindTexture(GL_TEXTURE_2D, m_turnedPicture);
    glPixelStorei(ReadFromTop, GL_TRUE);
    for (const PixelBox& wanted : boxes) {
        const PixelBox box = wanted.Within(whole);
        if (box.Empty()) continue;
        const glm::ivec2 size = box.High - box.Low;
        // Only ever larger, and never cleared: each box is read into it whole before it is written out.
        const std::size_t pixels = std::size_t(size.x) * size.y;
        if (m_turnedRows.size() < pixels) m_turnedRows.resize(pixels);
        glReadPixels(box.Low.x, box.Low.y, size.x, size.y, Bgra, GL_UNSIGNED_BYTE, m_turnedRows.data());
        // The box's top row lies nearest the start of the texture.
        glTexSubImage2D(GL_TEXTURE_2D, 0, box.Low.x, m_height - box.High.y, size.x, size.y, Bgra, GL_UNSIGNED_BYTE,
                        m_turnedRows.data());
    }
    glPixelStorei(ReadFromTop, GL_FALSE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_turnedFrame);
}

}  // namespace engine
