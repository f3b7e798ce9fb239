/*
 * Runs the race from scene load through game over and revive. The common window's buttons and the
 * resume event reach handlers on the manager, which sets its pause flag and passes the change on
 * to the parts. While unpaused, the manager's clock sets the car's speed, the car moves its body,
 * and the colliders it meets report back as a crash, a coin or a passed segment. The parts find
 * one another through the static instance, so the manager has to exist first. GameInit lays out a
 * run and GameStart sets it going, in that order.
 */
#include "minigames/race/MiniRaceManager.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/PurchaseManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/race/RaceProps.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RaceCarController);
REGISTER_BEHAVIOUR(FlowerRandom);
REGISTER_BEHAVIOUR(RoadController);
REGISTER_BEHAVIOUR(RoadChangeTrigger);
REGISTER_BEHAVIOUR(RaceRoadsController);
REGISTER_BEHAVIOUR(RaceCamera);
REGISTER_BEHAVIOUR(RaceTouchDir);
REGISTER_BEHAVIOUR(MiniRaceManager);

namespace {

CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
constexpr int Game = static_cast<int>(MiniGameManager::Game::Race);

void Fire(int id, const Value& data = {}) { Main::Instance->EventBus->FireEvent(id, data); }

}  // namespace

MiniRaceManager* MiniRaceManager::instance = nullptr;

void RaceCarController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Optional("InitSpeed", InitSpeed)
        .Optional("MaxSpeed", MaxSpeed)
        .Optional("TimeToMax", TimeToMax)
        .Optional("PropSpeed", PropSpeed);
    fields.Add("Smoke", Smoke).Add("PropEffect", PropEffect).Add("PropEffectFlash", PropEffectFlash);
}

void RaceCarController::OnCreate() {
    InitPos = Object().LocalPosition();
    mBody = Object().Get<RigidBody>();
    mCollider = Object().Get<BoxCollider>();
}

// The speed rises in a straight line over TimeToMax and then holds: with 700, 2000 and 60 it is
// 1350 after 30 seconds and 2000 from 60 on. A TimeToMax of zero or less gives MaxSpeed at once
// instead of dividing by it.
float RaceCarController::SpeedAt(float gameTime) const {
    const float t = TimeToMax > 0 ? std::clamp(gameTime / TimeToMax, 0.f, 1.f) : 1.f;
    return InitSpeed + (MaxSpeed - InitSpeed) * t;
}

void RaceCarController::Init() {
    Stop = true;
    Object().SetLocalPosition(InitPos);
    Object().SetLocalRotation(Quat(1, 0, 0, 0));
    // After the return to InitPos, because the lane's own x has to replace the stored one.
    SetLeft();
    currentDistance = lastDistance = 0;
    currentSpeed = InitSpeed;
    SetSmoke(false);
    PropEffect->SetActive(false);
}

void RaceCarController::GameStart() {
    Stop = false;
    PlaySound();
    SetSmoke(true);
}

void RaceCarController::GamePause() {
    Stop = true;
    StopSound();
    SetSmoke(false);
}

void RaceCarController::GameGoon() {
    Stop = false;
    PlaySound();
    SetSmoke(true);
}

void RaceCarController::GameOver(RaceBox& box) {
    Stop = true;
    StopSound();
    SetSmoke(false);
    // Beside the box, on the other lane's side of it; the lane stays as it was.
    const float half = mCollider->Size.x / 2, centre = mCollider->Center.x;
    const float edge = box.GetBoxCrashX();
    // The collider's offset is taken off so that its side, not the object's origin, meets the
    // edge: a left-lane box with its edge at -20 and a car collider 60 wide, centred on 0, give
    // -20 + 30 = 10.
    PlaceX(box.GetState() == RaceDir::Right ? edge - half - centre : edge + half - centre);
}

void RaceCarController::PlaceX(float x) {
    Vec3 at = Object().LocalPosition();
    at.x = x;
    Object().SetLocalPosition(at);
}

void RaceCarController::TurnLeft() {
    if (currentState == State::Right) SetLeft();
}

void RaceCarController::TurnRight() {
    if (currentState == State::Left) SetRight();
}

// Sets x even when the lane is already Left, which BackToLane counts on to bring a displaced car
// back on its line.
void RaceCarController::SetLeft() {
    PlaceX(MiniRaceManager::Get()->RoadLeft);
    currentState = State::Left;
}

void RaceCarController::SetRight() {
    PlaceX(MiniRaceManager::Get()->RoadRight);
    currentState = State::Right;
}

void RaceCarController::BackToLane() { currentState == State::Left ? SetLeft() : SetRight(); }

