/*
 * Turns a point of the world into interface units, lifts it and clamps it so that a panel stays on
 * the screen, and puts the icon of coins or diamonds on a sprite.
 */
#include "farm/FarmPanels.h"

#include "economy/ConsumeType.h"
#include "economy/PurchaseManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"

namespace tuvo::FarmPanels {
namespace {

const Vec2 PanelLift{0, 150};
const Vec2 ConstantSize{200, 200};

}  // namespace

void ShowCurrency(Sprite& sprite, int costType) {
    const auto type = static_cast<ConsumeType>(costType);
    if (type != ConsumeType::Coin && type != ConsumeType::Diamond) return;
    sprite.SetSpriteName(PurchaseManager::GetMoneyIcon(type));
}

Vec3 InterfacePoint(Vec3 worldPoint) {
    return Vec3(Vec2(Camera::Main()->WorldToScreen(worldPoint)) * WidgetRoot::UnitsPerPixel(), 0);
}

Vec3 PanelAbove(Vec3 worldPoint) {
    const Vec2 wanted = Vec2(InterfacePoint(worldPoint)) + PanelLift;
    // The middle stays half a panel from each edge: a wanted x of 40 becomes 100.
    return Vec3(glm::min(glm::max(wanted, ConstantSize / 2.0f), WidgetRoot::ScreenSize() - ConstantSize / 2.0f), 0);
}

}  // namespace tuvo::FarmPanels
