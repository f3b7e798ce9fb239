#pragma once

#include "data/resources/PrefabInfo.h"
#include "framework/Prelude.h"

namespace tuvo {

// The kinds of resource whose ids need no registration, since each kind has a folder.
enum class RegularResType {
    CharacterBase,
    CharacterMesh,
    CharacterMaterial,
    CharacterComTexures,
    Effect,
    Sound,
    ScenesObjects,
    Texture,
    ParkDevice,
};

// Loads resources by id, from the built-in content or from bundle files. T is SceneObject for a template (the
// default), or an asset type such as Material. What is missing or of another type loads as null and is reported as a
// fault, so ask Exists first where that is expected.
class ResourceMgr {
public:
    template <class T>
    using Handle = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<SceneObject>, std::shared_ptr<T>>;

    // The outcome of an asynchronous load: a built-in resource is there at once, one from a bundle in the next frame.
    template <class T>
    class Request {
    public:
        Request(Handle<T> asset, bool fromBundle) : m_asset(asset), m_doneFrame(Clock::FrameCount() + fromBundle) {}
        bool IsDone() const { return Clock::FrameCount() >= m_doneFrame; }
        Handle<T> Asset() const { return IsDone() ? m_asset : nullptr; }

    private:
        Handle<T> m_asset;
        int m_doneFrame;
    };

    // The registry. The first registration of an id holds.
    static void SetResourceInfo(int resourceID, std::string_view path, std::string_view name, bool isInternal);
    static const PrefabInfo* GetResourceInfo(int resourceID);
    // The id's registration if it has one, else its place in the kind's folder.
    static PrefabInfo RegularResInfo(int resourceID, RegularResType type, bool isInternal = false);
    static bool Exists(int resourceID, RegularResType type);

    // A bundle that was only loaded from with `isAutoUnload` goes at the next UnloadAllAssets.
    template <class T = SceneObject>
    static Handle<T> LoadAsset(const PrefabInfo& info, bool isAutoUnload = false) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return LoadTemplate(info, isAutoUnload);
        } else {
            const auto read = [](const ContentNode& node) -> std::shared_ptr<void> { return T::FromContent(node); };
            return std::static_pointer_cast<T>(LoadShared(info, isAutoUnload, typeid(T), read));
        }
    }
    template <class T = SceneObject>
    static Handle<T> LoadAsset(int resourceID, RegularResType type) {
        return LoadAsset<T>(RegularResInfo(resourceID, type));
    }
    // Null for an id that is not registered.
    template <class T = SceneObject>
    static Handle<T> LoadAsset(int resourceID, bool isAutoUnload = false) {
        const PrefabInfo* info = GetResourceInfo(resourceID);
        return info ? LoadAsset<T>(*info, isAutoUnload) : nullptr;
    }
    // A clone of the template; null when it is missing.
    static Ref<SceneObject> Instantiate(int resourceID, RegularResType type, Ref<SceneObject> parent = nullptr);

    template <class T = SceneObject>
    static Request<T> AsyncLoadAsset(const PrefabInfo& info, bool isAutoUnload = false) {
        return {LoadAsset<T>(info, isAutoUnload), info.IsInternal};
    }
    template <class T = SceneObject>
    static Request<T> AsyncLoadAsset(int resourceID, bool isAutoUnload = false) {
        if (const PrefabInfo* info = GetResourceInfo(resourceID)) return AsyncLoadAsset<T>(*info, isAutoUnload);
        Log::Warning(Format("No such resource id registered, ID = {}", resourceID));
        return {nullptr, false};
    }

    // Bundles are counted by their path.
    static void UnloadAsset(const std::string& path, bool isDestroy);
    static void UnloadAsset(int resourceID);
    static void UnloadAllAssets();
    static bool IsBundleOpen(const std::string& path);

private:
    static Ref<SceneObject> LoadTemplate(const PrefabInfo& info, bool isAutoUnload);
    static std::shared_ptr<void> LoadShared(const PrefabInfo& info, bool isAutoUnload, const std::type_info& type,
                                            Resources::AssetReader read);
};

}  // namespace tuvo
