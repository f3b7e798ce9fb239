/*
 * Runs a game in which lettered bubbles rise and the player pops one showing the letter asked for.
 * Tick moves the bubbles and spawns new ones on a countdown; a click goes from the bubble to Pop,
 * which either scores it and draws the next letter or shakes it. A bubble's letter is fixed when
 * it spawns while the target changes with each hit, so one that was wrong may become right on its
 * way up.
 */
#include "album/abc/AbcBubbles.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"

namespace tuvo {
namespace {

constexpr int Letters = 26;

}  // namespace

REGISTER_BEHAVIOUR(AbcBubble);
REGISTER_BEHAVIOUR(AbcBubbles);

void AbcBubble::Describe(Fields& fields) {
    TouchBehaviour::Describe(fields);
    fields.Add("Letter", Letter);
}

void AbcBubble::OnClick() {
    if (Game) Game->Pop(*this);
}

void AbcBubbles::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Field", Field).Add("Bubble", Bubble).Add("TargetLabel", TargetLabel).Add("ScoreLabel", ScoreLabel);
    fields.Optional("Every", Every)
        .Optional("Speed", Speed)
        .Optional("TargetEvery", TargetEvery)
        .Optional("Top", Top)
        .Optional("Bottom", Bottom)
        .Optional("Width", Width);
    fields.Handler("BackClick", this, &AbcBubbles::BackClick);
}

// Never gives `last` again: a roll that hits it moves on by one, so C with roll 2 gives D, and Z
// with roll 25 wraps to A. A `last` of 0 matches no letter, which leaves the first roll as it is.
char AbcBubbles::NextTarget(char last, int roll) {
    const char next = static_cast<char>('A' + roll % Letters);
    return next == last ? static_cast<char>('A' + (roll + 1) % Letters) : next;
}

void AbcBubbles::OnBegin() {
    Bubble->SetActive(false);
    m_target = NextTarget(0, Random::Range(0, Letters));
    ShowTarget();
}

void AbcBubbles::ShowTarget() {
    TargetLabel->SetText(std::string(1, m_target));
    ScoreLabel->SetText(std::to_string(m_score));
}

void AbcBubbles::Tick() {
    const float step = Clock::DeltaTime();
    for (const Ref<SceneObject>& child : Field->Children()) {
        if (!child->ActiveSelf()) continue;
        Vec3 place = child->LocalPosition();
        place.y += Speed * step;
        place.x += std::sin(place.y / 60) * 0.6f;
        child->SetLocalPosition(place);
        if (place.y > Top) child->Destroy();
    }
    m_untilNext -= step;
    if (m_untilNext > 0) return;
    // Starts a full wait rather than carrying the overshoot, so a long frame brings one bubble,
    // not a burst.
    m_untilNext = Every;
    Spawn();
}

void AbcBubbles::Spawn() {
    const Ref<SceneObject> made = Bubble->Clone(Field);
    const Ref<AbcBubble> bubble = made->Get<AbcBubble>();
    bubble->Game = this;
    // The letter asked for comes round often enough that a child never waits long for it.
    const bool asked = ++m_spawned % TargetEvery == 0;
    // With TargetEvery at 3, spawns 3, 6 and 9 carry the target; the others are random and may
    // match it by chance. TargetEvery must not be 0.
    bubble->Shown = asked ? m_target : static_cast<char>('A' + Random::Range(0, Letters));
    bubble->Letter->SetText(std::string(1, bubble->Shown));
    made->Name = std::string("Bubble_") + bubble->Shown;
    made->SetLocalPosition({Random::Range(-Width / 2, Width / 2), Bottom, 0});
    made->SetLocalScale(Random::Range(0.85f, 1.1f));
    made->SetActive(true);
}

void AbcBubbles::Pop(AbcBubble& bubble) {
    SceneObject& object = bubble.Object();
    if (bubble.Shown != m_target) {
        AudioManager::PlaySound(AudioEnum::No_Const_Name_4006);
        Tween::Sequence(object)
            .Append(Tween::LocalRotate(object, {0, 0, 12}, 0.08f))
            .Append(Tween::LocalRotate(object, {0, 0, -12}, 0.12f))
            .Append(Tween::LocalRotate(object, {0, 0, 0}, 0.08f));
        return;
    }
    AudioManager::PlaySound(AudioEnum::No_Const_Name_4007);
    ++m_score;
    m_target = NextTarget(m_target, Random::Range(0, Letters));
    ShowTarget();
    // Cuts off clicks while the bubble swells for 0.15 seconds; a second tap would otherwise be
    // judged against the new letter.
    bubble.Game = nullptr;
    Tween::ScaleTo(object, Vec3(object.LocalScale().x * 1.5f), 0.15f).OnComplete({&object, [&object] {
                                                                                      object.Destroy();
                                                                                  }});
}

void AbcBubbles::BackClick() {
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
}

}  // namespace tuvo
