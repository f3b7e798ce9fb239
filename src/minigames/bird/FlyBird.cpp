/*
 * Runs a flying game in which the bird stays near its place while walls and background layers
 * scroll left past it. FlyBirdController drives the rest: it starts, pauses and resets the bird,
 * the walls and the layers together, and takes its orders from callbacks that it puts on the
 * shared board. A tap pushes the bird up; a touch on a wall ends in DeadAction, which calls Fail.
 * While the run lasts, Tick turns the number of passed walls into score and gold and announces
 * them through the event bus.
 */
#include "minigames/bird/FlyBird.h"

#include <charconv>

#include "core/Main.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FlyBird);
REGISTER_BEHAVIOUR(WallPair);
REGISTER_BEHAVIOUR(Walls);
REGISTER_BEHAVIOUR(BirdLayerBase);
REGISTER_BEHAVIOUR(FlyBirdController);

namespace {

CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
constexpr int Game = static_cast<int>(MiniGameManager::Game::Bird);
// OnRelease puts this back, because the controller changes gravity for the whole physics world.
const Vec3 EarthPull{0, -9.81f, 0};

// The number after "wall", or nothing for any other name.
std::optional<int> WallIndex(std::string_view name) {
    constexpr std::string_view prefix = "wall";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    int index = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data() + prefix.size(), end, index);
    // The number must fill the rest of the name: "wall12" gives 12, while "wall3x" stops early and
    // "wallBottom" has no digits. A number too large for an int is refused as well.
    if (error != std::errc{} || at != end) return std::nullopt;
    return index;
}

}  // namespace

void FlyBird::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Optional("FORCE", FORCE).Optional("ExtraGravity", ExtraGravity);
    fields.Add("AnimatorRef", AnimatorRef).Add("GuideGo", GuideGo).Add("RelativeTrans", RelativeTrans);
}

void FlyBird::OnCreate() {
    mRigidBody = Object().Get<RigidBody>();
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>(Hidden::Include)) {
        // Colliders of another body among the children are left out. Solid contacts and triggers
        // both lead to OnTouch, and hidden children are included so that they work once shown.
        if (collider->AttachedBody() == mRigidBody || &collider->Object() == &Object()) {
            collider->Collided.Add({this, &FlyBird::OnTouch});
            collider->Entered.Add({this, &FlyBird::OnTouch});
        }
    }
}

void FlyBird::OnBegin() {
    Object().SetLocalPosition(Home);
    mRigidBody->Mass = MASS;
    mLastPos = -RelativeTrans->Position();
    Reset();
}

// The height scale of the parent, or 1 without one. Forces are multiplied by it, as gravity is in
// the controller, so that a flight looks the same at any scale: at 0.5 both are halved.
float FlyBird::Unit() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->WorldScale().y : 1;
}

// If RelativeTrans moves left while the bird stays put, this grows to the right, which gives Tick
// a forward direction to aim along.
Vec3 FlyBird::RelativePosition() const { return Object().Position() - RelativeTrans->Position(); }

// The mass decides how far one impulse lifts the bird, so the guide has its own. The mode also
// switches off the extra pull and the tilting until it is ended.
void FlyBird::SetGuideMode(bool guide) {
    mGuideMode = guide;
    mRigidBody->Mass = guide ? GuideMass : MASS;
    GuideGo->SetActive(guide);
}

// Puts the bird back at Home, frozen and level, until Run. Guide mode and mass are not touched
// here; the controller ends the guide separately.
void FlyBird::Reset() {
    mActive = false;
    mRigidBody->IsKinematic = true;
    // A revive must not carry on with the speed of the fall that ended the run.
    mRigidBody->Velocity = Vec3(0);
    Object().SetLocalPosition(Home);
    Object().SetLocalRotation(Quat(1, 0, 0, 0));
    // Taken after the move, so that the jump back to Home does not count as flight.
    mLastPos = RelativePosition();
    AnimatorRef->Play("Fly");
    AnimatorRef->Speed = 2;
}

// Changes neither place nor speed, so it serves both a fresh start and the return from a pause.
void FlyBird::Run() {
    mRigidBody->IsKinematic = false;
    mActive = true;
    AnimatorRef->Play("Fly");
}

void FlyBird::Stop() {
    mRigidBody->IsKinematic = true;
    mActive = false;
    AnimatorRef->Play("Empty");
}

