/*
 * Fills one award row with an icon and a name, then flies that icon to its destination when asked.
 * ChangeInfo stores the award and the id it is shown as, and ShowAnim later picks the flight from
 * those stored values, so ChangeInfo has to come first. Money and outfits fly the same way
 * everywhere, while other awards depend on whether the player is outdoors.
 */
#include "progression/levelup/LevelUpRewardBanner.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/ItemId.h"
#include "engine/render/Camera.h"
#include "farm/fields/FarmFieldView.h"
#include "farm/fields/FarmManager.h"
#include "farm/fields/windows/FarmWindow.h"
#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureItem.h"
#include "pet/CurrentScene.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/rewards/RewardOverlay.h"
#include "ui/gain/PetAlwaysTopWindow.h"

namespace tuvo {
namespace {

constexpr int FlyingIcons = 5;

// An id found in neither table is shown as itself. Buildings are looked up before seeds, so an id
// in both tables would count as a building.
int ShownId(int awardId) {
    if (awardId == 0) return LevelUpHelper::DiKuaiId;
    const TableManager& tables = *Main::Instance->TableManager;
    if (const auto* building = tables.GetTableData<PastureTable>(awardId)) return building->ProduceID;
    if (const auto* seed = tables.GetTableData<FarmSeedTable>(awardId)) return seed->FruitId;
    return awardId;
}

Vec3 OnScreen(const Behaviour& place) { return Camera::Main()->WorldToScreen(place.Object().Position()); }

}  // namespace

REGISTER_BEHAVIOUR(LevelUpRewardBanner);

void LevelUpRewardBanner::Describe(Fields& fields) { fields.Add("IconSprite", IconSprite).Add("NameLabel", NameLabel); }

void LevelUpRewardBanner::ChangeInfo(int id, int num, const std::string& name) {
    m_awardId = id;
    m_shownId = ShownId(id);
    m_num = num;
    IconSprite->SetSpriteName(PurchaseManager::GetRewardIconByNum(m_shownId));
    NameLabel->SetText(name);
}

void LevelUpRewardBanner::ShowAnim() const {
    const Ref<PetAlwaysTopWindow> overlay = RewardOverlay::Current();
    if (!overlay) return;
    const Vec3 from = RewardOverlay::StartAt(Object().Position());
    if (m_shownId == ItemId::Coin || m_shownId == ItemId::Diamond) {
        RewardOverlay::FlyMoney(m_shownId, m_num, FlyingIcons, from);
    } else if (ItemId::IsOutfit(m_shownId)) {
        overlay->PlayWardrobeAnim(IconSprite->SpriteName(), from);
    } else if (IsOutdoors()) {
        FlyOutdoors(*overlay, from);
    } else {
        overlay->PlayPetAnim(IconSprite->SpriteName(), from);
    }
}

// An award that fits no branch plays nothing, and so does one whose plot or building cannot be
// found, since the flight needs its place on screen.
void LevelUpRewardBanner::FlyOutdoors(PetAlwaysTopWindow& overlay, Vec3 from) const {
    const std::string& icon = IconSprite->SpriteName();
    if (ItemId::BeginsWith(m_shownId, "9941")) {
        overlay.PlayGainAnim(icon, 0, from);
    } else if (ItemId::IsParkFacility(m_shownId)) {
        overlay.PlayParkAnim(icon, from);
    } else if (m_shownId == LevelUpHelper::DiKuaiId) {
        const Ref<FarmWindow> farm = Main::Instance->FarmManager->GetWindow();
        // For this award the number is a plot counted from 1, not an amount: 4 means the field
        // view at index 3.
        const Ref<FarmFieldView> plot = farm ? farm->GetFieldView(m_num - 1) : nullptr;
        if (plot) overlay.PlayUnlockAnim(icon, from, OnScreen(*plot), m_num - 1);
    } else if (ItemId::BeginsWith(m_shownId, "9942") || ItemId::BeginsWith(m_shownId, "9943")) {
        const Ref<PastureController> pasture = PastureController::Instance;
        // The lookup needs the award's own id, because the shown id is already that of the
        // produce.
        const Ref<PastureItem> building = pasture ? pasture->GetItemById(m_awardId) : nullptr;
        if (building) overlay.PlayUnlockPetAnim(icon, from, OnScreen(*building), m_awardId);
    }
}

}  // namespace tuvo
