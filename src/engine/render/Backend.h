#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

class Texture;
struct DrawList;

// Whatever turns arranged draw lists into pixels.
class Backend {
public:
    virtual ~Backend() = default;

    // Into a window `window` pixels large, at `pixels`. True when the window's buffers are to be swapped.
    virtual bool DrawWindow(std::span<const DrawList> lists, Rect pixels, glm::ivec2 window, bool again) = 0;
    virtual void DrawPicture(std::span<const DrawList> lists, Color background, Texture& picture) = 0;
    // Draws every picture whole, and not only where it changed since the last one: for comparing the two. Pictures
    // in memory are then drawn apart, so that the window's next frame still changes only what changed.
    virtual void DrawWhole(bool) {}
    // Makes one of the ways of drawing that scenes use ahead of their first frame. False once all are made.
    virtual bool Prepare() { return false; }
};

}  // namespace engine