void FlyBird::Push() {
    if (!mActive) return;
    // Clearing the speed first makes each tap lift the bird equally, however fast it was falling.
    mRigidBody->Velocity = Vec3(0);
    mRigidBody->AddForce({0, FORCE * Unit(), 0}, ForceKind::Impulse);
    // Quick flapping after a push; Tick lowers it by 0.2 a frame, so it is back at 2 after about
    // 30 frames.
    AnimatorRef->Speed = 8;
}

// For the development keys: it adds to the current speed and works on an inactive bird too.
void FlyBird::Push(ForceKind kind) {
    mRigidBody->AddForce({0, FORCE * Unit(), 0}, kind);
    // Divided by the scale, so that figures can be compared between sizes.
    Log::Info(Format("bird velocity {}", mRigidBody->Velocity.y / Unit()));
}

void FlyBird::PhysicsTick() {
    // Every step, so that the pull is the same at any frame rate.
    if (mActive && !mGuideMode) mRigidBody->AddForce({0, -ExtraGravity * Unit(), 0});
}

void FlyBird::Tick() {
    if (!mActive) return;
    if (AnimatorRef->Speed > 2) AnimatorRef->Speed = std::max(2.f, AnimatorRef->Speed - 0.2f);
    // The flapping above slows down in the guide as well; only the tilting is left out.
    if (mGuideMode) return;
    const Vec3 now = RelativePosition();
    const Vec3 way = now - mLastPos;
    // Without movement there is no direction to aim at, and the bird keeps its tilt.
    if (way.x != 0 || way.y != 0) {
        const float angle = glm::degrees(std::atan2(way.y, way.x));
        const Quat aim = FromEuler({0, 0, angle});
        // Turns 8% of the remaining way each frame. A path of (1, 1) aims at 45 degrees, reached
        // gradually rather than at once.
        Object().SetLocalRotation(glm::slerp(Object().LocalRotation(), aim, 0.08f));
    }
    mLastPos = now;
}

// A wall part is known by its parent, which WallPair::Set names "wall7" or the like; "wallBottom"
// is known by its own name and reports -1. Anything else is harmless to the bird.
void FlyBird::OnTouch(Collider& other) {
    if (!mActive) return;
    const Ref<SceneObject> parent = other.Object().Parent();
    if (const std::optional<int> index = parent ? WallIndex(parent->Name) : std::nullopt) return Dead(*index);
    if (other.Object().Name == "wallBottom") Dead(-1);
}

void FlyBird::Dead(int index) {
    // Cleared first, so that further contacts are ignored by OnTouch and one run ends only once.
    // Listeners are called last and find the bird already stopped.
    mActive = false;
    AnimatorRef->Play("Empty");
    mRigidBody->IsKinematic = true;
    DeadAction(index);
}

void WallPair::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("UpGo", UpGo).Add("DownGo", DownGo);
}

// Places the pair so that the opening lies between the two heights, on a scale from 0 to 10. The
// index is kept only in the name, where OnTouch and Index read it, so renaming the object breaks
// both.
void WallPair::Set(int index, float x, float blankBelowY, float blankTopY) {
    Object().Name = Format("wall{}", index);
    Object().SetLocalPosition({x, -5, 0});
    // A lower edge of 3 gives -2. An edge below 0 is placed as if it were 0.5, and a top above 10,
    // on the next line, as if it were 9.5.
    DownGo->SetLocalPosition({0, blankBelowY < 0 ? -4.5f : blankBelowY - 5, 0});
    UpGo->SetLocalPosition({0, blankTopY > 10 ? 14.5f : blankTopY + 5, 0});
}

float WallPair::X() const { return Object().LocalPosition().x; }
int WallPair::Index() const { return WallIndex(Object().Name).value_or(0); }

void Walls::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Optional("mSpeed", mSpeed)
        .Optional("mBaseXGap", mBaseXGap)
        .Optional("mMaxRanXGap", mMaxRanXGap)
        .Optional("mBaseYGap", mBaseYGap)
        .Optional("mMaxRanYGap", mMaxRanYGap)
        .Optional("mMinRanYPos", mMinRanYPos)
        .Optional("mMaxRanYPos", mMaxRanYPos)
        .Optional("mInitFirstWallX", mInitFirstWallX)
        .Optional("mPassedLineX", mPassedLineX);
}

