#pragma once

// The figures of the roles. The player's own pet is a copy of the pet as it is dressed; all others have a template.
namespace tuvo::RoleModels {

// Null for any role but the player's own pet.
Ref<SceneObject> CreateHighModelRole(int id, std::string_view layer);
// From the template, with a shadow; null when there is no such role.
Ref<SceneObject> CreatePlain(int id);
Ref<SceneObject> CreateForWorld(int id);
void ShowShadow(const SceneObject& role, bool shown);
// What fingers and the finish line meet. A role gets only one.
void AddCollider(SceneObject& role);

// Stands in a window facing the player, and plays the animator state.
Ref<SceneObject> CreateForWindow(int id, Ref<SceneObject> stage, Vec3 position, float scale, std::string_view state);
void Play(const SceneObject& role, std::string_view state);

}  // namespace tuvo::RoleModels
