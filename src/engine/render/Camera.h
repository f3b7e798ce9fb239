#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layer.h"

namespace engine {

class RenderTexture;
class Texture;
struct DrawList;

// Shows the objects of some layers, looking along its object's +z. Cameras draw in order of `Depth`.
// Screen points are pixels from the bottom left, viewport points fractions of the camera's part of the screen;
// in both, z is the distance in front of the camera.
class Camera : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // The active camera that is tagged "MainCamera"; null when there is none.
    static Ref<Camera> Main();
    // The active cameras that draw to the screen, back to front.
    static std::vector<Ref<Camera>> OnScreen();
    // The frontmost of those that shows this layer.
    static Ref<Camera> ForLayer(int layer);

    bool Orthographic = false;
    float OrthographicSize = 1;  // half the height
    float FieldOfView = 60;      // from bottom to top
    float Near = 0.3f;
    float Far = 200;
    float Depth = 0;
    LayerMask Layers{~(1u << UILayer)};
    Rect Viewport{0, 0, 1, 1};
    Color Background = Color::Clear();  // a clear one leaves what lies behind
    Color Light = Color::White();       // colours the models, bar glowing shapes
    bool DrawsToScreen = true;          // otherwise it is only there for `Render`
    RenderTexture* targetTexture = nullptr;

    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewProjection() const { return ViewProjection(Aspect()); }
    Mat4 ViewProjection(float aspect) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    // Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(Vec2(ScreenToViewport(Vec3(point, 0)))); }

    // What this camera sees, as a new picture. Where nothing can draw, the picture holds the background only.
    std::shared_ptr<Texture> Render(int width, int height) const;
    // Draws once into `targetTexture`, at its size; nothing without one.
    void Render() const;
    // Draws once into `target` and runs `read` while it is the active target, so that pixel reads come from what was
    // drawn; then `target` lets the drawing go. The camera's own target and the active one are as before afterwards.
    std::shared_ptr<Texture> RenderInto(RenderTexture& target, const std::function<std::shared_ptr<Texture>()>& read);
    // The same for these pixels, still to be drawn.
    DrawList Collect(Rect pixels) const;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    float HalfHeightAt(float distance) const;
};

}  // namespace engine
