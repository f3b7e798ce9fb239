/*
 * Builds a display copy of either pet and gives it the animation control for its role.
 */
#include "pet/roleselect/RolePreview.h"

#include "pet/Avatar.h"
#include "pet/CharacterController.h"

namespace tuvo {

Ref<SceneObject> CreateRolePreview(UserManager::Role role, bool fromRoleSelect) {
    const Ref<SceneObject> preview =
        Avatar::Create(CharacterController::ModelId, static_cast<int>(role), fromRoleSelect, "BubbleUI");
    // Callers get null when no avatar could be made, and must expect it.
    if (!preview) return nullptr;
    const bool big = role == UserManager::Role::Big;
    preview->Get<Avatar>()->SetMovrixControl(big ? "MovrixControl/BigSelectControl" : "MovrixControl/TwoSelectControl");
    // Only the second copy is moved; the first keeps the position it was created with.
    if (!big) preview->SetLocalPosition({100, 0, 0});
    return preview;
}

}  // namespace tuvo
