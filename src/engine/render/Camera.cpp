/*
 * Turns a camera's settings and its object's pose into projections, coordinate conversions and
 * draw lists. Active cameras register in a shared list, from which the static lookups choose by
 * tag, depth and layer. For a picture, Collect gathers the active drawables on the camera's layers
 * into a draw list, and Render hands that to Graphics. The conversions use the camera's part of
 * the screen, while Collect takes its aspect from the picture being drawn.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ActiveList.h"

namespace engine {

REGISTER_BEHAVIOUR(Camera);
[[maybe_unused]] static const bool element = ObjectLoader::AddObjectElement("camera", {"Camera"});

void Camera::Describe(Fields& fields) {
    fields.Add("Orthographic", Orthographic)
        .Add("OrthographicSize", OrthographicSize)
        .Add("FieldOfView", FieldOfView)
        .Add("Near", Near)
        .Add("Far", Far)
        .Add("Depth", Depth)
        .Add("Layers", Layers)
        .Add("Viewport", Viewport)
        .Add("Background", Background)
        .Add("Light", Light)
        .Add("DrawsToScreen", DrawsToScreen);
}

void Camera::OnActivate() { ActiveList<Camera>::Add(this); }
void Camera::OnDeactivate() { ActiveList<Camera>::Remove(this); }

// Of several tagged cameras the one with the greatest Depth wins, and on equal depths the earliest
// in the list. Null when none is active.
Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : ActiveList<Camera>::All()) {
        if (camera->Object().Tag == "MainCamera" && (!main || camera->Depth > main->Depth)) main = camera;
    }
    return main;
}

std::vector<Ref<Camera>> Camera::OnScreen() {
    std::vector<Ref<Camera>> cameras = ActiveList<Camera>::Snapshot();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->DrawsToScreen; });
    // A stable sort keeps cameras of equal Depth in the order of the list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
    Ref<Camera> front;
    for (const Ref<Camera>& camera : OnScreen()) {
        // Later cameras replace earlier ones, so the greatest Depth wins and, unlike in Main, the
        // last of equals. Null when no camera on screen has the layer.
        if (camera->Layers.Contains(layer)) front = camera;
    }
    return front;
}

// Viewport holds shares of the screen: a width of 0.5 on a screen 800 wide gives 400 pixels.
Rect Camera::PixelRect() const {
    const Vec2 screen = Device::ScreenSize();
    return {Viewport.x * screen.x, Viewport.y * screen.y, Viewport.width * screen.x, Viewport.height * screen.y};
}

float Camera::Aspect() const { return PixelRect().width / PixelRect().height; }

// FieldOfView is the whole vertical angle in degrees, hence the half: at 90 degrees and distance
// 10 the view reaches 10 up and down. An orthographic view is as high at every distance.
float Camera::HalfHeightAt(float distance) const {
    return Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * DegToRad / 2);
}

Mat4 Camera::ViewProjection(float aspect) const {
    const float half = OrthographicSize;
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, Near, Far)
                                         : glm::perspectiveLH_NO(FieldOfView * DegToRad, aspect, Near, Far);
    // The view is the inverse of the object's pose. Its scale is replaced by 1, so that scaling
    // the object does not distort the picture.
    return projection * glm::inverse(Compose(Object().Position(), Object().Rotation(), Vec3(1)));
}

// Gives (0, 0) to (1, 1) across the view, with the distance along the view in z. With an
// orthographic size of 5 and an aspect of 2, a point 5 to the right lands at x = 0.75.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
    const float half = HalfHeightAt(seen.z);
    // In perspective a point level with the camera has a view of no height, so the middle is
    // returned instead of dividing by 0.
    if (half == 0) return {0.5f, 0.5f, 0};
    return {Vec2(seen) / (Vec2(Aspect(), 1) * half * 2.0f) + 0.5f, seen.z};
}

// The inverse of WorldToViewport: z is a distance in world units along the view, and not a share
// of the range from Near to Far.
Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) - 0.5f) * Vec2(Aspect(), 1) * HalfHeightAt(point.z) * 2.0f;
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    return {(Vec2(point) - PixelRect().Min()) / PixelRect().Size(), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    return {PixelRect().Min() + Vec2(point) * PixelRect().Size(), point.z};
}

// Joining the same viewport point on the near and far planes suits both projections: the rays
// spread out in perspective and run parallel in an orthographic view. Distances along the ray
// count from the near plane.
Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 start = ViewportToWorld({point, Near});
    return {start, Normalized(ViewportToWorld({point, Far}) - start)};
}

DrawList Camera::Collect(Rect pixels) const {
    DrawList list;
    list.ViewProjection = ViewProjection(pixels.width / pixels.height);
    list.ViewRotation = Object().Rotation();
    list.Viewport = pixels;
    list.Background = Background;
    list.Light = Light;
    // Ties outlines to the picture's height: 1 at 1136 pixels, 0.5 at 568.
    list.OutlineScale = pixels.height / 1136;
    Canvas canvas(list);
    for (Drawable* drawable : ActiveList<Drawable>::All()) {
        if (!Layers.Contains(drawable->Object().Layer)) continue;
        // In perspective, w is the distance along the view. It is set anew before each Draw,
        // because the drawables share this one list.
        if (!Orthographic) list.SheetDistance = (list.ViewProjection * Vec4(drawable->Object().Position(), 1)).w;
        drawable->Draw(canvas);
    }
    // Comes after the loop, once every drawable has added its part.
    list.FitTriangleBudget();
    return list;
}

std::shared_ptr<Texture> Camera::Render(int width, int height) const {
    return Graphics::Render(Collect({0, 0, float(width), float(height)}), width, height);
}

// Does nothing without a target texture.
void Camera::Render() const {
    if (targetTexture) targetTexture->SetDrawn(Render(targetTexture->Width(), targetTexture->Height()));
}

std::shared_ptr<Texture> Camera::RenderInto(RenderTexture& target,
                                            const std::function<std::shared_ptr<Texture>()>& read) {
    // The target is only borrowed for this drawing. The camera has its own back before `read`
    // runs.
    RenderTexture* const ownTarget = std::exchange(targetTexture, &target);
    Render();
    targetTexture = ownTarget;
    // Makes the target the active texture while `read` runs, then puts the former one back, so
    // calls can nest.
    RenderTexture* const wasActive = std::exchange(RenderTexture::active, &target);
    std::shared_ptr<Texture> picture = read();
    RenderTexture::active = wasActive;
    // What `read` took is all that is kept: a page that turns would otherwise hold a whole screen beside it.
    target.SetDrawn(nullptr);
    return picture;
}

}  // namespace engine
