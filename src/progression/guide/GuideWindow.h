#pragma once

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/guide/GuideSeq.h"
#include "progression/guide/Spotlight.h"

namespace tuvo {

// The overlay that shows one step of a guide above everything else, and tells the manager when the step is done.
// It is no window of the stack. Positions are in the units of the window manager's root.
class GuideWindow : public Behaviour {
public:
    static Ref<GuideWindow> Create();

    void Describe(Fields& fields) override;

    // False, with everything closed, when the step's target is not there.
    bool SetGuides(const GuideSeq& seq);
    const GuideSeq* ShownStep() const { return mCurSeq; }
    bool PointsAwayFrom(const SceneObject& object) const;
    void CloseAll();

    // While a step waits for its target: holds off every touch, or all but those on the button that leads there.
    void BlockAll();
    void ShowDetour(const std::string& buttonPath);

    void PlayMoveFinger(Vec2 from, Vec2 to, float delayShow, bool pingPong);
    void HideFinger();

    // Stands in for the target of a step that waits for a signal.
    Ref<Widget> MaskTarget;
    // Called at the end of each frame with its length, until everything is closed.
    Delegate<void(float)> OnLateUpdate;

private:
    void LateTick() override;

    void FollowTarget();
    void SetView(const GuideSeq& seq);
    void Place(const GuideSeq& seq);
    Rect CalcTargetPositionByRoot(const GuideSeq& seq) const;
    void SetMaskCollider(Rect open);
    void ShowMask(Rect open);
    void ShowFinger(Vec2 center, Vec2 offset);

    void BindTargetTouch(bool bind);
    void OnTargetClick() { Finish(true); }
    void OnTargetPress(Ref<SceneObject>, bool pressed);
    void OnAnyPress(bool pressed);
    bool PressHitsRoomTarget() const;
    bool PressHitsWorldTarget() const;
    void Finish(bool isOnTarget);

    // Holds all the rest.
    Ref<SceneObject> View;
    Ref<SceneObject> GuideTitle;
    Ref<TweenScale> TitleScale;
    Ref<Label> TitleLabel;
    Ref<Sprite> TitleIcon;
    Ref<SceneObject> ClickFingers;
    // Marks the spot that the finger means, which the spotlight alone does not in a dark room.
    Ref<SceneObject> Ripple;
    Ref<TweenPosition> MoveFingers;
    Ref<SceneObject> MaskObjects;
    std::vector<Ref<SceneObject>> MaskList;
    Ref<Spotlight> MaskRender;
    // How the way to another room is shown.
    GuideSeq Detour;

    const GuideSeq* mCurSeq = nullptr;
    Ref<SceneObject> mTarget;
};

}  // namespace tuvo
