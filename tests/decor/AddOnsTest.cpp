/*
 * Tests the stock of add-ons, meaning which are bought, in use or newly unlocked, and what
 * clothes, furniture and the pet's experience make of it. Changes go through the managers, and
 * Stored reads the saved lists back to show what was written. Restore replaces the whole stock and
 * sets the managers and controllers up again. The last test walks the real decoration table for
 * resources that must exist.
 */
#include "DecorFixture.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TableManager.h"
#include "decor/slots/SlotItem.h"
#include "engine/sprites/SpriteLibrary.h"
#include "framework/Errors.h"
#include "pet/MainGameLogic.h"

namespace tuvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using AddOnsTest = DecorFixture;

TEST_F(AddOnsTest, DropsUnknownIdsAndStoresOnlyTheListsThatChanged) {
    const std::vector<int> enabledBefore = Stored().EnabledItems;
    // The three lists are bought, in use and newly unlocked. Ids 1 and 2 match no add-on and are
    // dropped; Shirt is listed as in use alone and still counts as bought.
    const AddOnStock stock{{Cap, 1, 2, BowTie}, {Shirt}, {}};
    AddOns().Init(&stock);

    EXPECT_THAT(Stored().BoughtItems, ElementsAre(Cap, BowTie));
    // Init rewrote the bought list, which had lost ids, but not the list of items in use. That one
    // is saved when WriteChanges is forced with true; without it there is nothing to write.
    EXPECT_EQ(Stored().EnabledItems, enabledBefore);
    EXPECT_EQ(StateOf(BowTie), AddOnItemState::Ready);
    EXPECT_TRUE(AddOns().GetAddOn(Shirt)->IsBought());
    EXPECT_FALSE(AddOns().WriteChanges());
    EXPECT_TRUE(AddOns().WriteChanges(true));
    EXPECT_THAT(Stored().EnabledItems, ElementsAre(Shirt));
}

TEST_F(AddOnsTest, BoostersCountOnceFromThePurchaseWornOrNot) {
    // A negative booster adds nothing: Cap's -5 leaves the sum at StrawHat's 15, which is counted
    // once although the hat is bought twice.
    Play("set row 30005 9101001 Booster -5");
    EXPECT_EQ(AddOns().BoughtAddOnsBoosterSum(), 0);
    for (int id : {Cap, StrawHat, StrawHat}) AddOns().BuyAddOn(AddOns().GetAddOn(id), true);

    EXPECT_EQ(AddOns().BoughtAddOnsBoosterSum(), 15);
    EXPECT_THAT(Stored().BoughtItems, Contains(StrawHat).Times(1));
    // The text shows a tenth of the value, 15 as +1.5, and drops the decimal when it is zero.
    EXPECT_EQ(AddOns().GetAddOn(StrawHat)->BoosterText(), "+1.5");
    EXPECT_EQ(AddOns().GetAddOn(TopHat)->BoosterText(), "+1");
}

TEST_F(AddOnsTest, ABoosterMultipliesEveryGainOfExperience) {
    MainGameLogic& pet = *Main::Instance->MainGameLogic;
    const auto gainOfARest = [&] {
        const double before = pet.Xp();
        pet.AdsRewardSleepyFull();
        return pet.Xp() - before;
    };
    EXPECT_NEAR(gainOfARest(), 100, 0.01);
    AddOns().BuyAddOn(AddOns().GetAddOn(StrawHat), true);
    // A sum of 15 adds 1.5 percent, so 100 becomes 101.5; putting the hat on afterwards does not
    // add it again.
    EXPECT_NEAR(gainOfARest(), 101.5, 0.01);
    Wardrobe().EnableItemById(StrawHat);
    EXPECT_NEAR(gainOfARest(), 101.5, 0.01);
}

