/*
 * Lets midnight pass while windows are open and checks that daily claims, counts and energy start
 * again without a restart. The tests follow one pattern: store a used-up day in the prefs or use
 * it up by playing, check that the offer is gone, call RunOverMidnight, and check that it is back.
 * The prefs must be written before NewGame, and with a time that still belongs to the game's
 * current day, or the offer would be there from the start.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/GiftManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "progression/tasks/TaskManager.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

// The day turns while the game runs, with the windows that show its claims and counts open over it.
class NewDayTest : public GameFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the game begins one minute before midnight.
        Options.Now = DateTime::From(2030, 1, 7, 23, 59, 0, DateKind::Local);
        GameFixture::SetUp();
    }

    // The game's clock runs frame by frame into the next day, as for a game left open; after the first midnight the
    // hours up to the next one go by at once.
    void RunOverMidnight() {
        const DateTime now = ServiceTime::CurTime();
        // Worked out once, before any skip, so that it still means the same midnight afterwards.
        const DateTime midnight = now.Date().AddDays(1);
        // From 23:59 at most 60 seconds are left and nothing is skipped. From 00:00:02 there are
        // 86,398, so 86,378 go by at once and 20 are left.
        if ((midnight - now).TotalSeconds() > 60) Clock::Skip(midnight - now - TimeSpan::FromSeconds(20));
        // The clock is read again because of the skip. The last seconds run as real frames, and
        // two more pass after midnight so that open windows can notice the new day.
        Wait((midnight - ServiceTime::CurTime()).TotalSeconds() + 2);
    }
};

TEST_F(NewDayTest, WindowsLeftOpenOfferTheNewDaysClaims) {
    Play("include steps/first-pet.play; set option native.isAdsReady true");
    // Yesterday's free draws of the chest are all used.
    UserPrefs::SetInt("AdsManager.NumKey.mianfeibaibaoxiang", 3);
    // An hour back is about 22:59 of the same day, so the three draws still count until midnight.
    UserPrefs::SetLong("AdsManager.TimeKey.mianfeibaibaoxiang", ServiceTime::CurUnixTime() - 3600);
    NewGame();
    Play("tap ActivityBtnRef; tap DayRewardBtn; include steps/take-reward.play; expect visible GettedDayReward");
    Play("expect not text \"免费开1次\"");
    RunOverMidnight();
    Play("expect not visible GettedDayReward; tap DayRewardBtn; include steps/take-reward.play");
    Play("expect coins = 1600; expect visible GettedDayReward; tap \"免费开1次\"; include steps/watch-ad.play");
    // The count has to begin again at 1, not go on from 3 to 4.
    Play("include steps/take-reward.play; expect pref AdsManager.NumKey.mianfeibaibaoxiang = 1");
    Play("tap KateBoxWindow/CloseBtn");

    Play("tap DiamondRef; tap DiamondWeek/BtnBuy; include steps/pay.play; include steps/take-reward.play");
    Play("tap \"领取\"; expect diamonds = 1120; expect not touchable DiamondWeek/BtnBuy");
    RunOverMidnight();
    // There is no payment step this time: the purchase of the day before makes the button a daily
    // claim, which takes the diamonds from 1120 to 2120.
    Play("tap DiamondWeek/BtnBuy; expect diamonds = 2120; tap GoldShopWindow/CloseBtn");

    Main::Instance->GiftManager->BuyGift(700027);
    Play("window 3307 700027; until text \"已领取\"");
    // Window 3307 stays open over midnight, so its button has to change from claimed to claimable
    // by itself.
    RunOverMidnight();
    Play("expect text \"领取\"; expect not text \"已领取\"; tap \"领取\"; include steps/take-reward.play");
    Play("expect text \"已领取\"");
}

TEST_F(NewDayTest, TheDaysCountsStartAnewInAGameLeftRunning) {
    Play("include steps/first-pet.play; set option native.isAdsReady true");
    // Yesterday's videos are all watched and its online rewards all collected.
    const std::int64_t lastHour = ServiceTime::CurUnixTime() - 3600;
    UserPrefs::SetInt("AdsManager.NumKey.shipingguanggao4", 3);
    UserPrefs::SetLong("AdsManager.TimeKey.shipingguanggao4", lastHour);
    UserPrefs::SetLong("Tuvo.Online.Date", lastHour);
    UserPrefs::SetInt("Tuvo.OnlineReward.Process", 3);
    NewGame();
    Play("tap CoinRef; until window 3002; expect not visible BtnLook; expect text \"已领完\"");
    RunOverMidnight();
    Play("tap BtnLook; include steps/watch-ad.play; expect pref AdsManager.NumKey.shipingguanggao4 = 1");
    Play("tap GoldShopWindow/CloseBtn; expect not text \"已领完\"; until text \"限时领取\" within 120");

    Play("set level 2; tap TaskBtn; until visible TaskItem0");
    TaskManager& tasks = *Main::Instance->TaskManager;
    // Brings the first task to its goal without playing it; 99 is simply meant to be enough.
    tasks.RefreshTask(tasks.Tasks()[0].TaskID, 99);
    // One of three is done, so the tip names two more and the counter reads 01/03.
    Play("wait 0.5; tap \"领取\"; until text \"再完成2个任务就能领取碎片啦\"; tap TaskOk; expect text \"01/03\"");
    RunOverMidnight();
    // The counter is back at zero and the list, numbered from 0, shows a third task again.
    Play("expect text \"00/03\"; expect visible TaskItem2");
}

TEST_F(NewDayTest, TheTravelWindowOffersTheNewDaysFreeEnergy) {
    Play("include steps/first-pet.play; set option native.isAdsReady true");
    // The travel energy has keys of its own, apart from the AdsManager ones. They are looked up by
    // their exact text, so the spelling must stay as it is.
    UserPrefs::SetInt("AdsManaer.Traveltime", 3);
    UserPrefs::SetLong("AdsManaer.Travelcool", ServiceTime::CurUnixTime() - 3600);
    NewGame();
    Play("tap TravelBtnObj; until window 4000; wait 1; expect not visible AdsBtn");
    RunOverMidnight();
    Play("expect text \"免费能量\"; tap AdsBtn; include steps/watch-ad.play; until text \"拥有6\"");
}

TEST_F(NewDayTest, TheWheelShowsTheNewDaysEnergy) {
    Play("include steps/first-pet.play; set option native.isAdsReady true; set option native.isVantrelFM false");
    UserPrefs::SetInt("AdsManager.NumKey.zhuanpannengliang", 3);
    UserPrefs::SetLong("AdsManager.TimeKey.zhuanpannengliang", ServiceTime::CurUnixTime() - 3600);
    NewGame();
    // Takes the starting energy of 10 down to 0, so that the new day's top-up can be seen.
    Main::Instance->UserManager->AddUserEnergy(-10);
    Play("include steps/go-outdoors.play; tap WheelBtn; until touchable SpinBtn; expect not visible EnergyAdsBtnObj");
    // On the world's wheel button and in the wheel.
    const auto energyShown = [] {
        std::vector<std::string> shown;
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            // Labels are found by object name, and those that are not active are left out. The
            // checks below also fix the number of labels, so one that is missing or hidden fails
            // as well.
            if (label->Object().Name == "EnergyLabel" && label->Object().ActiveInScene())
                shown.push_back(label->Text());
        }
        return shown;
    };
    EXPECT_THAT(energyShown(), testing::ElementsAre("0", "0"));
    RunOverMidnight();
    // Nothing is tapped after midnight, so both labels must have refreshed by themselves.
    EXPECT_THAT(energyShown(), testing::ElementsAre("10", "10"));
    Play("expect visible EnergyAdsBtnObj");
}

}  // namespace
}  // namespace tuvo
