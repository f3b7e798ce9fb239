/*
 * Runs a timed round on the cube board and ties it to the shared mini-game window through callback
 * slots. A new game rebuilds the board and then takes the same reset as a revive; a repeating step
 * counts the time down, gives a hint after idle seconds and flashes near the end. Flags steer it:
 * ispause holds the clock, canbuy guards the prop, and isshowitem and isflashscreen keep the hint
 * and the flash from starting twice. The board logic calls back through Instance for combos, coins
 * and the end of the guide.
 */
#include "minigames/dot/DotWindowControl.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/controls/Slider.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/dot/DotGame.h"
#include "progression/guide/Spotlight.h"

namespace tuvo {

REGISTER_BEHAVIOUR(DotWindowControl);

namespace {

constexpr int Game = static_cast<int>(MiniGameManager::Game::Dot);
CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
DotGameLogic& Logic() { return DotGameLogic::Instance(); }

}  // namespace

void DotWindowControl::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("TimeBar", TimeBar)
        .Add("LastTime", LastTime)
        .Add("PriceLabel", PriceLabel)
        .Add("CDLabel", CDLabel)
        .Add("CoinSprite", CoinSprite)
        .Add("ItemSprite", ItemSprite);
    fields.Add("Item", Item)
        .Add("CubeBackGround", CubeBackGround)
        .Add("Guide", Guide)
        .Add("Finger", Finger)
        .Add("Mask", Mask)
        .Add("FlashEffect", FlashEffect)
        .Add("AddGoldEffect", AddGoldEffect);
    fields.Handler("ItemClick", this, &DotWindowControl::ItemClick);
}

void DotWindowControl::OnCreate() { Instance = this; }

void DotWindowControl::OnBegin() {
    CommonSmallGameUIDataManager& board = Board();
    board.ClearSlots();
    board.GameStartBtnStartCallBack = {this, &DotWindowControl::StartGame};
    board.ExitGameBtnRestartCallBack = {this, [this] { StartGame(); }};
    board.ClearingRestartBtnCallBack = {this, [this] { StartGame(); }};
    board.GameOverBtnBuyCallBack = {this, &DotWindowControl::GameContinue};
    board.ClearingCloseBtnCallBack = {this, &DotWindowControl::GameReInit};
    m_minigametable = Main::Instance->MiniGameManager->GetMiniTableById(Game);
    Main::Instance->EventBus->AddListener(EventId::Message_Game_Resume, {this, &DotWindowControl::RestoreGame});
    board.ResurrectionBaseGold = m_minigametable->RevivePrice;
    GameReInit();
}

void DotWindowControl::OnDeactivate() {
    CloseAllTimer();
    Main::Instance->EventBus->RemoveListener(EventId::Message_Game_Resume, {this, &DotWindowControl::RestoreGame});
    Board().ClearSlots();
    // The board outlives the scene: nothing it holds may reach the views that go with it.
    if (const Ref<CubeItemManager> views = CubeItemManager::Get()) views->ResetAllCubes();
    // ResetAllCubes returns at once when no columns were built, so the grid is emptied here in
    // either case.
    Logic().Drop();
    // Another window may have set Instance already, and its entry must stay.
    if (Instance == this) Instance = nullptr;
}

std::vector<Ref<SceneObject>> DotWindowControl::Panels() const { return {&TimeBar->Object(), Item, CubeBackGround}; }

void DotWindowControl::StartGame() {
    const Ref<CubeItemManager> views = CubeItemManager::Get();
    // The reset empties the grid as well as returning the views, so it has to come before
    // CreateAllItem, and InitCubeItems needs the filled grid.
    views->ResetAllCubes();
    Logic().CreateAllItem();
    views->InitCubeItems();
    CloseAllTimer();
    for (const Ref<SceneObject>& shown : Panels()) shown->SetActive(true);
    Board().ScoreNumber = 0;
    Board().GoldNumber = 0;
    GameContinue();
    // The guide pauses the clock, so it follows GameContinue, which clears ispause. It also needs
    // the views in place to point at one.
    SetNewBeeGuide();
    itemusecount = 0;
    ItemInit();
}