TEST_F(AddOnsTest, AConsumableIsGoneWithItsLastUnit) {
    const AddOnPtr hat = AddOns().GetAddOn(StrawHat);
    // Two units are bought, one before and one after the hat is put on. Using the first leaves it
    // worn and its booster counted; using the second takes it off, removes it from the bought list
    // and ends the booster.
    AddOns().BuyOneConsumableAddOn(hat, false);
    AddOns().EnableAddOn(hat, false);
    AddOns().BuyOneConsumableAddOn(hat, false);

    AddOns().ConsumeOneAddOn(hat, true);
    EXPECT_THAT(Worn(), ElementsAre(StrawHat));
    EXPECT_EQ(AddOns().BoughtAddOnsBoosterSum(), 15);

    AddOns().ConsumeOneAddOn(hat, true);
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(Stored().BoughtItems, Not(Contains(StrawHat)));
    EXPECT_EQ(AddOns().BoughtAddOnsBoosterSum(), 0);
    EXPECT_THROW(AddOns().ConsumeOneAddOn(hat, true), InvalidOperationError);
    EXPECT_THROW(AddOns().DisableAddOn(hat, true), InvalidOperationError);
}

TEST_F(AddOnsTest, SetUpLeavesOneItemInUseForEachPlace) {
    // The later id wins a place that two items claim: CloudBed over CastleBed and Cap over
    // StrawHat. The loser stays bought, which is why two beds are counted below.
    Restore({{}, {CastleBed, CloudBed, StrawHat, Cap}, {}});
    EXPECT_THAT(Worn(), ElementsAre(Cap));
    EXPECT_EQ(Furniture().GetEnabledRoomItemForCategory(RoomItemCategory::BedroomBed)->AddOn->Id(), CloudBed);
    EXPECT_EQ(StateOf(CastleBed), AddOnItemState::Ready);
    EXPECT_EQ(StateOf(DefaultBed), AddOnItemState::Ready);
    EXPECT_EQ(Stored().EnabledItems.size(), 17u + 2u);  // with the cap and a fur
    EXPECT_EQ(Furniture().NonDefaultBoughtItemsCount(), 2);

    // A costume pushes out garments on either side of it in the list, so both Shirt and Cap give
    // way to Hero.
    Restore({{}, {Shirt, Hero, Cap}, {}});
    EXPECT_THAT(Worn(), ElementsAre(Hero));
}

TEST_F(AddOnsTest, ALevelUpMarksWhatItUnlocksOnce) {
    Restore({{9101303}, {}, {}});
    const auto unlocked = Clothes().NewlyUnlockItemsInLevels(1, 2, true);

    EXPECT_THAT(unlocked, ElementsAre(Clothes().FindItem(PartyHat)));
    EXPECT_THAT(Stored().NewlyUnlockedItems, ElementsAre(PartyHat));
    EXPECT_EQ(Clothes().NewlyUnlockedItemCountForCategory(WardrobeItemCategory::Headwear), 1);
    EXPECT_THAT(Clothes().NewlyUnlockItemsInLevels(1, 2, true), IsEmpty());
    // This lookup still finds two items for the same levels after the marking, so its result is
    // not a list of what was just marked.
    EXPECT_EQ(Clothes().FindItemsToNewlyUnlockInLevels(1, 2, true).size(), 2u);
}

TEST_F(AddOnsTest, EverythingInTheCatalogueCanBeShown) {
    const auto expectGarment = [](const WardrobeItem& item) {
        // An empty slot item has no mesh or material to look for.
        if (item.SlotItem->IsEmpty()) return;
        EXPECT_TRUE(ResourceMgr::Exists(item.SlotItem->Id, RegularResType::CharacterMesh)) << item.SlotItem->Id;
        EXPECT_TRUE(ResourceMgr::Exists(item.SlotItem->Id, RegularResType::CharacterMaterial)) << item.SlotItem->Id;
    };
    for (const DecorationTable& row : Main::Instance->TableManager->GetTable<DecorationTable>()) {
        EXPECT_TRUE(SpriteLibrary::Find(AddOns().GetAddOn(row.Id)->Icon())) << row.Id;
        if (Furniture().FindItem(row.Id)) {
            EXPECT_TRUE(ResourceMgr::Exists(row.Id, RegularResType::ScenesObjects)) << row.Id;
        } else if (const auto item = Clothes().FindItem(row.Id)) {
            // An item made of parts is checked through the parts, as it has no garment of its own
            // to test.
            if (item->SubItems.empty()) expectGarment(*item);
            for (const auto& [category, part] : item->SubItems) expectGarment(*part);
        } else {
            // A row that neither the furniture nor the clothes know is accepted if it is marked
            // Unlisted.
            EXPECT_EQ(row.Unlocktype, AddOnUnlockType::Unlisted) << row.Id;
        }
    }
}

}  // namespace
}  // namespace tuvo
