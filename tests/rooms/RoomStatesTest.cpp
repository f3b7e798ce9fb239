/*
 * Drives the rooms through the game state manager and checks where each action leads: a window,
 * another room or a change in the pet. Actions go through a helper that requires them to be
 * accepted and then lets half a second pass, so checks see the finished transition. Around this
 * the tests cover the pet's gaze, sleep and voice, the button badges, the food shop's paging and
 * resizing, and prompts and advertisements. Many read live singletons directly after a script has
 * run, so the order of script and check matters.
 */
#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "decor/addons/ItemStateShareData.h"
#include "decor/rooms/RoomItem.h"
#include "engine/core/Device.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "progression/guide/GuideManager.h"
#include "rooms/RoomButtons.h"
#include "rooms/TerraceState.h"
#include "rooms/TuvoSceneController.h"
#include "rooms/bedroom/BedRoomControl.h"
#include "rooms/bedroom/HungryTipWindow.h"
#include "rooms/foodshop/FoodShopData.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

class RoomStatesTest : public GameFixture {
protected:
    static GameStateManager& States() { return GameStateManager::Instance(); }
    void Fire(GameAction action, const Value& data = {}) {
        // A fatal check inside a helper ends only the helper: the test itself goes on, but without
        // the wait below.
        ASSERT_TRUE(States().FireAction(action, data));
        Wait(0.5);
    }
    void PutToBed() {
        // The pet must be tired before the light is tapped off, or it would stay awake in the
        // dark.
        Play("set sleep 30; tap BedroomBtn; until state Bedroom; wait 1; tap 600,600; until pet yawning_sleep_cycle");
    }
};

TEST_F(RoomStatesTest, ActionsOpenTheirWindows) {
    NewGame();
    const std::pair<GameAction, WindowType> cases[] = {{GameAction::OpenDiamondWindow, WindowType::GoldShop},
                                                       {GameAction::OpenSettingWindow, WindowType::SettingWin},
                                                       {GameAction::OpenVipGift, WindowType::GiftWindow},
                                                       {GameAction::OpenTaskWindow, WindowType::DailyTaskWindow},
                                                       {GameAction::OpenDuiWindow, WindowType::ExchangeWin}};
    for (const auto& [action, window] : cases) {
        Fire(action);
        ASSERT_EQ(WindowManager::GetCurrentWindow(), window);
        // Each window is closed before the next action, since the check reads only the current
        // one.
        WindowManager::CloseCurrentWindow();
    }
    // A pet with no energy gets a window instead of the game, and the state stays on the terrace.
    Play("set sleep 0");
    Fire(GameAction::OpenMiniGame, MiniGameManager::Game::Bird);
    Play("expect window 3304; expect state Terrace");
}

TEST_F(RoomStatesTest, WishesAndDecorationLeadToTheirOwnRoom) {
    NewGame();
    const RoomShareData lamp(nullptr, RoomItemCategory::BedroomLamp);
    // The category in the data selects the bedroom's editor; a plain number such as 7 names no
    // room item and falls back to the terrace.
    EXPECT_EQ(States().TerraceState->GetEditState(lamp), States().EditBedroomState);
    EXPECT_EQ(States().TerraceState->GetEditState(7), States().EditTerraceState);

    Fire(GameAction::GoToWant, WantToState::WantToEat);
    Play("expect state Kitchen; forget");
    // The same wish again, now from inside the kitchen, must not report the event a second time.
    Fire(GameAction::GoToWant, WantToState::WantToEat);
    Play("expect not native event 1046");
    Fire(GameAction::GoToWant, WantToState::WantToBrushTeeth);
    Play("expect state Wash; expect pet brush_teeth_standby");
}

TEST_F(RoomStatesTest, ALevelUpWaitsForACoveringWindow) {
    NewGame();
    // This stands for a window covering the room. The level-up is held back for as long as it is
    // open, here the whole five seconds, and comes only after the matching close call.
    States().TerraceState->OpenOtherWindow();
    Play("give xp 100; wait 5");
    EXPECT_FALSE(States().TerraceState->IsOpenLevel());
    States().TerraceState->CloseOtherWindow();
    Play("until sound 2004");
    EXPECT_TRUE(States().TerraceState->IsOpenLevel());
}

TEST_F(RoomStatesTest, ThePetLooksAtAHeldFingerAndThenAhead) {
    NewGame();
    const TuvoSceneController& scene = *States().TerraceState->TuvoSceneController;
    Play("until pet standby_scence; press 200,250; wait 0.1");
    // A tenth of a second is too short to count as holding, so the gaze has not moved yet; half a
    // second later it has.
    EXPECT_FALSE(scene.LookAround());
    Wait(0.5);
    EXPECT_GT(scene.LookAtPosition.x, 0.15f);
    EXPECT_GT(scene.LookAtPosition.y, 1.3f);
    Play("release; wait 0.3");
    EXPECT_FALSE(scene.LookAround());
    // After the release the gaze has to come all the way back to its default point, not just start
    // towards it.
    EXPECT_LT(glm::distance(scene.LookAtPosition, TuvoSceneController::DEFAULT_FOCUS_POSITION), 0.001f);
}

