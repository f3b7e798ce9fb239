/*
 * Shows queued gains one at a time. The front of mGainTipsQueue is the tip on show and stays there
 * until TweenPos finishes; Play therefore starts a tip only if the queue was empty before.
 * OnTipFinished drops the front and lets StartNext show the next one or hide the object.
 */
#include "ui/gain/GainTips.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

static constexpr float FloatDistance = 50;
static constexpr float IconScale = 0.7f;

REGISTER_BEHAVIOUR(GainTips);

void GainTips::Describe(Fields& fields) {
    fields.Add("GainSpr", GainSpr).Add("GainLabel", GainLabel).Add("TweenPos", TweenPos);
    fields.Add("TweenSprAlpha", TweenSprAlpha).Add("TweenLabelAlpha", TweenLabelAlpha);
    fields.Add("TweenPositionDir", TweenPositionDir).Add("Duration", Duration);
}

void GainTips::OnCreate() {
    TweenPos->Object().SetActive(false);
    TweenPos->Finished.Add({this, &GainTips::OnTipFinished});
}

void GainTips::Play(const GainTipsPara& para) {
    if (para.Num <= 0) return;
    mGainTipsQueue.push_back(para);
    if (mGainTipsQueue.size() == 1) StartNext();
}

void GainTips::StartNext() {
    TweenPos->Object().SetActive(!mGainTipsQueue.empty());
    if (mGainTipsQueue.empty()) return;
    GainSpr->SetSpriteName(mGainTipsQueue.front().SpriteName);
    GainSpr->Object().SetLocalScale(IconScale);
    GainLabel->SetText(Format("+{}", mGainTipsQueue.front().Num));

    const auto play = [this](auto& tween, auto from, auto to) {
        tween.From = from;
        tween.To = to;
        tween.Duration = Duration;
        tween.Restart();
    };
    // Normalizing keeps the distance at 50 whatever the length of TweenPositionDir: (0, 2, 0) ends
    // at (0, 50, 0).
    play(*TweenPos, Vec3(0), Normalized(TweenPositionDir) * FloatDistance);
    play(*TweenSprAlpha, 1.f, 0.f);
    play(*TweenLabelAlpha, 1.f, 0.f);
}

void GainTips::Clear() {
    mGainTipsQueue.clear();
    for (Tweener* tween : {static_cast<Tweener*>(TweenPos.Get()), static_cast<Tweener*>(TweenSprAlpha.Get()),
                           static_cast<Tweener*>(TweenLabelAlpha.Get())}) {
        tween->SetEnabled(false);
    }
    // With the queue already empty, this only hides the object.
    StartNext();
}

void GainTips::OnTipFinished() {
    // Popping an empty deque is undefined, so a finish that comes after Clear must not pop.
    if (!mGainTipsQueue.empty()) mGainTipsQueue.pop_front();
    StartNext();
}

}  // namespace tuvo