void Walls::OnBegin() {
    ActiveWallPool.clear();
    AvailableWallPool.clear();
    InitWalls();
}

// Draws the lower edge, then a height for the opening. An opening that sticks out above
// mMaxRanYPos is moved down whole, so its height stays as drawn. With a limit of 9, edges of 7 and
// 10.5 move down by 1.5 to 2.5, and the top ends between 8 and 9.
Walls::Gap Walls::DrawGap() const {
    float below = Random::Range(mMinRanYPos, mMaxRanYPos);
    float top = below + Random::Range(mBaseYGap, mBaseYGap + mMaxRanYGap);
    if (top > mMaxRanYPos) {
        const float shift = Random::Range(top - mMaxRanYPos, top - mMaxRanYPos + 1);
        below -= shift;
        top -= shift;
    }
    return {below, top};
}

void Walls::Place(WallPair& pair, int index, float x) const {
    const Gap gap = DrawGap();
    pair.Set(index, x, gap.Below, gap.Top);
}

void Walls::InitWalls() {
    Object().SetLocalPosition({mInitFirstWallX, 0, 0});
    std::vector<Ref<WallPair>> made;
    for (int i = 0; i < POOL_CAPACITY; ++i) {
        // The pairs are children of this object, so moving it scrolls all of them, and their X
        // values stay fixed between placements.
        const Ref<SceneObject> copy = Resources::Instantiate(WallPairPrefPath, &Object());
        copy->SetActive(true);
        made.push_back(copy->Get<WallPair>());
    }
    PlaceFirstTen(std::move(made));
    // Five basic gaps: how far a pair must be behind the parent's origin before Tick takes it
    // back.
    mWallLenght = mBaseXGap * 10 * 0.5f;
}

// Numbers the pairs from 1 and lays them out from x = 0. With a gap of 4 and up to 2 extra, the
// second stands at 4 to 6 and the third at 8 to 12. ActiveWallPool must be empty on entry and is
// left sorted by x, which Tick and GetMidWallIndex rely on.
void Walls::PlaceFirstTen(std::vector<Ref<WallPair>> pairs) {
    float x = 0;
    for (int i = 0; i < POOL_CAPACITY && i < static_cast<int>(pairs.size()); ++i) {
        if (i > 0) x += mBaseXGap + Random::Range(0.f, mMaxRanXGap);
        Place(*pairs[static_cast<std::size_t>(i)], i + 1, x);
        ActiveWallPool.push_back(pairs[static_cast<std::size_t>(i)]);
    }
    mWallCounter = POOL_CAPACITY;
}

void Walls::Tick() {
    if (!mRunning) return;
    Vec3 at = Object().LocalPosition();
    at.x -= mSpeed * Clock::DeltaTime();
    Object().SetLocalPosition(at);
    // Walks backwards, so that an erase does not disturb the pairs still to be checked.
    for (auto pair = ActiveWallPool.end(); pair != ActiveWallPool.begin();) {
        --pair;
        // -at.x is the parent's origin as seen from the walls. With a reach of 20, a pair at 10 is
        // taken back once at.x is below -30.
        if ((*pair)->X() + mWallLenght < -at.x) {
            AvailableWallPool.push_back(*pair);
            pair = ActiveWallPool.erase(pair);
        }
    }
    // At most one pair is put back per frame; others wait in the pool.
    if (AvailableWallPool.empty()) return;
    const Ref<WallPair> next = AvailableWallPool.front();
    AvailableWallPool.erase(AvailableWallPool.begin());
    // The new pair goes behind the last one to keep the order by x. If none is left, it is
    // measured from the parent's origin.
    const float x = ActiveWallPool.empty() ? -at.x : ActiveWallPool.back()->X();
    Place(*next, ++mWallCounter, x + mBaseXGap + Random::Range(0.f, mMaxRanXGap));
    ActiveWallPool.push_back(next);
}

// Uses the existing pairs again instead of making new ones. Numbering restarts at 1, so the score
// of earlier runs has to be kept outside, in LastScore.
void Walls::Reset() {
    Stop();
    Object().SetLocalPosition({mInitFirstWallX, 0, 0});
    for (const Ref<WallPair>& pair : ActiveWallPool) AvailableWallPool.push_back(pair);
    ActiveWallPool.clear();
    std::vector<Ref<WallPair>> pairs = std::move(AvailableWallPool);
    AvailableWallPool.clear();
    PlaceFirstTen(std::move(pairs));
}

