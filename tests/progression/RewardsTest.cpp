/*
 * Drives the ways in which the game pays the player, from the sign-in calendar and daily tasks to
 * the online clock, the wheel and gift codes, and reads the result from balances and windows. A
 * new game has 1000 coins and 100 diamonds, so an expected total is that plus what was paid. Time
 * is moved by hand, by days or to the second, because many rewards hang on it. The sign-in and
 * gift code tests talk to a server through an HTTP client; those that lose an answer swap the
 * client and must put the real one back before asking again.
 */
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/ServiceTime.h"
#include "net/messages/Account.h"
#include "net/messages/Protocol.h"
#include "net/services/ExchangeService.h"
#include "net/services/SignService.h"
#include "progression/exchange/ExchangeManager.h"
#include "progression/online/OnlineManager.h"
#include "progression/rewards/ExRewardWindow.h"
#include "progression/signin/SignControl.h"
#include "progression/signin/SignPanels.h"
#include "progression/tasks/TaskCompleteWindow.h"
#include "progression/tasks/TaskManager.h"
#include "progression/wheel/Rotate.h"
#include "progression/wheel/WheelPrize.h"
#include "rooms/foodshop/FoodShopData.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

class RewardsTest : public GameFixture {
protected:
    void Start() { Play("include steps/quiet-world.play; include steps/new-game.play; wait 1"); }

