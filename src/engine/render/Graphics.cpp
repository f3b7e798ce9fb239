/*
 * Gathers what the cameras or an object tree show into draw lists and hands them to the single
 * back end, which draws into a window or into a texture. Lists have to be arranged before they are
 * drawn: `CollectScreen` does so for the cameras and `Render` for a list that a caller made.
 * Opening a back end closes the one before it. Pictures in memory open an offscreen one when there
 * is none, while `DrawFrame` and `Prepare` then do nothing for the caller.
 */
#include "engine/render/Graphics.h"

#include <chrono>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/shapes/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine::Graphics {
namespace {

// Never destroyed at exit: by then the display may have been ended. Its rasteriser's threads, some thirty, live until
// the process ends, and the driver they run in is kept loaded for them (the offscreen back end).
std::unique_ptr<Backend>& Current() {
    static auto* backend = new std::unique_ptr<Backend>;
    return *backend;
}

// Kept outside the back end, since each newly opened one has to be told again.
bool drawWhole = false;

std::vector<DrawList> CollectScreen() {
    std::vector<DrawList> lists;
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        lists.push_back(camera->Collect(camera->PixelRect()));
        lists.back().Arrange();
    }
    return lists;
}

// On a machine that cannot draw, the result is a plain picture of the background, not null.
std::shared_ptr<Texture> Picture(std::span<const DrawList> lists, int width, int height, Color background) {
    if (!Current() && !OpenOffscreen()) return std::make_shared<Texture>(width, height, background);
    // The back end draws every pixel.
    auto picture = std::make_shared<Texture>(width, height);
    Current()->DrawPicture(lists, background, *picture);
    return picture;
}

// An inactive child is left out with all that hangs below it. The root's own active state is not
// asked, so a template that is switched off can still be portrayed.
void PoseAll(const SceneObject& object, std::vector<ModelDraw>& models) {
    if (const Ref<ModelRenderer> renderer = object.Get<ModelRenderer>(); renderer && renderer->Enabled()) {
        if (std::optional<ModelDraw> model = renderer->Pose()) models.push_back(std::move(*model));
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->ActiveSelf()) PoseAll(*child, models);
    }
}

// A projection that just holds the models, seen along +z after `turn`.
Mat4 FitAround(const std::vector<ModelDraw>& models, const Mat4& turn, float aspect) {
    // Reversed bounds, so that the first point sets both of them.
    Vec3 low(1e9f), high(-1e9f);
    for (const ModelDraw& model : models) {
        for (const Geometry::Vertex& vertex :
             model.Shapes->GeometryFor(40 * model.Scale / model.Radius).Readable().Vertices) {
            const Mat4& pose = model.Bones[static_cast<int>(vertex.Bone)];
            // A hidden limb has a pose of zero scale, which would put its points at the world's
            // origin and stretch the bounds to there.
            if (glm::determinant(glm::mat3(pose)) == 0) continue;
            const Vec3 point(turn * (pose * Vec4(vertex.Position, 1)));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Vec3 center = (low + high) / 2.0f, size = high - low;
    // The tighter direction decides. Models 3 wide and 1 high at an aspect of 2 give max(1.5, 1) *
    // 0.53 = 0.795 as half the height and 1.59 as half the width, so 3.18 units hold 3 and leave a
    // small margin. In depth, half the range is the whole diagonal, so the near and far planes cut
    // nothing off.
    const Vec3 half = Vec3(Vec2(aspect, 1) * std::max(size.x / aspect, size.y) * 0.53f, glm::length(size));
    low = center - half;
    high = center + half;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * turn;
}

}  // namespace

void OpenOnCurrentContext(bool showsBoxes) {
    // Closed first, so that two back ends never exist at once, and none is open if making the new
    // one throws.
    Close();
    Current() = MakeGlBackend(showsBoxes);
    Current()->DrawWhole(drawWhole);
}

bool OpenOffscreen() {
    // A failure is remembered for good, so later pictures do not try again.
    static bool impossible = false;
    Close();
    if (!impossible) Current() = MakeOffscreenGlBackend();
    impossible = !Current();
    if (Current()) Current()->DrawWhole(drawWhole);
    return !impossible;
}

void Close() { Current().reset(); }
bool IsOpen() { return Current() != nullptr; }

WindowChanges DrawFrame(glm::ivec2 corner, glm::ivec2 window, bool again) {
    const std::vector<DrawList> lists = CollectScreen();
    const Rect pixels{float(corner.x), float(corner.y), Device::ScreenSize().x, Device::ScreenSize().y};
    return Current() ? Current()->DrawWindow(lists, pixels, window, again) : WindowChanges{};
}

void DrawWholeFrames(bool whole) {
    drawWhole = whole;
    if (Current()) Current()->DrawWhole(whole);
}

bool Prepare(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The clock is read only after a step, so at least one step runs even for zero seconds, and
    // the last may overrun the end.
    while (Current() && Current()->Prepare()) {
        if (std::chrono::steady_clock::now() >= end) return true;
    }
    return false;
}

std::shared_ptr<Texture> Screenshot() {
    return Picture(CollectScreen(), Device::ScreenWidth, Device::ScreenHeight, Color::Black());
}

std::shared_ptr<Texture> Render(DrawList list, int width, int height) {
    list.Arrange();
    return Picture({&list, 1}, width, height, list.Background);
}

std::shared_ptr<Texture> Portrait(const SceneObject& root, int width, int height, Vec3 angles) {
    std::vector<ModelDraw> models;
    PoseAll(root, models);
    // Without models the bounds in `FitAround` would stay reversed.
    if (models.empty()) return std::make_shared<Texture>(width, height);

    // Turned first and tipped afterwards, so that the model stays upright; a positive x shows it from above.
    const Quat turn = FromEuler({0, 0, angles.z}) * FromEuler({-angles.x, 0, 0}) * FromEuler({0, angles.y, 0});
    DrawList list;
    list.ViewProjection = FitAround(models, glm::mat4_cast(turn), float(width) / height);
    // `turn` moves the models in front of a fixed view; seen from the models, the camera has
    // turned the opposite way.
    list.ViewRotation = glm::inverse(turn);
    list.Viewport = {0, 0, float(width), float(height)};
    Canvas canvas(list);
    for (ModelDraw& model : models) {
        // The order and clip that the model has in the scene would not fit this picture.
        model.Place = {};
        canvas.Model(std::move(model));
    }
    // Set after `Canvas::Model`, which fills in this field itself. A picture whose longer side is
    // 360 gets 4 pixels; below 108 the width stays at 1.2.
    for (ModelDraw& model : list.Models) model.OutlinePixels = std::max(1.2f, std::max(width, height) / 90.0f);
    return Render(std::move(list), width, height);
}

}  // namespace engine::Graphics