// The number of walls passed: the first pair at or beyond the line has not been passed, so if it
// is wall 4 the answer is 3. It is -2 when no active pair lies there.
int Walls::GetMidWallIndex() const {
    const float line = mPassedLineX - Object().LocalPosition().x;
    for (const Ref<WallPair>& pair : ActiveWallPool) {
        if (pair->X() >= line) return pair->Index() - 1;
    }
    return -2;
}

void BirdLayerBase::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Bg", Bg).Optional("Speed", Speed).Optional("GapX", GapX).Optional("Width", Width);
}

void BirdLayerBase::OnBegin() {
    // The original counts as the first tile, so one copy fewer than BgCount is made.
    BgList = {Bg};
    for (int i = 1; i < BgCount; ++i) {
        const Ref<SceneObject> copy = Bg->Clone(Bg->Parent());
        copy->Name = Format("Bg{}", i);
        BgList.push_back(copy);
    }
    // Without a set width, the x scale of the tile is used, which fits a tile one unit wide.
    mBgWidth = Width > 0 ? Width : Bg->LocalScale().x;
    RePosition();
}

void BirdLayerBase::RePosition() {
    const float y = Bg->LocalPosition().y;
    for (int i = 0; i < static_cast<int>(BgList.size()); ++i) {
        const float x = mBgWidth * static_cast<float>(i) + (i > 0 ? GapX : 0);
        BgList[static_cast<std::size_t>(i)]->SetLocalPosition({x, y, 0});
    }
}

void BirdLayerBase::Tick() {
    if (!Run) return;
    Vec3 at = Object().LocalPosition();
    at.x -= Speed * Clock::DeltaTime();
    Object().SetLocalPosition(at);
    const Ref<SceneObject> first = BgList.front();
    // A tile that lies a full width behind the parent's origin goes to the end of the row. With a
    // width of 20, a tile at 0 moves once the layer is past -20. The list stays ordered from left
    // to right.
    if (first->LocalPosition().x + mBgWidth < -at.x) {
        const Vec3 last = BgList.back()->LocalPosition();
        first->SetLocalPosition({last.x + mBgWidth + GapX, last.y, last.z});
        BgList.erase(BgList.begin());
        BgList.push_back(first);
    }
}

void FlyBirdController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("BirdRef", BirdRef).Add("WallsRef", WallsRef).Add("Layers", Layers).Add("TouchArea", TouchArea);
    fields.Add("Finger", Finger).Add("FgDead", FgDead);
    fields.Optional("FingerSpr1", FingerSpr1)
        .Optional("FingerSpr2", FingerSpr2)
        .Optional("GuideRepeatJumpDelta", GuideRepeatJumpDelta)
        .Optional("ScoreValue", ScoreValue)
        .Optional("Gravity", Gravity);
}

// Connects the bird, the shared board and the touch area. It needs the bird to have a parent,
// whose scale also sizes gravity.
void FlyBirdController::OnBegin() {
    BirdRef->DeadAction.Add({this, &FlyBirdController::Fail});
    BindSlots();
    m_minigametable = Main::Instance->MiniGameManager->GetMiniTableById(Game);
    if (m_minigametable) Board().ResurrectionBaseGold = m_minigametable->RevivePrice;
    Physics::SetGravity({0, -Gravity * BirdRef->Object().Parent()->WorldScale().y, 0});
    TouchListener::Of(TouchArea).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) {
                                                  if (pressed) OnTap();
                                              }});
    Finger->SetActive(false);
    FgDead->SetAlpha(0);
    Board().IsNextBtn = true;
}

