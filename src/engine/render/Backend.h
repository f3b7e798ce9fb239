#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenChanges.h"

namespace engine {

class Texture;
struct DrawList;

// What a frame changed in a window: boxes of its pixels, from its bottom left, that were drawn anew in its back buffer
// and are all that needs showing. None when the window is to stay as it is shown.
struct WindowChanges {
    std::vector<PixelBox> Boxes;
    bool Whole = false;  // the whole back buffer was drawn, as one box
};

// Whatever turns arranged draw lists into pixels.
class Backend {
public:
    virtual ~Backend() = default;

    // Into the back buffer of a window `window` pixels large, at `pixels`. `again` draws and shows it whole.
    virtual WindowChanges DrawWindow(std::span<const DrawList> lists, Rect pixels, glm::ivec2 window, bool again) = 0;
    virtual void DrawPicture(std::span<const DrawList> lists, Color background, Texture& picture) = 0;
    // Draws every picture whole, and not only where it changed since the last one: for comparing the two. Pictures
    // in memory are then drawn apart, so that the window's next frame still changes only what changed.
    virtual void DrawWhole(bool) {}
    // Makes one of the ways of drawing that scenes use ahead of their first frame. False once all are made.
    virtual bool Prepare() { return false; }
};

}  // namespace engine
