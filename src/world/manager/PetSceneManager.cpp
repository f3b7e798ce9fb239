/*
 * Hands itself to PetManager on creation, and PetManager then drives the garden and the box
 * through ShowVip, VisitShowVip and ShowAdsBox. Clicks lead back to the gift window or to
 * PetManager::SetBoxAward. Gift roles arrive through a routine that ends by clearing
 * PetRoleManager::summonlock.
 */
#include "world/manager/PetSceneManager.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "economy/SDKProduct.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchHandler.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetSceneManager);

void PetSceneManager::Describe(Fields& fields) {
    fields.Add("RaceObject", RaceObject).Add("RaceEndTrigger", RaceEndTrigger).Add("AudioSrc", AudioSrc);
    fields.Add("VipObject", VipObject).Add("VipCloseObj", VipCloseObj).Add("AdsBox", AdsBox);
    fields.Add("BallonTouch", BallonTouch).Add("DoorTouch", DoorTouch).Add("ChairTouch", ChairTouch);
}

void PetSceneManager::OnCreate() {
    // The earlier scene goes first: its OnRelease turns multi-touch off, which would undo the last
    // line here if it ran later.
    if (Instance) Instance->RemoveNow();
    Instance = Main::Instance->PetManager->PetSceneManager = this;
    FarmObject = Resources::Instantiate("Pet/FarmManager");
    PastureObject = Resources::Instantiate("Pet/PastureManager");
    ParkObject = Resources::Instantiate("Pet/ParkManager");
    TaskObject = Resources::Instantiate("Pet/TaskManager");
    TouchRouter::SetMultiTouch(true);
}

void PetSceneManager::OnRelease() {
    TouchRouter::SetMultiTouch(false);
    // A summon cut short with the scene would never reach its own reset of the lock.
    PetRoleManager::summonlock = false;
}

void PetSceneManager::ShowVip(bool enable) {
    VipObject->SetActive(enable);
    VipCloseObj->SetActive(!enable);
    if (enable) return;
    for (const Ref<PetTouchHandler>& touch : {BallonTouch, DoorTouch, ChairTouch}) {
        touch->AddClickListener({this, &PetSceneManager::VipClick});
    }
}

void PetSceneManager::VisitShowVip(bool enable) {
    VipObject->SetActive(enable);
    // Stays hidden in either case, so a visitor sees no closed garden.
    VipCloseObj->SetActive(false);
}

void PetSceneManager::VipClick() {
    // Asked again at the click, as ShowVip(true) leaves earlier listeners in place.
    if (!Main::Instance->GiftManager->IsVip()) WindowManager::OpenWindow(WindowType::GiftWindow, {SDKProduct::GiftVip});
}

void PetSceneManager::ShowAdsBox(bool enable) {
    AdsBox->SetActive(enable);
    if (!enable) return;
    // A click comes back as ShowAdsBox(false), which hides the box.
    AdsBox->Get<PetTouchHandler>()->AddClickListener({Main::Instance->PetManager.get(), &PetManager::SetBoxAward});
}

void PetSceneManager::SetRaceObjectEnable(bool enable) {
    RaceObject->SetActive(enable);
    RaceEndTrigger->SetActive(enable);
    RaceEndTrigger->Get<Collider>()->SetEnabled(enable);
}

void PetSceneManager::CreateGiftBagRole(std::vector<RoleEntity> list) {
    StartRoutine(CreateRoleByStep(std::move(list)));
}

// Takes the list by value, so the entries outlive each wait. Three roles come at about 0, 0.5 and
// 1 second, and the lock clears at 1.5.
Routine PetSceneManager::CreateRoleByStep(std::vector<RoleEntity> list) {
    for (const RoleEntity& entry : list) {
        Main::Instance->PetRoleManager->CreatePetRole(entry);
        co_await Seconds(0.5f);
    }
    PetRoleManager::summonlock = false;
}

}  // namespace tuvo
