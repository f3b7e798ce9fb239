/*
 * Times the prop, shows the finger hint and lays out the coins. A press on the button goes to the
 * race, which settles the payment and calls back to start two separate clocks: the banner's effect
 * time, whose end is reported to the race, and the button's cooldown. The coins are one pair,
 * placed ahead by a new draw when the trigger behind the car meets one, at heights that depend on
 * where the boxes stand. Init resets this state for a run, and GameStart turns the hint on.
 */
#include "minigames/race/RaceProps.h"

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/touch/TouchListener.h"
#include "minigames/common/MiniGameManager.h"
#include "minigames/race/MiniRaceManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RacePropBtn);
REGISTER_BEHAVIOUR(RacePropBanner);
REGISTER_BEHAVIOUR(RacePropManager);
REGISTER_BEHAVIOUR(RaceCoin);
REGISTER_BEHAVIOUR(RaceCoinController);

namespace {

constexpr int Game = static_cast<int>(MiniGameManager::Game::Race);

MiniRaceManager& Race() { return *MiniRaceManager::Get(); }
int ItemPrice() { return Race().Table() ? Race().Table()->ItemPrice : 0; }

}  // namespace

void RacePropBtn::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("NumLabel", NumLabel).Add("PriceLabel", PriceLabel).Add("ColdLabel", ColdLabel);
    fields.Add("MoneyIcon", MoneyIcon).Add("PropBackground", PropBackground).Add("PropIcon", PropIcon);
}

void RacePropBtn::OnBegin() {
    TouchListener::Of(Object()).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) { OnPress(pressed); }});
}

void RacePropBtn::Init() {
    PriceLabel->SetNumber(ItemPrice());
    ResetState();
}

void RacePropBtn::Tint(Color color) {
    PropBackground->Tint = color;
    PropIcon->Tint = color;
}

void RacePropBtn::ResetState() {
    Tint(Color::White());
    // The name matches the one given in UseProp; without this a countdown from the last run would
    // go on ticking in a new one.
    CancelCall("ColdDown");
    ColdLabel->Object().SetActive(false);
    isColding = false;
    coldTime = 0;
}

// Shows either stock or price: 3 gives the number label alone, 0 the price and its icon.
void RacePropBtn::UpdateNum(int propNum) {
    NumLabel->Object().SetActive(propNum > 0);
    NumLabel->SetText(std::to_string(propNum) + "个");
    PriceLabel->Object().SetActive(propNum < 1);
    MoneyIcon->Object().SetActive(propNum < 1);
}

void RacePropBtn::UseProp(int cold, int useTime) {
    Tint(Color::Black());
    coldTime = cold;
    ColdLabel->Object().SetActive(true);
    ColdLabel->SetNumber(coldTime);
    isColding = true;
    PriceLabel->SetNumber(static_cast<std::int64_t>(useTime) * ItemPrice());
    // A cold of 3 reads 3, 2, 1 in one-second steps, and the step that reaches 0 resets the
    // button.
    CallRepeatedly("ColdDown", 1, 1, [this] { StartColdDown(); });
}

void RacePropBtn::StartColdDown() {
    --coldTime;
    ColdLabel->SetNumber(coldTime);
    if (coldTime <= 0) ResetState();
}

void RacePropBtn::OnPress(bool pressed) {
    if (!pressed || isColding || !MiniRaceManager::Get() || Race().IsPause()) return;
    Race().UseProp();
}

void RacePropBanner::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Slider", Slider);
}

void RacePropBanner::Init() {
    Object().SetActive(false);
    Slider->SetAmount(1);
    countDown = false;
    countTime = 0;
}

void RacePropBanner::StartCountDown(int time) {
    Slider->SetAmount(1);
    startFlash = false;
    countDown = true;
    countTime = 0;
    allTime = static_cast<float>(time);
}

void RacePropBanner::Tick() {
    if (!countDown) return;
    // Frame time: the common window's pause stops it, the race's own pause does not.
    countTime += Clock::DeltaTime();
    // With an effect time of 8 the slider stands at 0.75 after 2 seconds. A time of zero fails the
    // test at once and so is not divided by.
    if (countTime < allTime) return Slider->SetAmount(1 - countTime / allTime);
    Race().PropDone();
    Slider->SetAmount(0);
    countDown = false;
}

void RacePropManager::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Banner", Banner).Add("PropBtn", PropBtn).Add("BackgroundWhite", BackgroundWhite);
    fields.Add("WhiteTween", WhiteTween).Add("Finger", Finger);
}

void RacePropManager::OnBegin() {
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    propNum = records.GetPropNum(Game);
    topScore = records.GetTopScore(Game);
    if (const MinigameTable* table = Race().Table()) {
        propColdTime = table->ColdTime;
        propEffectTime = table->EffectTime;
        PropBtn->MoneyIcon->SetSpriteName(PurchaseManager::GetMoneyIcon(table->ItemBuyType));
        PropBtn->PriceLabel->SetNumber(table->ItemPrice);
    } else {
        // Without its row the prop has neither a price nor a time.
        PropBtn->Object().SetActive(false);
    }
    PropBtn->UpdateNum(propNum);
    Banner->Object().SetActive(false);
    BackgroundWhite->Object().SetActive(false);
}

