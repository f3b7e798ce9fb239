/*
 * Draws one plot from objects that FarmResourceMgr creates. The water icon and the effects are
 * made on first use and then switched on and off, while the crop's object is replaced whenever its
 * seed or stage changes. The collider follows the crop's presence one frame later, through a
 * routine.
 */
#include "farm/fields/FarmFieldView.h"

#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "world/manager/PetTouchHandler.h"

namespace tuvo {
namespace {

const Vec3 ColliderSize_Without_Crop{1.5f, 0.5f, 1.5f};
const Vec3 ColliderSize_With_Crop{1.5f, 1.75f, 1.5f};
// Plots stand diagonally; this turns what is on them back to the camera.
const Vec3 FacingCamera{0, 45, 0};

}  // namespace

void FarmFieldView::OnCreate() {
    mCollider = Object().Add<BoxCollider>();
    mCollider->Size = ColliderSize_Without_Crop;
}

void FarmFieldView::OnBegin() {
    Object().Add<PetTouchHandler>()->AddClickListener({this, [this] { OnFieldClick(FieldId); }});
}

void FarmFieldView::SetLook(FieldLook look) {
    mFieldType = look;
    // This ground is only a source of shapes and materials. It is destroyed once they are copied,
    // so the plot's own object keeps its collider, crop and effects.
    const Ref<SceneObject> ground = FarmResourceMgr::CreateField(look);
    ModelRenderer& renderer = *Object().Get<ModelRenderer>();
    renderer.Shapes = ground->Get<ModelRenderer>()->Shapes;
    renderer.Materials = ground->Get<ModelRenderer>()->Materials;
    ground->DestroyNow();
}

void FarmFieldView::SetCrop(int cropId, FarmCropStage stage) {
    // Showing the same crop again costs nothing, so a full refresh does not rebuild unchanged
    // crops.
    if (cropId == mCropId && stage == mStage) return;
    if (mCrop) mCrop->DestroyNow();
    mCrop = FarmResourceMgr::CreateCrop(cropId, stage, Object());
    mCrop->SetLocalEuler(FacingCamera);
    mCropId = cropId;
    mStage = stage;
    StartRoutine(ResizeCollider(ColliderSize_With_Crop));
}

void FarmFieldView::RemoveCrop() {
    if (!mCrop) return;
    mCrop->DestroyNow();
    // Forgetting the seed makes the next SetCrop see a change, even if the same seed is planted
    // again.
    mCropId = 0;
    mStage = FarmCropStage::Raw;
    ShowWaterIcon(false);
    for (const auto& [type, effect] : mEffectGos) effect->SetActive(false);
    StartRoutine(ResizeCollider(ColliderSize_Without_Crop));
}

Routine FarmFieldView::ResizeCollider(Vec3 size) {
    co_await NextFrame();
    mCollider->Size = size;
}

void FarmFieldView::ShowWaterIcon(bool show) {
    // Hiding an icon that was never shown creates nothing.
    if (show && !mWaterIcon) {
        mWaterIcon = FarmResourceMgr::CreateWaterIcon(Object());
        mWaterIcon->SetLocalPosition({-0.3f, 0.3f, -0.3f});
        mWaterIcon->SetLocalEuler(FacingCamera);
    }
    if (mWaterIcon) mWaterIcon->SetActive(show);
}

void FarmFieldView::PlayEffect(FarmEffectType type, float delay, float duration) {
    // The map adds an empty entry for a type seen for the first time, and the next line fills it.
    Ref<SceneObject>& effect = mEffectGos[type];
    if (!effect) effect = FarmResourceMgr::CreateEffect(type, Object());
    StartRoutine(ShowEffect(effect, delay, duration));
}

Routine FarmFieldView::ShowEffect(Ref<SceneObject> effect, float delay, float duration) {
    // An effect still on from an earlier call goes off first, so that it starts anew after the
    // delay.
    effect->SetActive(false);
    if (delay > 0) co_await Seconds(delay);
    effect->SetActive(true);
    if (duration <= 0) co_return;
    co_await Seconds(duration);
    effect->SetActive(false);
}

}  // namespace tuvo
