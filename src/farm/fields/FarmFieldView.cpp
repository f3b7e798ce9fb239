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
    m_collider = Object().Add<BoxCollider>();
    m_collider->Size = ColliderSize_Without_Crop;
}

void FarmFieldView::OnBegin() {
    Object().Add<PetTouchHandler>()->AddClickListener({this, [this] { OnFieldClick(FieldId); }});
}

void FarmFieldView::SetLook(FieldLook look) {
    m_look = look;
    const Ref<SceneObject> ground = FarmResourceMgr::CreateField(look);
    ModelRenderer& renderer = *Object().Get<ModelRenderer>();
    renderer.Shapes = ground->Get<ModelRenderer>()->Shapes;
    renderer.Materials = ground->Get<ModelRenderer>()->Materials;
    ground->DestroyNow();
}

void FarmFieldView::SetCrop(int cropId, FarmCropStage stage) {
    if (cropId == m_cropId && stage == m_stage) return;
    if (m_crop) m_crop->DestroyNow();
    m_crop = FarmResourceMgr::CreateCrop(cropId, stage, Object());
    m_crop->SetLocalEuler(FacingCamera);
    m_cropId = cropId;
    m_stage = stage;
    StartRoutine(ResizeCollider(ColliderSize_With_Crop));
}

void FarmFieldView::RemoveCrop() {
    if (!m_crop) return;
    m_crop->DestroyNow();
    m_cropId = 0;
    m_stage = FarmCropStage::Raw;
    ShowWaterIcon(false);
    for (const auto& [type, effect] : m_effects) effect->SetActive(false);
    StartRoutine(ResizeCollider(ColliderSize_Without_Crop));
}

Routine FarmFieldView::ResizeCollider(Vec3 size) {
    co_await NextFrame();
    m_collider->Size = size;
}

void FarmFieldView::ShowWaterIcon(bool show) {
    if (show && !m_waterIcon) {
        m_waterIcon = FarmResourceMgr::CreateWaterIcon(Object());
        m_waterIcon->SetLocalPosition({-0.3f, 0.3f, -0.3f});
        m_waterIcon->SetLocalEuler(FacingCamera);
    }
    if (m_waterIcon) m_waterIcon->SetActive(show);
}

void FarmFieldView::PlayEffect(FarmEffectType type, float delay, float duration) {
    Ref<SceneObject>& effect = m_effects[type];
    if (!effect) effect = FarmResourceMgr::CreateEffect(type, Object());
    StartRoutine(ShowEffect(effect, delay, duration));
}

Routine FarmFieldView::ShowEffect(Ref<SceneObject> effect, float delay, float duration) {
    effect->SetActive(false);
    if (delay > 0) co_await Seconds(delay);
    effect->SetActive(true);
    if (duration <= 0) co_return;
    co_await Seconds(duration);
    effect->SetActive(false);
}

}  // namespace tuvo
