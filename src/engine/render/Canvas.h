#pragma once

#include <climits>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Texture;
struct DrawList;
struct ModelDraw;

// Higher is nearer the viewer. Among equals, opaque models come first, then see-through ones, then triangles in the
// order of submission. The default lies below every panel; there, what is see-through is drawn from far to near.
struct DrawOrder {
    int Sorting = INT_MIN;
    int Panel = 0;
    int Depth = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

enum class Blend { Normal, Additive };
constexpr std::string_view EnumNames(Blend) { return "Normal Additive"; }

// How and when a run of triangles is drawn. Neighbouring runs that agree are drawn as one batch.
struct Brush {
    DrawOrder Order = {};
    const Texture* Picture = nullptr;  // must last until the frame is drawn; null for plain colour
    std::optional<Rect> Clip = {};     // in world x and y
    Blend Blending = Blend::Normal;
    bool Grey = false;
    bool BehindModels = false;  // lets the models that are nearer hide it
    bool FrontOnly = false;     // shows only triangles whose corners run clockwise as seen
};

struct CanvasVertex {
    Vec3 Position;  // in the world
    Vec2 Uv;
    Color Tint;  // straight alpha
};

// Collects what one camera sees in one frame.
class Canvas {
public:
    explicit Canvas(DrawList& list) : m_list(list) {}

    // Three vertices a triangle, or three indices; both sides show, unless the brush says otherwise.
    void Triangles(const Brush& brush, std::span<const CanvasVertex> vertices,
                   std::span<const std::uint16_t> indices = {});
    // Four vertices a quad, in order around it.
    void Quads(const Brush& brush, std::span<const CanvasVertex> vertices);
    // A rectangle of an object's xy plane. The top left corner of `area` shows (uv.x, uv.y).
    void Quad(const Brush& brush, const Mat4& toWorld, Rect area, Rect uv, Color tint);
    void Model(ModelDraw model);

    // The camera's axes in the world, for things that always face it.
    Vec3 ViewRight() const;
    Vec3 ViewUp() const;
    // How many pixels one world unit covers at this place.
    float PixelsPerUnit(Vec3 at) const;
    // False when a ball of this size is certainly out of view.
    bool Sees(Vec3 center, float radius) const;

private:
    DrawList& m_list;
};

// A behaviour that shows something. Each camera calls `Draw` on the active ones of its layers, in order of
// activation; `Draw` must not add, show, hide or destroy objects. Overriders of the two notices call these first.
class Drawable : public Behaviour {
public:
    virtual void Draw(Canvas& canvas) = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

// Mixed into a behaviour, such as a panel, that gives the models and particles below it their place among its own
// drawing. The nearest one above an object decides.
class DrawGroup {
public:
    struct Placement {
        DrawOrder Order = {};
        std::optional<Rect> Clip = {};
        float Alpha = 1;
    };

    virtual ~DrawGroup() = default;
    virtual Placement PlaceModels() const = 0;

    // The default placement for an object in no group.
    static Placement Of(const SceneObject& object);
};

}  // namespace engine