    // As if the server had answered that this step was taken yesterday. A day passes first: the server signs each day
    // once.
    void SignAfter(int lastStep) {
        Play("away 1d; wait 1");
        // The account must be older than the record. A record from before the account was created
        // starts the calendar over at the first step, so with an account made today yesterday's
        // step would be dropped.
        Main::Instance->UserManager->SetCreateTime(ServiceTime::CurTime().AddDays(-9));
        // Loading yesterday's record makes the game sign the following step: SignAfter(103) takes
        // step 104. The wait afterwards leaves time for the answer.
        SignControl::Instance().Load({lastStep, ToText(ServiceTime::CurUnixTime() - 86'400)});
        Wait(1);
    }

    static TaskManager& Tasks() { return *Main::Instance->TaskManager; }

    void FinishFirstTask() {
        // A copy, because claiming takes the task off the list that front() refers to.
        const TaskEntity task = Tasks().Tasks().front();
        // More progress than a task needs, so one call completes it whatever it asks for.
        Tasks().RefreshTask(task.TaskID, 1'000'000);
        // The first claim returns true except for a sale, where it returns false. The second
        // returns false for both, so a task cannot be claimed twice.
        EXPECT_NE(Tasks().Claim(task.TaskID), task.IsSale());
        EXPECT_FALSE(Tasks().Claim(task.TaskID));
    }
};

TEST(SignControlTest, StepsFollowEachOtherThroughEightRounds) {
    // An id is the round times 100 plus the day, 1 to 7. After 107 comes 201, and after 807, the
    // last of 56, it starts again at 101. Ids that do not exist, such as 108, 901 or -5, lead to
    // 101 too.
    const std::pair<int, int> cases[] = {{0, 101},   {103, 104}, {107, 201}, {707, 801}, {807, 101},
                                         {108, 101}, {110, 101}, {901, 101}, {-5, 101}};
    for (const auto& [last, next] : cases) EXPECT_EQ(SignControl::GetNextSignId(last), next) << last;
}

TEST_F(RewardsTest, TheSignInWindowCanBeClosedAfterItWasHiddenAsItOpened) {
    Start();
    Play("window SignWindow; tap SignWindow/CloseBtn");
    const Ref<WindowBase> window = WindowManager::OpenWindow(WindowType::SignWindow, {true});
    // Hidden in the frame in which it was opened, before it can finish appearing. When shown again
    // it must not be left in a state that ignores its close button.
    window->Object().SetActive(false);
    Wait(0.5);
    window->Object().SetActive(true);
    // The window may or may not come back with a reward to confirm; both are accepted, as only
    // closing is tested.
    Play("wait 0.5; if touchable SignOk then tap SignOk");
    Play("tap SignWindow/CloseBtn; expect not window SignWindow");
}

TEST_F(RewardsTest, EverySignInAndDropRowPaysSomethingThatExists) {
    Start();
    const TableManager& tables = *Main::Instance->TableManager;
    // Something can be paid if it is one of two currency ids, a food or an add-on. The guard dog
    // is none of these and is let through separately for the calendar.
    const auto isPayable = [&](int id) {
        return id == 990001 || id == 990004 || tables.GetTableData<FoodTable>(id) ||
               Main::Instance->AddOnManager->GetAddOn(id);
    };
    int step = SignControl::FIRST_SIGN_ID;
    // Eight rounds of seven days are 56 steps, so the walk meets each row once before
    // GetNextSignId returns to the start.
    for (int day = 0; day < 56; ++day, step = SignControl::GetNextSignId(step)) {
        const int id = tables.GetRow<SignInTable>(step).propsId;
        EXPECT_TRUE(id == SignControl::GuardDogId || isPayable(id)) << step;
    }
    for (const SubdropTable& group : tables.GetTable<SubdropTable>()) {
        // An entry of 0 stands for no item and needs nothing to exist.
        for (const int id : group.dropItem) EXPECT_TRUE(id == 0 || isPayable(id)) << group.id;
        if (group.subalgorithm != 1) continue;
        // Groups that draw by weight must share out exactly 10000; with less, some rolls would
        // fall past the last entry.
        EXPECT_EQ(std::reduce(group.subweight.begin(), group.subweight.end()), 10'000) << group.id;
    }
}

TEST_F(RewardsTest, SignInPaysAVipTwiceAndLeadsToTheGarmentOrTheDog) {
    Start();
    // This purchase makes the player a VIP, which doubles the sign-in amount below. Coins are set
    // to 0 so that the balance shows that payment alone.
    Main::Instance->GiftManager->BuyGift(700010);
    Play("set coins 0");
    SignAfter(103);
    Play("expect coins = 800; expect text \"X800\"; tap SignOk; tap SignWindow/CloseBtn");

    // Takes step 107, the seventh day of the first round, which pays the garment 9101008.
    SignAfter(106);
    EXPECT_TRUE(Main::Instance->AddOnManager->GetAddOn(9101008)->IsBought());
    // Back from trying the garment on, the calendar shows again.
    Play("tap \"去试穿\"; until state Wardrobe; wait 1; tap CloseBtn; until state Terrace; until window SignWindow");
    Play("expect text \"第7天\"; expect not visible RewardPanel; tap SignWindow/CloseBtn; wait 1");

    // Goes back to an earlier day, since Load accepts whichever step it is given. Step 105 pays
    // the dog.
    SignAfter(104);
    EXPECT_TRUE(Main::Instance->PetManager->IsHasDog());
    Play("tap \"去乐园\"; until state Pet");
}

// The same account on another device signs the next day first, while this game has waited since the day before:
// its calendar is out of date, but the day is not paid twice.
TEST_F(RewardsTest, ADaySignedOnTheAccountsOtherDeviceIsNotPaidAgain) {
    Start();
    // The first day pays 200 on top of the 1000 coins.
    Play(
        "tap SignInBtnRef; until text \"签到成功\"; expect coins = 1200; wait 0.5; tap SignOk; tap "
        "SignWindow/CloseBtn");
    Play("away 1d; wait 1");
    const Cmd::SetSignin otherDevice{Main::Instance->UserManager->GetUserId(),
                                     Cmd::SigninInfo{102, ToText(ServiceTime::CurUnixTime())}};
    // Sent straight to the game's server under the same user id, past the game's own services, so
    // the running calendar learns nothing of it.
    ASSERT_TRUE(HttpProc::Fetch(Main::Instance->GameNetwork->Url + "signin", Protocol::ProtoBufSerialize(otherDevice)));

    Play("tap SignInBtnRef; until text \"网络异常，请重试！\"; wait 0.5; tap \"确定\"");
    // Had the second day been paid, the balance would have moved. Neither coins nor diamonds may
    // change, now or after the calendar is read again.
    Play("expect coins = 1200; expect diamonds = 100");
    // Asked again, the calendar shows the day signed there.
    Play("tap SignInBtnRef; until window SignWindow; wait 0.5; expect not text \"签到成功\"; expect diamonds = 100");
    EXPECT_EQ(SignControl::Instance().GetState(2), SignItemState::Finished);
}

// The server keeps the day and dies before its answer leaves, or the game is closed as it comes: the player is told
// that it failed, and the day is paid at the next look, once, for the server will sign it no more.
// The server may carry out a sign-in or a gift code as soon as it leaves: killed before the frame ends, the game must
// find on the disk that it asked.
TEST_F(RewardsTest, ASignInAndAGiftCodeAreOnTheDiskBeforeTheyLeave) {
    Start();
    // No frame is allowed to pass between asking and checking. A key that is present with no save
    // pending has already been written, whereas a save left for the end of the frame would still
    // be requested.
    SignControl::Instance().TrySign();
    EXPECT_TRUE(KeyValueStore::Instance().HasKey(SignControl::UnansweredKey));
    EXPECT_FALSE(KeyValueStore::Instance().IsSaveRequested());
    Main::Instance->GameNetwork->ExchangeService->GetExchangeReward("PICNIC");
    EXPECT_TRUE(KeyValueStore::Instance().HasKey(ExchangeService::UnansweredKey));
    EXPECT_FALSE(KeyValueStore::Instance().IsSaveRequested());
}

TEST_F(RewardsTest, ASignInKeptByTheServerWhoseAnswerWasLostIsPaidAtTheNextLook) {
    Start();
    const auto loseTheAnswer = [this] {
        // The request goes to the real server first, so the day is signed there; only then is the
        // answer thrown away. A request without signininfo merely asks for the record and keeps
        // its answer, so the next look still works.
        HttpLite::SetClient([](const std::string& url, const std::string& body) -> std::optional<std::string> {
            const auto reply = HttpProc::Fetch(url, body);
            const bool signs =
                url.ends_with("/signin") && Protocol::ProtoBufDeserialize<Cmd::SetSignin>(body).signininfo;
            return signs ? std::nullopt : reply;
        });
        Play("tap SignInBtnRef; until text \"网络异常，请重试！\"; wait 0.5; tap \"确定\"");
        // Put back at once, or the second attempt would lose its answer too.
        HttpLite::SetClient(HttpProc::Fetch);
    };
    loseTheAnswer();
    Play("expect coins = 1000");
    Play(
        "tap SignInBtnRef; until text \"签到成功\"; expect coins = 1200; wait 0.5; tap SignOk; tap "
        "SignWindow/CloseBtn");
    // The step taken today stays the current one, with the state Next, until the day is over.
    // IsStepTaken is what tells it from a step still to be taken.
    EXPECT_EQ(SignControl::Instance().GetState(1), SignItemState::Next);
    EXPECT_TRUE(SignControl::Instance().IsStepTaken());
    Play("tap SignInBtnRef; until window SignWindow; wait 0.5; expect not text \"签到成功\"; expect coins = 1200");
    // The next day is signed as ever.
    Play("tap SignWindow/CloseBtn; away 1d; wait 1; tap SignInBtnRef; until text \"签到成功\"; expect coins = 1200");
    EXPECT_EQ(SignControl::Instance().NextSignId, 102);

    // So is one whose record is asked for first, as at the next start.
    Play("wait 0.5; tap SignOk; tap SignWindow/CloseBtn; away 1d; wait 1");
    loseTheAnswer();
    // Asks for the record as a start of the game does, without a tap on the calendar. The lost
    // third day must be paid by this path as well.
    Main::Instance->GameNetwork->SignService->LoginSign();
    Play("until text \"签到成功\"; wait 0.5; tap SignOk; tap SignWindow/CloseBtn");
    EXPECT_EQ(SignControl::Instance().NextSignId, 103);
    // A second start finds the day settled: the calendar opens, but without another success.
    Main::Instance->GameNetwork->SignService->LoginSign();
    Play("until window SignWindow; wait 0.5; expect not text \"签到成功\"");
}

// The server uses the code and dies before its answer leaves, or the game is closed as it comes: the player is told
// that it failed, and the code pays when asked again, by the player or at the next start, once.
TEST_F(RewardsTest, AGiftCodeUsedByTheServerWhoseAnswerWasLostPaysOnceWhenAskedAgain) {
    Start();
    const auto redeem = [this](const std::string& code, bool answerLost) {
        // The answers are dropped for this one request; the real client returns once the player
        // has been told of the failure.
        if (answerLost) {
            LoseAnswersTo("code_exchange");
        }
        // Ten backspaces clear whatever code an earlier call left in the field; the longest one
        // used has eight letters.
        Play("tap CodeInput; type backspace 10; type \"" + code + "\"; tap RedeemBtn");
        if (answerLost) {
            Play("until text \"网络异常，请重试！\" within 6; tap TipsWindow/OkBtn; wait 0.5");
            HttpLite::SetClient(HttpProc::Fetch);
        }
    };
    const auto askAgainAtStart = [this] {
        Main::Instance->GameNetwork->ExchangeService->AskUnansweredAgain();
        Wait(1);
    };
    Play("tap ShowBtnContainer; wait 0.6; tap DuiBtn; until touchable CodeInput");
    redeem("picnic", true);
    Play("expect coins = 1000");
    // Asked again at a start, the code pays its 100 coins, 1000 to 1100. The second start must not
    // add another 100.
    askAgainAtStart();
    Play("expect coins = 1100; include steps/take-reward.play");
    askAgainAtStart();
    // The same code in capitals counts as the one already used, so upper and lower case make no
    // difference.
    redeem("PICNIC", false);
    Play("until text \"这个兑换码你已经用过啦\"; expect coins = 1100");

    // Typed again by the player, in any case.
    redeem("HIPPO888", true);
    // Pays 888 once, 1100 to 1988, though the first attempt was sent in capitals and the second
    // was not.
    redeem("hippo888", false);
    Play("until window 3804; expect coins = 1988; include steps/take-reward.play");

    // A refusal that was lost asks again as a refusal: this device was paid for the code.
    redeem("PICNIC", true);
    askAgainAtStart();
    Play("expect not window 3804; expect coins = 1988");
    // The refusal settles the code. Were the key still filled, each start would ask for it again.
    EXPECT_EQ(UserPrefs::GetString(ExchangeService::UnansweredKey), "");
}

// A code used by the server whose answer was lost still pays once when asked again, though another device began on
// the account meanwhile, as by taking its backup back.
TEST_F(RewardsTest, AGiftCodeWhoseAnswerWasLostPaysOnceThoughAnotherDeviceBeganOnTheAccount) {
    Start();
    LoseAnswersTo("code_exchange");
    Play("tap ShowBtnContainer; wait 0.6; tap DuiBtn; until touchable CodeInput; tap CodeInput; type \"PICNIC\"");
    Play("tap RedeemBtn; until text \"网络异常，请重试！\" within 6; tap TipsWindow/OkBtn; wait 0.5");
    HttpLite::SetClient(HttpProc::Fetch);
    // A backup request under the same user id is what makes the server see another device on the
    // account.
    const Cmd::SetUserBak otherDevice{Main::Instance->UserManager->GetUserId()};
    ASSERT_TRUE(
        HttpProc::Fetch(Main::Instance->GameNetwork->Url + "user_bak", Protocol::ProtoBufSerialize(otherDevice)));

    for (int start = 0; start < 2; ++start) {
        Main::Instance->GameNetwork->ExchangeService->AskUnansweredAgain();
        Wait(1);
        // Only the first start opens the reward window. The second must leave the balance at 1100,
        // so the reward is paid neither to nobody nor twice.
        if (start == 0) Play("until window 3804; include steps/take-reward.play");
        Play("expect coins = 1100");
    }
}

TEST_F(RewardsTest, ASignInRecordFromBeforeTheAccountStartsOver) {
    Start();
    // The account was created today and the record is from yesterday, so step 305 does not lead to
    // 306: the first step is signed instead, with its 200 coins.
    SignControl::Instance().Load({305, ToText(ServiceTime::CurUnixTime() - 86'400)});
    Play("until text \"X200\"");

    // The tooltip is inactive until it is shown, so the search has to include hidden objects.
    const auto tooltip =
        WindowManager::GetWindow(WindowType::SignWindow)->Object().GetInChildren<SignDetailWin>(Hidden::Include);
    tooltip->Set(Vec3(0), nullptr, SignDetailWin::Director::UpperRight);
    tooltip->Show(true);
    EXPECT_EQ(tooltip->Object().Find("Tooltip")->LocalPosition(), Vec3(-50, 180, 0));
}

// No button leads to the two detail panels of the sign-in window.
TEST_F(RewardsTest, TheSignInPanelsLeanByTheirPlaceAndTheRewardPanelClosesItself) {
    Start();
    Play("window SignWindow; wait 0.5");
    const SceneObject& window = WindowManager::GetWindow(WindowType::SignWindow)->Object();
    const auto tooltip = window.GetInChildren<SignDetailWin>(Hidden::Include);
    using enum SignDetailWin::Director;
    // One image serves both sides: upper right is upper left mirrored, with a scale of -1 across,
    // and the lower ones are turned upside down. The same tooltip goes through all cases, so each
    // must also undo the one before: lower left needs 1 across after the -1 of upper right.
    const std::tuple<SignDetailWin::Director, Vec3, const char*, Vec3> cases[] = {
        {UpperLeft, {50, 180, 0}, "signin_9bg_tips02", {1, 1, 1}},
        {UpperMid, {0, 180, 0}, "signin_9bg_tips01", {1, 1, 1}},
        {UpperRight, {-50, 180, 0}, "signin_9bg_tips02", {-1, 1, 1}},
        {LowerLeft, {0, -40, 0}, "signin_9bg_tips01", {1, -1, 1}},
        {LowerRight, {0, -40, 0}, "signin_9bg_tips01", {1, -1, 1}},
    };
    for (const auto& [direction, place, sprite, scale] : cases) {
        tooltip->Set(Vec3(0), nullptr, direction);
        const Ref<SceneObject> container = tooltip->Object().Find("Tooltip");
        const Ref<Sprite> background = container->Find("Background")->Get<Sprite>();
        EXPECT_EQ(container->LocalPosition(), place) << static_cast<int>(direction);
        EXPECT_EQ(background->SpriteName(), sprite) << static_cast<int>(direction);
        EXPECT_EQ(background->Object().LocalScale(), scale) << static_cast<int>(direction);
        EXPECT_FALSE(container->Find("Button")->ActiveSelf());
    }

    const auto panel = window.GetInChildren<SignGetItemWin>(Hidden::Include);
    panel->Set(SignControl::Instance().GetTable(1));
    panel->Show(true);
    Play("wait 0.5; expect visible SignGetItemWin/BgNoButton; expect not visible SignGetItemWin/BgWithButton");
    // Without a button the panel is closed by touching its Dismiss area.
    Play("expect not visible SignGetItemWin/Button; tap SignGetItemWin/Dismiss; expect not visible SignGetItemWin");
    Play("tap SignWindow/CloseBtn; expect not window SignWindow");
}

TEST_F(RewardsTest, ASignInDayWithoutARowPaysNothing) {
    Start();
    SignControl& sign = SignControl::Instance();
    // Round 9 does not exist, so there is no row for 903. The server's answer still says success,
    // and the game has to show the calendar without a reward, an amount or a payment.
    sign.NextSignId = 903;
    sign.DealSign({Cmd::Status::SUCCESS, {}, Cmd::SigninInfo{903, ToText(ServiceTime::CurUnixTime())}});
    Play("wait 1; expect window 3305; expect not visible SignOk; expect not visible SignItem3/LabelNum");
    Play("expect coins = 1000; expect diamonds = 100; tap SignWindow/CloseBtn");
}

TEST_F(RewardsTest, TasksEarnOnePieceADayAndThePuzzlesPayInTurn) {
    for (const auto& [level, reward] : {std::pair{1, 10}, {3, 20}, {4, 30}, {10, 60}, {16, 90}, {17, 100}, {40, 100}}) {
        EXPECT_EQ(TaskManager::RewardForLevel(level), reward) << level;
    }
    // Switches sharing off before the game starts, so that the share task must be missing from
    // each day's list.
    Play("set option native.VORNAPIX_SHARE_TOGGLE false");
    Start();
    Play("set level 30");
    std::vector<int> diamondsPaid;
    for (int day = 0; day < 10; ++day) {
        // Deals the tasks of the new day, after the clock was put forward at the end of the
        // previous round.
        Tasks().DataInit();
        ASSERT_EQ(Tasks().Tasks().size(), 3u);
        for (const TaskEntity& task : Tasks().Tasks()) EXPECT_NE(task.TaskID, static_cast<int>(DailyTaskID::ShareGame));

        const int pieces = Tasks().PieceNum();
        int finished = 0;
        // Three tasks are listed at a time, and finished ones are replaced until five are done.
        // The limit of 9 keeps a list that never runs empty from looping for ever.
        for (; !Tasks().Tasks().empty() && finished < 9; ++finished) FinishFirstTask();
        EXPECT_EQ(finished, 5);
        // Finishing all five earns one piece, not one for each task.
        EXPECT_EQ(Tasks().PieceNum(), pieces + 1);

        const int before = Main::Instance->UserManager->GetDiamond();
        // Pays only on the day that completes a puzzle, and nothing on the others; the difference
        // in diamonds records which it was.
        Tasks().GetPieceReward(Vec3(0));
        diamondsPaid.push_back(Main::Instance->UserManager->GetDiamond() - before);
        ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 86'400);
    }
    // The puzzles have 2, 4 and 4 pieces, so they are complete on days 2, 6 and 10. The first pays
    // 88 diamonds, the later ones 188.
    EXPECT_THAT(diamondsPaid, testing::ElementsAre(0, 88, 0, 0, 0, 188, 0, 0, 0, 188));

    // The clock goes back to a day whose tasks are done. No new ones may be dealt, or turning the
    // clock back would earn more pieces.
    ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() - 5 * 86'400);
    Tasks().DataInit();
    EXPECT_TRUE(Tasks().Tasks().empty());
}

TEST_F(RewardsTest, AClaimThatEarnsAPieceOfTheSecondPuzzleShowsTheTaskAndThenThePiece) {
    Start();
    const TaskEntity task{4, 3, TaskEntity::Coins, 30, 3};
    // Piece 3 is the first of the second puzzle, because the first puzzle has two. That gives
    // number 1, the sprite "pintu2-1" and three more days for the other three pieces.
    WindowManager::OpenWindow(WindowType::CompleteTaskWindow, {TaskCompleteType::TaskComplete, task, 3});
    Play("wait 0.5; expect text \"完成任务\"; expect text \"x30\"; expect not visible PieceRewardSprite; tap TaskOk");
    Play(
        "wait 0.3; expect text \"获得碎片\"; expect text \"恭喜获得1号碎片\"; expect text \"再登陆3天就能兑换奖励啦\"");
    const auto piece = Scenes::Find("PieceRewardSprite")->Get<Sprite>();
    EXPECT_EQ(piece->SpriteName(), "pintu2-1");
    EXPECT_EQ(piece->Object().LocalScale(), Vec3(0.5f, 0.5f, 1));
    Play("tap TaskOk; expect not window 3810; expect not window 3809");

    WindowManager::OpenWindow(WindowType::CompleteTaskWindow, {TaskCompleteType::PieceComplete, 1});
    Play("wait 0.5; expect text \"再登陆1天就能兑换奖励啦\"; tap TaskOk; expect not window 3810");
    // The reference found earlier shows the new picture, so the window is used again rather than
    // rebuilt. Piece 1 of two leaves one day.
    EXPECT_EQ(piece->SpriteName(), "pintu1-1");
}

TEST_F(RewardsTest, EachTaskShowsTheIconOfWhatItPays) {
    std::string tasks;
    for (const int type : {TaskEntity::Coins, TaskEntity::Experience, TaskEntity::Diamonds}) {
        // One task for each kind of reward, in the order of the rows checked below. The record is
        // stored before Start, so that the game finds it when it loads its tasks.
        tasks += Format(
            "<TaskEntity><TaskID>{}</TaskID><RewardType>{}</RewardType><RewardNum>10</RewardNum>"
            "<TaskNeedNum>1</TaskNeedNum></TaskEntity>",
            type + 3, type);
    }
    Play(
        Format("set record DailyTaskManagerEntity \"<AllTaskEntity><Data>{}</Data><LastTaskTime>2030-01-07T08:00:00"
               "</LastTaskTime></AllTaskEntity>\"",
               tasks));
    Start();
    Play("tap TaskBtn; until visible TaskItem2");
    const auto icon = [](int row) {
        return Scenes::Find(Format("TaskItem{}/RewardSprite", row))->Get<Sprite>()->SpriteName();
    };
    EXPECT_EQ(icon(0), "icon_01");
    // The icon numbers do not follow the order of the kinds: experience has 03 and diamonds 02.
    EXPECT_EQ(icon(1), "icon_03");
    EXPECT_EQ(icon(2), "icon_02");
}

TEST_F(RewardsTest, AnOnlineRewardIsPaidOnceHoweverOftenItIsCollected) {
    Start();
    OnlineManager& online = *Main::Instance->OnlineManager;
    Play("away 20m; wait 1");
    // Three calls in a row after a single waiting time: only the first pays, 500 coins, for the
    // next reward has only just begun to count.
    online.NumberReward(2);
    online.NumberReward(1);
    online.NumberReward(1);
    Play("wait 0.5; tap CollectBtn; expect coins = 1500; expect diamonds = 100");
    for (int step = 1; step < 4; ++step) {
        // Eleven minutes are longer than the longest waiting time, 600 seconds, so one reward is
        // due in each round. Together they add 800 coins and 150 diamonds.
        Play("away 11m; wait 1");
        online.NumberReward(1);
    }
    Play("wait 1; expect text \"已领完\"; expect coins = 2300; expect diamonds = 250");
    Play("tap OnlineBtnRef; until window 3301; expect text \"都领完啦\"");
}

// Each reward after the first is counted from the moment the one before was collected, to the second.
TEST_F(RewardsTest, EachOnlineRewardComesAtItsSecondAndPaysItsAmount) {
    Start();
    OnlineManager& online = *Main::Instance->OnlineManager;
    Play("until text \"限时领取\" within 130");
    // Collects the first reward, from which moment the 300 seconds of the next one are counted.
    online.NumberReward(1);
    Play("expect coins = 1500; expect diamonds = 100");
    const struct {
        int step, seconds;
        const char* paid;
    } cases[] = {{1, 300, "expect diamonds = 150"}, {2, 480, "expect coins = 2300"}, {3, 600, "expect diamonds = 250"}};
    for (const auto& [step, seconds, paid] : cases) {
        SCOPED_TRACE(step);
        // Stops half a second early, where nothing may be due, and then half a second late, where
        // it must be.
        Wait(seconds - 0.5);
        // Brings the count up to date before Reward is read, so the result does not depend on when
        // the game last did so.
        online.OnlineTimeRecord();
        EXPECT_EQ(online.Reward(), OnlineManager::NotYet);
        Wait(1);
        online.OnlineTimeRecord();
        EXPECT_EQ(online.Reward(), step);
        online.NumberReward(1);
        Play(paid);
    }
    EXPECT_EQ(online.Reward(), OnlineManager::AllCollected);
}

// The clock answers a tap before its time with the time that is left.
TEST_F(RewardsTest, TheOnlineClockTellsHowLongIsLeft) {
    Start();
    Play("wait 1; tap OnlineBtnRef; until window 3301; expect text \"就能领取下一份在线奖励啦！\"");
    // Read after the window has opened, as the window shows the time left at that moment in
    // minutes and seconds.
    const TimeSpan left = TimeSpan::FromSeconds(Main::Instance->OnlineManager->SecondsLeft());
    Play(Format("expect text \"再玩{:02}:{:02}\"; expect not window 3804", left.Minutes(), left.Seconds()));
}

TEST_F(RewardsTest, TheWheelStopsOnThePrizeOfItsNumber) {
    Start();
    Play("set level 7");
    // The numbers sit at the edges of ranges: 1 and 10 give the same prize and 11 another, as do
    // 61 and 62 or 82 and 83. The angles are multiples of 36, for ten sectors.
    const std::tuple<int, int, int, float> cases[] = {
        {1, 994203, 2, 0},     {10, 994203, 2, 0},   {11, 990001, 1000, 72}, {20, 990001, 7, 180},
        {31, 990002, 50, 144}, {32, 990002, 7, 216}, {61, 990001, 7, 108},   {62, -2, 0, 252},
        {82, 990004, 100, 36}, {83, 990006, 5, 324}, {100, 990007, 5, 288},
    };
    Play("window 3907; wait 0.5");
    for (const auto& [number, id, count, angle] : cases) {
        const WheelPrize prize = WheelPrize::ForDraw(number);
        EXPECT_EQ(std::tuple(prize.Item.id, prize.Item.num, prize.Angle), std::tuple(id, count, angle)) << number;
        // The sector to be lit must itself stand at the prize's angle. DeltaAngle takes the
        // shorter way round, so 0 and 360 count as equal.
        EXPECT_NEAR(DeltaAngle(Scenes::Find(Format("Sector{}", prize.Highlight))->LocalEuler().z, angle), 0, 0.01)
            << number;
    }

    // Puts these rows out of reach of a player at level 7. The prize 994203 must then still be
    // credited, as the barn item 994201.
    for (int id = 9317101; id <= 9317112; ++id) Play(Format("set row 30024 {} UnlockLv 50", id));
    WheelPrize::Credit(WheelPrize::ForDraw(1).Item);
    Play("expect barn 994201 = 5");
}

TEST_F(RewardsTest, ACoveredWheelStillComesToRest) {
    Start();
    // Another window covers the wheel in the middle of its spin; the prize must come all the same.
    Play("set level 20; window 3907; wait 1; tap SpinBtn; wait 4.5; window 3802; until window 3804 within 2");
    for (const Ref<SceneObject>& sector : Scenes::Find("RotateWheel")->Children()) {
        // A sector whose up direction is this close to vertical is at the top, less than three
        // degrees off, while its neighbours are 36 away. Just that one may be lit.
        const bool underPointer = sector->Up().y > 0.999f;
        EXPECT_EQ(sector->Child(0)->ActiveSelf(), underPointer) << sector->Name;
    }
    Play("include steps/take-reward.play; tap ExchangeWindow/CloseBtn");

    const Ref<Rotate> spinner = Scenes::Find("RotateWheel")->Add<Rotate>();
    spinner->OnClick();
    // A second click during the spin must not start or charge another one.
    spinner->OnClick();
    EXPECT_EQ(Main::Instance->UserManager->GetUserEnergy(), 8);
    Wait(7);
    // The spin lasts between seven and nine seconds.
    EXPECT_TRUE(spinner->IsSpinning());
    Wait(2);
    EXPECT_FALSE(spinner->IsSpinning());
    Play("tap ZhuanpanWindow/CloseBtn; expect not window 3907");
}

// Nothing opens the wheel's free panel; it pays for the other kind of video.
TEST_F(RewardsTest, TheWheelsFreePanelGivesFiveEnergyForAVideoOrLeadsToTheShop) {
    Start();
    Play("window 3907; wait 0.5");
    UserManager& user = *Main::Instance->UserManager;
    const int energy = user.GetUserEnergy();
    const Ref<SceneObject> panel =
        WindowManager::GetWindow(WindowType::ZhuanPanWindow)->Object().FindDescendant("FreeWindow");
    // Shown by hand, since the test cannot reach the panel by tapping.
    panel->SetActive(true);
    Play("wait 0.3; tap \"免费\"; include steps/watch-ad.play; wait 0.3; expect not visible FreeWindow");
    EXPECT_EQ(user.GetUserEnergy(), energy + 5);
    Play(Format("expect text \"{}\"", energy + 5));

    panel->SetActive(true);
    Play("wait 0.3; tap FreeWindow/CloseBtn; expect not visible FreeWindow; expect visible BuyWindow");
    // Closing the panel leads to the shop without giving the five energy again.
    EXPECT_EQ(user.GetUserEnergy(), energy + 5);
}

TEST_F(RewardsTest, ThePopupFitsItsItemsAndForgetsItsCallback) {
    Start();
    int calls = 0;
    const std::vector<Cmd::ExchangeItem> many(13, {990001, 7});
    // Opens the same window from within its own callback, this time with none. If the window kept
    // the old callback, the second tap would call it again and calls would be 2.
    const Callback reopen = [&] {
        ++calls;
        WindowManager::OpenWindow(WindowType::ExRewardWin,
                                  {std::vector<Cmd::ExchangeItem>{{9101003, 1}}, nullptr, "pet", "新帽子"});
    };
    WindowManager::OpenWindow(WindowType::ExRewardWin, {many, reopen});
    Play("wait 0.5; expect visible Cell11; tap okBtn; wait 0.5");
    // A single item with a name of its own is shown by that name, and the cells of the thirteen
    // before it are hidden again.
    Play("expect text \"新帽子\"; expect not visible Cell0; tap okBtn; expect not window 3804");
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardsTest, MoreThanThreeAwardsAreLaidOutLikeThree) {
    Start();
    // The count goes up to five and back to two, so a layout left over from the larger list would
    // show. The value is the place of the first award, further left the more there are.
    for (const auto& [count, left] : {std::pair{1, 0.0f}, {5, -180.0f}, {2, -130.0f}}) {
        const std::vector<LevelUpAward> awards(count, {"X7", "", 990001, 7});
        const auto window = WindowManager::OpenWindow(WindowType::LevelUpRewardWindow, {nullptr, awards});
        EXPECT_EQ(window->Object().FindDescendant("Reward0")->LocalPosition().x, left) << count;
        Play("wait 0.5; tap CollectBtn");
    }
}

TEST_F(RewardsTest, ThePartnersCodeWindowPastesOnce) {
    Start();
    Main::Instance->ExchangeManager->Open4399Window();
    Play("wait 0.5; press PasteBtn");
    // Delivers a second click while the first press is still held, as if both had asked for the
    // clipboard.
    Scenes::Find("FourThreeWindow(Clone)")->SendMessage("PasteBtnClick");
    // Only the first text may enter the field, with its colour tags removed. The code then pays
    // 888 coins, 1000 to 1888; "later" in the field would spoil it.
    for (const char* text : {"[ff0000]hippo888[-]", "later"})
        Main::Instance->EventBus->FireEvent(EventId::PASTE_CONTENT, text);
    Play("move 320,100; release; tap RedeemBtn; until window 3804; expect coins = 1888");
}

// Two answers handed over in one frame, such as a gift code's and a purchase's, before the reward window has ever
// been shown in this run: the window opens at its first start, and the second list waits for the first.
TEST_F(RewardsTest, TwoRewardsOfTheFrameThatFirstOpensTheRewardWindowAreShownInTurn) {
    Start();
    ExRewardWindow::Show({std::vector{Cmd::ExchangeItem{990001, 111}}});
    // No frame runs between the two calls, so the second comes before the window has started and
    // must not replace the first list.
    ExRewardWindow::Show({std::vector{Cmd::ExchangeItem{990001, 222}}});
    Play("until text \"X111\"; until touchable ExRewardWindow/okBtn; tap ExRewardWindow/okBtn");
    Play("until text \"X222\"; include steps/take-reward.play");
}

}  // namespace
}  // namespace tuvo