void RacePropManager::Init() {
    canTrunFinger = false;
    firstTurnLeft = firstTrunRight = true;
    propUseTime = 0;
    Banner->Init();
    PropBtn->Init();
    BackgroundWhite->Object().SetActive(false);
    Finger->SetActive(false);
    Finger->SetLocalPosition(FingerRight);
}

void RacePropManager::GameStart() {
    Finger->SetActive(true);
    canTrunFinger = true;
    propUseTime = 0;
}

void RacePropManager::GameOver() {
    Banner->Object().SetActive(false);
    PlayBackWhite();
}

void RacePropManager::UseProp() {
    Banner->Object().SetActive(true);
    Banner->StartCountDown(propEffectTime);
    // Read again, because the use just granted may have come out of the stored number.
    propNum = Main::Instance->MiniGameManager->GetPropNum(Game);
    PropBtn->UpdateNum(propNum);
    // The count already holds a paid use, so one more is the factor of the next price: after the
    // first paid use the label shows twice the ItemPrice.
    PropBtn->UseProp(propColdTime, propUseTime + 1);
}

void RacePropManager::PropDone() { Banner->Object().SetActive(false); }

bool RacePropManager::IsUsingProp() const { return Banner->IsUsing(); }

// Leads the player through one right and then one left press. The first right press moves the
// finger to FingerLeft, and the left press after it hides the finger; a left press that comes
// before is ignored.
void RacePropManager::ChangeFinger(RaceDir dir) {
    if (!canTrunFinger) return;
    if (dir == RaceDir::Right && firstTrunRight) {
        firstTrunRight = false;
        Finger->SetLocalPosition(FingerLeft);
    } else if (dir == RaceDir::Left && !firstTrunRight && firstTurnLeft) {
        firstTurnLeft = false;
        HideFinger();
    }
}

void RacePropManager::HideFinger() {
    // The call comes from the left press or from the car's first 1000 units, whichever is earlier;
    // the flag makes the later one do nothing.
    if (!canTrunFinger) return;
    canTrunFinger = false;
    Finger->SetActive(false);
}

void RacePropManager::PlayBackWhite() {
    BackgroundWhite->Object().SetActive(true);
    WhiteTween->Restart();
}

void RaceCoin::Describe(Fields& fields) { Behaviour::Describe(fields); }

void RaceCoin::OnCreate() {
    if (const Ref<engine::Collider> collider = Object().Get<engine::Collider>()) {
        collider->Entered.Add({this, &RaceCoin::OnTouch});
    }
}

void RaceCoin::OnBegin() { sprite = Object().GetInChildren<engine::Sprite>(Hidden::Include); }

void RaceCoin::SetPos(float y, RaceDir dir) {
    Object().SetActive(true);
    // InitCoins may place a coin before its own OnBegin has run, so the sprite is looked up here
    // if needed.
    if (!sprite) sprite = Object().GetInChildren<engine::Sprite>(Hidden::Include);
    sprite->SetEnabled(true);
    IsEated = false;
    Dir = dir;
    Object().SetLocalPosition({Race().LaneX(dir), y, 0});
}

void RaceCoin::ChangePosY(float y) {
    Vec3 at = Object().LocalPosition();
    at.y = y;
    Object().SetLocalPosition(at);
}

void RaceCoin::Hide() {
    IsEated = true;
    // Only the sprite goes: the object stays active, so that the trigger behind the car still
    // meets the coin and brings the next draw.
    sprite->SetEnabled(false);
}

Vec3 RaceCoin::GetCoinPosition() const {
    return Dir == RaceDir::Right ? Vec3(0.2f, -0.25f, 0) : Vec3(-0.2f, -0.25f, 0);
}

void RaceCoin::OnTouch(Collider& other) {
    // Taken or not, a coin left behind brings the next draw.
    if (other.Object().Name == "BoxAndCoinTrigger") return Race().Coins->RandomCoins();
    if (other.Object().Get<RaceCarController>() && !IsEated) Race().EatCoin(*this);
}

void RaceCoinController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Coins", Coins).Optional("ShowSpan", ShowSpan);
}

void RaceCoinController::InitCoins() {
    currentMaxY = 0;
    RandomCoins();
}

void RaceCoinController::RandomCoins() {
    MiniRaceManager& race = Race();
    const RaceDir lane = Random::Range(0, 10) > 4 ? RaceDir::Right : RaceDir::Left;
    currentMaxY += ShowSpan;
    // Raises currentMaxY itself when a box is in the way, so the next draw counts from the moved
    // place.
    const bool moved = race.GetCoinsY(currentMaxY, lane);
    Coins.at(0)->SetPos(currentMaxY, lane);
    // A draw of 0, 1 or 2 brings the second coin; at() throws if the list holds fewer than two.
    if (Random::Range(0, 10) > 2) return Coins.at(1)->Object().SetActive(false);
    const RaceDir other = MiniRaceManager::GetRevDir(lane);
    // Both coins share one height. With the first at 1100 on the left and a box at 1000 on the
    // right, the second needs 1450, and the first is moved up to match.
    if (!moved && race.GetCoinsY(currentMaxY, other)) Coins.at(0)->ChangePosY(currentMaxY);
    Coins.at(1)->SetPos(currentMaxY, other);
}

}  // namespace tuvo
