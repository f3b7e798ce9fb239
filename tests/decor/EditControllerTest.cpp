/*
 * Exercises the controllers behind the wardrobe and the room editor: browsing, buying, putting on
 * and taking off. The selection is what the player is trying on, while Worn and StateOf tell what
 * is really in use, and many tests check that one changes without the other. Most tests begin with
 * Restore, so that the stock and the controllers' selections start from a known state.
 */
#include "DecorFixture.h"
#include "decor/edit/ItemSelection.h"
#include "framework/Errors.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Category = WardrobeItemCategory;

class EditControllerTest : public DecorFixture {
protected:
    static void Select(int id) { Wardrobe().SetItem(Clothes().FindItem(id)); }
    static int Selected() { return Wardrobe().GetCurBuyItem()->Id(); }
    // ToggleAddOn works on the current selection, so the item has to be selected first.
    static void Toggle(int id) {
        Select(id);
        Wardrobe().ToggleAddOn();
    }
};

TEST_F(EditControllerTest, BrowsingWrapsPastTheEmptyItemAndOnlyTriesOn) {
    Restore({{}, {StrawHat}, {}});
    Wardrobe().SetCategory(Category::Headwear);
    EXPECT_EQ(Selected(), StrawHat);
    // Two steps back from StrawHat go to Cap and then wrap to the last hat; the empty default item
    // is passed over.
    Wardrobe().SelectPreviousItem();
    Wardrobe().SelectPreviousItem();
    EXPECT_EQ(Selected(), 9101012);
    Wardrobe().SetCategory(Category::Headwear);
    EXPECT_EQ(Wardrobe().GetCurrentItems(true).at(Category::Headwear), Clothes().FindItem(Cap));

    Wardrobe().SetCategory(Category::Tie);
    EXPECT_EQ(Selected(), BowTie);
    // Moving to ties drops the hat that was being tried on, and the worn StrawHat shows again.
    // Leaving the editor does the same for the tie, and the stored items never changed.
    EXPECT_EQ(Wardrobe().GetCurrentItems(true).at(Category::Headwear), Clothes().FindItem(StrawHat));
    Wardrobe().OnEditExit();
    EXPECT_EQ(Wardrobe().GetCurrentItems(true).at(Category::Tie), Category::Tie->DefaultItem);
    EXPECT_THAT(Worn(), ElementsAre(StrawHat));
}

TEST_F(EditControllerTest, ACategoryOfNothingCannotBeBrowsed) {
    WardrobeEditController copy;
    copy.CopySlots(Wardrobe());
    EXPECT_EQ(copy.SelectNextItem(Category::Tie, true), Clothes().FindItem(BowTie));
    // The slot now holds just the default item, which browsing skips, so there is nothing to move
    // to and the call throws.
    copy.AddSlot(Category::Tie, {Category::Tie->DefaultItem});
    EXPECT_THROW(copy.SelectNextItem(Category::Tie, true), ArgumentError);
}

TEST_F(EditControllerTest, ASelectionKeepsToItsOwnItems) {
    ItemSelection<WardrobeItem, Category> hats(Clothes().FindItemsForCategory(Category::Headwear),
                                               Category::Headwear->DefaultItem);
    hats.SelectPreviousItem();
    EXPECT_EQ(hats.SelectedItemIndex(), hats.Count() - 1);
    hats.SelectNextItem();
    EXPECT_EQ(hats.SelectedItem(), hats[0]);
    // Indexes run from 0 to Count() - 1, so Count() itself is refused.
    EXPECT_THROW(hats.SetSelectedItemIndex(hats.Count()), ArgumentOutOfRangeError);
    try {
        hats.SetSelectedItem(Clothes().FindItem(BowTie));
        ADD_FAILURE();
    } catch (const ArgumentError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(Format("Items.Count: {0} Unknown item: ", hats.Count())));
    }
    // Both refused assignments leave the selection where it was.
    EXPECT_EQ(hats.SelectedItemIndex(), 0);
}

TEST_F(EditControllerTest, ANewItemComesFirstAndLosesItsMarkOnceSeen) {
    Restore({{}, {Cap}, {TopHat, Shirt}});
    Wardrobe().SetCategory(Category::Headwear);
    // The new TopHat is chosen ahead of Cap, although Cap is worn. Its mark goes when the
    // selection moves on, and the shorter list is stored at once.
    EXPECT_EQ(Selected(), TopHat);
    EXPECT_EQ(AddOns().NewlyUnlockedAddOnsCount(), 2);
    Wardrobe().SelectNextItem();
    EXPECT_THAT(Stored().NewlyUnlockedItems, ElementsAre(Shirt));

    // A restore while a new item is selected must not leave it to be unmarked later.
    Select(Shirt);
    Restore({});
    EXPECT_NO_THROW(Select(Cap));
}

