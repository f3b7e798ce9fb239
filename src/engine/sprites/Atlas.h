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

private:
    // Small enough that starting a page does not hold up a frame.
    static constexpr glm::ivec2 PageSize{1024, 512};

    // A row of pictures of about the same height.
    struct Shelf {
        std::shared_ptr<Texture> Page;
        int Top = 0;
        int Height = 0;
        int Filled = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> m_shelves;
};

}  // namespace engine
