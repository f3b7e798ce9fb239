/*
 * Shows templates and sheets of sprites, and makes the camera or the interface's root when the
 * scene has none. Both helpers return what already exists before they create anything, so the
 * functions can be called in any order and repeatedly, and `PlaceCamera` moves the same camera
 * that `Show` relies on.
 */
#include "driver/Preview.h"

#include "driver/Script.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"

namespace tuvo::driver::Preview {
namespace {

// It starts where the rooms' camera stands.
Ref<Camera> MainCamera() {
    if (const Ref<Camera> camera = Camera::Main()) return camera;
    const Ref<SceneObject> object = SceneObject::Create("Preview Camera");
    object->Tag = "MainCamera";
    object->SetPosition({0, 1.15f, 3.6f});
    object->SetEuler({6, 180, 0});
    const Ref<Camera> camera = object->Add<Camera>();
    camera->FieldOfView = 40;
    camera->Depth = -100;
    camera->Background = Color::Hex(0xa8d98a);
    return camera;
}

Ref<SceneObject> InterfaceRoot() {
    if (const Ref<WidgetRoot> root = WidgetRoot::First()) return root->Object();
    // The world's camera is made along with the root, so a scene with only widgets has one too.
    MainCamera();
    const Ref<SceneObject> eye = SceneObject::Create("Preview Interface Camera");
    eye->SetPosition({0, 0, -10});
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->Orthographic = true;
    camera->Depth = 100;
    camera->Layers = LayerMask::Of({"UI"});

    const Ref<SceneObject> root = SceneObject::Create("Preview Interface");
    root->Layer = UILayer;
    root->Add<WidgetRoot>()->SetContentHeight(WidgetRoot::DefaultHeight);
    return root;
}

}  // namespace

void Show(std::string_view path, Vec3 position) {
    const Ref<SceneObject> original = Resources::FindTemplate(path);
    if (!original) throw Failure(Format("there is no template {}", path));
    // A widget needs a root above it. A template that brings its own `WidgetRoot` is placed at the
    // top like an object of the world.
    const bool isInterface = original->Get<Widget>() && !original->Get<WidgetRoot>();
    const Ref<SceneObject> copy = original->Clone(isInterface ? InterfaceRoot() : nullptr);
    if (isInterface) copy->SetLayerRecursively(UILayer);
    // The position is added to the template's own, so zero leaves it where it was designed.
    copy->SetLocalPosition(copy->LocalPosition() + position);
    copy->SetActive(true);
    MainCamera();
}

void ShowSprites(std::string_view prefix) {
    constexpr int Columns = 5;
    constexpr float Cell = 126;
    int shown = 0;
    for (const SpriteInfo* info : SpriteLibrary::All()) {
        if (!info->Name.starts_with(prefix)) continue;
        // The root is asked for only when a sprite matches, so a prefix without sprites leaves the
        // scene as it was.
        const Ref<SceneObject> cell = SceneObject::Create(info->Name, InterfaceRoot());
        // Columns run from -2 to 2 and rows go down from 4. The seventh sprite has `shown` 6,
        // column 1 and row 1, which puts it at x -126 and y 378.
        cell->SetLocalPosition({(shown % Columns - Columns / 2) * Cell, (4 - shown / Columns) * Cell, 0});
        const Ref<Sprite> sprite = cell->Add<Sprite>();
        sprite->Atlas = info->Atlas;
        // Leaves 6 units between neighbours that fill their cells.
        sprite->MaxSize = Vec2(Cell - 6);
        sprite->SetSpriteName(info->Name);
        ++shown;
    }
    if (shown == 0) throw Failure(Format("no sprite's name begins with {}", prefix));
}

void PlaceCamera(Vec3 position, Vec3 angles, float fieldOfView) {
    const Ref<Camera> camera = MainCamera();
    camera->Object().SetPosition(position);
    camera->Object().SetEuler(angles);
    camera->FieldOfView = fieldOfView;
}

}  // namespace tuvo::driver::Preview
