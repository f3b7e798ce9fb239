/*
 * Takes the advertising offers through their whole course: ask whether one is available, show it,
 * end it, then check its rest, its count of views and what it paid. Rests and days are read from
 * ServiceTime, so the tests move that clock instead of waiting. The end of a video is either
 * reported straight to AdsManager or reached by tapping the simulated sheet in a script. The
 * callbacks from Paying add to one counter, so a reward that is lost or paid twice shows up as a
 * wrong sum.
 */
#include "core/Main.h"
#include "core/Utils.h"
#include "data/audio/AudioManager.h"
#include "economy/ItemId.h"
#include "engine/native/Native.h"
#include "engine/widgets/Widget.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerAdsController.h"
#include "platform/variants/EditorSDK.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using Type = AdsManager::AndroidAdsType;
using IosType = AdsManager::IosAdsType;

struct AdsTest : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
        // Offers depend on both options. Other tests set the configuration to 0 or the readiness
        // to false and find the offers gone.
        Play("set option native.isAdsReady true; set option native.getAdsServerConfig 2");
    }

    static AdsManager& Ads() { return *Main::Instance->AdsManager; }
    // Moves only the service clock. No frame runs, so widgets and timers don't notice until a
    // script or a wait follows.
    static void Pass(int seconds) { ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + seconds); }
    // The name "any" belongs to no placement in these tests and ends whichever video is playing.
    // Tests with two requests open at once name the placement instead.
    static void Finish() { Ads().AndroidAdsDone("any", "video"); }
    // An answer without an amount counts as 1, so the sum is then the number of payments.
    AndroidAdsDoneDelegate Paying() {
        return [this](const Value& amount) { paid += amount.Or(1); };
    }

    int paid = 0;
};

TEST_F(AdsTest, EachPlacementRestsAndHasItsDailyCap) {
    // The cap is the number of views a day, with 0 for no cap, and the rest is in seconds. TopHead
    // with 4 and 180 can be seen four times, with three minutes after each view. TopHead has to
    // stay the first row, because ShuaYaJiangLi is refused until the top video has been used.
    const struct {
        Type type;
        int cap, rest;
    } cases[] = {{Type::TopHead, 4, 180},
                 {Type::ShuaYaJiangLi, 3, 3},
                 {Type::TiaoGuoShuiMian, 3, 90},
                 {Type::XianHuaJiDan, 5, 3},
                 {Type::ZhaoHuanHuoBan, 3, 600},
                 {Type::LingQuFuZhuang, 2, 300},
                 {Type::JieSuoHuaBen, 2, 0},
                 {Type::JieSuoTuDi, 2, 120},
                 {Type::LiKeChengShu, 3, 300},
                 {Type::ZhuanPanNengLiang, 3, 120},
                 {Type::MianFeiBaiBaoXiang, 3, 120},
                 // No cap: still offered after more views than any cap allows.
                 {Type::Terrace, 0, 120},
                 {Type::ChangeRoom, 0, 120},
                 {Type::LightSwitch, 0, 0},
                 {Type::Bathroom, 0, 0},
                 {Type::JieSuoZhongZi, 0, 0},
                 {Type::PaoBuJiangLi, 0, 0},
                 {Type::XYZPShuangBeiJiangLi, 0, 0},
                 {Type::ZaiXianJiangLi, 0, 0}};
    EXPECT_FALSE(Ads().CanShowNewAds(Type::ShuaYaJiangLi)) << "the top video comes first";
    for (const auto& [type, cap, rest] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Offers without a cap are shown six times, one more than the highest cap in the table,
        // which is 5.
        for (int view = 0; view < (cap ? cap : 6); ++view) {
            ASSERT_TRUE(Ads().CanShowNewAds(type));
            Ads().ShowAndroidNewAds(type);
            Finish();
            // The offer must be refused one second before its rest ends and return at the exact
            // second: with a rest of 180, refused after 179 and back after 180. For a rest of 0
            // the clock goes one second back and then forward again, and the check between is
            // skipped.
            Pass(rest - 1);
            EXPECT_TRUE(rest == 0 || !Ads().CanShowNewAds(type));
            Pass(1);
        }
        // The last rest is over here, so only the cap can still refuse the offer.
        EXPECT_EQ(Ads().CanShowNewAds(type), cap == 0);
    }
    // Init stands for a restart. On the day of the views it must keep the counts. A day later the
    // counts still hold until Init runs again.
    Ads().Init();
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TopHead));
    Pass(24 * 3600);
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TopHead)) << "caps start anew only at start-up";
    Ads().Init();
    EXPECT_TRUE(Ads().CanShowNewAds(Type::TopHead) && Ads().CanShowNewAds(Type::JieSuoHuaBen));
}