TEST_F(RoomStatesTest, ABadgeGlidesToANewValueButJumpsAfterAPause) {
    NewGame();
    const RoomButtonController& badge = *MainWindow::Instance->RoomButtonsController->Kitchen;
    Play("set food 20; wait 0.3");
    // After 0.3 seconds the badge is still on its way down and far above the target of 0.2.
    EXPECT_NEAR(badge.Percent(), 0.66f, 0.1f);
    // Coming back from a pause skips the glide and shows the target at once.
    Play("away 1; wait 0.1");
    EXPECT_NEAR(badge.Percent(), 0.2f, 0.01f);

    Wait(0.1);
    // While progress is blocked the badge keeps its old value, even with a second to move and a
    // new target of 0.9.
    MainWindow::Instance->RoomButtonsController->BlockPercentProgress(true);
    Play("set food 90; wait 1");
    EXPECT_NEAR(badge.Percent(), 0.2f, 0.01f);
}

TEST_F(RoomStatesTest, TheBedroomNoticesAPetThatWakesByItself) {
    Play("include steps/grown-pet.play");
    static std::vector<int> events;
    for (const int event : {EventId::SLEEPING, EventId::WAKE_UP}) {
        // The event is captured by value, because the listener outlives this pass of the loop.
        Main::Instance->EventBus->AddListener(event, [event](const Value&) { events.push_back(event); });
    }
    PutToBed();
    // Only the need changes, and nobody touches the light: the pet has to notice by itself that it
    // is rested.
    Play("forget; set sleep 99; until sound 3533 within 15; expect not visible Zzz; until pet bedroom_standby");
    // Exactly one sleep event and then one wake event; a repeat of either would fail.
    EXPECT_THAT(events, testing::ElementsAre(402, 403));
}

TEST_F(RoomStatesTest, ARestedPetStaysAwakeInTheDarkAndTheFinishedTutorialStaysFinished) {
    NewGame();
    // Both bedroom lessons are marked as done first, so that the tutorial cannot take over the
    // room.
    for (const GuideEnum guide : {GuideEnum::BedroomSleep, GuideEnum::BedroomGetup}) {
        GuideManager::Instance().FinishGuide(guide, false);
    }
    Play("tap BedroomBtn; until state Bedroom; wait 1");
    EXPECT_TRUE(BedRoomControl::Instance->IsLightOn());
    // The same tap that sends a tired pet to sleep only turns the light off for a rested one.
    Play("tap 600,600; wait 1; expect not sound 1001; expect not visible Zzz");
    EXPECT_FALSE(BedRoomControl::Instance->IsLightOn());
}

TEST_F(RoomStatesTest, RestingTakesAWatchedAdvertisementOrFiftyDiamondsOrAPotion) {
    Play("include steps/grown-pet.play");
    PutToBed();
    const double xp = Needs().Xp();
    // The free way: a watched advertisement fills the energy and leaves the diamonds at 100.
    Play(
        "tap EnergyBtnObj; wait 1; tap \"免费恢复\"; include steps/watch-ad.play; until sleep > 99; expect diamonds = "
        "100");
    EXPECT_FALSE(Needs().IsSleeping());
    EXPECT_NEAR(Needs().Xp() - xp, 100, 1);
    Play("expect not visible Zzz");

    // With no advertisement to offer, the way left is to pay. 49 diamonds are one short of the
    // price, so the buy button leads to the shop and takes nothing.
    Play("set option native.isAdsReady false; set sleep 30; set diamonds 49; give 400101 1");
    const Ref<HungryTipWindow> window = WindowManager::GetWindow(WindowType::HungryTipWindow).As<HungryTipWindow>();
    window->ReflashBtn();
    Play("tap BuyBtnObj; until window 3002; expect diamonds = 49; expect sleep < 31");
    Play("wait 0.4; tap GoldShopWindow/CloseBtn; until not window 3002");
    // The call refreshes the potion's label: it shows the count while one is left, and the price
    // to buy once it has been used.
    window->UseJuice_UI();
    Play("expect text \"1个\"");
    window->UseJuiceClick();
    Play("expect sleep > 99");
    window->UseJuice_UI();
    Play("expect text \"1元购买\"");
}

TEST_F(RoomStatesTest, ThePetsVoiceGoesOffAfterItsLineUnlessItIsTurnedOnAgain) {
    NewGame();
    Pet().Animator->SetEnabled(false);
    for (const bool turnedOnAgain : {true, false}) {
        Pet().Say(AudioEnum::CHARACTER_SAYHELLO);
        AudioManager::SetCharacterSoundEnabled(false);
        // Switching the voice off in the middle of a line takes effect only when the line has
        // ended, so it still reads as on here. Switching it on again before that cancels the
        // pending change.
        EXPECT_TRUE(AudioManager::CharacterSoundEnabled());
        if (turnedOnAgain) AudioManager::SetCharacterSoundEnabled(true);
        Wait(2);
        EXPECT_EQ(AudioManager::CharacterSoundEnabled(), turnedOnAgain);
    }
}

