/*
 * Plays through the wardrobe and the room editor as game states, with their windows, buttons and
 * ways back. State changes are started by FireAction, with or without data naming an item and a
 * state to return to, and Play scripts then wait for the state or window before they tap. The
 * purchase tests go on to compare what the window shows with what the managers hold.
 */
#include "DecorFixture.h"
#include "decor/edit/CommonItemToggle.h"
#include "decor/rooms/RoomEditWindow.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

class EditStatesTest : public DecorFixture {
protected:
    // The kitchen is passed as the state to return to, so CloseBtn leads there. The wait for
    // BuyBtn means that the item must not be owned yet.
    void OpenWardrobeOn(int id) {
        const auto item = Clothes().FindItem(id);
        GameStateManager& states = GameStateManager::Instance();
        states.FireAction(GameAction::OpenWardrobe, WardrobeShareData(item, item->Category, states.KitchenState));
        Play("until state Wardrobe; until touchable BuyBtn");
    }
    // The coins stay at 0 afterwards, so a test that wants a purchase to succeed must set them
    // again.
    void FailToBuy() { Play("set coins 0; tap BuyBtn; until text \"金币不足\"; tap \"确定\"; wait 0.3"); }
};

TEST_F(EditStatesTest, ACardOpensItsOwnRoomOnItsItemAndLeadsBack) {
    const auto bed = Furniture().FindItem(CloudBed);
    GameStateManager& states = GameStateManager::Instance();
    // The data names the terrace as the way back, so closing leads there and not to another room.
    states.FireAction(GameAction::OpenRoomEdit, RoomShareData(bed, bed->Category, states.TerraceState, 3));
    Play("until state EditBedroom; until text \"云朵床\"; expect visible 9246102; expect visible LockedTag");
    Play("tap CloseBtn; until state Terrace");
}

TEST_F(EditStatesTest, TheRoomEditWindowOutsideAnEditStateClosesAtOnce) {
    Play("until touchable KitchenBtn; window 3006; wait 0.5; expect not window 3006; expect state Terrace");
}

TEST_F(EditStatesTest, TheWardrobeLeadsBackToItsRoomAndFromOutdoorsToTheTerrace) {
    GameStateManager& states = GameStateManager::Instance();
    Play("until touchable KitchenBtn; tap KitchenBtn; until state Kitchen; wait 0.5");
    // Without data the wardrobe returns to the state it was opened from, here the kitchen. From
    // the outdoor Pet state below it returns to the terrace instead.
    states.FireAction(GameAction::OpenWardrobe);
    Play("until state Wardrobe; wait 0.5");
    states.FireAction(GameAction::BackButton);
    Play("until state Kitchen; wait 0.5");

    states.ChangeState(states.PetState);
    Play("until state Pet; wait 1");
    states.FireAction(GameAction::OpenWardrobe);
    Play("until state Wardrobe; wait 0.5");
    states.FireAction(GameAction::BackButton);
    Play("until state Terrace");
}

TEST_F(EditStatesTest, WithEverythingOwnedTheWardrobeOpensOnNothing) {
    OpenWardrobeOn(Cap);
    Play("tap CloseBtn; until state Kitchen");
    // Once every item is bought the wardrobe has nothing to offer, so it opens with no selection
    // and keeps its bottom panel hidden, even after a swipe.
    for (const WardrobeItemCategory* category : WardrobeItemCategory::AllCategories) {
        for (const AddOnPtr& item : AddOns().GetAddOnForCategoryId(category->Id)) AddOns().BuyAddOn(item, true);
    }
    Play("until touchable TerraceBtn; tap TerraceBtn; until touchable WardrobeEntry; wait 0.5");
    Play("tap WardrobeEntry; until state Wardrobe; wait 0.5; drag 420,400 200,400");
    Play("expect not visible BottomPanel");
}

TEST_F(EditStatesTest, TheClaimIsOfferedOnlyForAnUnownedGarment) {
    OpenWardrobeOn(Hero);
    FailToBuy();
    // The same failed purchase brings up the claim for headwear but not for the costume Hero.
    Play("expect not visible LingQuFuZhuangObj; tap HeadWearBtn");
    FailToBuy();
    // Once the hat is bought the claim must go at once, and browsing away and back must not bring
    // it up again.
    Play("expect visible LingQuFuZhuangObj; set coins 200; tap BuyBtn; expect not visible LingQuFuZhuangObj");
    Play("tap RightArrow; tap LeftArrow; expect not visible LingQuFuZhuangObj");
}

