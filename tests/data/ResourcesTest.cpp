/*
 * Checks how resources are registered, how bundles are opened, counted and closed, and how texts
 * are hashed. ResourceMgr counts loads against unloads, while AssetManager keeps assets in a cache
 * after their bundle is closed. Both read the small bundle file that the fixture writes below the
 * data folder.
 */
#include <gmock/gmock.h>

#include "data/resources/AssetManager.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "data/resources/StringExtension.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/scene/Frame.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

struct BundleTest : testing::Test {
    BundleTest() {
        Device::DataFolder = folder.Path();
        Files::Write(file, R"(<library><object resource="Kite"><object name="Tail"/></object></library>)");
    }

    driver::TemporaryFolder folder;
    std::string file = folder.Path() / "Assetbundles/toys.data";
};

TEST(ResourceRegistry, TheFirstRegistrationHoldsAndKindsHaveFolders) {
    PrefabPathInfo::InitPrefabPath();
    // The id is already taken, so this call changes nothing, and the lookup below still gives the
    // first location.
    ResourceMgr::SetResourceInfo(5003, "Other/Thing.ui", "Thing", true);
    EXPECT_EQ(ResourceMgr::RegularResInfo(5003, RegularResType::Effect).Location(), "Farm/Prefabs/FarmMessageItem");
    EXPECT_EQ(ResourceMgr::RegularResInfo(906001, RegularResType::CharacterBase).Location(), "Characters/Base/906001");
    EXPECT_EQ(WindowManager::GetWindowPrefabInfo(WindowType(3203))->Name, "WashWindow");
    EXPECT_FALSE(ResourceMgr::LoadAsset(3201));
    EXPECT_FALSE(ResourceMgr::LoadAsset(1000, RegularResType::Sound)) << "a sound is no template";
}

TEST_F(BundleTest, StaysOpenForAsManyUnloadsAsLoads) {
    const PrefabInfo kite{"toys.data", "Kite", true};
    const Ref<SceneObject> loaded = ResourceMgr::LoadAsset(kite);
    // A second load of the same bundle, which is finished by the next frame and not before.
    const auto request = ResourceMgr::AsyncLoadAsset(kite);
    EXPECT_FALSE(request.IsDone());
    Frame::Step(0.1f);
    EXPECT_TRUE(loaded && request.Asset() == loaded);

    // Leaves the bundle open: both loads were made without the second argument. It takes the two
    // UnloadAsset calls below to match them, and the object dies with the last.
    ResourceMgr::UnloadAllAssets();
    ResourceMgr::UnloadAsset(kite.Path, true);
    EXPECT_TRUE(loaded);
    ResourceMgr::UnloadAsset(kite.Path, true);
    EXPECT_FALSE(loaded);

    // Loaded with true, the bundle is closed by UnloadAllAssets alone.
    EXPECT_TRUE(ResourceMgr::LoadAsset(kite, true));
    ResourceMgr::UnloadAllAssets();
    EXPECT_FALSE(ResourceMgr::IsBundleOpen(kite.Path));
    EXPECT_FALSE(ResourceMgr::LoadAsset({"absent.data", "Kite", true}));
    EXPECT_FALSE(ResourceMgr::IsBundleOpen("absent.data"));
}

TEST_F(BundleTest, CachedAssetsOutliveTheirBundle) {
    AssetManager& assets = AssetManager::Instance();
    // A bundle must be added before it is asked for, and may be added only once.
    EXPECT_THROW(assets.GetAsset(file, "Kite", true, true), std::invalid_argument);
    assets.AddAssetBundleInfo(file);
    EXPECT_THROW(assets.AddAssetBundleInfo(file), std::invalid_argument);

    const auto kite = assets.GetAsset(file, "Kite", true, true);
    EXPECT_FALSE(assets.GetAssetBundleInfo(file)->IsLoaded());
    EXPECT_EQ(kite->Content()->Children.at(0).Get("name"), "Tail");
    // Names are matched without regard to case and give the very same cached asset.
    EXPECT_EQ(assets.GetAsset(file, "KITE", true, true), kite);
    // A missing asset comes back as an object without content, not as null.
    EXPECT_FALSE(assets.GetAsset(file, "Ball", false, false)->Content());
    assets.RemoveAllCachedResources();
    // The pointer held here stays valid, but clearing the cache empties what it refers to.
    EXPECT_FALSE(kite->Content());
    EXPECT_FALSE(assets.GetAssetBundleInfo(file)->IsLoaded());
}

TEST(StringExtension, HashesUtf16UnitsAndWraps) {
    EXPECT_EQ(StringExtension::JavaHashCode("a"), 97);
    // The sum wraps at 32 bits, and this text lands exactly on the smallest value.
    EXPECT_EQ(StringExtension::JavaHashCode("polygenelubricants"), INT32_MIN);
    // The sign is two UTF-16 units, hashed one after the other: the first times 31, plus the
    // second.
    EXPECT_EQ(StringExtension::JavaHashCode("😀"), 0xD83D * 31 + 0xDE00);
    EXPECT_NE(StringExtension::JavaHashCodeIgnoreCase("É"), StringExtension::JavaHashCodeIgnoreCase("é"));
}

}  // namespace
}  // namespace tuvo
