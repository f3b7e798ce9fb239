#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace engine {
class Texture;
}

namespace tuvo {

// The photo pictures, by animal kind. Each is drawn from the game's own models the first time it is wanted, kept in
// the data folder, and held for the rest of the run.
class PhotoAlbumAssetManager : public Singleton<PhotoAlbumAssetManager> {
public:
    using Pictures = std::map<int, std::shared_ptr<engine::Texture>>;

    static std::string GetAssetPath();
    static std::string GetAssetPath(const std::string& id);
    const Pictures& GetPhotosByAnimalID(const std::string& id, const std::vector<int>& subIDs);

private:
    // The folder of each animal kind's pictures, made when the kind is first asked for.
    std::map<std::string, std::string> _bundleDic;
    std::map<std::string, Pictures> _dic;
};

}  // namespace tuvo
