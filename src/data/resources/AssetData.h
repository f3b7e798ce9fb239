#pragma once

#include "framework/Prelude.h"

namespace engine {
class Bundle;
}

namespace tuvo {

// A bundle file, open or not. One that could not be opened counts as loaded and holds nothing.
class AssetBundleInfo {
public:
    explicit AssetBundleInfo(std::string path) : Path(std::move(path)) {}

    const std::string Path;

    bool IsLoaded() const { return state == enAssetBundleState::Loaded; }
    bool IsLoading() const { return state == enAssetBundleState::Loading; }
    Bundle* AssetBundleData() const { return assetBundle.get(); }

    void Load();
    Routine LoadAsync();
    // What was taken from the bundle stays. An opening that is under way ends without it.
    void UnloadAssetBundle();

private:
    enum class enAssetBundleState { Unload, Loading, Loaded };

    enAssetBundleState state = enAssetBundleState::Unload;
    std::shared_ptr<Bundle> assetBundle;
    bool m_useASyncLoadingData = false;
};

// One asset of a bundle, as the content that its reader turns into a template, a material or a sound.
class AssetData {
public:
    AssetData(std::string path, std::string name, bool unloadBelongedAfterLoaded)
        : Path(std::move(path)), Name(std::move(name)), UnloadBelongedAfterLoaded(unloadBelongedAfterLoaded) {}

    const std::string Path;
    const std::string Name;
    const bool UnloadBelongedAfterLoaded;

    std::string FullPath() const;
    // Null when the asset is not there or not loaded.
    const std::shared_ptr<const ContentNode>& Content() const { return m_content; }

    void LoadAssetBundle(const AssetBundleInfo& info);
    void Load();  // from the built-in resources
    void Unload() { m_content = nullptr; }

private:
    std::shared_ptr<const ContentNode> m_content;
};

enum class RuntimePlatform { OSX, Windows, Linux, iOS, Android, WebGL };

// The name of the folder that holds a platform's bundles; empty for a platform without one.
namespace AssetBundleUtility {
std::string_view GetPlatformForAssetBundles(RuntimePlatform platform);
std::string_view GetPlatformName();
}  // namespace AssetBundleUtility

}  // namespace tuvo
