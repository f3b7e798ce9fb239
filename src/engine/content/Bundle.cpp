/*
 * Opens one library file and hands out its resources: Read expands one afresh on each call, while
 * built templates and assets are kept in maps under lower-case names.
 */
#include "engine/content/Bundle.h"

#include "engine/content/Expander.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::Open(const std::string& file) {
    const std::optional<std::string> xml = Files::Read(file);
    if (!xml) return nullptr;
    auto bundle = std::make_shared<Bundle>();
    try {
        bundle->m_library.AddFile("", *xml, file);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
    return bundle->m_library.Find("") ? nullptr : bundle;
}

std::shared_ptr<const ContentNode> Bundle::Read(std::string_view name) const {
    const Library::Entry* entry = m_library.Find(name);
    if (!entry) return nullptr;
    // The bundle's library comes first, so its templates win over built-in ones of the same path.
    return std::make_shared<ContentNode>(Expander({&m_library, &Resources::BuiltIn()}).Expand(*entry));
}

Ref<SceneObject> Bundle::FindTemplate(std::string_view name) {
    // An unknown name leaves an empty entry, which is why DestroyTemplates tests for null.
    Ref<SceneObject>& built = m_templates[ToLower(name)];
    if (!built && m_library.Find(name)) built = ObjectLoader::Build(*Read(name));
    return built;
}

std::shared_ptr<void> Bundle::FindAsset(std::string_view name, const std::type_info& type,
                                        Resources::AssetReader read) {
    // The type is part of the key, so one name can be loaded as several kinds of asset.
    std::shared_ptr<void>& asset = m_assets[{ToLower(name), type}];
    if (!asset && m_library.Find(name)) asset = read(*Read(name));
    return asset;
}

void Bundle::DestroyTemplates() {
    for (const auto& [name, built] : m_templates) {
        if (built) built->DestroyNow();
    }
}

}  // namespace engine
