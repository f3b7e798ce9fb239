#pragma once

#include <memory>
#include <vector>

#include "engine/sprites/SpriteLibrary.h"

namespace engine {

class Bitmap;

// Packs pictures onto a few large textures, so that neighbouring sprites and glyphs are drawn in one batch.
class Atlas {
public:
    // So that interface pictures stay sharp in a window somewhat higher than the interface.
    static constexpr float PixelsPerUnit = 1.2f;

    // The one that sprites and text share.
    static Atlas& Shared();

    AtlasRegion Add(const Bitmap& picture);

    // Those who paint into the shared atlas keep their regions by what they are pictures of, each with the frame that
    // last drew it. Once the frame after a call to `ForgetUnshown` has been drawn, each is asked to forget what was
    // last drawn before that frame, and what they let go is given back. For a change of scene, after which what the
    // last one showed is unlikely to be seen again soon.
    using Forgetter = void (*)(int drawnSince);
    static bool AddForgetter(Forgetter forget);
    static void ForgetUnshown();
    // How many times the forgetters have been asked, so that one who paints ahead knows to paint again.
    static int Forgettings();

    // Shelves that no region holds any more take pictures from their start again, and a page with nothing left on it
    // is given back.
    void Trim();
    // The memory of the shared pages, bar pictures on pages of their own.
    std::size_t PageBytes() const;

private:
    // Small enough that starting a page does not hold up a frame.
    static constexpr glm::ivec2 PageSize{1024, 512};

    // A row of pictures of about the same height. Each region on it holds a copy of `Held`.
    struct Shelf {
        std::shared_ptr<Texture> Page;
        int Top = 0;
        int Height = 0;
        int Filled = 0;
        std::shared_ptr<const int> Held = std::make_shared<const int>();

        bool Empty() const { return Held.use_count() == 1; }
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> m_shelves;
};

}  // namespace engine
