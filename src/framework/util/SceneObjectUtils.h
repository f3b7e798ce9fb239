#pragma once

#include "framework/Prelude.h"

// Makes named scene objects, and shows or hides several at once. One that is given a parent keeps its place in the
// world.
namespace tuvo::SceneObjectUtils {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
constexpr std::string_view EnumNames(PrimitiveType) { return "Sphere Capsule Cylinder Cube Plane Quad"; }

Ref<SceneObject> CreateEmpty(std::string_view name, Ref<SceneObject> parent = nullptr);
Ref<SceneObject> CreatePrimitive(std::string_view name, Ref<SceneObject> parent, PrimitiveType type);
// Throws an `ArgumentNullError` when there is no such template.
Ref<SceneObject> CreateFromResource(std::string_view resourcePath, std::string_view name,
                                    Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Clone(Ref<SceneObject> original, std::string_view name);
Ref<SceneObject> Clone(Ref<SceneObject> original, std::string_view name, Vec3 position, Quat rotation);

// Passes over null entries.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

}  // namespace tuvo::SceneObjectUtils
