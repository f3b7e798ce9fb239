#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"

namespace engine {

// Triangles that code rewrites as often as it likes, such as a page that curls. They show unlit, each part with the
// `_MainTex` and `_Color` of its material. A triangle shows only its front, where its corners run clockwise as seen,
// so two parts with opposite windings are the two faces of one sheet.
class DynamicMesh : public Drawable {
public:
    void Draw(Canvas& canvas) override;

    std::vector<Vec3> Vertices;       // in the object's space; at most 65536
    std::vector<Vec2> TextureCoords;  // one for each vertex; (0, 0) is the pictures' bottom left corner
    // Three indices a triangle, by part.
    std::vector<std::vector<std::uint16_t>> Parts;
    std::vector<std::shared_ptr<Material>> Materials;  // by part; an empty one shows white
    // Inside a panel: the widget depth to draw at, in place of the panel's choice.
    std::optional<int> Depth;
};

}  // namespace engine
