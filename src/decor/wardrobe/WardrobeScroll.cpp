#include "decor/wardrobe/WardrobeScroll.h"

#include "core/GameStateManager.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace tuvo {
namespace {

constexpr float MinSwipe = 0.2f;  // in the world, where the screen is 2 high

}  // namespace

REGISTER_BEHAVIOUR(WardrobeScroll);

void WardrobeScroll::OnPress(bool pressed) {
    const RoutedTouch* touch = TouchRouter::Current();
    const std::optional<Vec2> local = touch ? TouchRouter::LocalPoint(Object(), touch->Position) : std::nullopt;
    if (!IsActive() || !local) return;
    const Vec3 point = Object().ToWorld(Vec3(*local, 0));
    if (pressed) {
        mDragID = touch->Id;
        mLastPos = point;
    } else if (touch->Canceled) {
        // A window came over the area meanwhile, such as an offer that another finger opened: the item on offer must
        // not change under it.
        mDragID.reset();
    } else if (const float dx = point.x - mLastPos.x; touch->Id == mDragID && std::abs(dx) > MinSwipe) {
        GameStateManager::Instance().FireAction(dx > 0 ? GameAction::Previous : GameAction::Next);
    }
}

}  // namespace tuvo