TEST_F(AdsTest, ACapStartsAnewOnTheDayAfterItsLastView) {
    // Gives the Unix time of a local time in March 2027, since the cases turn on local midnight.
    const auto at = [](int day, int hour, int minute) {
        return Utils::DateTime2Unix(DateTime::From(2027, 3, day, hour, minute, 0, DateKind::Local));
    };
    // The free outfit rests five minutes after each view; watched at 23:58, its rest ends on the next day, which
    // still has its own views.
    const struct {
        int hour, minute, restartDay;
        bool kept;
    } cases[] = {{10, 0, 11, false}, {23, 58, 11, false}, {23, 58, 12, false}, {23, 58, 10, true}};
    for (const auto& [hour, minute, restartDay, kept] : cases) {
        SCOPED_TRACE(Format("{}:{} day {}", hour, minute, restartDay));
        // The cases share one saved game, so the count left by the case before is cleared first.
        Ads().BackAdsNum(AdsManager::LingQuFuZhuang);
        ServiceTime::SetCurUnixTime(at(10, hour, minute));
        Ads().ShowAndroidNewAds(Type::LingQuFuZhuang);
        Finish();
        // The restart comes at 23:59, which for the 10th is still one minute after the late view.
        ServiceTime::SetCurUnixTime(at(restartDay, 23, 59));
        Ads().Init();
        EXPECT_EQ(Ads().GetAdsNum(AdsManager::LingQuFuZhuang), kept ? 1 : 0);
    }
}

TEST_F(AdsTest, TheOffersOfTheirOwnKeysCanBeSetByHand) {
    // Cool times are absolute ends in Unix seconds, not durations, so they are compared with this
    // moment. An end equal to now means no rest.
    const std::int64_t now = ServiceTime::CurUnixTime();
    EXPECT_EQ(Ads().GetTravelCoolTime(), 0) << "unlike the others, the travel offer's end starts at zero";
    EXPECT_EQ(Ads().GetTopHeadCoolTime(), now);
    for (int view = 0; view < 4; ++view) Ads().AddTopHeadNum();
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TopHead));
    Ads().BackTopHeadNum();
    EXPECT_TRUE(Ads().CanShowNewAds(Type::TopHead));
    // Two separate grounds for refusal are tried in turn: first four views reach the cap, then the
    // count is cleared and an end one second ahead is enough to refuse the offer again.
    for (int view = 0; view < 4; ++view) Ads().AddTravelBottomNum();
    EXPECT_EQ(Ads().GetTravelBottomNum(), 4);
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TravelBottom));
    Ads().BackTravelBottomNum();
    Ads().SaveTravelBottomCoolTime(now + 1);
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TravelBottom));
    // The travel offer has a count of its own, apart from TravelBottom, and three views use it up.
    for (int view = 0; view < 3; ++view) Ads().AddTravelTime();
    EXPECT_FALSE(Ads().CanShowTravelAds());
    Ads().BackTravelTime();
    EXPECT_TRUE(Ads().CanShowTravelAds());
    Ads().SaveTravelCoolTime(now + 7);
    EXPECT_EQ(Ads().GetTravelCoolLeftTime(), 7);

    Ads().SaveTopHeadCoolTime(now + 1);
    Ads().SaveTerraceCoolTime(now + 1);
    Ads().SaveChangeCoolTime(now + 1);
    Ads().SavePetCoolTime(now + 1);
    // Any offer that is still available makes this fail, so all four must be resting.
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TopHead) || Ads().CanShowNewAds(Type::Terrace) ||
                 Ads().CanShowNewAds(Type::ChangeRoom) || Ads().CanShowPetAds(enumPetAds::XpStar));
    Pass(1);
    // The clock now equals the end that was set, and the offers must already be back: the end
    // itself no longer belongs to the rest.
    EXPECT_TRUE(Ads().CanShowNewAds(Type::TopHead) && Ads().CanShowNewAds(Type::Terrace) &&
                Ads().CanShowNewAds(Type::ChangeRoom) && Ads().CanShowPetAds(enumPetAds::XpStar));
    EXPECT_EQ(Ads().GetPetCoolTime(), now + 1);
}

