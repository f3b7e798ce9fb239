#pragma once

#include "core/UserManager.h"

namespace tuvo {

// A copy of one of the two pets for the front door, ready to be animated. The second waits far out of sight.
Ref<SceneObject> CreateRolePreview(UserManager::Role role, bool fromRoleSelect);

}  // namespace tuvo
