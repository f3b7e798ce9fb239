/*
 * Loads bundles and the single assets in them, and names platforms. AssetBundleInfo tracks a
 * bundle through its states; AssetData then reads its content from such a bundle or straight from
 * Resources.
 */
#include "data/resources/AssetData.h"

#include "data/files/FileTools.h"
#include "engine/content/Bundle.h"

namespace tuvo {

void AssetBundleInfo::Load() {
    // A bundle that is loaded, or being loaded by LoadAsync, is left alone.
    if (state != enAssetBundleState::Unload) return;
    assetBundle = Bundle::Open(Path);
    state = enAssetBundleState::Loaded;
}

Routine AssetBundleInfo::LoadAsync() {
    state = enAssetBundleState::Loading;
    m_useASyncLoadingData = true;
    co_await NextFrame();
    // UnloadAssetBundle may have cleared the flag during the frame of waiting; the bundle is then
    // not opened.
    if (m_useASyncLoadingData) assetBundle = Bundle::Open(Path);
    state = enAssetBundleState::Loaded;
}

void AssetBundleInfo::UnloadAssetBundle() {
    // Cleared before the early return, so that it also reaches a load that is still waiting.
    m_useASyncLoadingData = false;
    if (!IsLoaded()) return;
    assetBundle = nullptr;
    state = enAssetBundleState::Unload;
}

std::string AssetData::FullPath() const { return FileTools::CombinePath(Path, Name); }

void AssetData::LoadAssetBundle(const AssetBundleInfo& info) {
    // Without an open bundle, any earlier content is dropped.
    m_content = info.AssetBundleData() ? info.AssetBundleData()->Read(Name) : nullptr;
}

void AssetData::Load() {
    m_content = Resources::Exists(FullPath()) ? std::make_shared<ContentNode>(Resources::Read(FullPath())) : nullptr;
}

std::string_view AssetBundleUtility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSX: return "OSX";
        case RuntimePlatform::Windows: return "Windows";
        case RuntimePlatform::iOS: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGL: return "WebGL";
        default: return {};
    }
}

std::string_view AssetBundleUtility::GetPlatformName() { return GetPlatformForAssetBundles(RuntimePlatform::Linux); }

}  // namespace tuvo
