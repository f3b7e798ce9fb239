#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/content/Library.h"
#include "engine/content/Resources.h"

namespace engine {

// Content that comes as a file of its own, such as a download: one <library> whose resources may use the built-in
// templates. What was loaded from it outlives it.
class Bundle {
public:
    // Null when the file cannot be read or is no library.
    static std::shared_ptr<Bundle> Open(const std::string& file);

    // Each answers null when the bundle has no such resource.
    std::shared_ptr<const ContentNode> Read(std::string_view name) const;
    Ref<SceneObject> FindTemplate(std::string_view name);
    std::shared_ptr<void> FindAsset(std::string_view name, const std::type_info& type, Resources::AssetReader read);

    void DestroyTemplates();

private:
    Library m_library;
    std::map<std::string, Ref<SceneObject>> m_templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> m_assets;
};

}  // namespace engine