TEST_F(AdsTest, TheGuardDogRestsAsLongAsTheConfigurationKeepsItOnGuard) {
    // The row gives 30 minutes, and 30 * 60 = 1800 seconds is the rest expected from both ways of
    // showing the video. It is set before the first view, because the rest starts when the view is
    // done.
    Play("set row 30025 1003 Num 30");
    Ads().ShowAndroidNewAds(Type::LingYangWangCai);
    Finish();
    EXPECT_EQ(Ads().GetAdsCoolTime(AdsManager::LingYangWangCai) - ServiceTime::CurUnixTime(), 1800);
    Ads().ShowIosAds(AdsManager::IOS_ADS_DOG, nullptr, nullptr, IosType::Dog);
    Ads().IOSAdsDone();
    EXPECT_EQ(Ads().GetAdsCoolTime(AdsManager::IOS_ADS_DOG) - ServiceTime::CurUnixTime(), 1800);
}

TEST_F(AdsTest, ABoxWithoutADropStillPaysFiveCoins) {
    // No drop has the number -1, so the box falls back to five coins, and a new game's 1000 become
    // 1005.
    Ads().GetBoxAward(-1);
    EXPECT_EQ(Ads().DropItem.ID, ItemId::Coin);
    EXPECT_EQ(Ads().DropItem.Num, 5);
    Play("expect coins = 1005");
}

TEST_F(AdsTest, ABadConfigurationIsIgnoredAndZeroTurnsAllOff) {
    // The value 7 is not accepted, so the 2 from SetUp stays in force and the offers remain.
    Play("set option native.getAdsServerConfig 7");
    EXPECT_TRUE(Ads().CanShowPetAds(enumPetAds::Task) && Ads().CanShowTravelAds());
    Play("set option native.getAdsServerConfig 0");
    EXPECT_FALSE(Ads().CanShowNewAds(Type::Terrace) || Ads().CanShowPetAds(enumPetAds::Task) ||
                 Ads().ShowAdsBanner(AdsRewardType::Gold) || Ads().CanShowTravelAds() || Ads().CanShowAds());
}

TEST_F(AdsTest, NeitherABannerNorAQueryDisturbsTheVideoThatIsPlaying) {
    bool bannerShown = false;
    // A banner and a video are now both waiting for an answer, and the question about a further
    // banner comes between. The banner's answer must call only the banner's callback, and the
    // video must still count, rest and pay when it ends.
    Ads().ShowBannerAds(AdsManager::Banner_Pet, [&] { bannerShown = true; });
    Ads().ShowRewardAds(AdsRewardType::Diamond, Paying(), 5);
    Ads().ShowAdsBanner(AdsRewardType::Gold);
    Ads().AndroidAdsDone(AdsManager::Banner_Pet, "banners");
    EXPECT_TRUE(bannerShown && paid == 0);
    Finish();
    EXPECT_EQ(Ads().GetAdsNum("shipingguanggao3"), 1);
    EXPECT_EQ(Ads().AndroidAdsCoolTime(AdsRewardType::Diamond), 180);
    // A second end without a new request must pay nothing, so the sum stays at 5.
    Finish();
    EXPECT_EQ(paid, 5);
}

