/*
 * Switches the gift box between hidden, closed and open, and plays a copy of an effect for each
 * egg or flower given. OnBegin picks the box's first look from the game state; afterwards
 * VisitRoomState reaches the object through Instance.
 */
#include "social/VisitEffect.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "progression/guide/GuideManager.h"
#include "social/VisitController.h"

namespace tuvo {

REGISTER_BEHAVIOUR(VisitEffect);

void VisitEffect::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("EggEffect", EggEffect).Add("FlowerEffect", FlowerEffect).Add("BoxEffect", BoxEffect);
    fields.Add("BoxCloseEffect", BoxCloseEffect).Add("BoxOpenEffect", BoxOpenEffect);
}

void VisitEffect::OnCreate() { Instance = this; }

void VisitEffect::OnBegin() {
    const auto& states = GameStateManager::Instance();
    AdsManager& ads = *Main::Instance->AdsManager;
    const bool guiding = GuideManager::Instance().IsGuiding();
    // A visit's box depends on the award alone, so it shows even while the guide runs; the two
    // advertisement boxes below wait until the guide is over.
    if (states.CurrentState == states.VisitTerraceState && !Main::Instance->VisitController->IsGetAward) {
        ShowBoxEffect();
    } else if (!guiding && states.CurrentState == states.TerraceState &&
               ads.CanShowNewAds(AdsManager::AndroidAdsType::Terrace)) {
        Analytics::Report(UmengEvents::ev_zhujiemianbox_show);
        ShowBoxEffect();
    } else if (!guiding && states.CurrentState == states.TravelState &&
               ads.CanShowNewAds(AdsManager::AndroidAdsType::TravelBottom)) {
        Analytics::Report(UmengEvents::ev_jiaoyoujiemianbox_show);
        ShowBoxEffect();
    } else {
        BoxEffect->SetActive(false);
        BoxOpenEffect->SetActive(false);
    }
}

void VisitEffect::ShowBoxEffect() {
    BoxEffect->SetActive(true);
    BoxCloseEffect->SetActive(true);
    BoxOpenEffect->SetActive(false);
}

// Switches off all three parts, whereas HideBoxEffect leaves the closed and open parts set as they
// were.
void VisitEffect::CloseBoxEffect() {
    BoxEffect->SetActive(false);
    BoxCloseEffect->SetActive(false);
    BoxOpenEffect->SetActive(false);
}

// Swaps the closed look for the open one and leaves BoxEffect alone, so ShowBoxEffect has to come
// first.
void VisitEffect::OpenBoxEffect() {
    BoxCloseEffect->SetActive(false);
    BoxOpenEffect->SetActive(true);
}

void VisitEffect::HideBoxEffect() { BoxEffect->SetActive(false); }

// Copies the template instead of showing it, so that gifts given in quick succession each play
// their own effect.
void VisitEffect::ShowEggEffect() { EggEffect->Clone(Object())->SetLocalPosition({0, 0.5f, 0.9f}); }

void VisitEffect::ShowFlowerEffect() { FlowerEffect->Clone(Object())->SetLocalPosition({0, 0, 0}); }

}  // namespace tuvo

namespace tuvo {
namespace {

// A gift's effect, gone when it has played.
class VisitGiftEffect : public Behaviour {
public:
    float Seconds = 1.5f;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields.Add("Seconds", Seconds);
    }

private:
    // The countdown starts at creation, so whoever makes the object need not remove it.
    void OnCreate() override { Object().DestroyAfter(Seconds); }
};

REGISTER_BEHAVIOUR(VisitGiftEffect);

}  // namespace
}  // namespace tuvo
