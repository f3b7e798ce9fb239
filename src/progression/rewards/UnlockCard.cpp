/*
 * Shows one unlocked food, garment or piece of furniture and, on a click, fires the game action
 * that opens its place. SetData stores the unlock, and both the display and the click choose their
 * branch by the type it holds; an empty one matches none. RewardWindow sets the data first and
 * only then starts the slide, because SetData stops any slide under way.
 */
#include "progression/rewards/UnlockCard.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "decor/addons/ItemStateShareData.h"
#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "engine/tween/Tween.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/rewards/RewardWinControl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(UnlockCard);

void UnlockCard::Describe(Fields& fields) {
    fields.Add("NameLabel", NameLabel).Add("TypeIconSpr", TypeIconSpr).Add("Slider", Slider);
}

void UnlockCard::SetData(Unlock unlock) {
    mData = std::move(unlock);
    if (const auto* food = std::get_if<const FoodTypeTable*>(&mData)) {
        Show((*food)->name, (*food)->icon1);
    } else if (const auto* garment = std::get_if<std::shared_ptr<WardrobeItem>>(&mData)) {
        Show((*garment)->AddOn->Name(), (*garment)->Category->NameIcon);
    } else if (const auto* furniture = std::get_if<std::shared_ptr<RoomItem>>(&mData)) {
        Show((*furniture)->AddOn->Name(), (*furniture)->Category->NameIcon);
    }
    // Cards are reused, and a slide left from the last showing would go on moving this one.
    Tween::KillAll(*Slider);
    Slider->SetLocalPosition(Vec3(0));
}

void UnlockCard::Show(const std::string& name, const std::string& icon) {
    NameLabel->SetText(name);
    TypeIconSpr->SetSpriteName(icon);
}

void UnlockCard::ResetAnimPosition() { Slider->SetLocalPosition({-700, 0, 0}); }

void UnlockCard::PlayShowAnim(float delay) {
    // The card has to wait off the screen during its delay, as the tween moves it from where it
    // stands.
    ResetAnimPosition();
    Tween::LocalMove(*Slider, Vec3(0), SlideTime).SetEase(Ease::OutBounce).SetDelay(delay);
}

void UnlockCard::OnClick() {
    AudioManager::PlayClick();
    // Cleared before the action is fired. RewardWindow reads the same flag when its close button
    // is clicked, and during a level-up closes itself only if it is false.
    Main::Instance->LevelUpHelper->IsAutoUp = false;

    GameStateManager& states = GameStateManager::Instance();
    const int level = RewardWinControl::StLevel;
    if (const auto* food = std::get_if<const FoodTypeTable*>(&mData)) {
        // The food shop gets the row's Id less one, then the level: Id 3 at level 7 sends {2, 7}.
        states.FireAction(GameAction::OpenFoodShop, std::vector<int>{(*food)->Id - 1, level});
    } else if (const auto* garment = std::get_if<std::shared_ptr<WardrobeItem>>(&mData)) {
        // The present state goes along, so that the wardrobe knows where to return.
        states.FireAction(GameAction::OpenWardrobe,
                          WardrobeShareData(*garment, (*garment)->Category, states.CurrentState, level));
    } else if (const auto* furniture = std::get_if<std::shared_ptr<RoomItem>>(&mData)) {
        states.FireAction(GameAction::OpenRoomEdit,
                          RoomShareData(*furniture, (*furniture)->Category, states.CurrentState, level));
    }
}

}  // namespace tuvo
