/*
 * Plays the real game through its main display and checks the layout of the buttons, the offers,
 * the flying rewards, the dialogs, the curtain between rooms and the hub. Tests mix scripted
 * touches with direct calls and events fired on the game's bus, then step time and look at the
 * scene. Many waits are set just before and just after the moment at which something should
 * happen, so a change to an animation's length can fail a test whose logic still holds.
 */
#include "ui/hud/MainWindow.h"

#include "album/PaintDownloadManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/core/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/EventBus.h"
#include "framework/FileLogger.h"
#include "framework/util/GameFile.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "pet/MainXpStar.h"
#include "progression/guide/GuideMessageID.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"
#include "ui/common/CommonConfirmWindow.h"
#include "ui/common/StateLoadWindow.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "ui/hud/LevelBannerContainer.h"

namespace tuvo {
namespace {

// Part and Fire go through the running game's instances, so they can be used only after NewGame or
// Boot. Part answers null for a name that is not there, which some tests use to show that an
// object is gone.
class MainWindowTest : public GameFixture {
protected:
    static Ref<SceneObject> Part(std::string_view name) { return MainWindow::Instance->Object().FindDescendant(name); }
    static void Fire(int eventId, const Value& payload = {}) { Main::Instance->EventBus->FireEvent(eventId, payload); }

    static void ExpectNoButtonsToOverlap() {
        std::vector<TouchRouter::ShownWidget> buttons = TouchRouter::ShownWidgets();
        // Keeps only what can be touched and belongs to the display, so plain pictures and other
        // windows do not count as overlaps.
        std::erase_if(buttons, [](const auto& shown) {
            return !shown.Target->Touchable() || !shown.Target->Object().IsWithin(MainWindow::Instance->Object());
        });
        // Guards against passing on an empty or nearly empty list.
        EXPECT_GT(buttons.size(), 14u);
        for (auto a = buttons.begin(); a != buttons.end(); ++a) {
            // `b` stops short of `a`, so each pair is compared once and no button with itself.
            // Buttons that share just an edge pass, as an intersection of width 0 has no area.
            for (auto b = buttons.begin(); b != a; ++b) {
                const Rect shared = Intersection(a->Area, b->Area);
                EXPECT_EQ(shared.width * shared.height, 0)
                    << a->Target->Object().Name << " lies on " << b->Target->Object().Name;
            }
        }
    }

