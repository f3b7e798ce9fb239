/*
 * Registers window templates with WindowManager and list item templates with ResourceMgr, both as
 * built-in content. The name of each is derived from its path, so the tables hold nothing but an
 * id and a path.
 */
#include "data/resources/PrefabPathInfo.h"

#include "data/files/FileTools.h"
#include "data/resources/ResourceMgr.h"
#include "ui/WindowManager.h"
#include "ui/WindowType.h"

namespace tuvo {
namespace {

// Paths keep their extension here; NameIn strips it for the lookup name.
constexpr std::pair<int, std::string_view> ItemViews[] = {
    {ItemViewId::ARItem, "UI/ARPhotograph/ItemView.ui"},
    {ItemViewId::LinkItem, "MiniGame/Link/Item.prefab"},
    {ItemViewId::FarmMailItem, "Farm/Prefabs/FarmMessageItem.prefab"},
    {ItemViewId::KursaalDeviceView, "UI/Park/KursaalDeviceView.prefab"},
    {ItemViewId::FriendItemView, "UI/FriendWin/FriendItemView.prefab"},
    {ItemViewId::MessageItemView, "UI/FriendWin/MessageItemView.prefab"},
    {ItemViewId::FollowItemView, "UI/FriendWin/FollowItemView.prefab"},
    {ItemViewId::RoleTask, "Pet/RoleTask.prefab"},
    {ItemViewId::ChallengeItemView, "UI/MiniGame/ChallengeItemView.prefab"},
    {ItemViewId::FromChallengeItemView, "UI/MiniGame/FromChallengeItemView.prefab"},
    {ItemViewId::ChallengeResultItemView, "UI/MiniGame/ChallengeResultItemView.prefab"},
    {ItemViewId::PaintItem, "UI/Drawing/PaintItem.prefab"},
};

// For "MiniGame/Link/Item.prefab" this gives "Item", which PrefabInfo::Location turns into
// "MiniGame/Link/Item".
std::string NameIn(std::string_view path) { return FileTools::EraseExtension(FileTools::GetFullName(path)); }

}  // namespace

void PrefabPathInfo::InitPrefabPath() {
    for (const auto& [type, path] : WindowPaths()) WindowManager::SetWindowPrefabInfo(type, path, NameIn(path), false);
    // An id that was registered earlier keeps its old entry, since SetResourceInfo does not
    // overwrite.
    for (const auto& [id, path] : ItemViews) ResourceMgr::SetResourceInfo(id, path, NameIn(path), false);
}

}  // namespace tuvo
