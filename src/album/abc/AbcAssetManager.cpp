/*
 * Copies the two bundles from the game's content into the data folder, registers them, and reads
 * the spelling table and the panel out of them. InitAssetBundle has to run before either getter,
 * since it puts the files in place and registers their paths. Both getters find their bundle
 * through GetAssetPath, so one that could not be written is read from the content folder instead.
 */
#include "album/abc/AbcAssetManager.h"

#include <filesystem>

#include "core/GlobalMacro.h"
#include "data/files/FileTools.h"
#include "data/resources/AssetManager.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Files.h"
#include "framework/GameLog.h"

namespace tuvo {
namespace {

constexpr const char* SpellTableName = "spelltable";
constexpr const char* PanelName = "PanelAbc";

std::shared_ptr<AssetData> Asset(const std::string& path, const std::string& name) {
    return AssetManager::Instance().GetAsset(path, name, false, false);
}

std::string ShippedPath(const std::string& name) {
    return Resources::Folder() + "/" + AbcAssetManager::ShippedFolder + "/" + name;
}

}  // namespace

void AbcSpellAttr::Describe(Fields& fields) { fields.Add("Name", Name).Add("Spells", Spells); }
void AbcSpellTableData::Describe(Fields& fields) { fields.Add("list", list); }

std::string AbcAssetManager::GetAssetPath(const std::string& name) const {
    if (const auto shipped = m_shipped.find(name); shipped != m_shipped.end()) return shipped->second;
    return FileTools::CombinePaths({GlobalMacro::dataPath, AbcAssetBundleOutPath, name});
}

bool AbcAssetManager::PutInDataFolder(const std::string& name, const std::string& target) {
    const auto shipped = engine::Files::Read(ShippedPath(name));
    if (!shipped) {
        GameLog::Error("the alphabet corner's {0} is not among the game's content", name);
        // Counts as done: with no shipped copy there is nothing to fall back on, so the path stays
        // in the data folder, where an earlier copy may lie.
        return true;
    }
    // A newer game brings its own.
    if (engine::Files::Read(target) == shipped) return true;
    // A folder that could not be made shows as a failed write below.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    if (engine::Files::Write(target, *shipped)) return true;
    GameLog::Error("the alphabet corner could not put {0} in place", name);
    return false;
}

void AbcAssetManager::InitAssetBundle() {
    if (isInit) return;
    isInit = true;
    for (const char* name : {tableName, gameUIName}) {
        // A full disk keeps the corner to the game's own bundles, which are what it would have put there.
        if (!PutInDataFolder(name, GetAssetPath(name))) m_shipped[name] = ShippedPath(name);
        // Asked for again because a refused write has just changed the answer to the content
        // folder's path.
        AssetManager::Instance().AddAssetBundleInfo(GetAssetPath(name));
    }
}

// Reads a fresh table on each call, while the panel below is built once and shared.
std::shared_ptr<AbcSpellTableData> AbcAssetManager::GetSpellTable() {
    const auto asset = Asset(GetAssetPath(tableName), SpellTableName);
    if (!asset->Content() || asset->Content()->Name != "AbcSpellTableData") return nullptr;
    auto table = std::make_shared<AbcSpellTableData>();
    asset->Content()->Read(*table);
    return table;
}

Ref<SceneObject> AbcAssetManager::GetUIPanel() {
    if (m_panel) return m_panel;
    const auto asset = Asset(GetAssetPath(gameUIName), PanelName);
    if (!asset->Content() || !ObjectLoader::IsObjectElement(asset->Content()->Name)) return nullptr;
    m_panel = ObjectLoader::Build(*asset->Content());
    return m_panel;
}

}  // namespace tuvo
