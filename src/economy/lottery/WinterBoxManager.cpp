/*
 * Draws the prizes for a dear and a cheap box, with CurrentState choosing between their two
 * tables. Each roll from 0 to 9999 is turned into a prize and granted before the next, so an
 * outfit just won is not found again within the same ten. ListReward keeps the last draw for
 * display.
 */
#include "economy/lottery/WinterBoxManager.h"

#include "core/Main.h"
#include "decor/addons/AddOnManager.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/ItemId.h"
#include "platform/Analytics.h"

namespace tuvo {
namespace {

using Category = WardrobeItemCategory;

Cmd::ExchangeItem ClothOr(const Category* category, bool isCommon, int diamonds) {
    // The diamonds stand in when the category has no suitable outfit left.
    return WinterBoxManager::GetRandomCloth(category, isCommon).value_or(Cmd::ExchangeItem{ItemId::Diamond, diamonds});
}

Cmd::ExchangeItem GlassesOrHatOr(bool isCommon, int diamonds) {
    const Category* first = Category::Headwear;
    const Category* second = Category::Eyewear;
    // A coin toss decides which category is tried first, so that one is not used up before the
    // other.
    if (Random::Range(0, 2) == 1) std::swap(first, second);
    // The second lookup runs even if the first finds something, which does no harm because a
    // lookup grants nothing. Diamonds come only when both categories are empty.
    return WinterBoxManager::GetRandomCloth(first, isCommon).value_or(ClothOr(second, isCommon, diamonds));
}

}  // namespace

void WinterBoxManager::OpenOneBox() {
    Draw(1, IsReal() ? UmengEvents::ev_real_box_one : UmengEvents::ev_common_box_one);
}

void WinterBoxManager::OpenTenBox() {
    Draw(10, IsReal() ? UmengEvents::ev_real_box_ten : UmengEvents::ev_common_box_ten);
}

void WinterBoxManager::Draw(int times, const std::string& analyticsEvent) {
    ListReward.clear();
    for (int i = 0; i < times; ++i) {
        Analytics::Report(analyticsEvent);
        const int roll = Random::Range(0, 10000);
        Rewards::Grant({ListReward.emplace_back(IsReal() ? GetRandomItemReal(roll) : GetRandomItemCommon(roll))});
    }
}

// Coins have 48%, the 1000 diamonds 1%, glasses or hats 18%, costumes 5%, ties 18% and potions
// 10%.
Cmd::ExchangeItem WinterBoxManager::GetRandomItemReal(int roll) {
    if (roll < 3000) return {ItemId::Coin, 8000};
    if (roll < 4800) return {ItemId::Coin, 12000};
    if (roll < 4900) return {ItemId::Diamond, 1000};
    if (roll < 6700) return GlassesOrHatOr(false, 166);
    if (roll < 7200) return ClothOr(Category::Costume, false, 800);
    if (roll < 9000) return ClothOr(Category::Tie, false, 166);
    return {ItemId::HealingPotion, 2};
}

// Coins have 73%, dresses 6%, ties 10%, potions 1%, and glasses or hats 10%. A roll of 8950 gives
// three energy potions.
Cmd::ExchangeItem WinterBoxManager::GetRandomItemCommon(int roll) {
    if (roll < 4800) return {ItemId::Coin, 500};
    if (roll < 7300) return {ItemId::Coin, 1500};
    if (roll < 7900) return ClothOr(Category::Dress, true, 30);
    if (roll < 8900) return ClothOr(Category::Tie, true, 30);
    if (roll < 9000) return {ItemId::EnergyPotion, 3};
    return GlassesOrHatOr(true, 30);
}

std::optional<Cmd::ExchangeItem> WinterBoxManager::GetRandomCloth(const Category* category, bool isCommon) {
    // The order is the manager's and not random, so the same outfit comes up until it is owned.
    for (const AddOnPtr& item : Main::Instance->AddOnManager->GetAddOnForCategoryId(category->Id)) {
        if (item->IsBuy() && !item->IsBought() && (!isCommon || item->PriceType() == AddOnPriceType::Coins)) {
            return Cmd::ExchangeItem{item->Id(), 1};
        }
    }
    return std::nullopt;
}

}  // namespace tuvo
