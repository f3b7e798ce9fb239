#include "engine/sprites/Atlas.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/sprites/Bitmap.h"

namespace engine {
namespace {

constexpr int ShelfStep = 16;

// The picture with its outermost pixels repeated once, so that smoothing never reaches a neighbour.
std::vector<std::uint8_t> FramedBytes(const Bitmap& picture) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve((picture.Width() + 2) * (picture.Height() + 2) * 4);
    for (int y = -1; y <= picture.Height(); ++y) {
        for (int x = -1; x <= picture.Width(); ++x) {
            const Vec4& pixel =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(Clamp01(pixel[i]) * 255 + 0.5f));
        }
    }
    return bytes;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const int width = picture.Width() + 2, height = picture.Height() + 2;
    Shelf& shelf = ShelfFor(width, height);
    shelf.Page->Write(shelf.Filled, shelf.Top, width, height, FramedBytes(picture).data());
    const Vec2 corner = Vec2(shelf.Filled + 1, shelf.Top + 1) / float(PageSize);
    const Vec2 size = picture.Size() / float(PageSize);
    shelf.Filled += width;
    return {shelf.Page, {corner.x, corner.y, size.x, size.y}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.Height == height && shelf.Filled + width <= PageSize) return shelf;
    }
    const int top = m_shelves.empty() ? PageSize : m_shelves.back().Top + m_shelves.back().Height;
    if (top + height <= PageSize) return m_shelves.emplace_back(Shelf{m_shelves.back().Page, top, height});
    return m_shelves.emplace_back(Shelf{std::make_shared<Texture>(PageSize, PageSize), 0, height});
}

}  // namespace engine