// Claims the button callbacks of the shared board. Those this game does not use are set to null,
// so that none from elsewhere stays in place.
void FlyBirdController::BindSlots() {
    CommonSmallGameUIDataManager& board = Board();
    board.GameStartBtnStartCallBack = {this, &FlyBirdController::PlayGuide};
    board.GameWindowUIBtnCloseCallBack = {this, &FlyBirdController::GamePause};
    board.ExitGameBtnCloseCallBack = {this, &FlyBirdController::GameReStart};
    board.ExitGameBtnRestartCallBack = {this, &FlyBirdController::RePlayGuide};
    board.GameOverBtnBuyCallBack = {this, &FlyBirdController::Continue};
    // A lambda, because a plain member pointer would not carry the default argument of Reset.
    board.ClearingCloseBtnCallBack = {this, [this] { Reset(); }};
    board.ClearingRestartBtnCallBack = {this, &FlyBirdController::RePlayGuide};
    board.ExitGameBtnYesCallBack = nullptr;
    board.GameStartBtnCloseCallBack = nullptr;
    board.GameStartBtnRankCallBack = nullptr;
    board.GameOverBtnCloseCallBack = nullptr;
}

// The board is shared, so every slot set in BindSlots is emptied here; otherwise a button could
// call into a controller that is gone.
void FlyBirdController::OnDeactivate() {
    if (BirdRef) BirdRef->DeadAction.Remove({this, &FlyBirdController::Fail});
    CommonSmallGameUIDataManager& board = Board();
    for (CommonCallBack* slot :
         {&board.GameStartBtnStartCallBack, &board.GameWindowUIBtnCloseCallBack, &board.ExitGameBtnCloseCallBack,
          &board.ExitGameBtnRestartCallBack, &board.GameOverBtnBuyCallBack, &board.ClearingCloseBtnCallBack,
          &board.ClearingRestartBtnCallBack, &board.ExitGameBtnYesCallBack, &board.GameStartBtnCloseCallBack,
          &board.GameStartBtnRankCallBack, &board.GameOverBtnCloseCallBack}) {
        *slot = nullptr;
    }
    board.IsNextBtn = true;
}

void FlyBirdController::OnRelease() { Physics::SetGravity(EarthPull); }

void FlyBirdController::Tick() {
    if (Settings::GetBool("minigames.devControls", false)) DevControls();
    CommonSmallGameUIDataManager& board = Board();
    if (BirdRef->Active() && !board.IsGameOver) {
        // Walls are counted anew after a revive, so the earlier score is added. With 10 carried
        // over, 3 walls passed and 2 points a wall, the score is 16 and the gold 8. ScoreValue
        // must not be 0.
        board.ScoreNumber = LastScore + WallsRef->GetMidWallIndex() * ScoreValue;
        board.GoldNumber = board.ScoreNumber / ScoreValue;
        Main::Instance->EventBus->FireEvent(EventId::Message_UpdateUI_SmallGame);
    }
    if (mFlashing) {
        // The flash after a death fades by 1 a second, so it lasts about one second.
        FgDead->SetAlpha(std::max(0.f, FgDead->Alpha() - Clock::DeltaTime()));
        mFlashing = FgDead->Alpha() > 0;
    }
}

// The first tap of the guide also starts the real run. It pushes with the guide's mass, since the
// mode is switched off only afterwards.
void FlyBirdController::OnTap() {
    BirdRef->Push();
    if (!mIsGuiding) return;
    mIsGuiding = false;
    BirdRef->SetGuideMode(false);
    Finger->SetActive(false);
    CancelCall("Guide");
    Play();
}

void FlyBirdController::DevControls() {
    if (Input::TakeKey(Key::SecondaryButton)) mIsRun ? Pause() : Play();
    if (Input::TakeKey(Key::MiddleButton) || Input::TakeKey(Key::R)) Reset(false);
    if (Input::TakeKey(Key::P)) Pause();
    const std::array<std::pair<Key, ForceKind>, 4> pushes{{{Key::A, ForceKind::Force},
                                                           {Key::S, ForceKind::Impulse},
                                                           {Key::D, ForceKind::VelocityChange},
                                                           {Key::F, ForceKind::Acceleration}}};
    for (const auto& [key, kind] : pushes) {
        if (Input::TakeKey(key)) BirdRef->Push(kind);
    }
}

void FlyBirdController::Fail(int /*index*/) {
    CommonSmallGameUIDataManager& board = Board();
    // The pause button would otherwise bring back a bird that has died.
    board.IsNextBtn = false;
    board.IsGameOver = true;
    // Sent here because Tick stops announcing once the bird is inactive.
    Main::Instance->EventBus->FireEvent(EventId::Message_UpdateUI_SmallGame);
    WallsRef->Stop();
    PlayLayers(false);
    PlayFgDead();
    // Kept for a revive: Continue leaves it alone, and the next run counts on from it.
    LastScore = board.ScoreNumber;
    mIsRun = false;
}