// The video has the speaker: no sound of the game starts and its music is not heard until the video is over or
// skipped, and the reward that follows is heard.
TEST_F(AdsTest, TheGameIsSilentBehindAVideo) {
    // The first answer waits until the countdown is gone and confirms, which pays; the second
    // skips the video. That is why two rounds bring 5 and not 10.
    for (const char* answer : {"until not text \" 秒\"; tap SheetOk", "tap SheetCancel"}) {
        SCOPED_TRACE(answer);
        Ads().ShowRewardAds(AdsRewardType::Diamond, Paying(), 5);
        Play("until visible SheetOk");
        EXPECT_FALSE(AudioManager::ListenerEnabled());
        // PlaySound tells whether the sound started, so silence can be checked without listening.
        EXPECT_FALSE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK));
        Play(answer);
        EXPECT_TRUE(AudioManager::ListenerEnabled());
        EXPECT_TRUE(AudioManager::PlaySound(AudioEnum::BUTTON_CLICK));
        // The Diamond offer rests for 180 seconds, and 200 carries the second round past that.
        Pass(200);
    }
    EXPECT_EQ(paid, 5);
}

TEST_F(AdsTest, ASceneAdvertisementDoesNotPayForASkippedVideo) {
    // Without this entry the first request for a scene advertisement shows nothing and the second
    // one shows it, which the calls below check. The third follows too soon and shows nothing.
    UserPrefs::Remove("AdsManager.firstShowSceneAds");
    // This video is skipped with its paying callback still given. If that callback stayed behind,
    // the scene advertisement that ends later would pay it, and the sum would not be 0.
    Ads().ShowAndroidNewAds(Type::Terrace, Paying());
    Play("wait 1; tap SheetCancel; wait 31; forget");
    Ads().ShowSceneAds();
    Play("expect not native showAdsWithScene yunduoqiehuan");
    Ads().ShowSceneAds();
    Play(
        "expect native showAdsWithScene yunduoqiehuan; expect text \"广告（模拟）\"; wait 1; expect not visible "
        "Notice");
    Ads().ShowSceneAds();
    Play("expect not native showAdsWithScene yunduoqiehuan");
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, AnImmediateAnswerAndARequestInsideACallbackBothPay) {
    // The first Finish ends the travel video, and its callback asks for the next one at once. The
    // manager must let go of the old request before it calls back, or it would wipe out the new
    // one and the second Finish would pay nothing.
    Ads().ShowTravelAds([&](const Value&) { Ads().ShowAndroidNewAds(Type::Terrace, Paying()); });
    Finish();
    Finish();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Ads().GetTravelCoolLeftTime(), 300);

    // The editor variant answers inside the call that asks for the video, so the callback has to
    // be stored before the request goes out. BarnSell is refused afterwards, although XpStar was
    // watched: the pet offers share one rest.
    Main::Instance->SDKManager->Init(std::make_unique<EditorSDK>());
    Ads().ShowPetAds(enumPetAds::XpStar, Paying());
    EXPECT_EQ(paid, 2);
    EXPECT_FALSE(Ads().CanShowPetAds(enumPetAds::BarnSell));
}

TEST_F(AdsTest, EachAnswerPaysTheAdvertisementThatItEnds) {
    // A room's interlude still plays when the free box's video is asked for, and the other way round.
    Ads().ShowAndroidNewAds(Type::ChangeRoom, nullptr);
    Ads().ShowAndroidNewAds(Type::TopHead, Paying());
    // Both answers are of the kind "video", so only the name tells them apart. The interlude's
    // answer must neither pay for the top video nor start its rest.
    Ads().AndroidAdsDone("jiemianqiehuan", "video");
    EXPECT_EQ(paid, 0) << "the video has not been watched";
    EXPECT_TRUE(Ads().CanShowNewAds(Type::TopHead));
    Ads().AndroidAdsDone("shipingguanggao1", "video");
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Ads().CanShowNewAds(Type::TopHead));

    // The top video has to sit out its 180 seconds before the same pair can be tried in the
    // opposite order.
    Pass(180);
    Ads().ShowAndroidNewAds(Type::TopHead, Paying());
    Ads().ShowAndroidNewAds(Type::ChangeRoom, nullptr);
    Ads().AndroidAdsDone("shipingguanggao1", "video");
    EXPECT_EQ(paid, 2) << "the watched video pays although the interlude came after it";
    Ads().AndroidAdsDone("jiemianqiehuan", "video");
    EXPECT_EQ(paid, 2);
}

