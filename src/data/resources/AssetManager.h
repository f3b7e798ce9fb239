#pragma once

#include "data/resources/AssetData.h"
#include "framework/Singleton.h"

namespace tuvo {

// A cache of assets from bundle files that features register by their full path. Letter case does not matter.
class AssetManager : public Singleton<AssetManager> {
public:
    // Throws for a bundle that is registered already.
    void AddAssetBundleInfo(const std::string& path);
    AssetBundleInfo* GetAssetBundleInfo(const std::string& path);
    // Throws for a bundle that is not registered.
    std::shared_ptr<AssetData> GetAsset(const std::string& path, const std::string& name, bool needCached,
                                        bool unloadBelongedAfterLoaded);

    void RemoveCachedAsset(const std::string& path, const std::string& name, bool clearImmediately);
    void RemoveAllCachedResources();
    void UnloadBelongedAssetbundle(const std::string& fullPathInResources);
    void UnloadAllAssetBundles();

    // The sweep of what nothing holds is costly, so requests of one frame share one, in the next Tick.
    void UnloadUnusedAssets() { m_clearUnusedAssets = true; }
    void ExecuteUnloadUnusedAssets();
    void Tick();

private:
    std::map<int, std::shared_ptr<AssetData>> cachedAssetMap;
    std::map<int, AssetBundleInfo> assetBundleInfoMap;
    bool m_clearUnusedAssets = false;
};

}  // namespace tuvo
