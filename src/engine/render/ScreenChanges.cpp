#include "engine/render/ScreenChanges.h"

#include <algorithm>
#include <array>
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

// FNV-1a over the bytes of plain values, taken eight at a time: the vertices of every panel are hashed each frame.
// Each step is one to one in the value so far, so values that differ in one word always hash apart.
class Hash {
public:
    template <class T>
    Hash& Add(const T& value) {
        return Bytes(&value, sizeof value);
    }
    Hash& Bytes(const void* data, std::size_t size) {
        const auto* byte = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, byte + i, sizeof word);
            m_value = (m_value ^ word) * 0x100000001b3ull;
        }
        for (; i < size; ++i) m_value = (m_value ^ byte[i]) * 0x100000001b3ull;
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

// The pixels inside an area that the opaque plain triangles above the last model paint over, whatever lay there: those
// whose centres lie inside such a triangle by a margin, so that no rounding of the rasteriser can leave them out.
class Cover {
public:
    // From the items of the lists that lie above the last model; `seen` holds their bounds.
    template <class Seen>
    static Cover Over(std::span<const DrawList> lists, const std::vector<Seen>& seen, const PixelBox& area) {
        Cover cover(area);
        std::vector<std::pair<std::size_t, std::size_t>> over;
        std::int64_t reached = 0;
        for (std::size_t list = 0; list < seen.size() && !area.Empty(); ++list) {
            for (std::size_t item = seen[list].Rough; item < lists[list].Items.size(); ++item) {
                const PixelBox box = seen[list].Items[item].Bounds.Within(area);
                if (box.Empty() || !Paints(lists[list].Items[item])) continue;
                over.emplace_back(list, item);
                reached += Area(box);
            }
        }
        // Panels that paint all of the area over reach as far as it together, at the least.
        if (reached < Area(area)) return cover;
        for (const auto& [list, item] : over) cover.Add(lists[list], lists[list].Items[item]);
        return cover;
    }

    bool Hides(const PixelBox& box) const {
        if (box.Empty()) return true;
        if (box.Within(m_area) != box) return false;
        for (int y = box.Low.y; y < box.High.y; ++y) {
            const std::uint8_t* row = Row(y);
            if (std::find(row + box.Low.x, row + box.High.x, 0) != row + box.High.x) return false;
        }
        return true;
    }

private:
    static constexpr float Margin = 0.05f;  // of a pixel

    explicit Cover(const PixelBox& area) : m_area(area), m_painted(std::size_t(Area(area)), 0) {}

    static std::int64_t Area(const PixelBox& box) {
        return box.Empty() ? 0 : std::int64_t(box.High.x - box.Low.x) * (box.High.y - box.Low.y);
    }
    static bool Paints(const DrawList::Item& item) {
        const Brush& brush = item.Style;
        return item.Kind == Pass::Triangles && !brush.Picture && !brush.BehindModels && !brush.FrontOnly;
    }
    // Indexed by the x of the picture.
    std::uint8_t* Row(int y) {
        return m_painted.data() + std::ptrdiff_t(y - m_area.Low.y) * (m_area.High.x - m_area.Low.x) - m_area.Low.x;
    }
    const std::uint8_t* Row(int y) const { return const_cast<Cover*>(this)->Row(y); }

    void Add(const DrawList& list, const DrawList::Item& item) {
        // As the back end clips it, less a pixel.
        const Projector projector(list);
        PixelBox within = projector.View().Within(m_area);
        if (const std::optional<Rect>& clip = item.Style.Clip) {
            Projector corners(list);
            if (!corners.Add(Vec3(clip->Min(), 0)) || !corners.Add(Vec3(clip->Max(), 0))) return;
            within = within.Within(corners.Box(item, 0).Grown(-1));
        }
        for (int i = item.First; i + 2 < item.First + item.Count; i += 3) {
            std::array<Vec2, 3> corners;
            bool opaque = true;
            for (int corner = 0; corner < 3; ++corner) {
                const DrawList::Vertex& vertex = list.Vertices[list.Indices[i + corner]];
                const Vec4 seen = list.ViewProjection * Vec4(vertex.Position, 1);
                opaque = opaque && vertex.Tint[3] == 255 && seen.w > 1e-6f;
                corners[corner] = list.Viewport.Center() + Vec2(seen) / seen.w * list.Viewport.Size() / 2.0f;
            }
            if (opaque) Fill(corners, within);
        }
    }