TEST_F(AdsTest, TheSecondWayRestsByKind) {
    Ads().ShowIosAds(AdsManager::IOS_ADS_FlowerEgg, Paying(), 3, IosType::Normal);
    Play("include steps/watch-ad.play");
    EXPECT_EQ(paid, 3);
    // The request was already settled by the script, so another report finds nothing to pay.
    Ads().IOSAdsDone();
    EXPECT_EQ(paid, 3) << "one video pays once";
    // One watched video puts its whole kind to rest. The sleep offer is also Normal and is
    // refused, while the offer of kind Zhuan stays.
    EXPECT_FALSE(Ads().CanShowIosAds(AdsManager::IOS_ADS_SLEEP, IosType::Normal));
    EXPECT_TRUE(Ads().CanShowIosAds(AdsManager::IOS_ADS_ZHUAN, IosType::Zhuan));

    // For this kind the rest starts when the video is shown, so nothing reports an end here.
    Ads().ShowIosAds(AdsManager::IOS_ADS_CLOUD, nullptr, nullptr, IosType::Cloud);
    EXPECT_EQ(Ads().IosCoolTime(IosType::Cloud), 60) << "even unwatched";
    Ads().ShowIosAds(AdsManager::IOS_ADS_ZHAO, nullptr, nullptr, IosType::ZhaoHuan);
    Ads().IOSAdsDone();
    // The rest and the count are kept under the name "zhaohuan", whichever placement of that kind
    // was shown.
    EXPECT_EQ(Ads().GetAdsCoolTime("zhaohuan") - ServiceTime::CurUnixTime(), 600);
    EXPECT_EQ(Ads().GetAdsNum("zhaohuan"), 1);
}

TEST_F(AdsTest, TheSleepButtonRestsThePetAndHidesWhenThereIsNoVideo) {
    Resources::AddFile(
        "test/Sleep",
        R"(<panel depth="900"><button name="Nap"><SleepAdsButtonController/><label name="CoolLabel"/></button></panel>)");
    // The watched video raises sleep from 30 to above 49 and starts a rest of 60, which the label
    // counts down. The wait of 61 below outlasts it, so the label must be gone.
    Play("show test/Sleep; set sleep 30; tap Nap; include steps/watch-ad.play; expect sleep > 49; expect text \"60\"");
    Play("wait 61; expect not visible Nap/CoolLabel; set option native.isAdsReady false; tap Nap");
    // Without a video the tap only brings a notice, and the button hides once that is closed.
    Play("until text \"暂时没有广告了，等会再试\"; wait 1; tap TipsWindow/OkBtn; expect not visible Nap");
}

TEST_F(AdsTest, ABannerLiftsWidgetsOnceAndPutsThemBack) {
    // NeedChanges names the children to lift. One is tied to the lower edge and the other is not,
    // to show that the anchor doesn't matter.
    Resources::AddFile("test/Bar", R"(<widget size="400 400"><BannerAdsController NeedChanges="Tied Loose"/>
        <widget name="Tied" size="10 10" anchor="Bottom" at="0 30"/><widget name="Loose" size="10 10" at="0 5"/></widget>)");
    Play("show test/Bar; wait 0.1");
    const Ref<SceneObject> bar = Scenes::Find("Bar(Clone)");
    const auto heights = [&] {
        return Vec2(bar->Find("Tied")->LocalPosition().y, bar->Find("Loose")->LocalPosition().y);
    };
    bar->Get<BannerAdsController>()->ShowAds();
    // The second call must not lift the widgets again. The bar is 400 high, so Tied rests at -200
    // + 30 = -170 and Loose at 5. Lifted by 90 once, they stand at -80 and 95.
    bar->Get<BannerAdsController>()->ShowAds();
    EXPECT_EQ(heights(), Vec2(-80, 95));
    bar->Get<BannerAdsController>()->InitPosition();
    EXPECT_EQ(heights(), Vec2(-170, 5));
}

}  // namespace
}  // namespace tuvo
