/*
 * Tests the offers that the game puts before the player: packages, subscriptions, week cards,
 * pop-ups, unlock offers and the smaller reward windows. The fixture moves the service clock and
 * rebuilds the gift manager in place, which tells apart what is stored from what is merely
 * remembered. Goods are measured as the difference in what the player owns around a script, so
 * purchases that are not under test are made outside that script. Options such as the carrier and
 * the channel are mostly set before NewGame.
 */
#include "economy/GiftManager.h"
#include "economy/Holdings.h"
#include "economy/PetOnceLockManager.h"
#include "economy/PurchaseManager.h"
#include "economy/widgets/CoinsAnimation.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "support/GameFixture.h"
#include "world/ui/PetWindow.h"

namespace tuvo {
namespace {

using namespace ItemId;
using testing::ElementsAre;

class OffersTest : public GameFixture {
protected:
    static GiftManager& Gifts() { return *Main::Instance->GiftManager; }
    // The script may hold several commands; the result is their net change, with losses as
    // negative counts.
    Holdings GainsFrom(const std::string& script) {
        return GainsOf([&] { Play(script); });
    }
    // As after a restart, some days on.
    static void ComeBack(int days) {
        // The clock moves first, so Init sees the new date. Assigning a fresh value keeps the
        // manager at its address, and 0 days means a restart on the same day.
        ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + days * 86'400);
        Gifts() = {};
        Gifts().Init();
    }
    // What the hook offers once the rest between pop-ups is over; 0 for nothing.
    int OfferOf(const std::function<void(GiftManager&)>& hook) {
        // 11 seconds is more than the rest between pop-ups, so a 0 from here means that the hook
        // had nothing to offer and not that it came too soon.
        Clock::Skip(TimeSpan::FromSeconds(11));
        hook(Gifts());
        if (!Gifts().IsOpenGiftWindow()) return 0;
        Wait(0.4);
        int shown = 0;
        const Ref<SceneObject> panels = Scenes::Find("GiftProduct");
        for (int i = 0; i < panels->ChildCount(); ++i) {
            // Panels are named by their product number. A visible child whose name is not a number
            // leaves the result as it was.
            if (panels->Child(i)->ActiveSelf()) shown = ParseInt(panels->Child(i)->Name).value_or(shown);
        }
        // Closes the window again, or the next call would find it open and take the old offer for
        // a new one.
        Play("tap GiftWindow/CloseBtn");
        return shown;
    }
};

TEST_F(OffersTest, SubscriptionsPayOnceADayWhileTheyRun) {
    Play("set option native.getOperator chinaunicom");
    NewGame();
    const std::pair<int, Holdings> daily[] = {{700022, {{Coin, 1000}, {Diamond, 100}, {EnergyPotion, 1}}},
                                              {700025, {{Coin, 3000}, {Diamond, 100}, {EnergyPotion, 1}}},
                                              {700027, {{Coin, 6666}, {Diamond, 83}}}};
    // Bought outside the measured scripts, so the goods of the packages themselves are not mixed
    // with the daily ones.
    for (const auto& [product, goods] : daily) Gifts().BuyGift(product);
    EXPECT_TRUE(Gifts().IsGetMonthJidi()) << "the first day came with the package";

    // Day 29 after the purchase is still paid for all three products.
    ComeBack(29);
    for (const auto& [product, goods] : daily) {
        Play(Format("window 3307 {}", product));
        // The tap on the claimed button is part of the measured script, so a second payment on the
        // same day would show in the gains.
        EXPECT_EQ(GainsFrom("tap \"领取\"; include steps/take-reward.play; tap \"已领取\""), goods) << product;
        Play("tap GiftWindow/CloseBtn");
    }
    // On day 30 the membership pack still runs, while 700027 is back to being offered for sale.
    ComeBack(1);
    EXPECT_TRUE(Gifts().IsBuyMonth());
    Play("window 3307 700027; until text \"立即订购\"; expect not visible PassDaily");
}

TEST_F(OffersTest, WeekCardRunsSevenDaysAndPaysOnceADay) {
    using enum GiftManager::Week;
    NewGame();
    // Unlike ComeBack this keeps the same manager, as in a game that is left open.
    const auto pass = [](int seconds) { ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + seconds); };
    const DateTime now = ServiceTime::CurTime();
    // Moves the clock to 23:59 of the current day. From 09:00:00 that is 14 hours 59 minutes, or
    // 53940 seconds.
    pass(static_cast<int>((now.Date() + TimeSpan::FromMinutes(23 * 60 + 59) - now).TotalSeconds()));
    Gifts().BuyGift(700021);
    EXPECT_EQ(GainsOf([] { Gifts().GetWeek(Gold); }), (Holdings{{Coin, 30000}}));
    // Claiming the gold card's day must leave the diamond card's unclaimed.
    EXPECT_FALSE(Gifts().IsGetWeek(Diamond));

