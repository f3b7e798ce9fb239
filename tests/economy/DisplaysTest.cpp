/*
 * Sets up a game, changes the wallet, the data tables or the platform options, and then reads what
 * labels, icons and badges show. Table rows and options are changed through script commands run by
 * Play, while prices and counters are read from the scene objects themselves. A change is made
 * before the event, call or window that has to show it.
 */
#include "core/Main.h"
#include "decor/addons/AddOnManager.h"
#include "economy/PurchaseManager.h"
#include "economy/widgets/BuyButtons.h"
#include "engine/widgets/Label.h"
#include "framework/EventBus.h"
#include "platform/ads/AdsManager.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

using DisplaysTest = GameFixture;

std::string TextOf(std::string_view path) { return Scenes::Find(path)->Get<Label>()->Text(); }

TEST_F(DisplaysTest, CountersFollowTheWalletAndTheirOwnAdvertisement) {
    NewGame();
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    wallet.BuyCoin(234);
    wallet.ConsumeDiamond(12);
    // The totals rest on a new game that starts with 1000 coins and 100 diamonds: 1000 + 234 =
    // 1234 and 100 - 12 = 88.
    EXPECT_EQ(TextOf("CoinRef/CoinLabel"), "1234");
    EXPECT_EQ(TextOf("DiamondRef/DiamondLabel"), "88");

    using Kind = AdsManager::IosAdsType;
    const auto adsReady = [](Kind kind) { Main::Instance->EventBus->FireEvent(EventId::Ads_Is_Ready, kind); };
    Play("set option native.getAdsServerConfig 0");
    adsReady(Kind::Gold);
    adsReady(Kind::Diamond);
    Play("expect not visible CoinRef/HasAdsObj; expect not visible DiamondRef/HasAdsObj");
    Play("set option native.isAdsReady true; set option native.getAdsServerConfig 2");
    // The options now allow both badges, yet the diamond one must stay hidden until an event of
    // its own kind arrives.
    adsReady(Kind::Gold);
    Play("expect visible CoinRef/HasAdsObj; expect not visible DiamondRef/HasAdsObj");
    adsReady(Kind::Diamond);
    Play("expect visible DiamondRef/HasAdsObj");
}

TEST_F(DisplaysTest, BuyButtonShowsThePriceOrHowTheItemIsEarned) {
    NewGame();
    const Ref<SceneObject> parts = Resources::Instantiate("ui/editpanel/ItemPanel", MainWindow::Instance->Object());
    CommonBuyBtn& button = *parts->FindDescendant("BuyBtn")->Get<CommonBuyBtn>();
    const Ref<SceneObject> price = parts->FindDescendant("NotFree");
    const Ref<SceneObject> earned = parts->FindDescendant("Free");
    // One button is reused for several items, so each call must also hide the part that the item
    // before it left visible.
    const auto show = [&](int id) { button.SetPriceForItem(Main::Instance->AddOnManager->GetAddOn(id)); };

    show(9101401);
    EXPECT_TRUE(price->ActiveSelf() && !earned->ActiveSelf());
    EXPECT_EQ(price->Find("PriceLabel")->Get<Label>()->Text(), "900");
    EXPECT_EQ(price->Find("MoneyType")->Get<Sprite>()->SpriteName(), "icon_01");
    show(9101438);
    EXPECT_TRUE(earned->ActiveSelf() && !price->ActiveSelf());
    EXPECT_EQ(earned->Get<Label>()->Text(), "百宝箱获得");

    Play("set row 30005 9101401 Unlocktype 2");
    // The same item showed a price of 900 above. With the changed row it must switch to the earned
    // text and hide the price.
    show(9101401);
    EXPECT_EQ(earned->Get<Label>()->Text(), "百宝箱获得") << "a way of its own changes nothing";
    EXPECT_FALSE(price->ActiveSelf());
}

TEST_F(DisplaysTest, LockedItemTellsItsLevelAndEarlyPrice) {
    NewGame();
    Play("set row 30005 9101401 UnlockLevel 12; set row 30005 9101401 Directprice 35");
    const AddOnPtr item = Main::Instance->AddOnManager->GetAddOn(9101401);
    // Checks both values at once: 12 * 100 + 35 = 1235. It stops the test here if the rows did not
    // reach the item, before a window is opened on it.
    ASSERT_EQ(item->UnlockLevel() * 100 + item->UnlockPrice(), 1235);
    WindowManager::OpenWindow(WindowType::ItemLockedWindow, {item});
    Play("until window 3101; wait 0.4; expect text \"12\"; expect text \"35\"");
    EXPECT_EQ(Scenes::FindAll<CommonBuyUnlockBtn>().at(0)->Object().Find("MoneyType")->Get<Sprite>()->SpriteName(),
              "icon_02");
}

TEST_F(DisplaysTest, PotionPricesComeFromTheFoodTable) {
    NewGame();
    // The row is changed before the window opens; 6 is the price given to potion 400101 here.
    Play("set row 30006 400101 CostPrice 6; window 3701");
    Play("until text \"6元购买\"; expect text \"2元购买\"; expect text \"18元购买\"; tap PotionWindow/CloseBtn");
    Play("set option native.isShowChannelPop true; window 3701; until text \"13元\"; expect not text \"18元购买\"");
}

}  // namespace
}  // namespace tuvo