void RaceCarController::SetSmoke(bool on) { Smoke->SetActive(on); }

void RaceCarController::SetPropEffect(bool on) {
    PropEffect->SetActive(on);
    StopEffectFlash();
    SetSmoke(!on);
    StopPropSound();
}

void RaceCarController::SetPropEffectFlash() { PropEffectFlash->SetActive(true); }
void RaceCarController::StopEffectFlash() { PropEffectFlash->SetActive(false); }

void RaceCarController::Tick() {
    if (Stop) return;
    MiniRaceManager& race = *MiniRaceManager::Get();
    // GameTime runs on during the prop, so when it ends the car takes the speed it would have
    // reached without it.
    currentSpeed = race.PropManager->IsUsingProp() ? PropSpeed : SpeedAt(race.GameTime);
    Vec3 at = Object().LocalPosition();
    at.y += currentSpeed * Clock::DeltaTime();
    // Through the body, so that the next physics step meets whatever lies on the way.
    const Ref<SceneObject> parent = Object().Parent();
    mBody->MoveTo(parent ? parent->ToWorld(at) : at);
    currentDistance = at.y - InitPos.y;
    // Counted from the distance at the last award, not from a multiple of 1000: an award at 1012
    // puts the next at 2012 or later. The first one also takes away the finger hint.
    if (currentDistance - lastDistance >= 1000) {
        race.HideFinger();
        lastDistance = currentDistance;
        Board().ScoreNumber += 100;
        Fire(EventId::Message_UpdateUI_SmallGame);
    }
}

void FlowerRandom::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("FlowerBig", FlowerBig)
        .Add("BenchBig", BenchBig)
        .Add("FlowerWhite", FlowerWhite)
        .Add("FlowerPurple", FlowerPurple)
        .Add("FlowerSmall", FlowerSmall);
    fields.Optional("maxY", maxY)
        .Optional("minY", minY)
        .Optional("longFlower", longFlower)
        .Optional("shortFlower", shortFlower);
}

void FlowerRandom::SetY(SceneObject& go, float y) {
    Vec3 at = go.LocalPosition();
    at.y = y;
    go.SetLocalPosition(at);
}

// Places the long bed first, then puts the bench, if drawn, in the larger of the two gaps beside
// it. With the defaults a bed at y 100 covers -100 to 300; 480 is free below and 280 above, so the
// bench centre is drawn between -380 and -100.
void FlowerRandom::RandomFlower() {
    const float half = longFlower / 2;
    const float y = Random::Range(minY + half, maxY - half);
    topMinY = y + half;
    bottomMaxY = y - half;
    SetY(*FlowerBig, y);
    if (Random::Range(0, 2) == 0) {
        BenchBig->SetActive(false);
    } else {
        BenchBig->SetActive(true);
        const bool above = maxY - topMinY > bottomMaxY - minY;
        SetY(*BenchBig, above ? Random::Range(topMinY, maxY - half) : Random::Range(minY + half, bottomMaxY));
    }
    for (const Ref<SceneObject>& flower : {FlowerWhite, FlowerPurple, FlowerSmall}) RandomShortFlower(*flower);
}

void FlowerRandom::RandomShortFlower(SceneObject& go) {
    SetY(go, Random::Range(minY + shortFlower / 2, maxY - shortFlower / 2));
}

void RoadController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LeftFlower", LeftFlower).Add("RightFlower", RightFlower);
}

void RoadController::RandomFlower() {
    LeftFlower->RandomFlower();
    RightFlower->RandomFlower();
}

void RoadChangeTrigger::OnCreate() {
    if (const Ref<SceneObject> parent = Object().Parent()) controller = parent->Get<RoadController>();
    if (const Ref<engine::Collider> collider = Object().Get<engine::Collider>()) {
        collider->Entered.Add({this, &RoadChangeTrigger::OnTouch});
    }
}

void RoadChangeTrigger::OnTouch(Collider& other) {
    // The recycling trigger behind the car passes here too.
    if (!other.Object().Get<RaceCarController>() || !controller) return;
    MiniRaceManager::Get()->Roads->SetTopRoad(*controller);
}

void RaceRoadsController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Roads", Roads);
}

// Stacks the segments from y 0 in list order, at 0, 1168, 2336 and so on with the default height.
// The last is the highest, which makes it the one SetTopRoad builds on.
void RaceRoadsController::InitRoads() {
    const float height = MiniRaceManager::Get()->RoadHeight;
    for (std::size_t i = 0; i < Roads.size(); ++i) {
        Roads[i]->Object().SetLocalPosition({0, height * static_cast<float>(i), 0});
        Roads[i]->RandomFlower();
    }
    TopRoad = Roads.empty() ? nullptr : Roads.back();
}

