#pragma once

namespace tuvo {

// The resource ids of the views that lists are built from.
struct ItemViewId {
    enum : int {
        ARItem = 5001,
        LinkItem,
        FarmMailItem,
        KursaalDeviceView,
        FriendItemView,
        MessageItemView,
        FollowItemView,
        RoleTask,
        ChallengeItemView,
        FromChallengeItemView,
        ChallengeResultItemView,
        PaintItem,
    };
};

struct PrefabPathInfo {
    // Registers the templates of all windows and list items.
    static void InitPrefabPath();
};

}  // namespace tuvo
