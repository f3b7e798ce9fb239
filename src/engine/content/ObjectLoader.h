#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/SceneObject.h"

// Builds object trees from content. Other parts of the engine add their own elements, from their source files:
//   const bool registered = ObjectLoader::AddObjectElement("label", {"Label"});
namespace engine::ObjectLoader {

// <label name="Title" text="..."/>: an object with these behaviours. Each attribute that is not the object's own sets
// the field of that name on the first of them that has it; so does a surplus attribute on a plain <object> or <use>.
bool AddObjectElement(std::string_view element, std::vector<std::string> behaviours);

// <ball size="..."/>: not an object, but something added to the enclosing one.
using PartLoader = void (*)(SceneObject& owner, const ContentNode& node);
bool AddPartElement(std::string_view element, PartLoader load);

// Whether Build understands the element as a root: <scene>, <object> or an added object element.
bool IsObjectElement(std::string_view element);
// A tree outside the scene, to be cloned.
Ref<SceneObject> Build(const ContentNode& node);

}  // namespace engine::ObjectLoader