TEST_F(RoomStatesTest, TheFoodShopOpensOnAnAskedPageAndItsPileRises) {
    NewGame();
    Fire(GameAction::OpenFoodShop, std::vector{2, 1});
    Wait(1);
    for (int i = 0; i < 6; ++i) Play("tap \"胡萝卜\"; wait 1");
    const auto pile = Scenes::Find("BoughtAnmationPanel")->Children();
    // The last piece bought has to lie higher than the one before it, or the pile would not grow.
    EXPECT_GT(pile.back()->LocalPosition().y, pile[pile.size() - 2]->LocalPosition().y);
    Play("expect coins = 940; tap FoodShopController/CloseBtn; until state Terrace");
}

// A window made wider, then narrower again, while the shop is open: the page in view stays in the middle and alone,
// and the menu that slid away stays beyond the edge.
TEST_F(RoomStatesTest, TheFoodShopFitsItsPagesToAResizedWindow) {
    NewGame();
    Fire(GameAction::OpenFoodShop, std::vector{2, 1});
    Wait(1);
    const glm::ivec2 before(Device::ScreenSize());
    // Puts the width back when the test ends, also when a check throws or returns early, so that
    // later tests do not run in a resized window.
    struct SizeBack {
        int width;
        ~SizeBack() { Device::ScreenWidth = width; }
    } sizeBack{before.x};
    const SceneObject& root = Scenes::Find("Page1")->GetInParents<WidgetRoot>()->Object();
    const auto inView = [&] {
        std::vector<std::string> pages;
        const float half = WidgetRoot::ScreenSize().x / 2;
        for (int i = 0; i < 5; ++i) {
            const Rect page = *Widget::BoundsOf(*Scenes::Find(Format("Page{}", i)), root);
            // A page counts as in view only if it overlaps the screen. With half at 320, a
            // neighbour starting exactly at 320 touches the edge but is left out.
            if (page.Max().x > -half && page.Min().x < half)
                pages.push_back(Format("Page{} at {}", i, page.Center().x));
        }
        // The menu has to be at least one full screen width to the left, measured with the current
        // width: -640 for a screen 640 wide, -1280 once that is doubled.
        EXPECT_LE(Scenes::Find("MainWindow")->LocalPosition().x, -2 * half) << "the menu is away";
        return pages;
    };
    EXPECT_THAT(inView(), ElementsAre("Page2 at 0"));
    // For a starting width of 640 the steps are 1280, 960 and 640, so both growing and shrinking
    // are covered.
    for (const int width : {before.x * 2, before.x * 3 / 2, before.x}) {
        Device::ScreenWidth = width;
        Wait(0.5);
        EXPECT_THAT(inView(), ElementsAre("Page2 at 0")) << width;
    }
    // Paging has to step by the restored width, or the next page would stop off the middle.
    Play("tap ButtonRight; wait 1");
    EXPECT_THAT(inView(), ElementsAre("Page3 at 0"));
}

TEST_F(RoomStatesTest, AutomaticPromptsComeOnceARun) {
    NewGame();
    // Pointers to members, so that the same steps can run for both prompts on whichever room is
    // current.
    const std::pair<void (CommonRoomState::*)(), const char*> prompts[] = {
        {&CommonRoomState::AutoOpenTask, "DailyTaskWindow"}, {&CommonRoomState::AutoOpenDayReward, "DayRewardWindow"}};
    for (const auto& [prompt, window] : prompts) {
        (States().Current<CommonRoomState>()->*prompt)();
        Play(Format("until window {}; wait 0.5", window));
        WindowManager::CloseCurrentWindow();
        (States().Current<CommonRoomState>()->*prompt)();
        // The second call in the same run must open nothing, which is why the window is closed and
        // given half a second to come back.
        Play(Format("wait 0.5; expect not window {}", window));
    }

    States().TerraceState->AutoOpenSign();
    Play("until window SignWindow");
}

TEST_F(RoomStatesTest, TheHubKnowsTheStoreAndTheServiceLineAndCannotBeLeftForNothing) {
    NewGame();
    EXPECT_THAT(CommonRoomState::storeUrl(), testing::HasSubstr("/dorve_store/index.html?mac="));
    CommonRoomState::CallPhone();
    Play("expect native callPhone");
    // The action itself must be accepted, yet the room stays the same.
    Fire(GameAction::BackButton);
    Play("expect state Terrace");
}

TEST_F(RoomStatesTest, TheTerraceBoxAndTheKitchenSnackPayForAnAdvertisement) {
    Play("include steps/grown-pet.play; set food 10");
    Fire(GameAction::VisitAward);
    // One event is reported before the advertisement and another after it; only then does the
    // reward window open.
    Play("expect native event 1153; include steps/watch-ad.play; until native event 1154; until window 3806");
    // The reward window is closed before going on, so that it does not cover the kitchen.
    WindowManager::CloseCurrentWindow();
    Fire(GameAction::OpenKitchen);
    Fire(GameAction::EnergyKitchenAds);
    // The snack lifts food from the 10 set at the start to at least about 50.
    Play("include steps/watch-ad.play; until native event 1204; expect food > 49");
}

}  // namespace
}  // namespace tuvo
