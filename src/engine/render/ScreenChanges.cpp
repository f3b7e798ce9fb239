#include "engine/render/ScreenChanges.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/shapes/Mesh.h"

namespace engine {
namespace {

using Pass = DrawList::Pass;

// How far an item out of its place may have moved and still be found again.
constexpr std::size_t LookAhead = 8;

// FNV-1a over the bytes of plain values.
class Hash {
public:
    template <class T>
    Hash& Add(const T& value) {
        return Bytes(&value, sizeof value);
    }
    Hash& Bytes(const void* data, std::size_t size) {
        const auto* byte = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) m_value = (m_value ^ byte[i]) * 0x100000001b3ull;
        return *this;
    }
    Hash& Add(const Texture* texture) {
        return Add(static_cast<const void*>(texture)).Add(texture ? texture->Version() : 0);
    }
    Hash& Add(const std::optional<Rect>& rect) { return Add(rect.has_value()).Add(rect.value_or(Rect{})); }
    Hash& Add(const DrawOrder& order) { return Add(order.Sorting).Add(order.Panel).Add(order.Depth); }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};

std::uint64_t CameraLook(const DrawList& list) {
    return Hash()
        .Add(list.ViewProjection)
        .Add(list.ViewRotation)
        .Add(list.Viewport)
        .Add(list.Background)
        .Add(list.Light)
        .Add(list.OutlineScale)
        .Value();
}

Hash BrushLook(const DrawList::Item& item) {
    const Brush& brush = item.Style;
    Hash hash;
    hash.Add(item.Kind)
        .Add(brush.Order)
        .Add(brush.Picture)
        .Add(brush.Picture ? brush.Picture->Filter : Texture::Sampling{});
    hash.Add(brush.Clip).Add(brush.Blending).Add(brush.Grey).Add(brush.BehindModels).Add(brush.FrontOnly);
    return hash;
}

std::uint64_t TrianglesLook(const DrawList& list, const DrawList::Item& item) {
    Hash hash = BrushLook(item);
    for (int i = item.First; i < item.First + item.Count; ++i) hash.Add(list.Vertices[list.Indices[i]]);
    return hash.Value();
}

std::uint64_t ModelLook(const DrawList& list, const DrawList::Item& item) {
    const ModelDraw& model = list.Models[item.First];
    Hash hash = BrushLook(item);
    hash.Add(static_cast<const void*>(model.Shapes.get())).Add(static_cast<const void*>(model.Triangles));
    hash.Add(model.OutlinePixels);
    hash.Bytes(model.Bones.data(), model.Bones.size() * sizeof(Mat4));
    for (const Coating& coating : model.Coatings) {
        hash.Add(coating.Shader).Add(coating.Tint).Add(coating.Paint).Add(coating.Emission).Add(coating.Soil);
        hash.Add(coating.Circle).Add(coating.Pattern).Add(coating.Picture.Page).Add(coating.Picture.Uv);
        hash.Add(coating.Colours).Add(coating.SeeThrough);
    }
    return hash.Value();
}

class Projector {
public:
    explicit Projector(const DrawList& list)
        : m_list(list),
          m_view{glm::ivec2(glm::floor(list.Viewport.Min())), glm::ivec2(glm::ceil(list.Viewport.Max()))} {}

    // Grows the box by a point of the world; false when it lies behind the eye, where nothing can be told.
    bool Add(Vec3 point) {
        const Vec4 seen = m_list.ViewProjection * Vec4(point, 1);
        if (seen.w <= 1e-6f) return false;
        const Vec2 pixel = m_list.Viewport.Center() + Vec2(seen) / seen.w * m_list.Viewport.Size() / 2.0f;
        m_low = glm::min(m_low, pixel);
        m_high = glm::max(m_high, pixel);
        return true;
    }

    // Clipped to the view and to the item's clip, as the back end clips it.
    PixelBox Box(const DrawList::Item& item, int margin) const {
        PixelBox box{glm::ivec2(glm::floor(m_low)) - margin, glm::ivec2(glm::ceil(m_high)) + margin};
        box = box.Within(m_view);
        if (!item.Style.Clip) return box;
        Projector clip(m_list);
        if (!clip.Add(Vec3(item.Style.Clip->Min(), 0)) || !clip.Add(Vec3(item.Style.Clip->Max(), 0))) return box;
        return box.Within({glm::ivec2(glm::round(clip.m_low)), glm::ivec2(glm::round(clip.m_high))});
    }
    PixelBox View() const { return m_view; }

private:
    const DrawList& m_list;
    PixelBox m_view;
    Vec2 m_low{1e9f};
    Vec2 m_high{-1e9f};
};

PixelBox BoundsOf(const DrawList& list, const DrawList::Item& item) {
    Projector projector(list);
    if (item.Kind == Pass::Triangles) {
        for (int i = item.First; i < item.First + item.Count; ++i) {
            if (!projector.Add(list.Vertices[list.Indices[i]].Position)) return projector.View();
        }
        return projector.Box(item, 1);
    }
    // The box of each limb where it stands.
    const ModelDraw& model = list.Models[item.First];
    const std::vector<Mesh::Limb>& limbs = model.Shapes->Limbs();
    for (std::size_t limb = 0; limb < limbs.size() && limb < model.Bones.size(); ++limb) {
        if (limbs[limb].Empty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? limbs[limb].Max.x : limbs[limb].Min.x,
                             corner & 2 ? limbs[limb].Max.y : limbs[limb].Min.y,
                             corner & 4 ? limbs[limb].Max.z : limbs[limb].Min.z);
            if (!projector.Add(Vec3(model.Bones[limb] * Vec4(point, 1)))) return projector.View();
        }
    }
    // Outlines reach out beyond the shapes by up to four times their width.
    return projector.Box(item, static_cast<int>(std::ceil(model.OutlinePixels * 4)) + 2);
}

