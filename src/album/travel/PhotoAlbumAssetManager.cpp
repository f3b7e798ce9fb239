/*
 * Hands out an animal kind's photos, taking each from memory, else from its file in the data
 * folder, else from PhotoStudio, which also writes that file.
 */
#include "album/travel/PhotoAlbumAssetManager.h"

#include <filesystem>

#include "album/travel/PhotoStudio.h"
#include "core/GlobalMacro.h"
#include "data/resources/AssetManager.h"
#include "engine/render/Texture.h"

namespace tuvo {

std::string PhotoAlbumAssetManager::GetAssetPath() { return GlobalMacro::dataPath + "/TravelAsset"; }

std::string PhotoAlbumAssetManager::GetAssetPath(const std::string& id) { return GetAssetPath() + "/travel_" + id; }

// The result holds all of the kind's pictures loaded so far, not just those asked for. Photo 12 of
// id 3 lies at TravelAsset/travel_3/12.png under the data path.
const PhotoAlbumAssetManager::Pictures& PhotoAlbumAssetManager::GetPhotosByAnimalID(const std::string& id,
                                                                                    const std::vector<int>& subIDs) {
    auto bundle = _bundleDic.find(id);
    if (bundle == _bundleDic.end()) {
        bundle = _bundleDic.emplace(id, GetAssetPath(id)).first;
        std::error_code error;
        std::filesystem::create_directories(bundle->second, error);
    }
    Pictures& pictures = _dic[id];
    for (int photo : subIDs) {
        if (pictures.contains(photo)) continue;
        const std::string path = bundle->second + "/" + std::to_string(photo) + ".png";
        std::shared_ptr<Texture> picture = std::filesystem::exists(path) ? Texture::LoadFile(path) : nullptr;
        if (!picture) picture = PhotoStudio::Take(ParseInt(id).value_or(0), photo, path);
        // A photo that failed is not stored, so the next call tries it again.
        if (picture) pictures[photo] = picture;
    }
    // What the studio read to take the photos is let go at the end of the frame.
    AssetManager::Instance().UnloadUnusedAssets();
    return pictures;
}

}  // namespace tuvo
