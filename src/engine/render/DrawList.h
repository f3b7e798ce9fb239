#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/StockPictures.h"

namespace engine {

class Mesh;
struct Geometry;

// How the shapes of one finish look in this frame.
struct Coating {
    Material::Shading Shader = Material::Shading::Lit;
    Color Tint;
    Color Paint = Color::Clear();
    Vec3 Emission{0};
    Vec3 Soil{0};    // mud, stain, specks
    Vec3 Circle{0};  // of a spotlight
    const Texture* Pattern = nullptr;
    PictureRegion Picture;
    const Texture* Colours = nullptr;  // laid under the picture's lines
    bool SeeThrough = false;
};

// A model in its pose.
struct ModelDraw {
    std::shared_ptr<const Mesh> Shapes;
    std::vector<Mat4> Bones;        // one for each limb of the mesh
    std::vector<Coating> Coatings;  // one for each finish
    DrawGroup::Placement Place;
    Vec3 Center{0};
    float Radius = 0;
    float Scale = 1;
    float Detail = 1;

    // Set by the canvas.
    float PixelsPerUnit = 0;  // that `Triangles` are fine enough for
    const Geometry* Triangles = nullptr;
    float OutlinePixels = 0;
};

// One camera's picture, ready for the back end.
struct DrawList {
    // What a software rasteriser draws in time for the next frame, in a picture 1136 pixels high.
    static constexpr int TriangleBudget = 80000;

    enum class Pass { OpaqueModel, SeeThroughModel, Triangles };

    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        std::array<std::uint8_t, 4> Tint;  // premultiplied
    };
    struct Item {
        Brush Style;
        Pass Kind = Pass::Triangles;
        float Distance = 0;
        int First = 0;  // a model, or the first of `Count` indices
        int Count = 0;
        float SheetDistance = 0;
    };

    Mat4 ViewProjection{1};
    Quat ViewRotation{1, 0, 0, 0};
    Rect Viewport;  // in pixels
    Color Background = Color::Clear();
    Color Light;
    float OutlineScale = 1;
    // How far away the drawable is that is drawing now; 0 without perspective. Widgets that stand in the world are
    // stacked by it, each with all its parts.
    float SheetDistance = 0;

    std::vector<Item> Items;
    std::vector<ModelDraw> Models;
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    // Of the models, outlines included.
    int TriangleCount() const;
    // Makes models coarser, the farthest first and none by more than two steps, until the budget is met.
    void FitTriangleBudget();
    // Puts the items in drawing order, and joins the runs of triangles that can be drawn at once.
    void Arrange();
};

}  // namespace engine