TEST_F(EditControllerTest, APurchaseIsRefusedForTheFirstReasonThatHolds) {
    // The table changes make several reasons hold at once: 9101008 also needs level 9 but must
    // report the sign first.
    Play("set coins 200; set diamonds 44; set row 30005 9101002 Unlocktype 5; set row 30005 9101008 UnlockLevel 9");
    const std::pair<int, BuyState> cases[] = {
        {9101008, BuyState::ItemLockedBySign},
        {9101438, BuyState::ItemLockByKate},
        {StrawHat, BuyState::ItemLockByTravel},
        {PartyHat, BuyState::ItemLockedByLevel},
        {Shirt, BuyState::NotEnoughCoins},
        {9101407, BuyState::NotEnoughDiamonds},
        {Cap, BuyState::ItemBought},
    };
    // Refusals cost nothing. Cap comes last and takes all 200 coins, while the 44 diamonds stay as
    // they were.
    for (const auto& [id, state] : cases) {
        Select(id);
        EXPECT_EQ(Wardrobe().CheckAndBuyItem(true), state) << id;
    }
    EXPECT_THAT(Worn(), ElementsAre(Cap));
    Play("expect coins = 0; expect diamonds = 44");

    Select(TopHat);
    // Unlocking TopHat costs 30 of the 44 diamonds and puts it on; the 14 left do not pay for
    // 9101009, and nothing is taken for it.
    EXPECT_EQ(Wardrobe().TryUnlockingSelectedItem(), BuyState::ItemBought);
    Select(9101009);
    EXPECT_EQ(Wardrobe().TryUnlockingSelectedItem(), BuyState::NotEnoughDiamonds);
    EXPECT_THAT(Worn(), ElementsAre(TopHat));
    Play("expect diamonds = 14");
}

TEST_F(EditControllerTest, ACostumeAndGarmentsTakeEachOtherOff) {
    Restore({{Hero, Shirt, 902001}, {Cap, BowTie}, {}});
    Toggle(Hero);
    EXPECT_THAT(Worn(), ElementsAre(Hero));
    // A fur goes with a costume, so Hero stays on, and a second toggle brings the default fur
    // back. A garment such as Shirt does take the costume off.
    Toggle(902001);
    EXPECT_THAT(Worn(), ElementsAre(Hero));
    Toggle(902001);
    EXPECT_EQ(Clothes().GetCurrentFurItem(), Category::Fur->DefaultItem);
    Toggle(Shirt);
    EXPECT_THAT(Worn(), ElementsAre(Shirt));
    // TopHat was never bought, so it cannot be toggled.
    EXPECT_THROW(Toggle(TopHat), InvalidOperationError);
}

// A garment put on from outside while the costume is worn goes with the costume, and is stored so.
TEST_F(EditControllerTest, TakingACostumeOffLeavesItsPlacesEmpty) {
    Restore({{Hero, Cap}, {Hero}, {}});
    Select(Cap);
    AddOns().EnableAddOn(AddOns().GetAddOn(Cap), false);
    Toggle(Hero);
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_EQ(StateOf(Cap), AddOnItemState::Ready);
    for (Category* part : Category::Costume->SubCategories) EXPECT_TRUE(Wardrobe().GetSelectedItem(part)->IsDefault());
}

TEST_F(EditControllerTest, WithNoCategoryOpenNothingHappens) {
    Restore({{}, {Cap}, {}});
    // Cap is worn, so this takes it off and leaves no category open. The calls below then have no
    // selection to act on and must neither throw, dress the pet nor spend coins.
    Toggle(Cap);
    ASSERT_FALSE(Wardrobe().GetSelectedItem());

    Wardrobe().SelectNextItem();
    Wardrobe().SelectPreviousItem();
    Wardrobe().ToggleAddOn();
    EXPECT_EQ(Wardrobe().CheckAndBuyItem(true), BuyState::None);
    EXPECT_THAT(Worn(), IsEmpty());
    Play("expect coins = 1000");
}

TEST_F(EditControllerTest, EnablingByIdReplacesWhateverIsInUse) {
    Restore({{CastleBed, StrawHat}, {CloudBed, Cap}, {}});
    Decorator().EnableItemById(CastleBed);
    Wardrobe().EnableItemById(StrawHat);
    // The wardrobe is given a bed, which is not among its items, and ignores it: CastleBed stays
    // in use.
    Wardrobe().EnableItemById(CloudBed);

    EXPECT_EQ(StateOf(CloudBed), AddOnItemState::Ready);
    EXPECT_EQ(StateOf(CastleBed), AddOnItemState::Enabled);
    EXPECT_THAT(Worn(), ElementsAre(StrawHat));
}

TEST_F(EditControllerTest, AVisitedHouseFallsBackToTheDefaults) {
    Restore({{}, {9224402}, {}});
    // Categories that the visited house does not list show their default. The player's own
    // furniture is not touched, so 9224402 stays enabled.
    Decorator().SetVisitItems({{RoomItemCategory::BedroomBed->Id, AddOns().GetAddOn(CloudBed)}});
    EXPECT_EQ(Decorator().GetSelectedItem(RoomItemCategory::BedroomBed), Furniture().FindItem(CloudBed));
    EXPECT_TRUE(Decorator().GetSelectedItem(RoomItemCategory::KitchenWall)->IsDefault());
    EXPECT_EQ(StateOf(9224402), AddOnItemState::Enabled);
}

}  // namespace
}  // namespace tuvo