// Serves both a new game and a revive, so it leaves the score, the coins and the rising prop price
// alone; StartGame resets those.
void DotWindowControl::GameContinue() {
    Board().IsGameOver = false;
    combocount = 0;
    ispause = false;
    canbuy = true;
    isshowitem = false;
    isflashscreen = false;
    FlashEffect->SetActive(false);
    gamelasttime = 60;
    LastTime->SetText("01:00");
    coinchance = 30;
    // A reset may have cancelled the refill that would have unlocked touch.
    CubeItemManager::Get()->CanTouch = true;
    ItemSprite->Tint = Color::White();
    CDLabel->Object().SetActive(false);
    TimerManager::StartTimer({this, &DotWindowControl::UpdateTimeBar}, 0.1f, true);
    // Without this, the first step would also charge the time since the clock last ran.
    m_clockStepAt = Clock::Time();
    TimerManager::StopTimer(Callback{this, &DotWindowControl::ItemCoolDown});
    pointouttime = 3;
}

void DotWindowControl::GameReInit() {
    if (const Ref<CubeItemManager> views = CubeItemManager::Get()) views->ResetAllCubes();
    for (const Ref<SceneObject>& hidden : Panels()) hidden->SetActive(false);
    ispause = true;
}

void DotWindowControl::GameOver() {
    // The flag is set before the event, so listeners already see the round as over.
    Board().IsGameOver = true;
    Main::Instance->EventBus->FireEvent(EventId::Message_UpdateUI_SmallGame);
    CloseAllTimer();
    Logic().CancelMaxItems();
    ispause = true;
}

// 75.9 seconds give "01:15". Time slightly or well below zero gives "00:00", as negative parts are
// raised to 0.
std::string DotWindowControl::ClockLabel(float seconds) {
    const auto minutes = static_cast<int>(seconds / 60);
    const auto rest = static_cast<int>(std::fmod(seconds, 60.f));
    return Format("{:02}:{:02}", std::max(minutes, 0), std::max(rest, 0));
}

void DotWindowControl::UpdateTimeBar() {
    // The timer fires at most once a frame and drops the rest of the frame: at 8 frames a second its tenths would be
    // eighths, and the minute would last 75 seconds.
    const float now = Clock::Time();
    // The step time is taken even while paused, so a pause isn't charged in one lump when the
    // clock goes on.
    const float passed = now - std::exchange(m_clockStepAt, now);
    if (ispause) return;
    gamelasttime -= passed;
    // The prop can lift the time above gamemaxtime: 70 of 60 seconds still shows a full bar.
    TimeBar->SetAmount(std::clamp(gamelasttime / gamemaxtime, 0.f, 1.f));
    const float m = gamelasttime / 60;
    const float s = std::fmod(gamelasttime, 60.f);
    // fmod keeps the sign, so -0.05 seconds makes both parts negative and ends the round, while
    // exactly 60 leaves m at 1 and goes on.
    const bool over = m <= 0 && s <= 0;
    if (over) GameOver();
    LastTime->SetText(ClockLabel(gamelasttime));
    // The end stops the hint and the warning; the rest of the step would start them again, to flash on under the
    // panels that follow.
    if (over) return;
    pointouttime -= passed;
    // The hint comes once after three seconds of running clock without a removed group;
    // ResetPointOutTime arms it again.
    if (pointouttime < 0 && !isshowitem) {
        Logic().ShowMaxItems();
        isshowitem = true;
    }
    // Both parts are needed: 65 seconds also leaves s at 5, but m is above 1. When the prop lifts
    // 8 seconds to, say, 28, the branch below stops the flashing.
    if (s < 10 && m < 1 && !isflashscreen) {
        TimerManager::StartTimer({this, &DotWindowControl::ScreenFlash}, 1, true);
        isflashscreen = true;
    } else if (s > 10 && isflashscreen) {
        TimerManager::StopTimer(Callback{this, &DotWindowControl::ScreenFlash});
        isflashscreen = false;
    }
}

void DotWindowControl::ScreenFlash() {
    FlashEffect->SetActive(false);
    FlashEffect->SetActive(true);
}

void DotWindowControl::CloseAllTimer() {
    TimerManager::StopTimer(Callback{this, &DotWindowControl::UpdateTimeBar});
    TimerManager::StopTimer(Callback{this, &DotWindowControl::ItemCoolDown});
    TimerManager::StopTimer(Callback{this, &DotWindowControl::ScreenFlash});
}

void DotWindowControl::AddCombo(bool suc) {
    if (!suc) {
        combocount = 0;
        return;
    }
    ++combocount;
    // A single group is no streak yet, so the event starts with the second.
    if (combocount >= 2) Main::Instance->EventBus->FireEvent(EventId::Message_Show_BatterCount, combocount);
}

void DotWindowControl::RandomToGetCoin() {
    const int drawn = Random::Range(1, 100);
    if (drawn > coinchance) {
        // Each miss raises the chance, 30, 50, 70, 90, then 110, so the fifth draw at the latest
        // brings a coin.
        coinchance += 20;
        return;
    }
    Logic().AddRandomCoin();
    coinchance = 30;
}

