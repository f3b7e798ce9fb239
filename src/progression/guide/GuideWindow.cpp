/*
 * Lays blockers, spotlight, finger and text around the target of one guide step, and turns touches
 * and timers into the end of that step. SetGuides closes the previous step, finds the target and
 * subscribes to its touches; LateTick then places everything anew in each frame, as the target may
 * move. Every ending goes through Finish to GuideManager, and CloseAll undoes what SetGuides has
 * set up. The step is kept by pointer, so it must outlive its showing.
 */
#include "progression/guide/GuideWindow.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/touch/TouchListener.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "progression/guide/GuideManager.h"
#include "ui/WindowManager.h"
#include "world/manager/PetTouchHandler.h"

namespace tuvo {
namespace {

using Condition = FinishConditionType;

// SetMaskCollider counts on blockers with sides of 1600 units, so this has to match the squares in
// MaskList.
constexpr float BlockerHalfSide = 800;
constexpr float DefaultDelay = 0.2f;
constexpr float LostTargetSeconds = 3;

// Parent of the overlay, and also the mark of an interface camera: one that lies within this
// object.
Ref<SceneObject> Root() { return WindowManager::Instance->Object(); }

bool BelongsToTutorial(const Ref<WindowBase>& window) {
    using enum WindowType;
    static const std::set<WindowType> types = {
        MainNormalWin,       PetAlwaysTopWindow, StateLoadWindow,  LevelUpWin,     PetWindow,
        FarmSeedShopWindow,  FarmDetailWindow,   PastureTipWindow, KursaaBuildWin, ParkShopWindow,
        KursaaAccelerateWin, FlyCharacterWin,    SummonPetWindow};
    return !window || types.contains(window->WinType);
}

// The opening lies a whole number of units to each side of its centre.
Rect Around(Vec2 center, glm::ivec2 halves) {
    // Halves of 50 and 37 around (10, 20) open the area from (-40, -17) to (60, 57).
    return {center.x - halves.x, center.y - halves.y, 2.0f * halves.x, 2.0f * halves.y};
}

// A size is cut to whole units first, and then halved by whole-number division: 101 × 75 opens 100 × 74.
glm::ivec2 Halves(Vec2 size) { return glm::ivec2(size) / 2; }

// The listener's type is not deduced from the argument, which lets callers pass a braced object
// and method. Adding and removing share one call, so both name the same listener.
template <class Notice>
void Listen(Notice& notice, const typename Notice::Listener& listener, bool listen) {
    listen ? notice.Add(listener) : notice.Remove(listener);
}

}  // namespace

REGISTER_BEHAVIOUR(GuideWindow);

Ref<GuideWindow> GuideWindow::Create() {
    const Ref<GuideWindow> window = Resources::Instantiate("Guide/GuideWindow", Root())->Get<GuideWindow>();
    window->CloseAll();
    return window;
}

void GuideWindow::Describe(Fields& fields) {
    fields.Add("View", View)
        .Add("GuideTitle", GuideTitle)
        .Add("TitleScale", TitleScale)
        .Add("TitleLabel", TitleLabel)
        .Add("TitleIcon", TitleIcon)
        .Add("ClickFingers", ClickFingers)
        .Add("Ripple", Ripple)
        .Add("MoveFingers", MoveFingers)
        .Add("MaskObjects", MaskObjects)
        .Add("MaskList", MaskList)
        .Add("MaskRender", MaskRender)
        .Add("MaskTarget", MaskTarget)
        .Add("Detour", Detour);
}

// Since everything is closed before the search, a failure leaves no current step behind.
// OnLateUpdate is cleared as well, so a caller has to set it after this call.
bool GuideWindow::SetGuides(const GuideSeq& seq) {
    CloseAll();
    if (!seq.TargetPath.empty()) {
        mTarget = Scenes::Find(seq.TargetPath);
        if (!mTarget) return false;
    }
    // Has to come before BindTargetTouch, which does nothing without a current step.
    mCurSeq = &seq;
    TouchRouter::AnyPress().Add({this, &GuideWindow::OnAnyPress});
    SetView(seq);
    // A step with a DelayTime of 0 ends after 0.2 seconds. No touch is involved, so it finishes
    // off target.
    if (seq.FinishCondition == Condition::Delay) {
        CallLater("DelayFinish", seq.DelayTime > 0 ? seq.DelayTime : DefaultDelay, [this] { Finish(false); });
    }
    BindTargetTouch(true);
    return true;
}

// False as well while the target is missing. Parts of the target count as the target itself.
bool GuideWindow::PointsAwayFrom(const SceneObject& object) const {
    return mCurSeq && mTarget && mCurSeq->GuideMode == GuideType::Force &&
           mCurSeq->FinishCondition == Condition::PressDown_NOT_UI && !object.IsWithin(*mTarget);
}

void GuideWindow::CloseAll() {
    GuideTitle->SetActive(false);
    MaskObjects->SetActive(false);
    MaskRender->Object().SetActive(false);
    HideFinger();
    // Drops a pending end of this step, which could otherwise finish the next one.
    CancelAllCalls();
    // Must run while mCurSeq and mTarget are still set, since they tell which listener to remove
    // and which scroll list to enable again.
    BindTargetTouch(false);
    TouchRouter::AnyPress().Remove({this, &GuideWindow::OnAnyPress});
    OnLateUpdate = nullptr;
    mCurSeq = nullptr;
    mTarget = nullptr;
}

// With an empty opening the four blockers meet in one point and leave no gap.
void GuideWindow::BlockAll() {
    MaskObjects->SetActive(true);
    SetMaskCollider({});
}

// May be called again and again: a button that is already shown is only placed anew. No step is
// current meanwhile, so a press on the button finishes nothing. If the button is not found, all
// stays closed and the screen is free.
void GuideWindow::ShowDetour(const std::string& buttonPath) {
    const Ref<SceneObject> button = Scenes::Find(buttonPath);
    if (button && button == mTarget) return Place(Detour);

    // CloseAll clears this delegate, and the waiting would stop with it.
    const auto retry = OnLateUpdate;
    CloseAll();
    OnLateUpdate = retry;
    mTarget = button;
    if (button) SetView(Detour);
}

// The end points change at once, but the finger appears only after the delay, with all its tweens
// started together.
void GuideWindow::PlayMoveFinger(Vec2 from, Vec2 to, float delayShow, bool pingPong) {
    MoveFingers->From = Vec3(from, 0);
    MoveFingers->To = Vec3(to, 0);
    MoveFingers->Style = pingPong ? TweenStyle::PingPong : TweenStyle::Loop;
    CallLater("ShowMoveFinger", delayShow, [this] {
        MoveFingers->Object().SetActive(true);
        for (const Ref<Tweener>& tween : MoveFingers->Object().GetAllInChildren<Tweener>()) tween->Restart();
    });
}

void GuideWindow::HideFinger() {
    ClickFingers->SetActive(false);
    MoveFingers->Object().SetActive(false);
    // A finger still waiting for its delay would otherwise appear after being hidden.
    CancelCall("ShowMoveFinger");
}

void GuideWindow::LateTick() {
    // A question, a tip or a window opened between two guides has to be dealt with first, and would lie out of reach
    // under the blockers.
    View->SetActive(std::ranges::all_of(WindowManager::Instance->OpenWindows(), BelongsToTutorial));
    // Comes after the view is switched, because FollowTarget reads whether it is active. A step
    // without a target path stays where SetView put it.
    if (mCurSeq && !mCurSeq->TargetPath.empty()) FollowTarget();
    OnLateUpdate(Clock::DeltaTime());
}

// Buttons spring into place, the outdoor camera glides, and a room rebuilds its furniture as it is entered.
void GuideWindow::FollowTarget() {
    if (!mTarget) {
        mTarget = Scenes::Find(mCurSeq->TargetPath);
        // The object just found has no listeners yet. If nothing was found, this does nothing.
        BindTargetTouch(true);
    }
    // Runs without a target too: the opening is then empty, unless the step waits for a signal.
    Place(*mCurSeq);

    // A target that has gone for good, because the player got ahead of the guide, could never be touched.
    if ((mTarget && mTarget->ActiveInScene()) || !View->ActiveSelf()) return CancelCall("GiveUp");
    // The 3 seconds must pass without a break, as a single frame with an active target or a hidden
    // view cancels them. Asking for a pending call first keeps each frame from starting the count
    // again.
    if (!IsCallPending("GiveUp")) CallLater("GiveUp", LostTargetSeconds, [this] { Finish(false); });
}

void GuideWindow::SetView(const GuideSeq& seq) {
    if (seq.FinishCondition == Condition::WaitForSignal) {
        MaskTarget->Object().SetLocalPosition(Vec3(seq.MaskTargetPos, 0));
        MaskTarget->SetSize(glm::trunc(seq.MaskTargetSize));
    }
    GuideTitle->SetActive(seq.HasDialog());
    if (seq.HasDialog()) {
        TitleLabel->SetText(seq.Dialog);
        TitleIcon->SetSpriteName(seq.DialogIcon);
        GuideTitle->SetLocalPosition(Vec3(seq.DialogPos, 0));
        TitleScale->Restart();
    }
    MaskObjects->SetActive(seq.GuideMode == GuideType::Force || seq.SwallowTouchAfterFinish);
    MaskRender->Object().SetActive(seq.HasMask);
    // Without a target there is nothing to point at, even if the step asks for a finger.
    ClickFingers->SetActive(seq.HasFinger && mTarget);
    Place(seq);
}

// One opening serves all three, so that the light, the finger and the touchable area agree.
void GuideWindow::Place(const GuideSeq& seq) {
    const Rect open = CalcTargetPositionByRoot(seq);
    SetMaskCollider(open);
    ShowMask(open);
    ShowFinger(open.Center(), seq.FingerPos);
}

// In parts of the screen; the circle's radius follows the opening's width.
void GuideWindow::ShowMask(Rect open) {
    const Vec2 screen = WidgetRoot::ScreenSize();
    Material& material = *MaskRender->SharedMaterial;
    // Interface positions count from the middle of the screen, the material's from its corner: on
    // a screen 1000 units wide, x = 250 becomes 0.75.
    material.SetFloat("_CircleX", open.Center().x / screen.x + 0.5f);
    material.SetFloat("_CircleY", open.Center().y / screen.y + 0.5f);
    material.SetFloat("_Radius", open.width / 2 / screen.y);
}

// The opening comes from the step itself when it waits for a signal, from the widget's size or the
// step's for an interface target, and from a projected box for an object in the world.
Rect GuideWindow::CalcTargetPositionByRoot(const GuideSeq& seq) const {
    if (seq.FinishCondition == Condition::WaitForSignal) return Around(seq.MaskTargetPos, Halves(seq.MaskTargetSize));
    const Ref<Camera> camera = mTarget ? Camera::ForLayer(mTarget->Layer) : nullptr;
    if (!camera) return {};

    // From pixels to units around the middle: on a device 1920 pixels and a screen 1000 units
    // wide, pixel 1440 gives 0.75 - 0.5 = 0.25, which is 250 units.
    const auto onScreen = [&](Vec3 point) {
        const Vec2 pixels(camera->WorldToScreen(point));
        return (pixels / Device::ScreenSize() - 0.5f) * WidgetRoot::ScreenSize();
    };
    if (camera->Object().IsWithin(*Root())) {
        const Ref<Widget> widget = mTarget->Get<Widget>();
        Vec2 size = seq.TargetColliderSize;
        // A step that only waits for its target to be there leaves nothing open.
        if (widget && size == Vec2(0) && seq.FinishCondition != Condition::Delay) size = widget->Size();
        const Vec3 middle = mTarget->ToWorld(Vec3(widget ? widget->LocalRect().Center() : Vec2(0), 0));
        return Around(onScreen(middle) + Vec2(seq.TargetColliderCenter), Halves(size));
    }
    const Vec3 center = mTarget->Position() + seq.TargetColliderCenter;
    // The size is laid along the camera's own axes, so the box faces the viewer however the camera
    // is turned. Corners that project 90.8 units apart give a half of 45 and an opening of 90.
    const Vec3 half =
        (camera->Object().Right() * seq.TargetColliderSize.x + camera->Object().Up() * seq.TargetColliderSize.y) / 2.0f;
    return Around(onScreen(center), glm::ivec2(glm::abs(onScreen(center + half) - onScreen(center - half)) / 2.0f));
}

// Four squares around the opening, like the sails of a pinwheel.
void GuideWindow::SetMaskCollider(Rect open) {
    // Each square covers one side and runs on past one corner, where the next begins. For an
    // opening from (-50, -37) to (50, 37) the first has its centre at (-850, 763), and so covers x
    // from -1650 to -50 and y from -37 to 1563.
    const Vec2 low = open.Min();
    const Vec2 high = open.Max();
    const Vec2 places[] = {
        {low.x - BlockerHalfSide, low.y + BlockerHalfSide},
        {low.x + BlockerHalfSide, high.y + BlockerHalfSide},
        {high.x + BlockerHalfSide, high.y - BlockerHalfSide},
        {high.x - BlockerHalfSide, low.y - BlockerHalfSide},
    };
    for (size_t i = 0; i < std::size(places); ++i) MaskList.at(i)->SetLocalPosition(Vec3(places[i], 0));
}

// The finger is drawn pointing right, and mirrored where it would otherwise be upside down.
void GuideWindow::ShowFinger(Vec2 center, Vec2 offset) {
    ClickFingers->SetLocalPosition(Vec3(center + offset, 0));
    ClickFingers->SetLocalScale({1, offset.x < 0 ? 1 : -1, 1});
    // Turns the finger from its own place back towards the centre: an offset of (-60, -80) gives
    // about 53 degrees, and the ripple lies 100 units ahead along the finger.
    ClickFingers->SetLocalEuler({0, 0, std::atan2(-offset.y, -offset.x) * RadToDeg});
    Ripple->SetLocalPosition({glm::length(offset), 0, 0});
}

// Free steps need no listener here, as OnAnyPress ends them, and it also handles presses in a
// room.
void GuideWindow::BindTargetTouch(bool bind) {
    if (!mCurSeq || !mTarget || mCurSeq->GuideMode != GuideType::Force) return;
    // A drag through the opening must not scroll the target out of sight.
    if (const Ref<ScrollView> list = mTarget->GetInParents<ScrollView>()) list->SetEnabled(!bind);
    switch (mCurSeq->FinishCondition) {
        case Condition::ClickTarget:
            return Listen(TouchListener::Of(mTarget).Clicked, {this, &GuideWindow::OnTargetClick}, bind);
        case Condition::PressTargetDown:
        case Condition::PressTargetUp:
            return Listen(TouchListener::Of(mTarget).Pressed, {this, &GuideWindow::OnTargetPress}, bind);
        case Condition::PressDown_NOT_UI:
            if (const auto handler = mTarget->GetInChildren<PetTouchHandler>(Hidden::Include)) {
                const Callback listener{this, &GuideWindow::OnTargetClick};
                bind ? handler->AddClickListener(listener) : handler->RemoveClickListener(listener);
            }
            return;
        default: return;
    }
}

void GuideWindow::OnTargetPress(Ref<SceneObject>, bool pressed) {
    // The same notice reports press and release: PressTargetDown ends on true, PressTargetUp on
    // false.
    if (mCurSeq && pressed == (mCurSeq->FinishCondition == Condition::PressTargetDown)) Finish(true);
}

void GuideWindow::OnAnyPress(bool pressed) {
    // While another window hides the view, presses are meant for that window and must not end the
    // step.
    if (!pressed || !mCurSeq || !View->ActiveSelf()) return;
    if (mCurSeq->GuideMode == GuideType::Free) return Finish(false);
    if (mCurSeq->FinishCondition == Condition::PressDown_NOT_UI_ROOM && PressHitsRoomTarget()) return Finish(true);
    // Outdoors the opening also shows corners of the target's neighbours, whose own windows would get in the way.
    if (mCurSeq->FinishCondition == Condition::PressDown_NOT_UI && !PressHitsWorldTarget()) {
        TouchRouter::ReleaseTouches();
    }
}

bool GuideWindow::PressHitsWorldTarget() const {
    const Ref<Camera> camera = Camera::Main();
    if (!mTarget || !camera) return false;
    // Only the one hit that the ray returns counts here, while a room target may lie anywhere
    // along its ray.
    const auto hit = Physics::Raycast(camera->ScreenRay(TouchRouter::LastPosition()), 1000, camera->Layers);
    return hit && hit->Target->Object().IsWithin(*mTarget);
}

bool GuideWindow::PressHitsRoomTarget() const {
    const Vec2 point = TouchRouter::LastPosition();
    const Ref<Widget> widget = TouchRouter::HitTest(point);
    // A press on the overlay's own widgets, such as a blocker, is refused, since the ray into the
    // room would pass through them.
    if (!mTarget || !Camera::Main() || (widget && widget->Object().IsWithin(Object()))) return false;
    return std::ranges::any_of(Physics::RaycastAll(Camera::Main()->ScreenRay(point)),
                               [this](const RayHit& hit) { return hit.Target->Object().IsWithin(*mTarget); });
}

void GuideWindow::Finish(bool isOnTarget) {
    // After CloseAll there is no step left, so a late call does nothing.
    if (mCurSeq) GuideManager::Instance().FinishStep(*mCurSeq, isOnTarget);
}

}  // namespace tuvo