    void Fill(const std::array<Vec2, 3>& corners, const PixelBox& within) {
        const Vec2 a = corners[0], b = corners[1], c = corners[2];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1) return;
        const float side = area > 0 ? 1.0f : -1.0f;
        const float low = std::min({a.y, b.y, c.y}), high = std::max({a.y, b.y, c.y});
        const int firstRow = std::max(within.Low.y, int(std::ceil(low - 0.5f)));
        const int endRow = std::min(within.High.y, int(std::floor(high - 0.5f)) + 1);
        for (int y = firstRow; y < endRow; ++y) {
            // The centres of pixels inside, from `left` to `right`.
            const float centre = float(y) + 0.5f;
            float left = float(within.Low.x) + 0.5f, right = float(within.High.x) - 0.5f;
            for (int edge = 0; edge < 3; ++edge) {
                const Vec2 from = corners[edge], to = corners[(edge + 1) % 3];
                // Inside where side * ((to - from) x (point - from)) is at least the margin times the edge's length.
                const float across = (to.x - from.x) * (centre - from.y) * side;
                const float perX = -(to.y - from.y) * side;
                const float need = Margin * glm::length(to - from);
                if (std::abs(perX) < 1e-6f) {
                    if (across < need) right = left - 1;
                    continue;
                }
                const float bound = from.x + (need - across) / perX;
                if (perX > 0) left = std::max(left, bound);
                if (perX < 0) right = std::min(right, bound);
            }
            const int first = int(std::ceil(left - 0.5f)), end = int(std::floor(right - 0.5f)) + 1;
            if (end > first) std::memset(Row(y) + first, 1, std::size_t(end - first));
        }
    }

    PixelBox m_area;
    std::vector<std::uint8_t> m_painted;
};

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

void ScreenChanges::Forget() {
    m_known = false;
    m_hidden = {};
}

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
    m_sharp.clear();
    const auto changed = [&](const PixelBox& box) {
        if (!box.Empty()) boxes.push_back(box);
    };
    const auto changedSharp = [&](const PixelBox& box) {
        if (box.Empty()) return;
        boxes.push_back(box);
        m_sharp.push_back(box);
    };
    // Changes under the last model, which may be painted over.
    std::vector<PixelBox> under;
    const auto changedUnder = [&](const PixelBox& box, bool rough) {
        if (box.Empty()) return;
        rough ? under.push_back(box) : changedSharp(box);
    };
    if (!comparable) {
        changedSharp(whole);
        m_hidden = {};
    }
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
                    changedSharp(before[old].Bounds);
                    changedSharp(after[fresh].Bounds);
                } else {
                    now[index].Items[fresh].Still = before[old].Still + 1;
                }
                ++old;
                ++fresh;
            } else if (const std::size_t found = findAhead(after, fresh, before[old].Look); found < after.size()) {
                for (; fresh < found; ++fresh) changedUnder(after[fresh].Bounds, fresh < now[index].Rough);
            } else if (const std::size_t gone = findAhead(before, old, after[fresh].Look); gone < before.size()) {
                for (; old < gone; ++old) changedUnder(before[old].Bounds, old < m_lists[index].Rough);
            } else {
                changedUnder(before[old].Bounds, old < m_lists[index].Rough);
                changedUnder(after[fresh].Bounds, fresh < now[index].Rough);
                ++old;
                ++fresh;
            }
        }
        for (; old < before.size(); ++old) changedUnder(before[old].Bounds, old < m_lists[index].Rough);
        for (; fresh < after.size(); ++fresh) changedUnder(after[fresh].Bounds, fresh < now[index].Rough);
    }
    // What changes under the last model where opaque panels above it paint over it all, with the pixels that its
    // edges' smoothing reads, is not drawn until it may show: the rough picture there is old until then.
    PixelBox near;
    if (!m_hidden.Empty()) near = m_hidden.Grown(apart);
    for (const PixelBox& box : under) near.Add(box.Grown(apart));
    const Cover cover = Cover::Over(lists, now, near.Within(whole));
    for (const PixelBox& box : under) {
        if (cover.Hides(box.Grown(apart).Within(whole))) {
            m_hidden.Add(box);
        } else {
            changed(box);
        }
    }
    // Old rough pixels are read only by the smoothing of pixels that the panels paint over; once any of them may
    // show, they are drawn anew.
    if (!m_hidden.Empty() && !cover.Hides(m_hidden.Grown(apart).Within(whole))) {
        changed(m_hidden);
        m_hidden = {};
    }
    m_lists = std::move(now);
    m_size = size;
    m_background = background;
    m_hadModels = models;
    m_known = true;
    return Apart(std::move(boxes), apart, whole);
}

}  // namespace engine
