/*
 * Turns the vertices into world space and hands the canvas one batch of triangles for each part.
 * The parts share one list of corners, built for the first part and then only retinted. The arrays
 * must agree in length before anything is drawn, even when the object is invisible.
 */
#include "engine/render/DynamicMesh.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_BEHAVIOUR(DynamicMesh);

void DynamicMesh::Draw(Canvas& canvas) {
    if (TextureCoords.size() != Vertices.size()) throw std::logic_error("A texture coordinate for each vertex");
    DrawGroup::Placement place = DrawGroup::Of(Object());
    if (Depth) place.Order.Depth = *Depth;
    if (place.Alpha <= 0 || Vertices.empty()) return;

    const Mat4& toWorld = Object().WorldMatrix();
    std::vector<CanvasVertex> corners;
    for (std::size_t part = 0; part < Parts.size(); ++part) {
        const Material* material = part < Materials.size() ? Materials[part].get() : nullptr;
        const std::shared_ptr<Texture> picture = material ? material->GetTexture("_MainTex") : nullptr;
        const Color tint = (material ? material->GetColor("_Color") : Color::White()) * Color{1, 1, 1, place.Alpha};
        if (corners.empty()) {
            for (std::size_t i = 0; i < Vertices.size(); ++i) {
                const Vec2 uv = TextureCoords[i];
                // The canvas counts v the other way round, so a v of 0.25 is passed as 0.75.
                corners.push_back({Vec3(toWorld * Vec4(Vertices[i], 1)), {uv.x, 1 - uv.y}, Color::White()});
            }
        }
        for (CanvasVertex& corner : corners) corner.Tint = tint;
        // Checked on each draw, as other code may have rewritten the arrays since the last one.
        for (const std::uint16_t index : Parts[part]) {
            if (index >= Vertices.size()) throw std::out_of_range("A triangle of a mesh names a vertex that it lacks");
        }
        const Brush brush{.Order = place.Order, .Picture = picture.get(), .Clip = place.Clip, .FrontOnly = true};
        canvas.Triangles(brush, corners, Parts[part]);
    }
}

}  // namespace engine