TEST_F(EditStatesTest, TheClaimGrantsTheItemItWasShownFor) {
    OpenWardrobeOn(Cap);
    FailToBuy();
    Play("tap LingQuFuZhuangObj");
    // The selection moves to Hero while the claim for Cap is still running. The reward must go to
    // the item the claim was tapped for, so Cap is worn and Hero stays unbought.
    Wardrobe().SetItem(Clothes().FindItem(Hero));
    Play("include steps/watch-ad.play; until native event 1175");

    EXPECT_THAT(Worn(), testing::ElementsAre(Cap));
    EXPECT_EQ(StateOf(Hero), AddOnItemState::NotBought);
}

TEST_F(EditStatesTest, ALockedGarmentIsUnlockedWithMoney) {
    OpenWardrobeOn(PartyHat);
    // Two buttons are called BuyBtn by now, so the path picks the one in the dialog. The item is
    // paid for with money, and the coins stay at 1000.
    Play("tap BuyBtn; until window 3908; wait 0.4; tap Dialog/BuyBtn; include steps/pay.play; until not window 3908");
    EXPECT_THAT(Worn(), testing::ElementsAre(PartyHat));
    Play("expect coins = 1000");
}

TEST_F(EditStatesTest, ABoughtPackGivesItsPlaceToTheOther) {
    OpenWardrobeOn(9101433);
    const SceneObject& window = WindowManager::GetWindow(WindowType::WardrobeWin)->Object();
    // The place is read before the purchase, while both pack buttons are shown; afterwards the
    // remaining button must have moved exactly there.
    const float firstPlace = window.Find("GunBtnObj")->LocalPosition().y;
    Play("tap GunBtnObj; until window 3307; wait 0.4; tap 700018/BuyBtn; include steps/pay.play");
    Play("until not visible GunBtnObj; wait 0.2; expect visible ItemSwitch");
    EXPECT_FLOAT_EQ(window.Find("ShuaiBtnObj")->LocalPosition().y, firstPlace);
}

// A pack or the chest that brings the garment on show leaves it owned there, not for sale a second time.
TEST_F(EditStatesTest, AGarmentBroughtByAnotherWindowIsShownOwned) {
    OpenWardrobeOn(9101431);
    Play("tap MonthBtnObj; until window 3307; wait 0.4; tap 700025/BuyBtn; include steps/pay.play");
    Play("include steps/take-reward.play; until not window 3307; wait 0.2; expect visible ItemSwitch");
    Play("expect not visible BuyBtn; expect diamonds = 200");

    Wardrobe().SetItem(Clothes().FindItem(9101438));
    // The item is given while window 3808 covers the wardrobe, so the change has to show once that
    // window closes.
    Play(
        "wait 0.2; expect text \"百宝箱获得\"; tap BuyBtn; until window 3808; give 9101438 1; wait 0.2; tap "
        "KateBoxWindow/CloseBtn");
    Play("until not window 3808; wait 0.2; expect visible ItemSwitch");
}

TEST_F(EditStatesTest, ASwitchedOffDecorationShowsOffAndItsPanelClosesEvenUnderAnotherWindow) {
    Restore({{}, {9213302}, {}});
    Play("include steps/decorate.play; tap TerraceRugBtn; tap ItemSwitch");
    const SceneObject& window = WindowManager::GetWindow(WindowType::RoomEditWin)->Object();
    // Calling ToggleFinish directly brings the switch to its end state, so the sprite can be
    // checked without waiting.
    window.FindDescendant("ItemSwitch")->Get<CommonItemToggle>()->ToggleFinish();
    EXPECT_EQ(window.FindDescendant("SliderSprite")->Get<Sprite>()->SpriteName(), "button26_y");

    // Window 3808 lies over the editor while the panel closes, so the panel must be found hidden
    // when that window goes. The last taps show that the rug can still be picked and seen.
    Play("expect not touchable RightArrow; window 3808; wait 1");
    WindowManager::CloseCurrentWindow();
    Play("wait 0.5; expect not visible BottomPanel; tap TerraceRugBtn; tap RightArrow; expect visible 9213302");
}

TEST_F(EditStatesTest, NewFurnitureIsTaggedAndDataWithoutAWayBackLeadsToTheTerrace) {
    Restore({{}, {}, {CloudBed}});
    // The data has neither an item nor a state to return to: the newly unlocked CloudBed is shown
    // first, and closing falls back to the terrace.
    GameStateManager::Instance().FireAction(GameAction::OpenRoomEdit,
                                            RoomShareData(nullptr, RoomItemCategory::BedroomBed));
    Play("until state EditBedroom; until visible NewTag; expect visible 9246102; tap RightArrow");
    Play("expect not visible NewTag");
    // Hiding the category buttons must leave CloseBtn usable, or there would be no way out of the
    // room.
    WindowManager::GetWindow(WindowType::RoomEditWin).As<RoomEditWindow>()->HideAllButtons(true);
    Play("expect not visible BedroomLampBtn; tap CloseBtn; until state Terrace");
}

}  // namespace
}  // namespace tuvo
