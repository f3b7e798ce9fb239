// The part of the bathroom's control that takes the pet to the toilet.
#include "data/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "pet/OwnPet.h"
#include "pet/touch/SceneTouchHandler.h"
#include "progression/guide/GuideManager.h"
#include "rooms/PetCare.h"
#include "rooms/RoomAds.h"
#include "rooms/bathroom/ShowerControl.h"

namespace tuvo {
namespace {

// The pet sits inside the toilet's own box, which would take every finger meant for its tummy.
void LetFingersThroughToilet(bool through) {
    for (const Ref<SceneTouchHandler>& handler : Scenes::FindAll<SceneTouchHandler>()) {
        if (handler->GetAction() != GameAction::GoPee) continue;
        if (const Ref<Collider> box = handler->Object().Get<Collider>()) box->SetEnabled(!through);
    }
}

}  // namespace

// The pet's own choice of an idle can call this while a finger holds the soap or the shower head.
void ShowerControl::WaitBesideToilet() { Pet().Model()->SetPosition(WaitingPosition); }

void ShowerControl::StartPeeing() {
    SettleWash();
    ReleaseSoap();
    ReleaseShower();
    DeleteAllFoam();
    IsPeeing = true;
    Needs().OnPeeStart();

    CharacterController& pet = Pet();
    pet.Model()->SetPosition(PeeingPosition);
    pet.ResetAllParams();
    const bool isLong = Random::Range(1, 100) > 50 || GuideManager::Instance().IsGuiding();
    if (isLong) {
        pet.Animator->Play("shit_up");
        pet.Data()->OpenNormalCollider(true);
        pet.Data()->SetNormalCollider(false);
    } else {
        pet.Animator->Play("peeing_standby");
        pet.Data()->OpenPeeingCollider();
        AudioManager::PlaySound(AudioEnum::SHOWER_PEEING, AudioSrc, true);
    }
    const float seconds = isLong ? 9.8f : 6.8f;
    CallLater("OpenFlashEffect", seconds - 0.1f, {this, &ShowerControl::OpenFlashEffect});
    CallLater("PeeingEnd", seconds, {this, &ShowerControl::PeeingEnd});
    pet.Data()->Shadow->SetActive(false);
    LetFingersThroughToilet(true);
    PetCare::ReportTask(DailyTaskID::GotoToliet);
}

void ShowerControl::OpenFlashEffect() {
    if (IsPeeing) PetCare::Replay(*FlashEffect);
}

void ShowerControl::Flush() {
    Needs().OnPeeEnd();
    AudioManager::PlaySound(AudioEnum::SHOWER_FLUSH, AudioSrc);
    IsPeeing = false;
    LetFingersThroughToilet(false);
    Pet().Data()->OpenNormalCollider(true);
    Pet().Animator->SetBool("IsPeeing", false);
    Pet().Animator->SetBool("IsWantToShit", false);
}

void ShowerControl::PeeingEnd() {
    if (!IsPeeing) return;
    Flush();
    Pet().Model()->SetPosition(Vec3(0));
    Pet().Animator->Play("standby_scence");
    Pet().Data()->Shadow->SetActive(true);
    if (!GuideManager::Instance().IsGuiding()) Pet().Reset();
    ShowInterlude(AdsManager::AndroidAdsType::Bathroom);
}

void ShowerControl::PeeingEndExit() {
    if (!IsPeeing) return;
    Flush();
    if (TuvoShadow) TuvoShadow->SetActive(true);
}

}  // namespace tuvo
