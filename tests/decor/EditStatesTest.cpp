#include "DecorFixture.h"

namespace tuvo {
namespace {

class EditStatesTest : public DecorFixture {
protected:
    void OpenWardrobeOn(int id) {
        const auto item = Clothes().FindItem(id);
        GameStateManager& states = GameStateManager::Instance();
        states.FireAction(GameAction::OpenWardrobe, WardrobeShareData(item, item->Category, states.KitchenState));
        Play("until state Wardrobe; until touchable BuyBtn");
    }
    void FailToBuy() { Play("set coins 0; tap BuyBtn; until text \"金币不足\"; tap \"确定\"; wait 0.3"); }
};

TEST_F(EditStatesTest, ACardOpensItsOwnRoomOnItsItemAndLeadsBack) {
    const auto bed = Furniture().FindItem(CloudBed);
    GameStateManager& states = GameStateManager::Instance();
    states.FireAction(GameAction::OpenRoomEdit, RoomShareData(bed, bed->Category, states.TerraceState, 3));
    Play("until state EditBedroom; until text \"云朵床\"; expect visible 9246102; expect visible LockedTag");
    Play("back; until state Terrace");
}

TEST_F(EditStatesTest, WithEverythingOwnedTheWardrobeOpensOnNothing) {
    OpenWardrobeOn(Cap);
    Play("back; until state Kitchen");
    for (const WardrobeItemCategory* category : WardrobeItemCategory::AllCategories) {
        for (const AddOnPtr& item : AddOns().GetAddOnForCategoryId(category->Id)) AddOns().BuyAddOn(item, true);
    }
    Play("until touchable WardrobeEntry; tap WardrobeEntry; until state Wardrobe; wait 0.5; drag 420,400 200,400");
    Play("expect not visible BottomPanel");
}

TEST_F(EditStatesTest, TheClaimIsOfferedOnlyForAnUnownedGarment) {
    OpenWardrobeOn(Hero);
    FailToBuy();
    Play("expect not visible LingQuFuZhuangObj; tap HeadWearBtn");
    FailToBuy();
    Play("expect visible LingQuFuZhuangObj; set coins 200; tap BuyBtn; expect not visible LingQuFuZhuangObj");
    Play("tap RightArrow; tap LeftArrow; expect not visible LingQuFuZhuangObj");
}

TEST_F(EditStatesTest, TheClaimGrantsTheItemItWasShownFor) {
    OpenWardrobeOn(Cap);
    FailToBuy();
    Play("tap LingQuFuZhuangObj");
    Wardrobe().SetItem(Clothes().FindItem(Hero));
    Play("include steps/watch-ad.play; until native event 1175");

    EXPECT_THAT(Worn(), testing::ElementsAre(Cap));
    EXPECT_EQ(StateOf(Hero), AddOnItemState::NotBought);
}

}  // namespace
}  // namespace tuvo
