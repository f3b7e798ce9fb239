/*
 * Creates scene objects from nothing, from a template or from another object, and names them.
 * CreatePrimitive builds a resource path and hands over to CreateFromResource, which clones the
 * template; Parented then attaches the result if a parent was given.
 */
#include "framework/util/SceneObjectUtils.h"

#include "framework/Assert.h"

namespace tuvo::SceneObjectUtils {
namespace {

Ref<SceneObject> Parented(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (parent) object->SetParent(parent);
    return object;
}

}  // namespace

Ref<SceneObject> CreateEmpty(std::string_view name, Ref<SceneObject> parent) {
    return Parented(SceneObject::Create(name), parent);
}

Ref<SceneObject> CreatePrimitive(std::string_view name, Ref<SceneObject> parent, PrimitiveType type) {
    // Cube asks for "Primitives/Cube", so a template is needed for each name in EnumNames.
    return CreateFromResource("Primitives/" + ToText(type), name, parent);
}

Ref<SceneObject> CreateFromResource(std::string_view resourcePath, std::string_view name, Ref<SceneObject> parent) {
    const Ref<SceneObject> original = Resources::FindTemplate(resourcePath);
    // This has to come before Clone, which calls through the reference.
    Assert::NotNull(original, "resourcePath", "No resource exists at the specified path: {0}", resourcePath);
    return Parented(Clone(original, name), parent);
}

Ref<SceneObject> Clone(Ref<SceneObject> original, std::string_view name) {
    const Ref<SceneObject> copy = original->Clone();
    copy->Name = name;
    return copy;
}

// The pose is set after copying, so it replaces whatever the copy took from the original.
Ref<SceneObject> Clone(Ref<SceneObject> original, std::string_view name, Vec3 position, Quat rotation) {
    const Ref<SceneObject> copy = Clone(original, name);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return copy;
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace tuvo::SceneObjectUtils
