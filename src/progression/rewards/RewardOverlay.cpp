/*
 * Finds the overlay that suits the present scene and turns interface or screen points into the
 * places where its flights begin. Outdoors the overlay comes from PetManager, elsewhere from
 * MainWindow, and without one the flights and floating texts are silently skipped.
 */
#include "progression/rewards/RewardOverlay.h"

#include "core/Main.h"
#include "economy/ItemId.h"
#include "engine/render/Camera.h"
#include "pet/CurrentScene.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "ui/hud/MainWindow.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

// Outdoors, flights start from a point this far in front of the world's camera.
constexpr float WorldDepth = 30;

}  // namespace

Ref<PetAlwaysTopWindow> RewardOverlay::Current() {
    if (IsOutdoors()) return Main::Instance->PetManager->AlwaysTopWindow;
    return MainWindow::Instance ? MainWindow::Instance->AlwaysTopWindow : nullptr;
}

// Indoors the point is used as it is. Outdoors it goes through the interface camera to screen
// pixels, then through the main camera into the world.
Vec3 RewardOverlay::StartAt(Vec3 interfacePoint) {
    if (!IsOutdoors()) return interfacePoint;
    return StartAtScreen(Vec2(Camera::ForLayer(UILayer)->WorldToScreen(interfacePoint)));
}

Vec3 RewardOverlay::StartAtScreen(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorld(Vec3(screenPoint, WorldDepth));
}

void RewardOverlay::FlyMoney(int itemId, int amount, int icons, Vec3 from) {
    const Ref<PetAlwaysTopWindow> overlay = Current();
    if (!overlay) return;
    if (itemId == ItemId::Coin) overlay->PlayMutiCoinAnim(amount, icons, from);
    if (itemId == ItemId::Diamond) overlay->PlayMutiDiamondAnim(amount, icons, from);
}

void RewardOverlay::Say(const std::string& text) {
    if (const Ref<PetAlwaysTopWindow> overlay = Current()) overlay->PlayFloatingLabel(text);
}

}  // namespace tuvo
