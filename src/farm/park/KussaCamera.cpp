/*
 * Lets a press on a land's plus or change sign act while the camera's object is active. Each frame
 * `Tick` looks for a press, `PickedAt` casts a ray from the main camera through it, and the object
 * struck counts only by its name. The `LandItemView` is then taken from the sign's direct parent.
 */
#include "farm/park/KussaCamera.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "farm/park/LandItemView.h"
#include "ui/helpers/ScreenAdapter.h"

namespace tuvo {

REGISTER_BEHAVIOUR(KussaCamera);

void KussaCamera::Describe(Fields& fields) {
    fields.Add("KussaCameraGo", KussaCameraGo).Add("LandTransList", LandTransList);
}

void KussaCamera::OnCreate() {
    // One camera at a time: an earlier one goes with its whole object.
    if (Instance) Instance->Object().DestroyNow();
    Instance = this;
    const Ref<ScreenAdapter> screen = ScreenAdapter::Instance;
    if (screen && screen->NeedAdapter()) KussaCameraGo->Get<Camera>()->Viewport = screen->AdapterRect;
}

void KussaCamera::Tick() {
    if (KussaCameraGo->ActiveInScene() && Input::PointerPressed()) HandleClick(Input::PointerPosition());
}

void KussaCamera::HandleClick(Vec2 screenPoint) {
    if (const Ref<SceneObject> sign = PickedAt(screenPoint)) sign->Parent()->Get<LandItemView>()->PlusOnClick();
}

Ref<SceneObject> KussaCamera::PickedAt(Vec2 screenPoint) const {
    if (!KussaCameraGo->ActiveInScene()) return nullptr;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenRay(screenPoint));
    if (!hit) return nullptr;
    SceneObject& sign = hit->Target->Object();
    return sign.Name == "Plus" || sign.Name == "Change" ? Ref<SceneObject>(sign) : nullptr;
}

}  // namespace tuvo