void RaceRoadsController::SetTopRoad(RoadController& road) {
    Vec3 at = road.Object().LocalPosition();
    // Read before TopRoad changes hands, since the new place is one height above the old top: with
    // the top at 2336 the segment goes to 3504. InitRoads must have found at least one segment, or
    // TopRoad is null here.
    at.y = TopRoad->Object().LocalPosition().y + MiniRaceManager::Get()->RoadHeight;
    road.Object().SetLocalPosition(at);
    road.RandomFlower();
    TopRoad = &road;
}

void RaceCamera::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Car", Car);
}

// Measured once, in the space of the camera's parent, as car and camera may hang under different
// ones. Init returns the car to its starting height, so the same span serves the next run.
void RaceCamera::OnBegin() {
    const Ref<SceneObject> parent = Object().Parent();
    const float carY = parent ? parent->ToLocal(Car->Position()).y : Car->Position().y;
    ySpan = Object().LocalPosition().y - carY;
}

void RaceCamera::LateTick() {
    const Ref<SceneObject> parent = Object().Parent();
    Vec3 at = Object().LocalPosition();
    // Only y follows the car, so lane jumps do not swing the view.
    at.y = (parent ? parent->ToLocal(Car->Position()).y : Car->Position().y) + ySpan;
    Object().SetLocalPosition(at);
}

void RaceTouchDir::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("RoadDir", RoadDir);
}

void RaceTouchDir::OnBegin() {
    TouchListener::Of(Object()).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) {
                                                 MiniRaceManager* race = MiniRaceManager::Get();
                                                 if (pressed && race && !race->IsPause()) race->CarTurn(RoadDir);
                                             }});
}

void MiniRaceManager::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Optional("RoadHeight", RoadHeight)
        .Optional("RoadRight", RoadRight)
        .Optional("RoadLeft", RoadLeft)
        .Optional("BoxHeightRange", BoxHeightRange);
    fields.Add("Roads", Roads).Add("Car", Car).Add("Boxs", Boxs).Add("Coins", Coins).Add("PropManager", PropManager);
}

void MiniRaceManager::OnCreate() {
    instance = this;
    mTable = Main::Instance->MiniGameManager->GetMiniTableById(Game);
    if (!mTable) Log::Error("the race has no row in the mini-game table");
    Main::Instance->EventBus->AddListener(EventId::Message_Game_Resume, {this, &MiniRaceManager::GameResume});
}

void MiniRaceManager::OnBegin() {
    if (mTable) Board().ResurrectionBaseGold = mTable->RevivePrice;
    BindSlots();
    GameInit();
}

void MiniRaceManager::OnDeactivate() { ClearSlots(); }

