/*
 * Hands out assets read from registered bundles and keeps the ones callers want cached. Both maps
 * are keyed by a case-blind int hash, of the path for bundles and of path plus name for assets. A
 * bundle has to be registered before GetAsset can open it and let the asset take its content.
 * Removal only flags the sweep of unused resources, which runs in Tick.
 */
#include "data/resources/AssetManager.h"

#include "data/files/FileTools.h"
#include "data/resources/StringExtension.h"

namespace tuvo {
namespace {

using StringExtension::JavaHashCodeIgnoreCase;

int AssetKey(const std::string& path, const std::string& name) {
    return JavaHashCodeIgnoreCase(FileTools::CombinePath(path, name));
}

}  // namespace

void AssetManager::AddAssetBundleInfo(const std::string& path) {
    if (!assetBundleInfoMap.try_emplace(JavaHashCodeIgnoreCase(path), path).second) {
        throw std::invalid_argument("The bundle is registered already: " + path);
    }
}

AssetBundleInfo* AssetManager::GetAssetBundleInfo(const std::string& path) {
    const auto found = assetBundleInfoMap.find(JavaHashCodeIgnoreCase(path));
    // The empty path yields null, whatever is registered.
    return path.empty() || found == assetBundleInfoMap.end() ? nullptr : &found->second;
}

std::shared_ptr<AssetData> AssetManager::GetAsset(const std::string& path, const std::string& name, bool needCached,
                                                  bool unloadBelongedAfterLoaded) {
    // An empty path is no error: the caller gets a fresh, uncached asset whose Content is null.
    if (path.empty()) return std::make_shared<AssetData>("", "", unloadBelongedAfterLoaded);
    const int key = AssetKey(path, name);
    // A hit ignores both flags, which count only when the asset is first loaded.
    if (const auto cached = cachedAssetMap.find(key); cached != cachedAssetMap.end()) return cached->second;

    AssetBundleInfo* bundle = GetAssetBundleInfo(path);
    if (!bundle) throw std::invalid_argument("The bundle is not registered: " + path);
    const auto asset = std::make_shared<AssetData>(path, name, unloadBelongedAfterLoaded);
    bundle->Load();
    asset->LoadAssetBundle(*bundle);
    // This has to follow LoadAssetBundle, which reads from the open bundle.
    if (unloadBelongedAfterLoaded) bundle->UnloadAssetBundle();
    if (needCached) cachedAssetMap[key] = asset;
    return asset;
}

void AssetManager::RemoveCachedAsset(const std::string& path, const std::string& name, bool clearImmediately) {
    // Anyone still holding the removed asset sees its Content turn null.
    if (const auto removed = cachedAssetMap.extract(AssetKey(path, name))) removed.mapped()->Unload();
    if (!clearImmediately) return;
    UnloadAllAssetBundles();
    UnloadUnusedAssets();
}

void AssetManager::RemoveAllCachedResources() {
    // Iterates over a copy, because RemoveCachedAsset takes entries out of the map.
    for (const auto& [key, asset] : std::map(cachedAssetMap)) RemoveCachedAsset(asset->Path, asset->Name, true);
}

void AssetManager::UnloadBelongedAssetbundle(const std::string& fullPathInResources) {
    AssetBundleInfo* bundle = GetAssetBundleInfo(fullPathInResources);
    if (bundle && bundle->IsLoaded()) bundle->UnloadAssetBundle();
}

void AssetManager::UnloadAllAssetBundles() {
    for (const auto& [key, bundle] : assetBundleInfoMap) UnloadBelongedAssetbundle(bundle.Path);
}

void AssetManager::ExecuteUnloadUnusedAssets() { Resources::UnloadUnused(); }

void AssetManager::Tick() {
    // The flag is cleared before the sweep, so a later request starts a new one.
    if (std::exchange(m_clearUnusedAssets, false)) ExecuteUnloadUnusedAssets();
}

}  // namespace tuvo
