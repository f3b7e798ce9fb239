// The part of the bathroom's control that takes the pet to the toilet.
#include "data/audio/AudioManager.h"
#include "pet/OwnPet.h"
#include "progression/guide/GuideManager.h"
#include "rooms/PetCare.h"
#include "rooms/RoomAds.h"
#include "rooms/bathroom/ShowerControl.h"

namespace tuvo {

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
    PetCare::ReportTask(DailyTaskID::GotoToliet);
}

void ShowerControl::OpenFlashEffect() {
    if (IsPeeing) PetCare::Replay(*FlashEffect);
}

void ShowerControl::Flush() {
    Needs().OnPeeEnd();
    AudioManager::PlaySound(AudioEnum::SHOWER_FLUSH, AudioSrc);
    IsPeeing = false;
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
