/*
 * Finds resources by id and loads them from built-in content or from bundle files that it keeps
 * open. An id resolves to a PrefabInfo, through the registry or a folder rule, and Load then picks
 * the source by IsInternal. Open bundles sit in m_assetList with a count of the loads that must be
 * matched by an unload. The registry and the bundle list are shared by all callers and take no
 * lock.
 */
#include "data/resources/ResourceMgr.h"

#include "engine/content/Bundle.h"

namespace tuvo {
namespace {

struct AssetbundleInfo {
    std::shared_ptr<engine::Bundle> Bundle;
    // Counts loads made without isAutoUnload, so it stays 0 for a bundle used only with that flag.
    int RefCount = 0;
};

std::map<int, PrefabInfo> registry;
std::map<std::string, AssetbundleInfo> m_assetList;

// The array is indexed by the enum's position, so the two must change together. A value outside it
// gives an empty folder.
std::string_view FolderOf(RegularResType type) {
    static constexpr std::string_view folders[] = {"Characters/Base/",
                                                   "Characters/Meshs/",
                                                   "Characters/Materials/",
                                                   "Characters/Textures/",
                                                   "Effect/",
                                                   "Sound/",
                                                   "ScenesObjects/",
                                                   "Characters/CommonTextures/",
                                                   "Pet/Park/"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(folders) ? folders[index] : "";
}

Bundle* OpenBundle(const std::string& path, bool isAutoUnload) {
    if (!m_assetList.contains(path)) {
        std::shared_ptr<Bundle> bundle = Bundle::Open(Device::DataFolder + "/Assetbundles/" + path);
        // A failed opening leaves no entry, so the next load tries the file again.
        if (!bundle) return nullptr;
        m_assetList[path].Bundle = std::move(bundle);
    }
    AssetbundleInfo& info = m_assetList[path];
    // Counts every such load, not just the one that opened the bundle. The returned pointer is
    // owned by the list and dies with its entry.
    if (!isAutoUnload) ++info.RefCount;
    return info.Bundle.get();
}

// A bundle is a download and may lack anything; the built-in content may not.
template <class FromBuiltIn, class FromBundle>
auto Load(const PrefabInfo& info, bool isAutoUnload, FromBuiltIn fromBuiltIn, FromBundle fromBundle) {
    // Declared outside the lambda so that there is still a value to return when nothing was found.
    decltype(fromBuiltIn()) loaded;
    Log::Guard(info.Location(), [&] {
        if (info.IsInternal) {
            if (Bundle* bundle = OpenBundle(info.Path, isAutoUnload)) loaded = fromBundle(*bundle);
        } else if (!(loaded = fromBuiltIn())) {
            Resources::ReportMissing(info.Location());
        }
    });
    return loaded;
}

}  // namespace

void ResourceMgr::SetResourceInfo(int resourceID, std::string_view path, std::string_view name, bool isInternal) {
    // emplace leaves an existing entry alone, which makes the first registration hold.
    registry.emplace(resourceID, PrefabInfo{std::string(path), std::string(name), isInternal});
}

const PrefabInfo* ResourceMgr::GetResourceInfo(int resourceID) {
    const auto found = registry.find(resourceID);
    // The pointer stays valid, because map nodes do not move and nothing here erases from the
    // registry.
    return found == registry.end() ? nullptr : &found->second;
}

PrefabInfo ResourceMgr::RegularResInfo(int resourceID, RegularResType type, bool isInternal) {
    if (const PrefabInfo* info = GetResourceInfo(resourceID)) return {info->Path, info->Name, isInternal};
    // An unregistered id 7 of type Effect gets the path "Effect/7.data" and the name "7", hence
    // the location "Effect/7".
    return {Format("{}{}.data", FolderOf(type), resourceID), ToText(resourceID), isInternal};
}

bool ResourceMgr::Exists(int resourceID, RegularResType type) {
    // Asks the built-in content only; bundles are not searched.
    return Resources::Exists(RegularResInfo(resourceID, type).Location());
}

Ref<SceneObject> ResourceMgr::Instantiate(int resourceID, RegularResType type, Ref<SceneObject> parent) {
    const Ref<SceneObject> found = LoadAsset(resourceID, type);
    return found ? found->Clone(parent) : nullptr;
}

Ref<SceneObject> ResourceMgr::LoadTemplate(const PrefabInfo& info, bool isAutoUnload) {
    return Load(
        info, isAutoUnload, [&] { return Resources::FindTemplate(info.Location()); },
        [&](Bundle& bundle) { return bundle.FindTemplate(info.Name); });
}

// The type is erased here and restored by an unchecked cast in LoadAsset, so `read` must produce
// the very type that `type` names.
std::shared_ptr<void> ResourceMgr::LoadShared(const PrefabInfo& info, bool isAutoUnload, const std::type_info& type,
                                              Resources::AssetReader read) {
    return Load(
        info, isAutoUnload, [&] { return Resources::FindAsset(info.Location(), type, read); },
        [&](Bundle& bundle) { return bundle.FindAsset(info.Name, type, read); });
}

void ResourceMgr::UnloadAsset(const std::string& path, bool isDestroy) {
    const auto found = m_assetList.find(path);
    // After two counted loads the first call leaves 1 and keeps the bundle, and the second reaches
    // 0 and closes it. An auto-unload bundle goes from 0 to -1 and closes at once.
    if (found == m_assetList.end() || --found->second.RefCount > 0) return;
    if (isDestroy) found->second.Bundle->DestroyTemplates();
    m_assetList.erase(found);
}

void ResourceMgr::UnloadAsset(int resourceID) {
    const PrefabInfo* info = GetResourceInfo(resourceID);
    if (info && !info->IsInternal) UnloadAsset(info->Path, true);
}

void ResourceMgr::UnloadAllAssets() {
    // UnloadAsset erases from the list, so the loop walks a copy. Bundles with a count above 0
    // stay open.
    for (const auto& [path, info] : std::map(m_assetList)) {
        if (info.RefCount <= 0) UnloadAsset(path, true);
    }
}

bool ResourceMgr::IsBundleOpen(const std::string& path) { return m_assetList.contains(path); }

}  // namespace tuvo
