#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// A letter and the words that start with it.
struct AbcSpellAttr {
    std::string Name = "A";
    std::vector<std::string> Spells;

    void Describe(Fields& fields);
};

struct AbcSpellTableData {
    std::vector<AbcSpellAttr> list;

    void Describe(Fields& fields);
};

// The alphabet corner's two bundles, which live in the data folder rather than in the game's own content: the spelling
// table and the games' panel. The first visit of each run puts the game's own there, unless they are there already.
class AbcAssetManager : public Singleton<AbcAssetManager> {
public:
    static constexpr const char* AbcAssetBundleOutPath = "AbcAssetBundle";
    static constexpr const char* tableName = "abctable";
    static constexpr const char* gameUIName = "abcgame";
    // Where the bundles come from, inside the content folder.
    static constexpr const char* ShippedFolder = "abc";

    // Once a run: the bundles reach the data folder when they are missing or older there, and are registered.
    void InitAssetBundle();
    bool IsInit() const { return isInit; }
    // In the data folder; the game's own when the disk would not take it there.
    std::string GetAssetPath(const std::string& name) const;

    // Null when the bundle lacks it or holds something else under that name.
    std::shared_ptr<AbcSpellTableData> GetSpellTable();
    // A template to copy; null when the bundle lacks it.
    Ref<SceneObject> GetUIPanel();
    void GoWriteWord() {}

private:
    friend class Singleton<AbcAssetManager>;
    AbcAssetManager() = default;

    // False when the disk refused it.
    static bool PutInDataFolder(const std::string& name, const std::string& target);

    bool isInit = false;
    // The bundles read from the game's own content.
    std::map<std::string, std::string> m_shipped;
    Ref<SceneObject> m_panel;
};

}  // namespace tuvo
