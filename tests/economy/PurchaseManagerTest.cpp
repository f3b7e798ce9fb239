/*
 * Checks how rewards given by id change what the player holds, and which icons and names they get.
 * A test starts a fresh game, acts through the shared PurchaseManager and compares the Holdings
 * that GainsOf reports for a lambda. Play feeds scripted commands that switch the network or
 * rewrite a table row, so these have to run before the call they are meant to affect.
 */
#include "economy/PurchaseManager.h"

#include "economy/Holdings.h"
#include "economy/SDKProduct.h"
#include "engine/sprites/SpriteLibrary.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using namespace ItemId;
using PurchaseManagerTest = GameFixture;

// Looks the manager up through Main::Instance on every call, so no test holds on to a reference of
// its own.
PurchaseManager& Wallet() { return *Main::Instance->PurchaseManager; }

TEST_F(PurchaseManagerTest, RewardsGoWhereTheirIdsSay) {
    NewGame();
    const Holdings gains = GainsOf([] {
        // Ten gifts leave six entries: Experience, MoonStone and 9199999 add nothing to the
        // holdings, and 9101401, given twice with 500, still counts as 1.
        for (int id : {Coin, Diamond, Experience, MoonStone, 400201, 9101401, 9101401, 9213202, 9199999, 994101}) {
            Wallet().GetRewardItem(id, 500);
        }
    });
    EXPECT_EQ(gains, (Holdings{{Coin, 500}, {Diamond, 500}, {400201, 500}, {9101401, 1}, {9213202, 1}, {994101, 500}}));
}

TEST_F(PurchaseManagerTest, TravelEnergyIsReportedAsItComes) {
    NewGame();
    Play("set network off");
    EXPECT_EQ(GainsOf([] { Wallet().GetRewardItem(TravelEnergy, 5); }), (Holdings{{TravelEnergy, 5}}));
    Play("set network on");
    Wallet().GetRewardItem(TravelEnergy, 2);
    // Online, the gift must also lead to this request; the scripted wait is the check here.
    Play("until request delivery/add_energy");
}

TEST_F(PurchaseManagerTest, LevelRewardsUseTheirOwnTypeCodes) {
    NewGame();
    // Slot 1 has type 2 and pays 7 diamonds, slot 2 has type 0 and pays nothing, and slot 3 has
    // type 3 and pays 4 of the item in ID3. Two awards come back for three slots.
    for (const char* cell : {"Type1 2", "Name1 钻石", "Num1 7", "Type2 0", "Type3 3", "ID3 994101", "Num3 4"}) {
        Play(std::string("set row 30008 2 ") + cell);
    }
    std::vector<LevelUpAward> awards;
    EXPECT_EQ(GainsOf([&] { awards = Wallet().GiveLevelUpReward(2); }), (Holdings{{Diamond, 7}, {994101, 4}}));
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0].Name, "钻石7");
    EXPECT_TRUE(Wallet().GiveLevelUpReward(9999).empty());

    // The 7 diamonds just awarded bring the balance to exactly 107, so 107 can be spent and 108
    // cannot.
    EXPECT_TRUE(Wallet().HasEnoughMoneyToSpend(ConsumeType::Diamond, 107));
    EXPECT_FALSE(Wallet().HasEnoughMoneyToSpend(ConsumeType::Diamond, 108));
    // Paying in RMB takes nothing from the holdings, which is why a million of it counts as
    // affordable in the next test.
    EXPECT_EQ(GainsOf([] { Wallet().ConsumeMoney(ConsumeType::RMB, 5); }), Holdings());
}

TEST_F(PurchaseManagerTest, RewardRowsTellPotionsApartAndNameOutfits) {
    NewGame();
    using PM = PurchaseManager;
    EXPECT_EQ(PM::GetRewardIcon(HungerPotion) + " " + PM::GetRewardIcon(HealingPotion), "icon_sj03 icon_sj02");
    EXPECT_EQ(PM::GetRewardIcon(CowCostume) + " " + PM::GetRewardIconByNum(CowCostume), "icon_sj25 ktdbbx_nnyf");
    for (const auto& [id, named] : {std::pair{9101401, true},
                                    {9317403, true},
                                    {700020, true},
                                    {9213202, false},
                                    {906101, false},
                                    {Coin, false}}) {
        EXPECT_EQ(PM::ShowRewardName(id), named) << id;
    }
    EXPECT_EQ(PM::GetRewardName(700020), SDKProduct::Products.at(700020).Name);
    EXPECT_TRUE(Wallet().HasEnoughMoneyToSpend(ConsumeType::RMB, 1'000'000));
}

TEST_F(PurchaseManagerTest, EveryRewardAndProductHasAPicture) {
    NewGame();
    std::vector<int> ids = {990005,   990006, 990007,  MoonStone, TravelEnergy, Experience,   VipBalloon,   VipParasol,
                            LandPlot, 1001,   2001,    3001,      700006,       700009,       700020,       700021,
                            700027,   906101, 9317101, 9317201,   EnergyPotion, HungerPotion, HealingPotion};
    for (const auto& owned : EverythingOwned()) {
        // Outfits and ids that begin with 90 are left out of this sweep; 906101 is covered because
        // the list above names it.
        if (!IsOutfit(owned.first) && !BeginsWith(owned.first, "90")) ids.push_back(owned.first);
    }
    for (const auto& row : Main::Instance->TableManager->GetTable<DecorationTable>()) {
        if (BeginsWith(row.Id, "91014")) ids.push_back(row.Id);
    }
    for (int id : ids) {
        const std::string icons[] = {PurchaseManager::GetRewardIcon(id), PurchaseManager::GetRewardIconByNum(id)};
        // Joining the two names gives an empty string only if both are empty, so one picture of
        // either kind is enough here.
        EXPECT_NE(icons[0] + icons[1], "") << id;
        // A popup that shows one item alone draws its counted picture.
        if (IsCurrency(id)) {
            EXPECT_NE(icons[1], "") << id;
        }
        for (const std::string& icon : icons)
            EXPECT_TRUE(icon.empty() || SpriteLibrary::Find(icon)) << id << " " << icon;
    }
    for (const auto& [id, product] : SDKProduct::Products) EXPECT_TRUE(SpriteLibrary::Find(product.Icon)) << id;

    for (int unknown : {990999, 409999, 9199999, 9299999, 994999, 5}) {
        EXPECT_EQ(PurchaseManager::GetRewardIcon(unknown) + PurchaseManager::GetRewardName(unknown), "") << unknown;
    }
}

}  // namespace
}  // namespace tuvo
