#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Library;
}

// Content by path. A resource's path is that of its XML file under content/ without the extension, or whatever the
// `resource` attribute says on the file's root or on a child of a <library>. Case is ignored.
// Load... reports a missing resource as a fault and Find... does not; both then answer null.
namespace engine::Resources {

// The host sets the folder; tests may add files from memory.
void SetFolder(std::string folder);
const std::string& Folder();
Library& BuiltIn();
void AddFile(std::string_view path, std::string_view xml);

bool Exists(std::string_view path);
// The paths that begin with `prefix`, sorted, bar templates that need parameters.
std::vector<std::string> List(std::string_view prefix = {});
// The resource's expanded element, built anew for each call. Throws when it is missing.
ContentNode Read(std::string_view path);
// A file of the content folder as it is ("tables/FoodTable.csv"). Throws when it is missing.
std::string ReadFile(std::string_view path);

// A template is an object tree outside the scene that gets no notices. Clone it; do not change it.
Ref<SceneObject> LoadTemplate(std::string_view path);
Ref<SceneObject> FindTemplate(std::string_view path);
Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr);

using AssetReader = std::shared_ptr<void> (*)(const ContentNode&);
std::shared_ptr<void> FindAsset(std::string_view path, const std::type_info& type, AssetReader read);
void ReportMissing(std::string_view path);

// An asset is any type with `static std::shared_ptr<T> FromContent(const ContentNode&)`. It is read once and shared.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    const AssetReader read = [](const ContentNode& node) -> std::shared_ptr<void> { return T::FromContent(node); };
    return std::static_pointer_cast<T>(FindAsset(path, typeid(T), read));
}
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    std::shared_ptr<T> asset = Find<T>(path);
    if (!asset) ReportMissing(path);
    return asset;
}

// Forgets the assets that nothing else holds, and the painted pictures that the next frame does not show.
void UnloadUnused();

}  // namespace engine::Resources
