/*
 * Copies a rectangle of the active target's last drawing, or of the screen without one, into a new
 * texture.
 */
#include "engine/render/RenderTexture.h"

#include <glm/common.hpp>

#include "engine/render/Capture.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> RenderTexture::ReadPixels(Rect pixels) {
    if (!active) return Capture::Screen(pixels);
    if (!active->m_drawn) return nullptr;
    const Texture& whole = *active->m_drawn;
    const glm::ivec2 size(whole.Width(), whole.Height());
    // A rectangle wholly outside collapses to no width or height here.
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(pixels.Min())), glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(pixels.Max())), glm::ivec2(0), size);
    if (high.x <= low.x || high.y <= low.y) return nullptr;
    // With 100 rows and high.y 30, the copy starts at row 70.
    auto part = std::make_shared<Texture>(high.x - low.x, high.y - low.y);
    // Rows of a texture run from the top.
    part->Write(-low.x, -(size.y - high.y), whole);
    return part;
}

}  // namespace engine
