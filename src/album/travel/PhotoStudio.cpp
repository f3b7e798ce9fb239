/*
 * Photographs a friend in one of the studio's sets. Take picks the set from the photo's number,
 * stands the friend in it, poses and lights it from the set's PhotoSet, renders, and removes the
 * friend again within the same call. The studio itself is kept between photos, and the picture is
 * returned even if its file cannot be written.
 */
#include "album/travel/PhotoStudio.h"

#include <filesystem>
#include <map>

#include "data/resources/ResourceMgr.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace tuvo {
namespace {

Ref<SceneObject> TheStudio() {
    static Ref<SceneObject> studio;
    if (!studio) studio = Resources::Instantiate(PhotoStudio::StudioPath);
    return studio;
}

}  // namespace

REGISTER_BEHAVIOUR(PhotoSet);

void PhotoSet::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Pose", Pose).Add("PoseTime", PoseTime).Add("Turn", Turn).Add("Sky", Sky).Add("Light", Light);
}

// A kind missing from the list gets 905201, the same friend as kind 3.
int PhotoStudio::RoleOf(int kind) {
    static const std::map<int, int> roles{{1, 905001}, {2, 905101}, {3, 905201}, {4, 905301},  {5, 905401}, {6, 905501},
                                          {7, 905601}, {8, 905701}, {9, 905801}, {10, 906001}, {11, 905901}};
    const auto found = roles.find(kind);
    return found == roles.end() ? 905201 : found->second;
}

std::shared_ptr<Texture> PhotoStudio::Take(int kind, int photo, const std::string& path) {
    const Ref<SceneObject> studio = TheStudio();
    if (!studio) return nullptr;
    const auto sets = studio->Find("Sets")->Children();
    if (sets.empty()) return nullptr;
    // The last two digits, counted from 1, go round the sets: with 5 sets, photo 301 takes index 0
    // and 307 index 1. Adding the size before subtracting 1 keeps 300 from going negative; it
    // takes index 4.
    const size_t chosen = static_cast<size_t>((photo % 100 + static_cast<int>(sets.size()) - 1)) % sets.size();
    const Ref<SceneObject> set = sets[chosen];
    const Ref<PhotoSet> look = set->Get<PhotoSet>();
    const Ref<SceneObject> stand = set->Find("Stand");

    const Ref<SceneObject> friendObj = ResourceMgr::Instantiate(RoleOf(kind), RegularResType::CharacterBase, stand);
    if (!friendObj) return nullptr;
    friendObj->SetLocalPosition(Vec3(0));
    // The giraffe's long neck would leave the picture.
    if (RoleOf(kind) == 906001) friendObj->SetLocalScale(Vec3(0.8f));
    friendObj->SetLocalEuler({0, look ? look->Turn : 0, 0});
    friendObj->SetLayerRecursively(studio->Layer);
    if (const auto animator = friendObj->GetInChildren<Animator>(Hidden::Include); animator && look) {
        if (animator->HasState(look->Pose)) animator->PlayAtSeconds(look->Pose, look->PoseTime);
        // A step of no time applies the pose at once, as the picture is rendered before another
        // frame passes.
        animator->Step(0);
    }

    const Ref<Camera> lens = set->Find("Eye")->Get<Camera>();
    if (look) {
        lens->Background = look->Sky;
        lens->Light = look->Light;
    }
    std::shared_ptr<Texture> picture = lens->Render(Width, Height);
    // Gone at once: the next photo may be taken in this same frame.
    friendObj->DestroyNow();
    if (!picture) return nullptr;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!picture->SavePng(path)) Log::Warning(Format("The outing photo {} could not be kept", photo));
    return picture;
}

}  // namespace tuvo