void FlyBirdController::PlayFgDead() {
    FgDead->SetAlpha(1);
    mFlashing = true;
}

void FlyBirdController::PlayLayers(bool run) {
    for (const Ref<BirdLayerBase>& layer : Layers) layer->Run = run;
}

// Lets the bird hop over a moving background while the walls stand still. The finger appears after
// a second, and the first tap moves on to Play.
void FlyBirdController::PlayGuide() {
    mIsGuiding = true;
    WallsRef->Stop();
    BirdRef->SetGuideMode(true);
    BirdRef->Run();
    mIsRun = true;
    PlayLayers(true);
    Board().IsGameOver = false;
    Board().IsNextBtn = true;
    // The guide steps share one call name, so this stops whichever is pending and two rounds
    // cannot overlap.
    CancelCall("Guide");
    CallLater("Guide", 1, [this] { GuideShow(); });
}

void FlyBirdController::ShowFinger(const std::string& sprite) {
    if (const Ref<engine::Sprite> picture = Finger->GetInChildren<engine::Sprite>(Hidden::Include)) {
        picture->SetSpriteName(sprite);
    }
}

// Begins one round of the guide: GuidePush, GuideLift and GuideRest follow, each scheduling the
// next, and the last returns here. A round takes 0.8 seconds plus GuideRepeatJumpDelta.
void FlyBirdController::GuideShow() {
    if (!mIsGuiding) return;
    Finger->SetActive(true);
    ShowFinger(FingerSpr1);
    CallLater("Guide", 0.4f, [this] { GuidePush(); });
}

void FlyBirdController::GuidePush() {
    if (!mIsGuiding) return Finger->SetActive(false);
    BirdRef->Push();
    ShowFinger(FingerSpr2);
    CallLater("Guide", 0.2f, [this] { GuideLift(); });
}

void FlyBirdController::GuideLift() {
    ShowFinger(FingerSpr1);
    CallLater("Guide", 0.2f, [this] { GuideRest(); });
}

void FlyBirdController::GuideRest() {
    ShowFinger(FingerSpr1);
    Finger->SetActive(false);
    CallLater("Guide", GuideRepeatJumpDelta, [this] { GuideShow(); });
}

void FlyBirdController::Play() {
    WallsRef->Run();
    BirdRef->Run();
    mIsRun = true;
    PlayLayers(true);
    Board().IsGameOver = false;
    Board().IsNextBtn = true;
}

// Leaves mIsGuiding, the score and the guide calls as they are, so that GameReStart can tell what
// to go back to.
void FlyBirdController::Pause() {
    WallsRef->Stop();
    BirdRef->Stop();
    mIsRun = false;
    PlayLayers(false);
}

// Stops everything, puts bird and walls at their start and ends the guide, which also restores the
// bird's normal mass. Nothing moves until Play or PlayGuide. Pass false to keep LastScore for a
// revive.
void FlyBirdController::Reset(bool isResetScore) {
    Board().IsGameOver = false;
    Board().IsNextBtn = true;
    WallsRef->Reset();
    BirdRef->Reset();
    mIsRun = false;
    PlayLayers(false);
    if (isResetScore) LastScore = 0;
    mIsGuiding = false;
    BirdRef->SetGuideMode(false);
    Finger->SetActive(false);
    CancelCall("Guide");
}

void FlyBirdController::RePlayGuide() {
    Reset(true);
    PlayGuide();
}

// The revive: the course starts over, but the score goes on from the value saved in Fail.
void FlyBirdController::Continue() {
    Reset(false);
    Play();
}

void FlyBirdController::RePlay() {
    Reset(true);
    Play();
}

// Undoes a pause when the exit window closes. Outside the guide that is simply Play; in the guide
// Play would set the walls moving too early.
void FlyBirdController::GameReStart() {
    // Only a bird that was paused goes on: after its death the run waits for a revive or the payout.
    if (!BirdRef->Active() && Board().IsGameOver) return;
    if (!mIsGuiding) return Play();
    // Back to the hops of the guide; the walls wait for the first tap.
    BirdRef->Run();
    mIsRun = true;
    PlayLayers(true);
}

void FlyBirdController::GamePause() { Pause(); }

}  // namespace tuvo