    // Two minutes on it is 00:01 of the next day, though far less than 24 hours have passed since
    // the claim.
    pass(120);
    EXPECT_FALSE(Gifts().IsGetWeek(Gold)) << "a game left open past midnight pays the next day's";
    Gifts().GetWeek(Gold);
    // A rebuilt manager must find the claim in what was stored.
    ComeBack(0);
    EXPECT_TRUE(Gifts().IsGetWeek(Gold)) << "once a calendar day";

    // Together with the 120 seconds above this makes 604799 seconds since the purchase, one short
    // of seven days. The next step reaches 604800 exactly.
    pass(7 * 86'400 - 121);
    EXPECT_TRUE(Gifts().IsBuyWeek(Gold));
    pass(1);
    EXPECT_FALSE(Gifts().IsBuyWeek(Gold)) << "it ends at the time of day it was bought";

    UserPrefs::SetDateTimeDirect("GiftManager.WeedDiamondGet", ServiceTime::CurTime() + TimeSpan::FromDays(2));
    EXPECT_TRUE(Gifts().IsGetWeek(Diamond)) << "a clock set back finds it claimed";
    // No carrier was set in this test, so buying the pack must not start the membership.
    Gifts().BuyGift(700022);
    EXPECT_FALSE(Gifts().IsBuyMonth()) << "the membership pack runs on its carrier only";
}

TEST_F(OffersTest, ClearingForgetsPackagesAndWeekCards) {
    NewGame();
    for (int product : {700010, 700012, 700020}) Gifts().BuyGift(product);
    Gifts().GetWeek(GiftManager::Week::Diamond);
    Gifts().ClearPrefs();
    // The restart makes the checks below read from storage, so a value cleared in memory alone
    // would come back.
    ComeBack(0);
    EXPECT_TRUE(Gifts().GetGiftBoughts().empty());
    EXPECT_FALSE(Gifts().IsVip() || Gifts().IsBuyWeek(GiftManager::Week::Diamond));
    EXPECT_FALSE(Gifts().IsGetWeek(GiftManager::Week::Diamond));
}

TEST_F(OffersTest, PopUpsSkipWhatIsOwnedAndRestBetweenThem) {
    NewGame();
    // These three outfits make up package 700019, which therefore has to be missing from the queue
    // below.
    for (int outfit : {9101418, 9101407, 9101412}) Main::Instance->PurchaseManager->BuyAddon(outfit);
    ComeBack(0);
    EXPECT_THAT(Gifts().AutoGift, ElementsAre(700018, 700014));

    Gifts().MainAutoShowGift();
    Play("until visible 700018; tap GiftWindow/CloseBtn; wait 5");
    EXPECT_FALSE(Gifts().IsOpenGiftWindow());
    // About 5 seconds after the first window closed the rest is still on, so this call must open
    // nothing. After 5 more seconds the same call brings 700010.
    Gifts().BackToMain();
    Play("expect not window 3307; wait 5");
    Gifts().BackToMain();
    Play("until visible 700010; expect not visible 700018; tap GiftWindow/CloseBtn");
    // The queue goes on from here with 700018, which the pop-up before it did not show.
    Gifts().GiftCloseCallback();
    Play("until visible 700018");
}

TEST_F(OffersTest, APackageGoesOffSaleOnceItsLastOutfitIsBoughtAlone) {
    NewGame();
    Play("include steps/open-wardrobe.play; expect visible ShuaiBtnObj");
    // No restart follows, so the open wardrobe and the queue must both take notice of the
    // purchases while the game runs.
    for (int outfit : {9101418, 9101407, 9101412}) Main::Instance->PurchaseManager->BuyAddon(outfit);
    EXPECT_TRUE(Gifts().IsBought(700019));
    EXPECT_THAT(Gifts().AutoGift, ElementsAre(700018, 700014));
    Play("expect not visible ShuaiBtnObj; expect visible GunBtnObj");
}

TEST_F(OffersTest, EachMomentPopsUpItsOwnOffer) {
    using G = GiftManager;
    NewGame();
    // The same offer comes twice and then no more. The hooks below keep their own count, as the
    // wardrobe still shows 700019 once after this one has run out.
    for (int offer : {700019, 700019, 0}) EXPECT_EQ(OfferOf(&G::MainAutoShowGift), offer);
    for (int offer : {700019, 0}) EXPECT_EQ(OfferOf(&G::InWardrobe), offer);
    for (int offer : {700027, 0}) EXPECT_EQ(OfferOf(&G::GoToPet), offer);
    EXPECT_EQ(OfferOf(&G::OpenGrowGift), 700014);
    EXPECT_EQ(OfferOf(&G::VisitDone), 700010);
    // Outside the kitchen the hook does nothing and does not use up its offer, which appears two
    // lines down.
    EXPECT_EQ(OfferOf(&G::FirstInKitchen), 0);
    Play("tap KitchenBtn; until state Kitchen; wait 1");
    EXPECT_EQ(OfferOf(&G::FirstInKitchen), 700012);

    // Of the products offered above, 700014 alone stays unbought. Hooks with a fixed offer now
    // give 0, and the others fall back on it.
    for (int product : {700010, 700012, 700018, 700019, 700027}) Gifts().BuyGift(product);
    ComeBack(0);
    EXPECT_EQ(OfferOf(&G::FirstInKitchen), 0);
    EXPECT_EQ(OfferOf(&G::VisitDone), 0);
    EXPECT_EQ(OfferOf(&G::GoToPet), 700014);
    EXPECT_EQ(OfferOf(&G::BackToMain), 700014);
    EXPECT_FALSE(Gifts().CanShowGift());
}

TEST_F(OffersTest, ChannelDecidesWhichOffersMayPopUp) {
    using G = GiftManager;
    Play("set option native.getOperator chinaunicom; set option native.UMENG_CHANNEL m4399");
    NewGame();
    Play("tap KitchenBtn; until state Kitchen; wait 1");
    // Under the default options the same steps bring 700012.
    EXPECT_EQ(OfferOf(&G::FirstInKitchen), 0);
    EXPECT_EQ(OfferOf(&G::BackToMain), 700022);

    // Set in the middle of the game, so the hooks must look at the option when they are called.
    Play("set option native.isShowGiftDialog false");
    for (const auto hook : {&G::MainAutoShowGift, &G::InWardrobe, &G::BackToMain, &G::OpenGrowGift}) {
        EXPECT_EQ(OfferOf(hook), 0);
    }
}

TEST_F(OffersTest, SummoningPassCostsFiftyDiamonds) {
    NewGame();
    PetWindow::OnceAllRoleState = FuncAdsState::Func_Ok;
    // 49 is one short of the price, so the button leads to the shop and the pass stays unsold.
    // With exactly 50 the purchase goes through and leaves 0.
    Play("set diamonds 49; window 3307 700023; tap BuyBtn; until text \"5元购买\"; tap GoldShopWindow/CloseBtn");
    EXPECT_FALSE(Gifts().IsBuyAllRole());
    Play("set diamonds 50; tap BuyBtn; expect diamonds = 0; expect not window 3307");
    EXPECT_TRUE(Gifts().IsBuyAllRole());
}

TEST_F(OffersTest, UnlockOffersLeadToTheShopUntilTheyCanBePaid) {
    NewGame();
    PetOnceLockManager& offers = PetOnceLockManager::Instance();
    int unlocked = 0;
    // The level, the price and the place name passed here have to turn up in the window's texts.
    // The callback itself fires the close event, and it counts its calls to show that the unlock
    // happens once.
    offers.OpenOnceWindow(12, 101, "当前游乐场地", ConsumeType::Diamond, PetOnceLockManager::LockType::Park, [&] {
        ++unlocked;
        Main::Instance->EventBus->FireEvent(EventId::Pet_Once_Lock_Window_Close);
    });
    Play("until text \"12级解锁\"; expect text \"消耗101钻石即可解锁当前游乐场地\"; expect not visible AdsBtnObj");
    // A new game's 100 diamonds are one short of 101, so this tap leads to the shop. The offer
    // stays open behind it and can be tapped again once there is enough.
    Play("tap \"一键解锁\"; until text \"5元购买\"; tap GoldShopWindow/CloseBtn");
    Play("set diamonds 101; tap \"一键解锁\"; expect not window 3909");
    EXPECT_EQ(unlocked, 1);

    // A gift taken on the way to more diamonds brings the offer back; once the shop is closed, none does.
    Play("set diamonds 2099; window 3911; tap BuyBtn; expect not window 3911; expect window 3002");
    // 2099 is too little for this offer, whose button therefore led to the shop, window 3002. The
    // unchanged amount shows that nothing was taken on the way.
    Play("window 3307 700014; tap GiftWindow/CloseBtn; expect window 3911; expect diamonds = 2099");
    Play("tap UnLockAllWindow/BuyBtn; expect not window 3911; tap GoldShopWindow/CloseBtn");
    Play("window 3307 700014; tap GiftWindow/CloseBtn; expect not window 3911");
    EXPECT_FALSE(offers.IsAllUnlock());
}

TEST_F(OffersTest, DailyRewardIsOfferedOnce) {
    NewGame();
    Gifts().ShowDayReward();
    EXPECT_EQ(GainsFrom("tap \"领取\""), (Holdings{{Coin, 100}, {994301, 2}, {994302, 3}}));
    EXPECT_FALSE(Gifts().IsOpenDayReward);
    // A restart on the same day must not bring the reward back, so the claim has to be stored.
    ComeBack(0);
    Gifts().ShowDayReward();
    Play("expect not window 3807");
}

TEST_F(OffersTest, StoneShopGivesNothingWithoutPayment) {
    // Keeps offers from popping up over the shop while the script taps in it.
    Play("set option native.isShowGiftDialog false");
    NewGame();
    Play("set row 30011 700006 isbuyvanish 1; window 3303");
    // Cancelling comes first and must leave the product on sale, as the next step buys it.
    EXPECT_EQ(GainsFrom("tap 700006/BuyBtn; until touchable SheetCancel; tap SheetCancel"), Holdings());
    EXPECT_EQ(GainsFrom("tap 700006/BuyBtn; include steps/pay.play; include steps/take-reward.play"),
              (Holdings{{Diamond, 250}}));
    // 700007 is awaited first, which shows that the list has been filled before 700006 is found
    // missing.
    Play("tap StoneShopWindow/CloseBtn; window 3303; until visible 700007; expect not visible 700006");
}

TEST_F(OffersTest, PrizeFormWantsEveryField) {
    NewGame();
    // The fields are checked in the order name, phone, address, and the first one missing names
    // the message. Filling one more at each step moves the refusal on to the next. Two blanks
    // count as no name.
    Play(
        "window 3803; until visible Poster0; tap NameInput; type \"  \"; tap AddressBtn; expect text "
        "\"姓名不能为空！\"");
    Play("tap NameInput; type \"小明\"; tap AddressBtn; expect text \"手机号不能为空！\"");
    // A phone number of one digit gets past this check. No request may go out before the address
    // is there too.
    Play(
        "tap PhoneInput; type \"1\"; tap AddressBtn; expect text \"地址不能为空！\"; expect not request "
        "submit_address");
    Play(
        "tap AddressInput; type \"河边\"; tap AddressBtn; until request submit_address; until text \"信息提交成功！\"");
}

TEST_F(OffersTest, VipBoughtOutdoorsOpensItsGardenAtOnce) {
    Play("include steps/quiet-world.play");
    NewGame();
    // The purchase is made while the outdoor scene is already loaded, so the closed garden has to
    // be exchanged for the open one on the spot.
    Play("tap KitchenBtn; until state Kitchen; include steps/go-outdoors.play");
    EXPECT_TRUE(Scenes::Find("VipCloseObj") && !Scenes::Find("VipObject"));
    Play("scroll 320,700 10; drag 320,400 320,600 0.5; tap BallonTouch; until window 3307; tap GiftWindow/BuyBtn");
    Play("include steps/pay.play; include steps/take-reward.play");
    EXPECT_TRUE(Scenes::Find("VipObject") && !Scenes::Find("VipCloseObj"));
}

TEST_F(OffersTest, RadioAppGiftIsGrantedAndShown) {
    NewGame();
    EXPECT_FALSE(Gifts().IsClickdeFmDownloaded());
    Play("set pref FmDownloadBtnClicked 1");
    EXPECT_TRUE(Gifts().IsClickdeFmDownloaded());
    // The goods are granted by this call. Taking them in the window afterwards must add nothing,
    // or they would be paid twice.
    EXPECT_EQ(GainsOf([] { Gifts().GetFMGiftSuc(); }), (Holdings{{Coin, 10000}, {Diamond, 1000}, {EnergyPotion, 10}}));
    Play("until window 3804; until text \"X10000\"");
    EXPECT_EQ(GainsFrom("include steps/take-reward.play"), Holdings()) << "the window only shows them";
}

TEST_F(OffersTest, CoinFlightSpawnsAtMostTwentyAndThenReports) {
    NewGame();
    // Without a stage in the scene the call returns 0 at once, so this has to run before the stage
    // is made.
    EXPECT_EQ(CoinsAnimation::Play(0, {}, 5, {}), 0);
    const Ref<SceneObject> stage = Resources::Instantiate("ui/goldshop/CoinsAnimation");
    const int empty = stage->ChildCount();
    Wait(0.1);
    bool finished = false;
    // 50 coins are asked for and 20 appear. The far target keeps them in flight, so after 5
    // seconds none has been removed and the callback has not run.
    const float seconds = CoinsAnimation::Play(0, {0, -9000, 0}, 50, [&] { finished = true; });
    Wait(5);
    EXPECT_EQ(stage->ChildCount(), empty + 20);
    EXPECT_FALSE(finished);
    // Three times the returned duration leaves ample room for the last coin to land and be
    // removed.
    Wait(seconds * 3);
    EXPECT_TRUE(finished);
    EXPECT_EQ(stage->ChildCount(), empty);
}

}  // namespace
}  // namespace tuvo