void DotWindowControl::OpenGetGoldEffect(Vec3 pos) {
    AddGoldEffect->SetPosition(pos);
    AddGoldEffect->SetActive(false);
    AddGoldEffect->SetActive(true);
}

void DotWindowControl::ResetPointOutTime() {
    isshowitem = false;
    pointouttime = 3;
}

void DotWindowControl::ItemInit() {
    const int owned = Main::Instance->MiniGameManager->GetPropNum(Game);
    CoinSprite->Object().SetActive(owned < 1);
    // An owned prop shows its count; otherwise the label shows the price, which grows with each
    // purchase in this game: an ItemPrice of 10 asks 10, then 20.
    PriceLabel->SetText(owned >= 1 ? Format("{}个", owned)
                                   : std::to_string(m_minigametable->ItemPrice * (itemusecount + 1)));
}

void DotWindowControl::ItemClick() {
    // A round whose clock has run out waits for its revive offer: time added then would be paid for and lost.
    if (isinguide || !canbuy || Board().IsGameOver) return;
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    if (records.GetPropNum(Game) >= 1) {
        // Owned props are used up before diamonds are asked for, and they don't raise the price.
        records.UseProp(Game);
        canbuy = false;
        gamelasttime += static_cast<float>(m_minigametable->EffectTime);
        StartCoolDown();
        ItemInit();
        return;
    }
    const int price = m_minigametable->ItemPrice * (itemusecount + 1);
    if (Main::Instance->UserManager->GetDiamond() < price) {
        // The clock waits during the shop visit until Message_Game_Resume reaches RestoreGame.
        // Clearing isflashscreen lets the next step start the warning again.
        ispause = true;
        FlashEffect->SetActive(false);
        TimerManager::StopTimer(Callback{this, &DotWindowControl::ScreenFlash});
        isflashscreen = false;
        Main::Instance->EventBus->FireEvent(EventId::Message_Go_Shop);
        return;
    }
    canbuy = false;
    gamelasttime += static_cast<float>(m_minigametable->EffectTime);
    // The negative amount makes this a spending.
    Main::Instance->PurchaseManager->BuyDiamond(-price);
    StartCoolDown();
    ++itemusecount;
    PriceLabel->SetNumber(m_minigametable->ItemPrice * (itemusecount + 1));
}

void DotWindowControl::StartCoolDown() {
    ItemSprite->Tint = Color::Black();
    CDLabel->Object().SetActive(true);
    itemcooldowntime = static_cast<float>(m_minigametable->ColdTime);
    CDLabel->SetNumber(static_cast<int>(itemcooldowntime));
    TimerManager::StartTimer({this, &DotWindowControl::ItemCoolDown}, 1, true);
}

void DotWindowControl::ItemCoolDown() {
    itemcooldowntime -= 1;
    CDLabel->SetNumber(static_cast<int>(itemcooldowntime));
    // Zero still counts as waiting: a cool-down of 5 ends on the sixth tick, which hides the label
    // in the same call. The ticks don't look at ispause.
    if (itemcooldowntime >= 0) return;
    canbuy = true;
    ItemSprite->Tint = Color::White();
    CDLabel->Object().SetActive(false);
    TimerManager::StopTimer(Callback{this, &DotWindowControl::ItemCoolDown});
}

void DotWindowControl::SetNewBeeGuide() {
    Guide->SetActive(true);
    // If no cube qualifies, the finger stays where it was.
    if (const CubePtr first = Logic().GetCanClickCube()) Finger->SetPosition(first->GetObjectWorldPos());
    const Vec2 screen = WidgetRoot::ScreenSize();
    const Vec3 at = Finger->LocalPosition();
    // Turns a position measured from the screen centre into a 0 to 1 share: x = 0 gives 0.5, a
    // quarter of the width to the right gives 0.75. The finger moves 40 down only afterwards, so
    // the circle stays on the cube.
    Mask->SharedMaterial->SetFloat("_CircleX", at.x / screen.x + 0.5f);
    Mask->SharedMaterial->SetFloat("_CircleY", at.y / screen.y + 0.5f);
    Mask->SharedMaterial->SetFloat("_Radius", 0.06f);
    isinguide = true;
    ispause = true;
    Finger->SetLocalPosition(at - Vec3(0, 40, 0));
}

void DotWindowControl::CloseNewBeeGuide() {
    // This runs after each removed group. Without the check it would also lift a pause that the
    // guide didn't set.
    if (!Guide->ActiveSelf()) return;
    Guide->SetActive(false);
    isinguide = false;
    ispause = false;
}

}  // namespace tuvo
