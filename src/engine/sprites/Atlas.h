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