    // No button lies on the pet's head or body, and its hands and feet can still be poked. A button may cover the
    // edge of a limb's touch area, which reaches past what is seen of it.
    static void ExpectThePetUncovered() {
        const SceneObject& pet = *Main::Instance->TuvoCharacter->Model();
        const Ref<Camera> camera = Camera::Main();
        const auto hitTest = TouchRouter::HitTester();
        int seen = 0;
        // Samples the middle of each 8 by 8 pixel cell: a 640 by 1136 window gives 80 by 142
        // points. A ray through the point finds the pet, and the hit tester tells which widget
        // would take a touch there.
        for (float x = 4; x < Device::ScreenSize().x; x += 8) {
            for (float y = 4; y < Device::ScreenSize().y; y += 8) {
                const auto hits = Physics::RaycastAll(camera->ScreenRay({x, y}));
                const auto trunk = std::ranges::find_if(hits, [&](const RayHit& hit) {
                    const SceneObject& part = hit.Target->Object();
                    return part.IsWithin(pet) && (part.Name == "PetHead" || part.Name == "PetBody");
                });
                if (trunk == hits.end()) continue;
                ++seen;
                const Ref<Widget> over = hitTest({x, y});
                if (over && over->Object().IsWithin(MainWindow::Instance->Object())) {
                    ADD_FAILURE() << over->Object().Name << " lies on " << trunk->Target->Object().Name;
                    // One covered point is enough to report; going on would repeat the failure for
                    // each cell under the same button.
                    return;
                }
            }
        }
        // Shows that the pet really was in view: 500 cells of 64 pixels are 32000 square pixels of
        // head and body. Without this, a pet off the screen would count as uncovered.
        EXPECT_GT(seen, 500);
        // For the single parts, only the middle of the touch area has to be free; it is turned
        // from the part's own space to the world and then to the screen.
        for (const Ref<Collider>& part : pet.GetAllInChildren<Collider>()) {
            const Vec2 middle(camera->WorldToScreen(part->Object().ToWorld(part->Center)));
            const Ref<Widget> over = hitTest(middle);
            if (over && over->Object().IsWithin(MainWindow::Instance->Object()))
                ADD_FAILURE() << over->Object().Name << " lies on the middle of " << part->Object().Name;
        }
    }
};

TEST_F(MainWindowTest, EveryButtonHasItsOwnPlaceWithAndWithoutTheBanner) {
    NewGame();
    // Both offers are forced on, so that the layout is checked at its fullest whatever the game
    // would offer now.
    for (const char* offer : {"TopHeadAdsObj", "ShuaYaJiangLi"}) Part(offer)->SetActive(true);
    Wait(0.1);
    ExpectNoButtonsToOverlap();
    ExpectThePetUncovered();
    const float restingY = Part("KitchenBtn")->Position().y;
    MainWindow::Instance->ShowBannerAds();
    Wait(0.2);
    // The banner has to lift the lower buttons; otherwise the checks that follow would say nothing
    // about the layout with a banner.
    EXPECT_GT(Part("KitchenBtn")->Position().y, restingY);
    ExpectNoButtonsToOverlap();
    for (const char* room : {"Kitchen", "Bathroom", "Bedroom", "Terrace"}) {
        SCOPED_TRACE(room);
        Play(Format("tap {}Btn; until state {}; wait 1", room, room));
        // Switched on again in each room, so the check does not depend on what the change of room
        // did to them.
        for (const char* offer : {"TopHeadAdsObj", "ShuaYaJiangLi"}) Part(offer)->SetActive(true);
        Wait(0.1);
        ExpectNoButtonsToOverlap();
        ExpectThePetUncovered();
    }
    MainWindow::Instance->HideBannerAds();
    Wait(0.2);
    ExpectThePetUncovered();
}

TEST_F(MainWindowTest, ANotchPushesTheUpperButtonsDown) {
    Play("set option native.hasNotchInScreen true");
    NewGame();
    const auto belowTop = [](const char* name) {
        // The interface is 1136 units high with its origin in the middle, so its top edge is at
        // 568: a button at a height of 488 lies 80 below it.
        return 568 - MainWindow::Instance->Object().ToLocal(Part(name)->Position()).y;
    };
    // Each sum is a button's distance from the top without a notch, plus the 30 units that the
    // notch adds.
    EXPECT_NEAR(belowTop("CoinRef"), 50 + 30, 0.1f);
    EXPECT_NEAR(belowTop("GiftBoxBtn"), 160 + 30, 0.1f);
    EXPECT_NEAR(belowTop("FruitBtn"), 196 + 30, 0.1f);

    // The terrace's own column on the right keeps clear of the farm button that came down.
    for (const char* offer : {"TopHeadAdsObj", "ShuaYaJiangLi"}) Part(offer)->SetActive(true);
    Wait(0.1);
    ExpectNoButtonsToOverlap();
    Play("tap KitchenBtn; until state Kitchen; wait 1");
    ExpectNoButtonsToOverlap();
    ExpectThePetUncovered();
}

TEST_F(MainWindowTest, TheTerracesOwnButtonsStayThere) {
    NewGame();
    const auto shown = [] {
        return std::ranges::count_if(std::array{"TravelBtnObj", "FarmGameBtnRef", "VisitBtnRef", "PaintBtnRef"},
                                     [](const char* name) { return Part(name)->ActiveSelf(); });
    };
    EXPECT_EQ(shown(), 4);
    Play("tap KitchenBtn; until state Kitchen");
    // Asks for each button's own switch, so the count falls to 0 only when every one of the four
    // has been turned off.
    EXPECT_EQ(shown(), 0);
}

TEST_F(MainWindowTest, TheBuildsSettingsChooseTheButtons) {
    Play("set option native.UMENG_CHANNEL m4399; set option native.VORNAPIX_SHARE_TOGGLE false");
    NewGame();
    EXPECT_FALSE(Part("NewBtnRef")->ActiveSelf() || Part("NewcomerBtn")->ActiveSelf());
    EXPECT_TRUE(Part("FourThreeBtnRef")->ActiveSelf());

    // The share button's place is read before the drawer opens. With sharing switched off, the
    // phone button has to move up into that place instead of leaving a gap.
    const Vec3 thirdPlace = Part("ShareBtn")->LocalPosition();
    Play("tap ShowBtnContainer; wait 0.6; expect not visible ShareBtn; expect touchable YinSiBtn");
    EXPECT_EQ(Part("PhoneBtn")->LocalPosition(), thirdPlace);
    EXPECT_EQ(Part("SettingPanel")->FindDescendant("Tween")->Get<Widget>()->Width(), 5 * 80 + 112);

    // The event's true puts the dot on the phone button, and a tap on the button takes it off.
    Fire(EventId::Main_New_Phone, true);
    Play("expect visible PhoneBtn/Dian; tap PhoneBtn; expect not visible PhoneBtn/Dian");
}

// The platform answers the room's question before the panel that holds the button has ever been opened.
TEST_F(MainWindowTest, TheFeedbackButtonShowsAReplyThatCameBeforeIt) {
    Play("set option native.checkFeedbackUnreadCount 2");
    NewGame();
    // Makes sure of the order under test: the button cannot be found yet, so the reply has to be
    // kept until the drawer brings the button up.
    EXPECT_FALSE(Scenes::Find("PhoneBtn"));
    Play(
        "tap ShowBtnContainer; wait 0.6; expect visible PhoneBtn/Dian; tap PhoneBtn; expect not visible PhoneBtn/Dian");
}

TEST_F(MainWindowTest, OffersComeAndGoByTheirRules) {
    NewGame();
    MainWindow& display = *MainWindow::Instance;
    Play("tap BedroomBtn; until state Bedroom");
    MainGameLogic& pet = *Main::Instance->MainGameLogic;
    pet.SleepyMeter = 40;
    ASSERT_TRUE(pet.SetSleeping(true, false));
    // A meter a hair below 100 already counts as full: 99.9995 brings no offer, while 99.99 does.
    // The boundary lies somewhere between the two.
    const std::pair<float, bool> rests[] = {{99.9995f, false}, {99.99f, true}, {40, true}};
    for (const auto& [sleepy, offered] : rests) {
        pet.SleepyMeter = sleepy;
        display.ToggleEnergyBtn(true);
        EXPECT_EQ(Part("EnergyBtnObj")->ActiveSelf(), offered) << sleepy;
    }
    // Turning the offer off hides it even at a meter of 40, where it has just been shown.
    display.ToggleEnergyBtn(false);
    EXPECT_FALSE(Part("EnergyBtnObj")->ActiveSelf());

    // Both are asked to show and must stay hidden all the same.
    display.ToggleSleepAdsBtn(true);
    display.ToggleEnergyKitchenBtn(true);
    EXPECT_FALSE(Part("SleepAdsBtnRef")->ActiveSelf() || Part("EnergyKitchenBtnObj")->ActiveSelf());

    // Only the two gifts of the display take their buttons away once bought, the newcomer pack both of its own.
    EXPECT_TRUE(Part("NewcomerBtn")->ActiveSelf());
    // Closing these three gifts must leave the buttons of other offers alone, which the last check
    // of the test confirms.
    for (const int gift : {700018, 700012, 700010}) display.CloseGiftBtn(gift);
    EXPECT_FALSE(Part("NewBtnRef")->ActiveSelf() || Part("VipBtnRef")->ActiveSelf() ||
                 Part("NewcomerBtn")->ActiveSelf());
    EXPECT_TRUE(Part("WechatBtnRef")->ActiveSelf() && Part("DollBtn")->ActiveSelf());
}

TEST_F(MainWindowTest, APromotionWhosePictureDoesNotComeKeepsTheLastOneAndSaysWhy) {
    NewGame();
    const Ref<Picture> tile = Part("WechatAdsObj")->GetInChildren<Picture>(Hidden::Include);
    Play("wait 1");
    // Holding the pointer keeps the first texture alive, so the later comparison cannot succeed
    // through a new texture at the same address.
    const std::shared_ptr<Texture> shown = tile->Image;
    ASSERT_TRUE(shown);
    Play("server down; tap KitchenBtn; until state Kitchen; wait 1");
    EXPECT_EQ(tile->Image, shown);
    EXPECT_THAT(GameFile::ReadAllText(FileLogger::LogPath()), testing::HasSubstr("No picture came from http"));
}

TEST_F(MainWindowTest, TheTutorialStripsTheDisplayAndDreamsOnlyOnce) {
    NewGame();
    // Sets the tutorial's step off by its event, without playing up to it. The display then offers
    // the kitchen button and the level badge, while the six parts named below are hidden.
    Fire(GuideMessageID::ShowKitchenBtn_finsih);
    Play("wait 1; expect touchable KitchenBtn; expect touchable LevelBannerRef");
    for (const char* hidden : {"BathroomBtn", "CoinRef", "ShopBtn", "PetBtn", "TopBtn", "ARBtn"})
        EXPECT_FALSE(Part(hidden)->ActiveInScene()) << hidden;

    // The message comes twice on purpose. After one dream object has been destroyed no second may
    // be found, which shows that the repeat made none.
    Fire(GuideMessageID::Dream_begin);
    Fire(GuideMessageID::Dream_begin);
    Wait(0.1);
    ASSERT_TRUE(Part("2007(Clone)"));
    Part("2007(Clone)")->DestroyNow();
    EXPECT_FALSE(Part("2007(Clone)"));

    Fire(GuideMessageID::TurnOnLight_finsih);
    Play("wait 0.1; expect visible CoinRef; expect visible ShowBtnContainer; expect visible PetBtn");
    Play("expect visible GiftBoxBtn; expect visible ParrotBtn; expect not visible PotionBtnRef");
    Play("expect visible FriendBtn; expect visible TopBtn; expect visible ARBtn");
}

TEST_F(MainWindowTest, TheBubbleLeadsToWhatThePetWants) {
    NewGame();
    // A wish for sleep is opened and closed at once before the wish to eat, so the tap proves that
    // the bubble follows the latest wish: it has to lead to the kitchen and not the bedroom.
    MainWindow::Instance->OpenWantToEffect(WantToState::WantToSleep);
    MainWindow::Instance->CloseEffectImmd();
    MainWindow::Instance->OpenWantToEffect(WantToState::WantToEat);
    Play("wait 0.6; tap WantToSprite; until state Kitchen; expect not visible WantToSprite");
}

TEST_F(MainWindowTest, TheLevelRingRunsOnPastFullToANewLevel) {
    NewGame();
    MainGameLogic& pet = *Main::Instance->MainGameLogic;
    const Sprite& ring = *Part("XpSprite")->Get<Sprite>();
    // Six tenths of what the first level needs should fill the ring to 0.6.
    pet.ApplyXpChange(0.6 * pet.GetNeedXpAtLevel(1), true);
    Wait(1.7);
    EXPECT_NEAR(ring.FillAmount, 0.6f, 0.01f);
    EXPECT_FALSE(MainWindow::Instance->LevelBannerContainer->IsShowEffect);

    // Together with the 0.6 from before this makes 1.6 times the first level's need, so the ring
    // has to run on through full and stop at the second level's share.
    pet.ApplyXpChange(pet.GetNeedXpAtLevel(1), true);
    Wait(0.5);
    // Half a second in, the ring is still climbing towards full. Had it gone straight to the new
    // level's share, it could stand lower.
    EXPECT_GT(ring.FillAmount, 0.7f);
    Wait(1.1);
    EXPECT_NEAR(ring.FillAmount, pet.LevelProgress(), 0.001f);

    // A hidden badge jumps to the gain when it is shown again, and a forbidden glow stays off.
    MainWindow::Instance->LevelBannerContainer->SetEffectActive(false);
    Part("LevelBannerRef")->SetActive(false);
    // The gain comes while the badge is hidden. A tenth of a second after it is shown again the
    // ring already stands at the new value, without the slow run seen above.
    pet.ApplyXpChange(0.2 * pet.GetNeedXpAtLevel(2), true);
    Part("LevelBannerRef")->SetActive(true);
    Wait(0.1);
    EXPECT_NEAR(ring.FillAmount, pet.LevelProgress(), 0.001f);
    pet.ApplyXpChange(0.2 * pet.GetNeedXpAtLevel(2), true);
    Wait(0.5);
    // The flag and the glow are separate: a gain still marks the effect as showing, while the glow
    // object itself stays inactive.
    EXPECT_TRUE(MainWindow::Instance->LevelBannerContainer->IsShowEffect);
    EXPECT_FALSE(Part("LevelBannerRef")->FindDescendant("Effect")->ActiveSelf());
}

TEST_F(MainWindowTest, AStarFliesFromTheButtonOfItsRoom) {
    NewGame();
    const SceneObject& flights = *MainWindow::Instance->AlwaysTopWindow->Object().FindDescendant("GainAnimCtrl");
    // Types 2 and 7 share the bathroom's button.
    const std::pair<int, const char*> starts[] = {
        {0, "TerraceBtn"}, {1, "KitchenBtn"}, {2, "BathroomBtn"}, {3, "BedroomBtn"}, {7, "BathroomBtn"}};
    for (const auto& [type, button] : starts) {
        Fire(EventId::PLAY_XP_EFFECT, MainXpStar{MainXpStar::Type(type), 3});
        std::vector<Ref<SceneObject>> flying = flights.Children();
        // Leaves the icons now in flight. No frame has been stepped since the event, so the icon
        // must still be exactly on its button.
        std::erase_if(flying, [](const Ref<SceneObject>& icon) { return !icon->ActiveSelf() || !icon->Get<Sprite>(); });
        ASSERT_EQ(flying.size(), 1u) << type;
        EXPECT_EQ(flying[0]->Get<Sprite>()->SpriteName(), "icon_03");
        EXPECT_LT(glm::distance(Vec2(flying[0]->Position()), Vec2(Part(button)->Position())), 0.01f) << type;
        // Lets the star land and its tip fade, or the next round would count two icons.
        Play("until text \"+3\"; wait 1.5");
    }
}

// The picture book closes every window on its way in; back in the rooms, the rewards fly again over the display.
TEST_F(MainWindowTest, TheRewardsFlyAgainAfterThePictureBook) {
    NewGame();
    Play("tap PaintBtnRef; until window 3912; tap Button; until state Terrace within 5; wait 0.5");
    // Checked before the star is sent, so that a display that did not come back is told apart from
    // rewards that do not fly.
    EXPECT_EQ(WindowManager::GetCurrentWindow(), WindowType::MainNormalWin);
    Fire(EventId::PLAY_XP_EFFECT, MainXpStar{MainXpStar::Type::Kitchen, 3});
    Play("until text \"+3\"");
}

TEST_F(MainWindowTest, EachGainShowsItsOwnTipAndAnUnlockIsAnnouncedOnce) {
    NewGame();
    PetAlwaysTopWindow& overlay = *MainWindow::Instance->AlwaysTopWindow;
    // The coins share one tip with the whole sum. Once it has gone, half a second more makes sure
    // that no later coin brings it back.
    overlay.PlayMutiCoinAnim(77, 5, Vec3(0));
    Play("until text \"+77\"; until not text \"+77\" within 1; wait 0.5; expect not text \"+77\"");

    std::vector<int> unlocked;
    Main::Instance->EventBus->AddListener(EventId::Level_Up_unlocak_pet,
                                          [&](const Value& id) { unlocked.push_back(id.As<int>()); });
    overlay.PlayUnlockPetAnim("heart", Vec3(0), {100, 100, 0}, 9);
    Wait(3);
    // A gain without an unlock, sent after one: the list must still hold the single 9, so plain
    // gains announce nothing.
    overlay.PlayGainAnimWithExp("heart", 31, 42, Vec3(0));
    Play("until text \"+31\"; until text \"+42\"");
    EXPECT_THAT(unlocked, testing::ElementsAre(9));
}

TEST_F(MainWindowTest, CoinsTellEachGainInTurnAndTheBarnSwellsForItems) {
    NewGame();
    PetAlwaysTopWindow& overlay = *MainWindow::Instance->AlwaysTopWindow;
    // Both gains are asked for in the same frame. They have to queue, so that 11 is told alone and
    // 22 only after it has gone.
    overlay.PlayCoinAnim(11, Vec3(0));
    overlay.PlayCoinAnim(22, Vec3(0));
    Play("until text \"+11\"; expect not text \"+22\"; until text \"+22\"; expect not text \"+11\"");

    std::vector<int> lands;
    Main::Instance->EventBus->AddListener(EventId::Level_Up_unlocak_farm,
                                          [&](const Value& id) { lands.push_back(id.As<int>()); });
    // Land is announced by another event than pets are, with the id that was passed in.
    overlay.PlayUnlockAnim("pet_tudi", Vec3(0), {100, 100, 0}, 5);
    Wait(3);
    EXPECT_THAT(lands, testing::ElementsAre(5));

    const SceneObject& barn = *overlay.Object().FindDescendant("BarnTweenScale");
    overlay.PlayGainAnim("heart", 4, Vec3(0));
    Play("until text \"+4\"");
    // The barn appears swollen when the item arrives and shrinks back to a scale of 0, which
    // leaves it invisible until the next gain.
    EXPECT_GT(barn.LocalScale().x, 1);
    Wait(1);
    EXPECT_EQ(barn.LocalScale().x, 0);
}

TEST_F(MainWindowTest, TheWaitWindowTimesOutOnceAndTheTipWindowForgetsItsLastUse) {
    NewGame();
    int calls = 0;
    const Callback count = [&] { ++calls; };
    // The window gets its time limit, one second, and what to call when that runs out. At 0.8
    // seconds it still keeps touches from the buttons; at 1.8 it is gone, with one call made.
    WindowManager::OpenWindow(WindowType::WaitWin, {1.f, count});
    Play("wait 0.8; expect not touchable KitchenBtn; wait 1; expect not window 3008");
    EXPECT_EQ(calls, 1);

    WindowManager::OpenWindow(WindowType::TipsWindow, {"看广告？", count, count, "当班长"});
    Play("wait 0.1; expect visible btnSpriteObj; tap \"当班长\"");
    // Opened with a text alone, right after a use with two callbacks and a label of its own. The
    // standard label has to be back and the extra button gone, and closing must not run an old
    // callback, so the count stays at 2.
    WindowManager::OpenWindow(WindowType::TipsWindow, {"好的"});
    Play("expect text \"确定\"; expect not visible btnSpriteObj; tap TipsWindow/CloseBtn");
    EXPECT_EQ(calls, 2);
}

TEST_F(MainWindowTest, ADialogOpenedByADialogsButtonStaysOpen) {
    NewGame();
    // The callback opens a window of the same type as the one whose button runs it. If the first
    // were closed after the callback instead of before, the second could go with it.
    const Callback askAgain = [] { WindowManager::OpenWindow(WindowType::TipsWindow, {"第二个"}); };
    WindowManager::OpenWindow(WindowType::TipsWindow, {"第一个", askAgain});
    Play("tap OkBtn; wait 0.1; expect text \"第二个\"; tap OkBtn; wait 0.1; expect not window 3301");

    int confirmed = 0;
    const Ref<CommonConfirmWindow> question =
        WindowManager::OpenWindow(WindowType::CommonConfirmWindow, {"确定吗？", Callback([&] { ++confirmed; })})
            .As<CommonConfirmWindow>();
    Wait(0.1);
    // Two clicks before the next frame, as a quick double tap would give, may confirm only once.
    question->ConfirmClick();
    question->ConfirmClick();
    EXPECT_EQ(confirmed, 1);

    const Callback tellAfter = [] { WindowManager::OpenWindow(WindowType::TipsWindow, {"已退出"}); };
    WindowManager::OpenWindow(WindowType::CommonConfirmWindow, {"退出吗？", tellAfter});
    Play("tap ConfirmBtn; wait 0.1; expect text \"已退出\"; expect not window 3300");
}

TEST_F(MainWindowTest, TheCurtainStartsOnlyItsLatestChangeAndPartsWhenThatIsDone) {
    NewGame();
    std::vector<int> started;
    // Twice in the frame that opens it, before it has started.
    StateLoadWindow::OpenWindow(false, [&] { started.push_back(1); });
    StateLoadWindow::OpenWindow(false, [&] { started.push_back(1); });
    Wait(0.5);
    StateLoadWindow::OpenWindow(false, [&] { started.push_back(2); });
    Wait(0.4);
    // The first request is 0.9 seconds old here and the last one 0.4. At 1.1 seconds only the last
    // one's change runs, so a later request replaces the waiting change without starting the
    // curtain's wait anew.
    EXPECT_TRUE(started.empty());
    Wait(0.2);
    EXPECT_THAT(started, testing::ElementsAre(2));
    // The curtain has no time limit here: it stays down, and keeps touches off, until the event
    // says that the change is done.
    Play("wait 3; expect window 3306; expect not touchable KitchenBtn");
    Fire(EventId::STATE_LOAD_DONE);
    // Parting takes time: the window is still there after 0.15 seconds and gone after 0.25.
    Play("wait 0.15; expect window 3306; wait 0.1; expect not window 3306; expect touchable KitchenBtn");
    EXPECT_THAT(started, testing::ElementsAre(2));
}

// A change asked for once the screen is covered, or while the curtain parts, is started too, and lifts it; also when
// the window of the place that the first change led to has opened above the curtain.
TEST_F(MainWindowTest, TheCurtainClosedAgainStartsTheLaterChange) {
    NewGame();
    std::vector<int> started;
    // After 1.5 seconds the curtain still covers the screen when it is asked again. After 1.1 the
    // done event is fired first, so the second request meets it while it parts. Both cases are
    // then repeated with the main window opened above it.
    for (const auto& [late, windowAbove] : {std::pair{1.5, false}, {1.1, false}, {1.5, true}, {1.1, true}}) {
        SCOPED_TRACE(testing::Message() << late << (windowAbove ? " under a window" : ""));
        started.clear();
        StateLoadWindow::OpenWindow(false, [&] { started.push_back(1); });
        Wait(late);
        if (late < 1.5) Fire(EventId::STATE_LOAD_DONE);
        if (windowAbove) WindowManager::OpenWindow(WindowType::MainNormalWin);
        StateLoadWindow::OpenWindow(false, [&] { started.push_back(2); });
        Wait(1.1);
        EXPECT_THAT(started, testing::ElementsAre(1, 2));
        // The second change must keep the curtain down until its own done event.
        Play("wait 1; expect window 3306");
        Fire(EventId::STATE_LOAD_DONE);
        Play("wait 0.3; expect not window 3306; expect touchable KitchenBtn");
    }
}

// Another request's failure parts the curtain before it has covered the screen; asked for again, it starts only the
// later change, once, when it has covered the screen again.
TEST_F(MainWindowTest, ACurtainPartedBeforeItCoveredStartsTheLaterChangeOnce) {
    NewGame();
    std::vector<int> started;
    StateLoadWindow::OpenWindow(false, [&] { started.push_back(1); });
    Wait(0.3);
    Fire(EventId::STATE_LOAD_DONE);
    Play("wait 0.3; expect not window 3306");
    StateLoadWindow::OpenWindow(false, [&] { started.push_back(2); });
    // The first request would have come due about a second after it was made, which is 0.4 seconds
    // into this wait. An empty list here shows that nothing of it was left over.
    Wait(0.6);
    EXPECT_TRUE(started.empty());
    Wait(0.6);
    EXPECT_THAT(started, testing::ElementsAre(2));
    Fire(EventId::STATE_LOAD_DONE);
    Play("wait 0.3; expect not window 3306; expect touchable KitchenBtn");
}

// A window left open above the display when a room is entered would lie hidden under it for ever: it closes, while
// the curtain stays to part when the change is done and a toast hidden by a full window closes by itself.
TEST_F(MainWindowTest, NothingIsLeftHiddenUnderTheDisplayOfARoom) {
    NewGame();
    GameStateManager& states = *Main::Instance->GameStateManager;
    WindowManager::OpenWindow(WindowType::TipsWindow, {"还开着"});
    // The room changes under the curtain while the tip window is still open. Entering the kitchen
    // must close the tip, window 3301, but leave the curtain, window 3306.
    StateLoadWindow::OpenWindow(false, [&] { states.ChangeState(states.KitchenState); });
    Play("until state Kitchen; expect not window 3301; expect window 3306");
    Fire(EventId::STATE_LOAD_DONE);
    Play("wait 0.3; expect not window 3306; expect touchable TerraceBtn");
    EXPECT_EQ(WindowManager::GetCurrentWindow(), WindowType::MainNormalWin);

    // The toast is covered in the very frame that opens it, and again after 0.2 seconds, part of
    // the way through its showing.
    for (const float shown : {0.f, 0.2f}) {
        SCOPED_TRACE(shown);
        WindowManager::OpenWindow(WindowType::FlyCharacterWin, {"添加好友成功"});
        Wait(shown);
        const Ref<WindowBase> cover = WindowManager::OpenWindow(WindowType::BackUserInfoWindow);
        Play("wait 0.1; expect not window 3605; expect window 3204");
        WindowManager::CloseWindow(cover);
    }
    // For comparison, a toast that nothing covers stays for its usual time: still there after half
    // a second, gone after two.
    WindowManager::OpenWindow(WindowType::FlyCharacterWin, {"删除好友成功"});
    Play("wait 0.5; expect window 3605; expect text \"删除好友成功\"; wait 1.5; expect not window 3605");
}

// A touch that takes the frame's one action just as the door has opened does not leave the pet at the door.
TEST_F(MainWindowTest, TheWayHomeFromTheHubOutlastsATouchInItsFrame) {
    NewGame();
    Play("tap FrontDoorBtn; until touchable HomeBtn; tap HomeBtn; wait 3.8");
    // Pokes through twelve frames, from 3.8 to 4.2 seconds after the tap, so that the door's
    // opening falls among them without the test having to know its exact frame.
    for (int frame = 0; frame < 12; ++frame) {
        Main::Instance->GameStateManager->FireAction(GameAction::PokeHead);
        Wait(1.0 / 30);
    }
    Play("until state Terrace within 3");
}

TEST_F(MainWindowTest, TheHubFollowsThePictureBooksDownload) {
    NewGame();
    // The terrace's picture-book button counts the shipped pages as downloaded; the hub offers the download otherwise.
    PaintDownloadManager& download = PaintDownloadManager::Instance();
    download.CurrentState = PaintDownloadManager::State::None;
    Play("window 3910; wait 0.1; expect visible DownloadSprite; expect not visible SliderContainer");
    download.CurrentState = PaintDownloadManager::State::Updating;
    // The share is cut off, not rounded: 0.379 has to read 37% and not 38%.
    download.downloadProgress = 0.379f;
    Fire(EventId::Start_Download, true);
    Play("wait 0.1; expect visible UpdateSprite; expect visible SliderContainer; expect not window 3301");
    // The tip waits for the total size: with the download already running no tip was shown, and it
    // comes once this text is set.
    download.AllNeedDownload = "4.20";
    Play("until text \"正在下载，大小为4.20M，已下载37%\"; tap OkBtn; wait 0.2; expect not window 3301");
    // The closed download tip is not brought back over another message.
    WindowManager::OpenWindow(WindowType::TipsWindow, {"名字包含非法字符，请重新输入！"});
    Play("wait 0.2; expect text \"名字包含非法字符，请重新输入！\"; expect not text \"已下载37%\"");
}

TEST_F(MainWindowTest, TheHubsHomeButtonSendsThePetToTheDoor) {
    // Boot and not NewGame, so the hub is opened from role selection, where its pet button stays
    // hidden.
    Boot();
    Play("wait 3; window 3910; wait 0.1; expect not visible petButton; tap HomeBtn");
    Play("until pet turn_back_opendoor; expect not visible HomeBtn");
}

// As readers measure it: 1 for the same colour, 21 for black on white.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05, which is 21.
    const float one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

TEST_F(MainWindowTest, ANeedsPercentageStandsOutFromTheRugAndTheTable) {
    NewGame();
    const std::string picture = Device::DataFolder + "/room.png";
    for (const char* room : {"Terrace", "Kitchen"}) {
        // What lies behind the percentages, once they have faded.
        Play(Format("tap {0}Btn; until state {0}; wait 4; screenshot {1}", room, picture));
        const std::shared_ptr<Texture> shot = Texture::LoadFile(picture);
        for (const char* button : {"TerraceBtn", "KitchenBtn", "BathroomBtn", "BedroomBtn"}) {
            const Ref<SceneObject> percent = Part(button)->FindDescendant("PercentageLabelController");
            // The labels have faded by now, so hidden widgets have to be included to get their
            // bounds.
            const Rect box = *Widget::BoundsOf(*percent, MainWindow::Instance->Object(), Hidden::Include);
            // From interface units around the middle to pixels of the picture, whose rows count
            // from the top. In a picture of 640 by 1136 with one pixel to a unit, a centre at
            // (100, -400) becomes (420, 168) and is read at row 968.
            const Vec2 middle = box.Center() * (shot->Size().y / WidgetRoot::ScreenSize().y) + shot->Size() / 2.0f;
            const Color behind = shot->Pixel(int(middle.x), int(shot->Size().y - middle.y));
            EXPECT_GE(Contrast(percent->Get<Label>()->Tint, behind), 3) << room << " " << button;
        }
    }
}

// The picture book's free offer is a tag on the top edge of the book's button: over neither its picture nor the farm's
// button above it.
TEST_F(MainWindowTest, TheBooksFreeOfferIsATagClearOfThePictureAndTheFarm) {
    NewGame();
    Play("wait 3; expect visible PaintAdsLabel");
    const SceneObject& hud = MainWindow::Instance->Object();
    const auto box = [&](const Ref<SceneObject>& object) { return *Widget::BoundsOf(*object, hud); };
    const Rect tag = box(Part("PaintAdsLabel")), picture = box(Part("PaintBtnRef")->FindDescendant("Icon"));
    const Rect farm = box(Part("FarmGameBtnRef"));
    // Heights grow upwards, so the tag's lower edge is held against the picture's upper one. The
    // tag may touch the picture but must leave a gap to the farm's button.
    EXPECT_GE(tag.Min().y, picture.Max().y);
    EXPECT_LT(tag.Max().y, farm.Min().y);
    EXPECT_NEAR(tag.Center().x, picture.Center().x, 1);
}

TEST_F(MainWindowTest, TheSettingsDrawerSwitchesSoundAndMusicTogether) {
    NewGame();
    // The settings view is placed on the display by hand, so the test need not go through the menu
    // that leads to it.
    Resources::Instantiate("ui/settingwindow/SettingView", MainWindow::Instance->Object());
    Play("wait 0.1; tap OpenCollider; wait 0.4; tap mSoundToogle");
    // One tap on the sound switch has to turn off both.
    EXPECT_FALSE(AudioManager::SoundEnabled() || AudioManager::MusicEnabled());
    // A tap elsewhere on the screen has to close the drawer.
    Play("tap 320,400; wait 0.4; expect not visible mSoundToogle");
}

}  // namespace
}  // namespace tuvo
