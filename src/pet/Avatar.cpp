/*
 * Builds pets that stand apart from the live one, and runs their animation. Create clones the
 * template and gives it one role's skin, eyes and body; CreateFromObject clones a pet as it looks
 * now. Both finish in Wrap, which puts the copy under a new root and empties its animator.
 * SetMovrixControl must then load a graph before SelectPlayAnimation or PlayAnimation has states
 * to work on; Tick waits for a bubble throw to end and reports it.
 */
#include "pet/Avatar.h"

#include "core/Main.h"
#include "data/resources/ResourceMgr.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/render/ModelRenderer.h"
#include "framework/EventBus.h"
#include "pet/CharacterController.h"
#include "pet/SmrBoneInfo.h"

namespace tuvo {
namespace {

constexpr int LowerTeethMaterial = 900003;
constexpr int UpperTeethMaterial = 900002;
constexpr int BodyFurSlot = 1;

std::shared_ptr<Material> MaterialOf(int id) {
    return ResourceMgr::LoadAsset<Material>(id, RegularResType::CharacterMaterial);
}

// At the door the pets glow a little.
std::shared_ptr<Material> SkinOf(int role, bool fromRoleSelect) {
    if (!fromRoleSelect) return MaterialOf(role);
    const std::shared_ptr<Material> shared = Resources::Load<Material>(Format("RoleSelectMat/{}", role));
    if (!shared) return nullptr;
    // The colour goes on a copy, so the loaded material keeps its own emission for its other
    // users.
    const std::shared_ptr<Material> skin = shared->Copy();
    skin->SetColor("_EmissionColor", {0.65f, 0.65f, 0.65f, 1});
    return skin;
}

}  // namespace

REGISTER_BEHAVIOUR(Avatar);

Ref<SceneObject> Avatar::Create(int baseID, int equipsDI, bool fromRoleSelect, std::string_view layer) {
    const Ref<SceneObject> model = Main::Instance->TuvoCharacter->CharacterObject;
    if (!model || !ResourceMgr::Exists(equipsDI, RegularResType::CharacterMesh)) {
        ResourceMgr::UnloadAsset(baseID);
        return nullptr;
    }
    const Ref<SceneObject> copy = model->Clone();
    copy->Get<TuvoSlotController>()->RemoveNow();
    CharacterData& parts = *copy->Get<CharacterData>();
    if (fromRoleSelect) parts.Shadow->SetActive(false);

    const std::shared_ptr<Material> skin = SkinOf(equipsDI, fromRoleSelect);
    parts.HeadRenderer->Materials = {MaterialOf(LowerTeethMaterial), MaterialOf(UpperTeethMaterial), skin};
    parts.LeftEyeRenderer->SetMaterial(MaterialOf(equipsDI));
    // Both eyes share the left eye's own material, so one entry in MaterialList serves the two.
    const std::shared_ptr<Material> eyes = parts.LeftEyeRenderer->OwnMaterial();
    parts.RightEyeRenderer->SetMaterial(eyes);

    const Ref<SceneObject> body = ResourceMgr::Instantiate(equipsDI, RegularResType::CharacterMesh, copy);
    body->ResetLocalPose();
    parts.BodyRenderer = body->Get<ModelRenderer>();
    parts.BodyRenderer->SetMaterial(skin, BodyFurSlot);
    // The bones are looked up in the copy, so that the new body follows the copy's skeleton.
    parts.BodyRenderer->SetBones(body->Get<SmrBoneInfo>()->FindBones(*copy));

    const Ref<Avatar> avatar = Wrap(copy, layer);
    avatar->m_baseResID = baseID;
    // The order is the three head materials at 0 to 2, the eyes at 3 and the body's fur at 4.
    avatar->MaterialList = parts.HeadRenderer->OwnMaterials();
    avatar->MaterialList.push_back(eyes);
    avatar->MaterialList.push_back(parts.BodyRenderer->OwnMaterial(BodyFurSlot));
    return avatar->Object();
}

Ref<SceneObject> Avatar::CreateFromObject(Ref<SceneObject> initGo, std::string_view layer) {
    if (!initGo) return nullptr;
    const Ref<SceneObject> copy = initGo->Clone();
    // The source may be hidden, as CharacterController::Hide switches the model off.
    copy->SetActive(true);
    copy->SetLocalPosition(Vec3(0));
    TuvoSlotController& slots = *copy->Get<TuvoSlotController>();
    slots.Dirt = false;
    slots.UpdateDirt();
    slots.SetEnabled(false);
    return Wrap(copy, layer)->Object();
}

Ref<Avatar> Avatar::Wrap(Ref<SceneObject> copy, std::string_view layer) {
    const Ref<SceneObject> root = SceneObject::Create("Avatar");
    copy->SetParent(root);
    // Set after the copy is attached, or the recursion would miss it.
    root->SetLayerRecursively(LayerNamed(layer));
    const Ref<Avatar> avatar = root->Add<Avatar>();
    avatar->m_animator = copy->Get<Animator>();
    avatar->m_animator->SetGraph(nullptr);
    return avatar;
}

void Avatar::SetMovrixControl(std::string_view path) { m_animator->LoadGraph(path); }

void Avatar::SelectPlayAnimation(std::string_view state) { m_animator->Play(state); }

void Avatar::PlayAnimation(std::string_view name) {
    m_animator->SetBool(name, true);
    m_animator->SetBool("standby", false);
    m_animationName = name;
    m_bubble = true;
}

void Avatar::Tick() {
    if (!m_bubble) return;
    const AnimatorState state = m_animator->CurrentState();
    const bool throwing =
        state.IsName("bubble_throw_left") || state.IsName("bubble_throw_up") || state.IsName("bubble_throw_right");
    // The graph may still be on its way into the throw, so any other state means to keep waiting.
    // NormalizedTime 1 is one full run of the clip.
    if (!throwing || state.NormalizedTime < 1) return;
    // Cleared before the event, so a listener that calls PlayAnimation at once starts a new throw
    // that nothing here undoes.
    m_bubble = false;
    m_animator->SetBool("standby", true);
    m_animator->SetBool(m_animationName, false);
    Main::Instance->EventBus->FireEvent(EventId::Message_BUBBLE_GAME);
}

}  // namespace tuvo