void MiniRaceManager::OnRelease() {
    ClearSlots();
    Main::Instance->EventBus->RemoveListener(EventId::Message_Game_Resume, {this, &MiniRaceManager::GameResume});
    // A newer race may already have put itself here in its OnCreate, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

void MiniRaceManager::BindSlots() {
    CommonSmallGameUIDataManager& board = Board();
    board.ClearSlots();
    board.GameStartBtnStartCallBack = {this, &MiniRaceManager::GameStartBtnStartOnClick};
    board.GameWindowUIBtnCloseCallBack = {this, &MiniRaceManager::MainUIClose};
    board.ExitGameBtnCloseCallBack = {this, &MiniRaceManager::ExitWindowClose};
    board.ExitGameBtnRestartCallBack = {this, &MiniRaceManager::GameRestartBtnClick};
    board.GameOverBtnBuyCallBack = {this, &MiniRaceManager::GameGoonBtnClick};
    board.ClearingCloseBtnCallBack = {this, &MiniRaceManager::ClearingCloseBtnClick};
    board.ClearingRestartBtnCallBack = {this, &MiniRaceManager::ClearingRestartBtnClick};
}

void MiniRaceManager::ClearSlots() {
    Board().ClearSlots();
    // GameOver may have left this false on the shared board, and the next user of the window would
    // inherit it.
    Board().IsNextBtn = true;
}

void MiniRaceManager::Tick() {
    if (!isPause) GameTime += Clock::DeltaTime();
}

// Lays out a fresh run and leaves it paused; closing the clearing window ends here, while a
// restart goes straight on to GameStart.
void MiniRaceManager::GameInit() {
    isPause = true;
    CommonSmallGameUIDataManager& board = Board();
    board.ResurrgenceSum = 1;
    board.IsGameOver = false;
    board.ScoreNumber = 0;
    board.GoldNumber = 0;
    board.IsNextBtn = true;
    GameTime = 0;
    Roads->InitRoads();
    Car->Init();
    Boxs->InitBoxs();
    // After the boxes: the first draw of coins asks GetCoinsY where they stand and would otherwise
    // avoid the places of the last run.
    Coins->InitCoins();
    PropManager->Init();
}

void MiniRaceManager::GameStart() {
    isPause = false;
    Board().IsNextBtn = true;
    Car->GameStart();
    PropManager->GameStart();
}

void MiniRaceManager::GameRestart() {
    GameInit();
    GameStart();
}

void MiniRaceManager::GamePause() {
    isPause = true;
    Car->GamePause();
}

void MiniRaceManager::GameResume(const Value&) {
    isPause = false;
    Car->GameGoon();
}

void MiniRaceManager::GameOver(RaceBox& box) {
    isPause = true;
    Car->GameOver(box);
    Boxs->GameOver(box);
    PropManager->GameOver();
    CommonSmallGameUIDataManager& board = Board();
    board.IsGameOver = true;
    // Until a revive or a new run the pause button must not let the car drive on behind the game-over panel.
    board.IsNextBtn = false;
    // Sent last, so that a listener reads the flags already set.
    Fire(EventId::Message_UpdateUI_SmallGame);
}

void MiniRaceManager::GameGoon() {
    isPause = false;
    Board().IsNextBtn = true;
    // The box that was hit moves ahead first; should its new place still be within 2000 of the
    // car, the next call bursts it as well.
    Boxs->GameGoon();
    Boxs->ExploreBoxs(Car->GetCurrentY());
    // Left standing in the other lane, the car would not answer a press towards the lane it seems to be in, and
    // would meet that lane's boxes while the presses still took it for its own.
    Car->BackToLane();
    Car->GameGoon();
}

void MiniRaceManager::CarCrash(RaceBox& box) {
    if (PropManager->IsUsingProp()) return box.BoxExplore();
    GameOver(box);
}

void MiniRaceManager::CarTurn(RaceDir dir) {
    if (isPause) return;
    PropManager->ChangeFinger(dir);
    dir == RaceDir::Right ? Car->TurnRight() : Car->TurnLeft();
}

void MiniRaceManager::HideFinger() { PropManager->HideFinger(); }

// Works on the caller's y, which stays untouched when false comes back. With a box at 1000 and a
// range of 450 the stretch is 775 to 1225, so 1200 becomes 1450 while 1225 itself stays.
bool MiniRaceManager::GetCoinsY(float& y, RaceDir dir) const {
    for (const Ref<RaceBox>& box : Boxs->Boxs) {
        if (box->GetState() == dir && box->IsInBoxRange(y)) {
            y = box->Y() + BoxHeightRange;
            return true;
        }
    }
    return false;
}

void MiniRaceManager::EatCoin(RaceCoin& coin) {
    CommonSmallGameUIDataManager& board = Board();
    ++board.GoldNumber;
    board.ScoreNumber += 100;
    Fire(EventId::Message_Gold_Fly, coin.GetCoinPosition());
    // Marks the coin as taken, which keeps a second touch from paying again.
    coin.Hide();
}

// A use that MiniGameManager grants costs nothing here. Otherwise the price climbs with the paid
// uses of the run: at an ItemPrice of 10 the first costs 10, the second 20, the third 30. Having
// exactly the price is enough.
void MiniRaceManager::UseProp() {
    if (!Main::Instance->MiniGameManager->UseProp(Game)) {
        const int price = (PropManager->GetPropUseTime() + 1) * (mTable ? mTable->ItemPrice : 0);
        if (Main::Instance->UserManager->GetDiamond() < price) {
            // No effect starts on this path; the race waits until Message_Game_Resume or the
            // window sets it going again.
            GamePause();
            Fire(EventId::Message_Go_Shop);
            return;
        }
        Main::Instance->PurchaseManager->ConsumeDiamond(price);
        // Counted before the effect starts, because the button then works out the price of the
        // next use from this count.
        PropManager->AddPropUseTime();
    }
    UsePropEffect();
}

void MiniRaceManager::UsePropEffect() {
    PropManager->UseProp();
    Car->SetPropEffect(true);
}

// Reached from the banner when its time is up. The boxes less than 2000 ahead are burst as the
// protection ends, so that the car does not run straight into one.
void MiniRaceManager::PropDone() {
    PropManager->PropDone();
    Boxs->ExploreBoxs(Car->GetCurrentY());
    Car->SetPropEffect(false);
}

void MiniRaceManager::StartEffectFlash() { Car->SetPropEffectFlash(); }

}  // namespace tuvo
