/*
 * Turns what drawables submit into the vertices, indices, items and models of a `DrawList`, then
 * puts these in drawing order. `Triangles`, `Quads` and `Quad` all go through `BeginRun`, while
 * `Model` culls a model, picks its geometry and adds an item for each kind of coating it has. Once
 * collected, `FitTriangleBudget` can coarsen the models, and `Arrange` sorts the items and merges
 * neighbours into batches. An item's `First` points into the indices for triangles, but into the
 * models for a model.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <numeric>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/shapes/Mesh.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Pass = DrawList::Pass;

// Matrices are indexed by column first. The dot product of a row with (point, 1) is that clip
// coordinate of the point: row 2 gives z and row 3 gives w.
Vec4 Row(const Mat4& matrix, int row) { return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]}; }

// Only the default order sorts by distance. Elsewhere it is 0, so that the stable sort in
// `Arrange` keeps the order of submission.
float Distance(const DrawList& list, const DrawOrder& order, Vec3 point) {
    return order == DrawOrder() ? glm::dot(Row(list.ViewProjection, 2), Vec4(point, 1)) : 0;
}

// Adds the vertices, and an item for the `count` indices that the caller is about to add.
std::uint32_t BeginRun(DrawList& list, const Brush& brush, std::span<const CanvasVertex> vertices, std::size_t count) {
    // Taken before the vertices go in, as the caller adds it to its own indices. The vertices must
    // not be empty, since the first one supplies the distance.
    const auto first = static_cast<std::uint32_t>(list.Vertices.size());
    for (const CanvasVertex& vertex : vertices) {
        const float alpha = Clamp01(vertex.Tint.a);
        // Multiplies the colour by its alpha and keeps an alpha only for normal blending. A tint
        // of (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5), or (0.5, 0.25, 0, 0) when additive.
        const Color tint = vertex.Tint.WithAlpha(brush.Blending == Blend::Normal) * Color{alpha, alpha, alpha, alpha};
        list.Vertices.push_back({vertex.Position, vertex.Uv, ToBytes(tint)});
    }
    list.Items.push_back({brush, Pass::Triangles, Distance(list, brush.Order, vertices.front().Position),
                          static_cast<int>(list.Indices.size()), static_cast<int>(count),
                          brush.Order == DrawOrder() ? 0 : list.SheetDistance});
    return first;
}

// Blending is left out on purpose: it is already part of the vertex colours, so normal and
// additive runs can share a batch. Order is left out because the items are sorted by then. A new
// brush field that changes drawing state has to be compared here.
bool CanJoin(const DrawList::Item& a, const DrawList::Item& b) {
    const Brush &first = a.Style, &second = b.Style;
    return a.Kind == Pass::Triangles && b.Kind == Pass::Triangles && first.Picture == second.Picture &&
           first.Clip == second.Clip && first.Grey == second.Grey && first.BehindModels == second.BehindModels &&
           first.FrontOnly == second.FrontOnly;
}

}  // namespace

void Canvas::Triangles(const Brush& brush, std::span<const CanvasVertex> vertices,
                       std::span<const std::uint16_t> indices) {
    if (vertices.empty()) return;
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    const std::uint32_t first = BeginRun(m_list, brush, vertices, count);
    for (std::uint32_t i = 0; i < count; ++i) m_list.Indices.push_back(first + (indices.empty() ? i : indices[i]));
}

void Canvas::Quads(const Brush& brush, std::span<const CanvasVertex> vertices) {
    if (vertices.empty()) return;
    const std::size_t quads = vertices.size() / 4;
    const std::uint32_t first = BeginRun(m_list, brush, vertices, quads * 6);
    for (std::uint32_t quad = 0; quad < quads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2; the second quad of a run gets 4 5 6
        // 4 6 7. Vertices beyond a multiple of four get no indices.
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_list.Indices.push_back(first + quad * 4 + corner);
    }
}

void Canvas::Quad(const Brush& brush, const Mat4& toWorld, Rect area, Rect uv, Color tint) {
    const auto corner = [&](float x, float y) {
        const Vec2 local = area.Min() + area.Size() * Vec2(x, y);
        // Local y runs up while v runs down, hence 1 - y: the bottom left corner takes the largest
        // v.
        return CanvasVertex{Vec3(toWorld * Vec4(local, 0, 1)), uv.Min() + uv.Size() * Vec2(x, 1 - y), tint};
    };
    const CanvasVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    Quads(brush, corners);
}

void Canvas::Model(ModelDraw model) {
    if (!Sees(model.Center, model.Radius)) return;
    const float pixelsPerUnit = PixelsPerUnit(model.Center);
    model.PixelsPerUnit = pixelsPerUnit * model.Scale * model.Detail;
    // Only the address is kept, so the geometry must outlive the list's use of it.
    model.Triangles = &model.Shapes->GeometryFor(model.PixelsPerUnit);
    // Far things get thinner lines, but never so thin that they flicker.
    const float scale = m_list.OutlineScale;
    // At an `OutlineScale` and `Scale` of 1, 200 pixels a unit give 2.2 pixels, while 100 give
    // 1.1, which is raised to 1.35.
    model.OutlinePixels = std::clamp(pixelsPerUnit * std::max(model.Scale, 0.5f) * 0.011f, 1.35f * scale, 2.7f * scale);

    const Brush brush{.Order = model.Place.Order, .Clip = model.Place.Clip};
    const int index = static_cast<int>(m_list.Models.size());
    const float distance = Distance(m_list, brush.Order, model.Center);
    const auto seeThrough = std::ranges::count(model.Coatings, true, &Coating::SeeThrough);
    // The sign turns the sorting round: opaque parts are drawn from near to far, see-through ones
    // from far to near. A model with both kinds of coating gets two items with the same index.
    if (seeThrough < std::ssize(model.Coatings)) m_list.Items.push_back({brush, Pass::OpaqueModel, -distance, index});
    if (seeThrough > 0) m_list.Items.push_back({brush, Pass::SeeThroughModel, distance, index});
    m_list.Models.push_back(std::move(model));
}

Vec3 Canvas::ViewRight() const { return m_list.ViewRotation * Vec3(1, 0, 0); }
Vec3 Canvas::ViewUp() const { return m_list.ViewRotation * Vec3(0, 1, 0); }

float Canvas::PixelsPerUnit(Vec3 at) const {
    // With a perspective view w grows with the distance; with an orthographic one it is 1. The
    // floor of 1 keeps points very near or behind the camera from giving huge or negative sizes.
    const float shrink = std::max(glm::dot(Row(m_list.ViewProjection, 3), Vec4(at, 1)), 1.0f);
    // Clip space is 2 high, hence the half. An orthographic view 10 units high has a row length of
    // 0.2, so 1000 pixels give 0.2 * 1000 / 2 = 100 a unit.
    return glm::length(Vec3(Row(m_list.ViewProjection, 1))) * m_list.Viewport.height / 2 / shrink;
}

bool Canvas::Sees(Vec3 center, float radius) const {
    for (int side = 0; side < 6; ++side) {
        // The six sides are w - x, w + x and the same for y and z, each positive inside. The
        // planes are not normalised, so the radius is scaled by the normal's length instead.
        const Vec4 plane =
            Row(m_list.ViewProjection, 3) + Row(m_list.ViewProjection, side / 2) * (side % 2 ? 1.f : -1.f);
        if (glm::dot(plane, Vec4(center, 1)) < -radius * glm::length(Vec3(plane))) return false;
    }
    return true;
}

int DrawList::TriangleCount() const {
    int count = 0;
    for (const ModelDraw& model : Models) count += model.Triangles->DrawnTriangles();
    return count;
}

void DrawList::FitTriangleBudget() {
    // The budget grows with viewports higher than 1136 pixels, doubling at 2272, and does not
    // shrink below that.
    int excess = TriangleCount() - static_cast<int>(TriangleBudget * std::max(1.0f, Viewport.height / 1136));
    if (excess <= 0) return;
    std::vector<ModelDraw*> farthestFirst;
    for (ModelDraw& model : Models) farthestFirst.push_back(&model);
    std::ranges::stable_sort(farthestFirst, std::greater(), [this](const ModelDraw* model) {
        return glm::dot(Row(ViewProjection, 2), Vec4(model->Center, 1));
    });
    // Each round halves the detail of the farthest models first and stops once enough is saved.
    // After two rounds a model is at a quarter of its detail at most, even if the list is still
    // over budget.
    for (int step = 0; step < 2; ++step) {
        for (ModelDraw* model : farthestFirst) {
            if (excess <= 0) return;
            const Geometry& coarser = model->Shapes->GeometryFor(model->PixelsPerUnit /= 2);
            // The exchange yields the old geometry, so going from 5000 triangles to 2000 takes
            // 3000 off the excess.
            excess -= std::exchange(model->Triangles, &coarser)->DrawnTriangles() - coarser.DrawnTriangles();
        }
    }
}

void DrawList::Arrange() {
    // Stable, so full ties keep their order of submission. Negated keys put the farther sheet or
    // item first.
    std::ranges::stable_sort(Items, {}, [](const Item& item) {
        const DrawOrder& order = item.Style.Order;
        return std::tuple(order.Sorting, order.Panel, -item.SheetDistance, order.Depth, item.Kind, -item.Distance);
    });
    std::vector<Item> joined;
    std::vector<std::uint32_t> indices;
    indices.reserve(Indices.size());
    for (Item item : Items) {
        if (item.Kind == Pass::Triangles) {
            const auto first = Indices.begin() + item.First;
            item.First = static_cast<int>(indices.size());
            // Indices are copied in drawing order, so that a joined run directly follows the one
            // before it and adding the counts is enough. Vertices stay put, as the indices already
            // refer to the whole list.
            indices.insert(indices.end(), first, first + item.Count);
        }
        if (!joined.empty() && CanJoin(joined.back(), item)) {
            joined.back().Count += item.Count;
        } else {
            joined.push_back(item);
        }
    }
    Items = std::move(joined);
    Indices = std::move(indices);
}

void Drawable::OnActivate() { ActiveList<Drawable>::Add(this); }
void Drawable::OnDeactivate() { ActiveList<Drawable>::Remove(this); }

// Starts at the object itself and climbs through its parents. The cast is needed because a group
// is mixed into a behaviour and is no `Behaviour` of its own; on one object, the first match wins.
DrawGroup::Placement DrawGroup::Of(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        for (const auto& behaviour : above->Behaviours()) {
            if (const auto* group = dynamic_cast<const DrawGroup*>(behaviour.get())) return group->PlaceModels();
        }
    }
    return {};
}

}  // namespace engine
