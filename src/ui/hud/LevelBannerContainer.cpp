/*
 * Draws the level badge: a number, a ring and a star that rides on the ring's end. OnBegin and
 * OnActivate set the ring at once from Progress, while later experience and level events start the
 * Fill routine, which moves it there over totaltime. The fill is written only in ShowFill, so that
 * ring, star and glow stay together.
 */
#include "ui/hud/LevelBannerContainer.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "pet/MainGameLogic.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/levelup/XpBoosterBannerContainer.h"

namespace tuvo {
namespace {

constexpr std::string_view FillRoutine = "Fill";

float Progress() { return Main::Instance->MainGameLogic->LevelProgress(); }
// Cuts to steps of 0.001, so 0.5001 and 0.5009 both give 500 and count as equal.
int Thousandths(float amount) { return static_cast<int>(amount * 1000); }

}  // namespace

REGISTER_BEHAVIOUR(LevelBannerContainer);

void LevelBannerContainer::Describe(Fields& fields) {
    fields.Add("LevelLabel", LevelLabel).Add("XpSprite", XpSprite).Add("Effect", Effect).Add("Star", Star);
    fields.Optional("boosterBanner", boosterBanner).Add("totaltime", totaltime).Add("circleradius", circleradius);
}

void LevelBannerContainer::OnActivate() {
    Effect->SetActive(false);
    UpdateLevelLabel();
    ShowFill(Progress());
}

void LevelBannerContainer::OnBegin() {
    UpdateLevelLabel();
    ShowFill(Progress());
    Main::Instance->EventBus->AddListener(EventId::LEVEL_CHANGE, {this, &LevelBannerContainer::UpdateLevelEvent});
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &LevelBannerContainer::UpdateXPSprite});
}

void LevelBannerContainer::OnRelease() {
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::LEVEL_CHANGE, {this, &LevelBannerContainer::UpdateLevelEvent});
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &LevelBannerContainer::UpdateXPSprite});
}

void LevelBannerContainer::SetEffectActive(bool enable) {
    canShowEffect = enable;
    // Forbidding hides the glow at once. Allowing it shows from the next fill on, since
    // AnimateFill reads the flag only at its start.
    if (!enable) Effect->SetActive(false);
}

void LevelBannerContainer::OnClick() {
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(GameAction::OpenSettingWindow, false);
}

void LevelBannerContainer::UpdateLevelEvent() {
    UpdateLevelLabel();
    UpdateXPSprite();
}

void LevelBannerContainer::UpdateLevelLabel() { LevelLabel->SetNumber(Main::Instance->LevelUpHelper->CurrentLevel); }

void LevelBannerContainer::UpdateXPSprite() {
    // A hidden badge needs no animation, as OnActivate sets the ring to the current value.
    if (!Object().ActiveInScene() || Thousandths(Progress()) == Thousandths(XpSprite->FillAmount)) return;
    // Two running fills would both write the ring. The new one starts from wherever the old one
    // left it.
    StopRoutine(FillRoutine);
    StartRoutine(FillRoutine, AnimateFill(Progress()));
}

void LevelBannerContainer::ShowFill(float amount) {
    XpSprite->FillAmount = Clamp01(amount);
    // Sine goes to x and cosine to y, so zero lies on the y axis: a fill of 0.25 gives half of Pi,
    // and with a radius of 48 the star stands at (48, 0).
    const float angle = XpSprite->FillAmount * 2 * Pi;
    const Vec2 rim = Vec2(std::sin(angle), std::cos(angle)) * circleradius;
    Star->SetLocalPosition({rim, 0});
    Effect->SetLocalPosition({rim, -10});
}

Routine LevelBannerContainer::AnimateFill(float target) {
    IsShowEffect = true;
    Effect->SetActive(canShowEffect);
    if (boosterBanner) boosterBanner->UpdateXPEvent();
    const float start = XpSprite->FillAmount;
    // A target below the start is taken as a level gained. From 0.8 to 0.1 the ring heads for 1.1;
    // once past 1 the amount loses 1, so 1.05 is drawn as 0.05.
    const bool wraps = target < start;
    for (float elapsed = 0; elapsed < totaltime;) {
        elapsed += Clock::DeltaTime();
        float amount = Lerp(start, wraps ? target + 1 : target, elapsed / totaltime);
        if (wraps && amount >= 1) {
            UpdateLevelLabel();
            amount -= 1;
        }
        ShowFill(amount);
        co_await NextFrame();
    }
    Effect->SetActive(false);
    IsShowEffect = false;
}

}  // namespace tuvo
