/*
 * Checks payment, sharing, promotions and device questions against a simulated native side.
 * Requests go out through SDKManager, ShareManager or a promotion, and scripts then look at the
 * native call, tap the sheet that appears and compare coins or diamonds. Some tests answer native
 * calls themselves through Native::Installed, or put in another SDK variant with Init.
 * Native::Installed is global and its handler may refer to local variables, so those tests set it
 * back to null.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/Utils.h"
#include "data/files/MD5Tool.h"
#include "decor/addons/AddOnManager.h"
#include "economy/SDKProduct.h"
#include "engine/core/Files.h"
#include "engine/native/Native.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/GameNetwork.h"
#include "net/HttpProc.h"
#include "net/ServiceTime.h"
#include "net/services/ShareService.h"
#include "platform/SDKHandler.h"
#include "platform/SDKManager.h"
#include "platform/WebPages.h"
#include "platform/ads/AdsManager.h"
#include "platform/promotions/GongZhongManager.h"
#include "platform/promotions/RadioAdsManager.h"
#include "platform/promotions/ReviewReward.h"
#include "platform/promotions/WechatAdsManager.h"
#include "platform/share/ShareManager.h"
#include "platform/variants/EditorSDK.h"
#include "platform/variants/IosSDK.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

struct PlatformTest : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
    }

    static SDKManager& Platform() { return *Main::Instance->SDKManager; }
    static ShareManager& Share() { return *Main::Instance->ShareManager; }
};

TEST(Reminders, KeepTwoMinutesApart) {
    std::vector<PushData> list;
    // Each reminder is put at least 120 seconds after the time asked for and as far from the
    // others. So 420 becomes 540 and 300 becomes 420. For 350, 470 is too close to both, which
    // moves it to 660. 0 becomes 120, and 119 would be 239, one second too near, so it gets 240.
    for (const int seconds : {420, 300, 350, 0, 119}) PushManager::Place(list, {.Time = seconds});
    std::vector<int> times;
    for (const PushData& reminder : list) times.push_back(reminder.Time);
    EXPECT_THAT(times, ElementsAre(540, 420, 660, 120, 240));
}

TEST(Analytics, NamesLevelsAndChannels) {
    EXPECT_EQ(UmengController::LevelName(MiniGameManager::Game::Bubble), "level_bubble");
    // 7 is no known game, and the name falls back to "level_none" instead of failing.
    EXPECT_EQ(UmengController::LevelName(MiniGameManager::Game(7)), "level_none");
    // The channel table takes this value from the settings, so a changed setting must show in it.
    Settings::Set("publish.egame.wx_secret", "changed");
    EXPECT_EQ(UmengController::Channels().at("EGAME").wx_secret, "changed");
    EXPECT_EQ(UmengController::Channels().at("FOURTHREE").Pack, "com.vornapix.tuvo.m4399");
}

TEST_F(PlatformTest, PayCodesFollowTheChannelAndTheDiscount) {
    Play("set option native.isShowChannelPop true");
    Platform().DoPay(SDKProduct::GiftVip);
    Play("expect native pay 1041");
    Platform().DoPay(SDKProduct::Diamond50);
    Play("expect native pay 101");
    // The discount purchase sends its own code together with the mark "true". Only this request is
    // paid for: a new game's 100 diamonds become 1100, so the two requests before it brought
    // nothing.
    Platform().DoDiscountPay(SDKProduct::Diamond150);
    Play("expect native pay \"302 true\"; include steps/pay.play; expect diamonds = 1100; expect not visible SheetOk");
}

TEST_F(PlatformTest, TheCarrierAndButtonSwitchesReadExactly) {
    // The carrier's name has to match to the letter. Another capitalisation or an empty name
    // counts as no match.
    for (const auto& [carrier, month] : {std::pair{"chinaunicom", true}, {"ChinaUnicom", false}, {"\"\"", false}}) {
        Play(Format("set option native.getOperator {}", carrier));
        EXPECT_EQ(Platform().IsShowMonth(), month) << carrier;
    }
    const bool monthGift = Platform().IsShowYiDongMonth();
    // The option is turned to the opposite of the first answer. That answer is kept for the whole
    // run, so it must not change.
    Play(Format("set option native.isShowMiguMonthGift {}", !monthGift));
    EXPECT_EQ(Platform().IsShowYiDongMonth(), monthGift) << "asked once a run";
    // Only 1 and 2 have words of their own; any other number tried here, below or above, gives the
    // word for buying.
    for (const auto& [word, text] : {std::pair{1, "确定"}, {2, "领取"}, {0, "购买"}, {3, "购买"}}) {
        Play(Format("set option native.getButtonTxtConfig {}", word));
        EXPECT_EQ(Platform().getButtonTxtConfig(), text) << word;
    }
}

TEST_F(PlatformTest, EveryDaysFirstShareBringsCoinsAndOnlyTheVeryFirstAnOutfit) {
    const auto at = [](int day, int hour, int minute) {
        return Utils::DateTime2Unix(DateTime::From(2027, 3, day, hour, minute, 0, DateKind::Local));
    };
    // The first share of the 10th adds 100 to the 1000 coins, and one a minute later adds nothing.
    // 00:01 on the 11th is just two minutes on but a new day, so it pays again. The share at 20:00
    // that day doesn't.
    for (const auto& [day, hour, minute, coins] :
         {std::tuple{10, 23, 58, 1100}, {10, 23, 59, 1100}, {11, 0, 1, 1200}, {11, 20, 0, 1200}}) {
        ServiceTime::SetCurUnixTime(at(day, hour, minute));
        Share().ShareBtn();
        Play(Format("until visible SheetOk; tap SheetOk; until text \"分享成功！\"; expect coins = {}", coins));
        // The notice has to be closed, with time to open and to go, before the next round looks
        // for its own.
        Play("wait 0.5; tap TipsWindow/OkBtn; wait 0.5");
    }
    EXPECT_TRUE(Main::Instance->AddOnManager->GetAddOn(9101401)->IsBought());
    // The flag reads true once the first share has been made.
    EXPECT_TRUE(Main::Instance->UserManager->IsFirstShare());

    // A score is shared without waiting for the result.
    Share().MiniGameShare(1234);
    Play("expect native shareActionBoard \"我在切水果游戏中获得了1234分，赶快来挑战我吧！点击前往下载。 http\"");
    // Sharing a score opens no notice and pays nothing, so the coins stay at the 1200 from above.
    Play("until visible SheetOk; tap SheetOk; wait 1; expect not window 3301; expect coins = 1200");
}

// A friend's phone opens the game's share link on its own server; the next report of the share counters pays.
TEST_F(PlatformTest, AFriendWhoOpensTheShareLinkBringsTenCoins) {
    Play("wait 1");
    const std::string link = WebPages::Signed(WebPages::Url("/Dorve/index.html"));
    const int coins = Main::Instance->UserManager->GetCoin();
    // Nothing after this makes sense if the page can't be opened, so the test stops here.
    ASSERT_TRUE(HttpProc::Fetch(link, {}));
    Main::Instance->GameNetwork->ShareService->RequestShareData();
    // The reply to the report comes later, so the script waits for the coins instead of checking
    // at once.
    Play(Format("until coins = {}", coins + 10));
}

TEST_F(PlatformTest, EachMiniProgramPaysOnceADayInTurn) {
    std::vector<std::string> jumps;
    // Answers the native calls itself: it notes the first argument of each jump, says that mini
    // programs may be shown, and gives an empty value for the rest.
    Native::Installed = [&](const std::string&, const std::string& method, const Args& args) {
        if (method == "jumpwxApplet") jumps.push_back(args[0].As<std::string>());
        return method == "isShowWXApplet" ? Value(true) : Value();
    };
    WechatAdsManager& promotion = WechatAdsManager::Instance();
    promotion.SetInitData({.data = {{"a", "", "ua"}, {"b", "", "ub"}, {"c", "", "uc"}}});
    // An empty offer becomes "none", so the whole sequence can be compared as one text.
    const auto offered = [&] {
        const std::optional<WechatDataList> app = promotion.GetOneData();
        return app ? app->app_id : "none";
    };
    // Returning to the game is what settles a jump, and this event tells the promotion about it.
    const auto comeBack = [] { Main::Instance->EventBus->FireEvent(EventId::APP_RESUME); };
    ServiceTime::SetCurUnixTime(Utils::DateTime2Unix(DateTime::From(2027, 3, 10, 23, 0, 0, DateKind::Local)));

    // The pieces of the expected text are a, b, b, none, a. Once a is paid, b is offered. Jumps to
    // b and c with one return pay only c, so b is offered again. After b nothing is left, and one
    // hour after 23:00 the new day starts again with a.
    std::string order = offered();
    promotion.GoWechatApp("a", "ua");
    comeBack();
    order += offered();
    promotion.GoWechatApp("b", "ub");
    promotion.GoWechatApp("c", "uc");
    comeBack();
    // A return without a jump before it must pay nothing.
    comeBack();
    order += offered();
    promotion.GoWechatApp("b", "ub");
    comeBack();
    order += offered();
    ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 3600);
    order += offered();
    Native::Installed = nullptr;

    EXPECT_EQ(order, "abbnonea") << "one reward for two jumps, for the later one";
    EXPECT_THAT(jumps, ElementsAre("a", "b", "c", "b"));
    // Three rewards of 50, for a, c and b, on top of the 100 diamonds of a new game.
    EXPECT_EQ(Main::Instance->UserManager->GetDiamond(), 250);
}

TEST_F(PlatformTest, EverySheetOfTheStandInSaysItIsSimulated) {
    // Each pair is a request and a text its sheet must show. The wording matters, because it tells
    // the player that nothing is really bought, sent or opened.
    const std::pair<std::function<void()>, const char*> requests[] = {
        {[] { Platform().DoPay(SDKProduct::Diamond50); }, "这是模拟的支付，不会花钱。"},
        // The discount shop's price, as its button shows it.
        {[] { Platform().DoDiscountPay(SDKProduct::GiftVip); }, "至尊VIP 27元"},
        {[] { Platform().ShowSceneAds("shipingguanggao4"); }, "这是模拟的广告。"},
        {[] { Platform().ShareContext("标题", "内容", "http://pages.test", "icon"); }, "这是模拟的分享，不会发出去。"},
        {[] { Platform().GoWechatApp("wxapp1", "gh_app1"); }, "这是模拟的小程序。"},
        // What a phone opens by itself is named, and a web page shows its address too.
        {[] { Platform().MoreGame(); }, "打开更多游戏的页面。"},
        {[] { Platform().openFeedback(); }, "打开意见反馈的页面。"},
        {[] { Platform().CallPhone("400-123"); }, "拨给客服 400-123。"},
        {[] { Device::OpenUrl("http://pages.test/protocol"); }, "http://pages.test/protocol"},
        {[] { Platform().restoreProduct(); }, "这是模拟的恢复，不会花钱。"},
    };
    // Each sheet is cancelled and must be gone before the next request, or the next check could
    // find the old one. Since nothing is confirmed, the diamonds are still 100 at the end.
    for (const auto& [request, text] : requests) {
        request();
        Play(
            Format("until visible SheetCancel; expect text \"{}\"; tap SheetCancel; expect not visible SheetOk", text));
    }
    // A banner has no sheet to answer, only a label on the screen.
    Platform().ShowSceneAds(AdsManager::Banner_Room);
    Play("wait 0.1; expect text \"横幅广告（模拟）\"");
    EXPECT_EQ(Main::Instance->UserManager->GetDiamond(), 100);
}

TEST_F(PlatformTest, TheReceiverIgnoresWhatItCannotRead) {
    int notices = 0;
    Main::Instance->EventBus->AddListener(EventId::Main_New_Phone, [&](const Value&) { ++notices; });
    // Each text goes to each of the four handlers: a good number, zero, a negative number,
    // nothing, and JSON that is broken or of the wrong shape. Send must still return true, because
    // the handler exists even when it ignores the text.
    for (const char* text : {"3", "0", "-1", "", "abc", "{", "[]", R"({"data":7})"}) {
        for (const char* handler : {"FeedbackCount", "AdsCallback", "WeChatInitData", "NetWorkChangeCallBack"}) {
            EXPECT_TRUE(Native::Send("SDKHandler", handler, text));
        }
    }
    // Only "3" sent to FeedbackCount is worth a notice.
    EXPECT_EQ(notices, 1);
    // The list of mini programs must survive the unreadable texts, so its first entry is still
    // offered.
    EXPECT_EQ(WechatAdsManager::Instance().GetOneData().value().app_id, "wxapp1");
}

TEST_F(PlatformTest, TheEditorPaysAtOnceAndTheIosBoardReportsItsCode) {
    Platform().Init(std::make_unique<EditorSDK>());
    // The editor variant completes the purchase inside this call, so the 350 diamonds can be
    // checked without a script or a wait.
    Platform().DoPay(SDKProduct::Diamond50);
    EXPECT_EQ(Main::Instance->UserManager->GetDiamond(), 350);
    EXPECT_EQ(Platform().getButtonTxtConfig(), "确定");
    bool bannerShown = false;
    Main::Instance->AdsManager->ShowBannerAds(AdsManager::Banner_Room, [&] { bannerShown = true; });
    EXPECT_TRUE(bannerShown) << "the editor echoes the banner's kind";

    // Putting in this variant also sets the channel, which is a static value and not part of the
    // manager.
    Platform().Init(std::make_unique<IosSDK>());
    EXPECT_EQ(UmengController::Channel, "appstore");
    std::vector<std::string> results;
    Main::Instance->EventBus->AddListener(EventId::SDK_SHARE,
                                          [&](const Value& state) { results.push_back(state.As<std::string>()); });
    for (const int code : {200, 500}) {
        Native::Installed = [code](const std::string&, const std::string&, const Args& args) {
            // The sixth argument is the callback for the result. It is called before ShareImage
            // returns, with 200 for success and 500 for failure.
            args[5].As<IosSDK::ShareResult>()(code);
            return Value();
        };
        Platform().ShareImage("a.png");
    }
    Native::Installed = nullptr;
    EXPECT_THAT(results, ElementsAre("ok", "fail"));
}

TEST_F(PlatformTest, TheOtherVariantsSeeANotchOnlyAboveTwiceTheWidth) {
    IosSDK ios;
    EditorSDK editor;
    // The screen size is global, so it is remembered here and put back at the end for the tests
    // that follow.
    const Vec2 screen = Device::ScreenSize();
    // With a width of 1080, a height of 2160 is exactly twice as much and means no notch; one more
    // means a notch.
    for (const auto& [height, notch] : {std::pair{2160, false}, {2161, true}}) {
        Device::ScreenWidth = 1080;
        Device::ScreenHeight = height;
        EXPECT_EQ(ios.hasNotchInScreen(), notch) << height;
        EXPECT_EQ(editor.hasNotchInScreen(), notch) << height;
    }
    Device::ScreenWidth = static_cast<int>(screen.x);
    Device::ScreenHeight = static_cast<int>(screen.y);
}

TEST_F(PlatformTest, TheSharedPictureCarriesTheEscapedLink) {
    // The space and the ampersand here, and the slash and question mark in the channel, would
    // break the link if they were not escaped.
    Main::Instance->UserManager->SetUserId("a b&c");
    UmengController::Channel = "to/all?";
    Settings::Set("web.host", "http://pages.test");
    Settings::Set("web.token_word", "ninewords");
    const std::string time = ToText(ServiceTime::CurUnixTime());
    // The token is made from the user's id as it is, not from its escaped form, followed by the
    // word from the settings. The time goes in front of that first hash before the second. It is
    // read before sharing, so the service clock must give the same second when the link is made.
    const std::string token = MD5Tool::GetMd5Hash(time + MD5Tool::GetMd5Hash("a b&cninewords"));
    Share().ShareMiniGame();
    Play("until native shareActionBoard");

    const std::string picture = Device::DataFolder + "/Screenshot.png";
    EXPECT_EQ(Texture::LoadFile(picture)->Size(), Vec2(638, 1136));
    // Needs the zbarimg program on the machine. It reads the code in the picture and writes the
    // bare text to a file, followed by a line break, which is why the expected link ends with one.
    ASSERT_EQ(std::system(Format("zbarimg --quiet --raw --nodbus '{0}' > '{0}.txt'", picture).c_str()), 0);
    const std::string link = Format(
        "http://pages.test/Dorve/index.html?mac=a%20b%26c&timestamp={}&token={}&channel=to%2Fall%3F\n", time, token);
    EXPECT_EQ(Files::Read(picture + ".txt"), link);

    // The window shows the same link to a friend's phone.
    const std::string screen = Device::DataFolder + "/ShareWindow.png";
    Share().OpenShareWindow();
    Play(Format("tap SheetCancel; until window 3302; wait 1; screenshot {}", screen));
    ASSERT_EQ(std::system(Format("zbarimg --quiet --raw --nodbus '{0}' > '{0}.txt'", screen).c_str()), 0);
    const std::string shown = Files::Read(screen + ".txt").value_or("");
    // The window makes its link at a later moment, so the time and the token may differ and only
    // the part before them is compared.
    EXPECT_EQ(shown.substr(0, shown.find("&timestamp=")), link.substr(0, link.find("&timestamp=")));
}

TEST_F(PlatformTest, VisitorCountsFromTheServerNeverTakeCoinsOrOverflow) {
    Share().SetData(12, 4, 3);
    // The counts are shown times ten, 12 as 120 and 4 as 40, and the third number pays ten coins
    // each. The 3 above brings 30, the -50 must take nothing away, and 1000 becomes 1030.
    Share().SetData(12, 4, -50);
    Share().OpenShareWindow();
    Play("until text \"120\"; expect text \"40\"; expect coins = 1030");
    // Counters that come while the window is open show there.
    Share().SetData(13, 5, 1);
    Play("wait 0.3; expect text \"130\"; expect text \"50\"; expect coins = 1040");
    // Ten times this number doesn't fit into 32 bits. The coins must end up very high and not wrap
    // round to a negative amount.
    Share().SetData(0, 0, INT32_MAX);
    Play("expect coins > 2000000000");
}

TEST_F(PlatformTest, TheRadioPromotionComesOnceAndDownloadsNothing) {
    EXPECT_TRUE(RadioAdsManager::CanRadioAdsShow());
    RadioAdsManager::ShowRadioAdsWindow();
    Play("until request /tuvo/fm/fm_2.png; wait 1; tap DownloadBtn; expect native download; expect native event 1133");
    EXPECT_TRUE(RadioAdsManager::texture && !RadioAdsManager::RadioAdsOpen);
    // The count of openings is set back, so the refusal below has to come from the promotion
    // having been shown.
    RadioAdsManager::OpenWindowTimes = 0;
    EXPECT_FALSE(RadioAdsManager::CanRadioAdsShow());

    // The picture is dropped first, so finding one after the wait proves that it was loaded again.
    RadioAdsManager::texture = nullptr;
    SDKHandler::Instance->DownloadFmImage();
    Wait(0.2);
    EXPECT_TRUE(RadioAdsManager::texture);
}

TEST_F(PlatformTest, AFailedDownloadKeepsTheOldAdvertisingPicture) {
    Resources::AddFile("test/Ad", "<picture><AdsImage/></picture>");
    const Ref<SceneObject> ad = Resources::Instantiate("test/Ad");
    Wait(0.2);
    const auto picture = ad->Get<Picture>()->Image;
    Play("server down");
    // The copy starts its own download while the server is down. It is given the old picture by
    // hand, and the failure must leave that in place.
    const Ref<SceneObject> copy = ad->Clone();
    copy->Get<Picture>()->Image = picture;
    Wait(0.2);
    // The first half matters: if the picture had never arrived, two empty values would compare as
    // equal.
    EXPECT_TRUE(picture && copy->Get<Picture>()->Image == picture);
}

TEST_F(PlatformTest, TheOfficialAccountShowsOnceADayAndThreeTimesInAll) {
    using enum GongZhongManager::GZType;
    std::string shows;
    for (int halfDay = 0; halfDay < 8; ++halfDay) {
        // A new manager each half day acts like a restart, so the counts have to come from saved
        // data.
        GongZhongManager ofThisRun;
        shows += ofThisRun.CanShow(Pet) ? "x" : "-";
        // Show is called even when it was refused, and such a call must not use up one of the
        // three. Otherwise the third "x", two days after the start, would be missing.
        ofThisRun.Show(Pet);
        EXPECT_FALSE(ofThisRun.CanShow(Pet));
        ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 12 * 3600);
    }
    // Every second half day is refused because that day had its turn, and the fourth day because
    // three showings are the limit.
    EXPECT_EQ(shows, "x-x-x---");
}

TEST_F(PlatformTest, AReviewIsRewardedOnce) {
    ReviewReward::ShowIOSComTip();
    Play("wait 1; tap \"Dorvaki要穿\"; until text \"恭喜获得炫酷篮球运动装！\"; wait 1; tap TipsWindow/OkBtn");
    EXPECT_TRUE(Main::Instance->AddOnManager->GetAddOn(9101314)->IsBought());
    // After the reward the request for a review must not open its window again.
    ReviewReward::ShowIOSComTip();
    Play("wait 1; expect not window 3301");
    // The reward step is called once more directly, so a second payment would show in the coins.
    ReviewReward::CommitOk();
    Play("expect coins = 3000");
}

}  // namespace
}  // namespace tuvo
