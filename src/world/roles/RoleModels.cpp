/*
 * Builds the roles' models for the world and for windows. Both ways first try a copy of the
 * player's own character, which exists only for the id of the player's pet, and otherwise load the
 * plain model of the id. Models for the world also get a shadow, which ShowShadow later finds by
 * name.
 */
#include "world/roles/RoleModels.h"

#include "core/Main.h"
#include "data/resources/ResourceMgr.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "pet/Avatar.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "world/roles/RoleEntity.h"

namespace tuvo::RoleModels {
namespace {

constexpr const char* ShadowName = "PetRoleShadow";

Ref<SceneObject> AddShadow(Ref<SceneObject> role) {
    const Ref<SceneObject> shadow = Resources::Instantiate("Shadow/PetRoleShadow", role);
    // ShowShadow looks for this exact name among the role's children, so both must use the
    // constant.
    shadow->Name = ShadowName;
    shadow->SetLocalPosition({0, 0.05f, 0});
    return role;
}

}  // namespace

Ref<SceneObject> CreateHighModelRole(int id, std::string_view layer) {
    if (id != RoleId::OwnPet()) return nullptr;
    const Ref<SceneObject> copy = Avatar::CreateFromObject(Main::Instance->TuvoCharacter->Model(), layer);
    if (!copy) return nullptr;
    // The copied character brings its own shadow, which would show beside the one that AddShadow
    // adds.
    if (const Ref<SceneObject> shadow = copy->Child(0)->Find("shadow(Clone)")) shadow->SetActive(false);
    copy->GetInChildren<CharacterData>()->CloseAllCollider();
    copy->Child(0)->ResetLocalPose();
    copy->SetLocalScale(1.3f);
    copy->Get<Avatar>()->SetMovrixControl("Characters/MovrixControl/901001Animator");
    return copy;
}

Ref<SceneObject> CreatePlain(int id) {
    if (!ResourceMgr::Exists(id, RegularResType::CharacterBase)) return nullptr;
    return AddShadow(ResourceMgr::Instantiate(id, RegularResType::CharacterBase));
}

Ref<SceneObject> CreateForWorld(int id) {
    const Ref<SceneObject> pet = CreateHighModelRole(id, "Player");
    // CreatePlain adds the shadow itself, so each branch gives exactly one. The result is null
    // when the id has no model either.
    return pet ? AddShadow(pet) : CreatePlain(id);
}

// Needs a role from CreateForWorld or CreatePlain; a window model has no such child.
void ShowShadow(const SceneObject& role, bool shown) { role.Find(ShadowName)->SetActive(shown); }

void AddCollider(SceneObject& role) {
    const Ref<BoxCollider> box = role.GetOrAdd<BoxCollider>();
    // Half the height of 1.2 puts the bottom of the box at the role's origin.
    box->Center = {0, 0.6f, 0};
    box->Size = {0.5f, 1.2f, 0.5f};
}

Ref<SceneObject> CreateForWindow(int id, Ref<SceneObject> stage, Vec3 position, float scale, std::string_view state) {
    Ref<SceneObject> role = CreateHighModelRole(id, "UI");
    if (!role) role = ResourceMgr::Instantiate(id, RegularResType::CharacterBase);
    role->SetLayerRecursively(UILayer);
    // The parent comes first, because the position, angles and scale below are relative to the
    // stage.
    role->SetParent(stage, Keep::LocalPose);
    role->SetLocalPosition(position);
    role->SetLocalEuler({0, -180, 0});
    role->SetLocalScale(scale);
    Play(*role, state);
    return role;
}

void Play(const SceneObject& role, std::string_view state) {
    role.GetInChildren<Animator>(Hidden::Include)->PlayAt(state, 0);
}

}  // namespace tuvo::RoleModels
