/*
 * Copies pictures onto shared texture pages, in rows called shelves, and hands back regions that
 * say where each one lies. A region on a shelf keeps a copy of its `Held` pointer, so the copies
 * still alive show whether the shelf is in use. Space comes back in steps: `ForgetUnshown` notes
 * the frame, the input phase of a later frame runs the forgetters, and `Trim` then reclaims the
 * shelves whose regions are gone.
 */
#include "engine/sprites/Atlas.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/sprites/Bitmap.h"

namespace engine {
namespace {

constexpr int ShelfStep = 16;
// A higher picture would leave most of its shelf empty.
constexpr int HighestShelf = 256;

// The picture with its outermost pixels repeated once, so that smoothing never reaches a neighbour.
Bitmap Framed(const Bitmap& picture) {
    const int width = picture.Width(), height = picture.Height();
    Bitmap framed(width + 2, height + 2);
    for (int y = 0; y < height + 2; ++y) {
        const Bitmap::Pixel* row = &picture.At(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(width + 1, y) = row[width - 1];
    }
    return framed;
}

AtlasRegion OnPageOfItsOwn(const Bitmap& picture) {
    const auto page = Texture::WriteOnly(picture.Width(), picture.Height());
    page->Write(0, 0, picture.Width(), picture.Height(), picture.At(0, 0).data());
    return {page, {0, 0, 1, 1}};
}

// Built on first use, because forgetters are added while the globals of other files are being
// initialised, in no fixed order.
std::vector<Atlas::Forgetter>& Forgetters() {
    static std::vector<Atlas::Forgetter> forgetters;
    return forgetters;
}

// The frame in which `ForgetUnshown` was last called, while it waits.
std::optional<int> forgetAfter;
int forgettings = 0;

void ForgetWhenDue() {
    // The frame of the call may have been drawn already; the one after it is drawn whole.
    if (!forgetAfter || Clock::FrameCount() < *forgetAfter + 2) return;
    forgetAfter.reset();
    ++forgettings;
    // After a call in frame 10 this runs in frame 12 and passes 11, so what was last drawn in
    // frame 10 goes.
    for (const Atlas::Forgetter forget : Forgetters()) forget(Clock::FrameCount() - 1);
    // Comes last, since a shelf counts as empty only once the forgetters have let go of its
    // regions.
    Atlas::Shared().Trim();
}

[[maybe_unused]] const bool registered = Frame::AddSystem(Frame::Phase::Input, &ForgetWhenDue);

}  // namespace

bool Atlas::AddForgetter(Forgetter forget) {
    Forgetters().push_back(forget);
    return true;
}

void Atlas::ForgetUnshown() { forgetAfter = Clock::FrameCount(); }

int Atlas::Forgettings() { return forgettings; }

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const int width = picture.Width() + 2, height = picture.Height() + 2;
    if (width > PageSize.x || height > HighestShelf) return OnPageOfItsOwn(picture);
    Shelf& shelf = ShelfFor(width, height);
    shelf.Page->Write(shelf.Filled, shelf.Top, width, height, Framed(picture).At(0, 0).data());
    // The region leaves the frame out: a 30 by 20 picture takes up 32 by 22 pixels, and its corner
    // lies one pixel in.
    const Vec2 corner = Vec2(shelf.Filled + 1, shelf.Top + 1) / Vec2(PageSize);
    const Vec2 size = picture.Size() / Vec2(PageSize);
    shelf.Filled += width;
    return {shelf.Page, {corner.x, corner.y, size.x, size.y}, shelf.Held};
}

void Atlas::Trim() {
    for (Shelf& shelf : m_shelves) {
        if (shelf.Empty()) shelf.Filled = 0;
    }
    // An empty shelf stays while another on its page is in use, for `ShelfFor` looks for free room
    // only below the last shelf.
    std::set<const Texture*> inUse;
    for (const Shelf& shelf : m_shelves) {
        if (!shelf.Empty()) inUse.insert(shelf.Page.get());
    }
    std::erase_if(m_shelves, [&](const Shelf& shelf) { return !inUse.contains(shelf.Page.get()); });
}

std::size_t Atlas::PageBytes() const {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < m_shelves.size(); ++i) {
        // Shelves of one page stand next to each other in the list, so a page is counted at its
        // first shelf.
        if (i == 0 || m_shelves[i].Page != m_shelves[i - 1].Page) bytes += std::size_t(PageSize.x) * PageSize.y * 4;
    }
    return bytes;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.Height == height && shelf.Filled + width <= PageSize.x) return shelf;
    }
    // With no shelves yet, the top is put at the page's end, so the next test fails and `back()`
    // is not called on an empty list.
    const int top = m_shelves.empty() ? PageSize.y : m_shelves.back().Top + m_shelves.back().Height;
    if (top + height <= PageSize.y) return m_shelves.emplace_back(Shelf{m_shelves.back().Page, top, height});
    return m_shelves.emplace_back(Shelf{Texture::WriteOnly(PageSize.x, PageSize.y), 0, height});
}

}  // namespace engine
