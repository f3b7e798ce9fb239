#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A picture that a camera draws into in place of the screen. While one is the active target, reading pixels reads
// what was drawn into it; with none active, reading pixels reads the screen.
class RenderTexture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : m_width(width), m_height(height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // What the last camera drew into it; null before.
    const std::shared_ptr<Texture>& Drawn() const { return m_drawn; }
    void SetDrawn(std::shared_ptr<Texture> drawn) { m_drawn = std::move(drawn); }

    static inline RenderTexture* active = nullptr;
    // A new picture of these pixels, from the bottom left, cut to the target; null when nothing of it is left.
    static std::shared_ptr<Texture> ReadPixels(Rect pixels);

private:
    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<Texture> m_drawn;
};

}  // namespace engine