// Joins the boxes that lie nearer than `apart` to one another, and then the pairs that waste the least, until a few
// are left.
std::vector<PixelBox> Apart(std::vector<PixelBox> boxes, int apart, const PixelBox& whole) {
    constexpr std::size_t MostBoxes = 8, MostToSort = 64;
    for (PixelBox& box : boxes) box = box.Within(whole);
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    if (boxes.size() > MostToSort) {
        PixelBox all;
        for (const PixelBox& box : boxes) all.Add(box);
        return {all};
    }
    const auto area = [](const PixelBox& box) {
        return std::int64_t(box.High.x - box.Low.x) * (box.High.y - box.Low.y);
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < boxes.size() && !joined; ++a) {
            for (std::size_t b = a + 1; b < boxes.size() && !joined; ++b) {
                if (boxes[a].Grown(apart).Within(boxes[b]).Empty()) continue;
                boxes[a].Add(boxes[b]);
                boxes.erase(boxes.begin() + std::ptrdiff_t(b));
                joined = true;
            }
        }
    }
    while (boxes.size() > MostBoxes) {
        std::size_t bestA = 0, bestB = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                PixelBox both = boxes[a];
                both.Add(boxes[b]);
                const std::int64_t waste = area(both) - area(boxes[a]) - area(boxes[b]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        boxes[bestA].Add(boxes[bestB]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(bestB));
        // A joined box may now reach another.
        return Apart(std::move(boxes), apart, whole);
    }
    return boxes;
}

}  // namespace

void PixelBox::Add(const PixelBox& other) {
    if (other.Empty()) return;
    if (Empty()) {
        *this = other;
        return;
    }
    Low = glm::min(Low, other.Low);
    High = glm::max(High, other.High);
}

void ScreenChanges::Forget() { m_known = false; }

std::vector<PixelBox> ScreenChanges::Compare(std::span<const DrawList> lists, glm::ivec2 size, Color background,
                                             int apart) {
    std::vector<List> now;
    bool models = false;
    for (const DrawList& list : lists) {
        List& seen = now.emplace_back(List{CameraLook(list), {}});
        for (const DrawList::Item& item : list.Items) {
            const bool triangles = item.Kind == Pass::Triangles;
            seen.Items.push_back({triangles ? TrianglesLook(list, item) : ModelLook(list, item), BoundsOf(list, item)});
            if (triangles) continue;
            // All that came before, in this list and the earlier ones, lies under this model.
            for (List& earlier : now) earlier.Rough = earlier.Items.size();
            models = true;
        }
    }
    const PixelBox whole{glm::ivec2(0), size};
    // What is not drawn anew is kept from the last picture; the rough one is kept only while models are drawn.
    const bool comparable = m_known && size == m_size && background == m_background && models == m_hadModels &&
                            now.size() == m_lists.size() &&
                            std::ranges::equal(now, m_lists, {}, &List::Camera, &List::Camera);
    std::vector<PixelBox> boxes;
    const auto changed = [&](const PixelBox& box) {
        if (!box.Empty()) boxes.push_back(box);
    };
    if (!comparable) changed(whole);
    for (std::size_t index = 0; comparable && index < now.size(); ++index) {
        const std::vector<Seen>&before = m_lists[index].Items, &after = now[index].Items;
        std::size_t old = 0, fresh = 0;
        const auto findAhead = [](const std::vector<Seen>& items, std::size_t from, std::uint64_t look) {
            for (std::size_t at = from; at < std::min(items.size(), from + LookAhead); ++at) {
                if (items[at].Look == look) return at;
            }
            return items.size();
        };
        while (old < before.size() && fresh < after.size()) {
            if (before[old].Look == after[fresh].Look) {
                if ((old < m_lists[index].Rough) != (fresh < now[index].Rough)) {
                    changed(before[old].Bounds);
                    changed(after[fresh].Bounds);
                } else {
                    now[index].Items[fresh].Still = before[old].Still + 1;
                }
                ++old;
                ++fresh;
            } else if (const std::size_t found = findAhead(after, fresh, before[old].Look); found < after.size()) {
                for (; fresh < found; ++fresh) changed(after[fresh].Bounds);
            } else if (const std::size_t gone = findAhead(before, old, after[fresh].Look); gone < before.size()) {
                for (; old < gone; ++old) changed(before[old].Bounds);
            } else {
                changed(before[old++].Bounds);
                changed(after[fresh++].Bounds);
            }
        }
        for (; old < before.size(); ++old) changed(before[old].Bounds);
        for (; fresh < after.size(); ++fresh) changed(after[fresh].Bounds);
    }
    m_lists = std::move(now);
    m_size = size;
    m_background = background;
    m_hadModels = models;
    m_known = true;
    return Apart(std::move(boxes), apart, whole);
}

}  // namespace engine
