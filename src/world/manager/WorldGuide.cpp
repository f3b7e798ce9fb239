/*
 * Steers the tutorial outdoors through messages. CheckGuide puts the world into its tutorial
 * state, subscribes the handlers and picks the guide to begin with. From then on the handlers
 * answer the begin and finish messages of the guides: some prepare a step with camera, coins,
 * wheat or diamonds, some start the next guide, and others just report progress. OnClickCall lifts
 * the tutorial state again. The listeners have to be in place before a guide starts, or a begin
 * message sent at the start would go unheard.
 */
#include "world/manager/WorldGuide.h"

#include "core/Main.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "farm/barn/BarnManager.h"
#include "farm/park/ParkControl.h"
#include "framework/EventBus.h"
#include "platform/Analytics.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchController.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {
namespace {

constexpr int WheatSeed = 994001;
constexpr int Wheat = 994101;

GuideEnum OwnTaskGuide(UserManager::Role role) {
    return role == UserManager::Role::Big ? GuideEnum::Task_TuvoBig : GuideEnum::Task_TuvoSec;
}

// A path that finds no object leaves the camera where it is.
void GlideTo(std::string_view path) {
    if (const Ref<SceneObject> target = Scenes::Find(path)) PetTouchController::Instance->MoveTo(target->Position());
}

// Raises the balance to `coins` and never lowers it: for 500 with 320 in hand it buys 180, with
// 620 nothing.
void TopUpCoins(int coins) {
    const int lacking = coins - Main::Instance->UserManager->GetCoin();
    if (lacking > 0) Main::Instance->PurchaseManager->BuyCoin(lacking);
}

// Keeps the pointer and not a copy of the text, so an id has to outlive the listener. The
// message's value is ignored.
OnEvent Report(const char* analyticsId) {
    return [analyticsId](const Value&) { Analytics::Report(analyticsId); };
}

}  // namespace

bool WorldGuide::IsRunning() { return !GuideManager::Instance().IsFinishAll(); }

void WorldGuide::CheckGuide(UserManager::Role role) {
    RegistGuideMsg(true);
    PetTouchController::Instance->SetPressClick(true);
    Main::Instance->PetRoleManager->SetNewBeeMode(true);
    Main::Instance->PetManager->CanShowLevelUp = false;

    GuideManager& guides = GuideManager::Instance();
    const GuideEnum own = OwnTaskGuide(role);
    // The running in is marked finished because it is started by hand below where it is wanted.
    // The task of the other role is marked so that it cannot keep IsRunning true.
    guides.FinishGuide(GuideEnum::InPetWaitRoles, true);
    guides.FinishGuide(own == GuideEnum::Task_TuvoBig ? GuideEnum::Task_TuvoSec : GuideEnum::Task_TuvoBig, true);
    // The farm and the first task both begin with the roles running in.
    if (guides.IsFinish(GuideEnum::Farm) && (!guides.IsFinish(GuideEnum::Park) || guides.IsFinish(own))) {
        // Reached with the farm done and either the park still open or the own task done. With
        // farm and park done but the own task open, the running in is started below instead.
        guides.CheckGuide(GuideEnum::InPetWaitRoles, own);
    } else {
        guides.StartGuide(GuideEnum::InPetWaitRoles);
    }
}

void WorldGuide::RegistGuideMsg(bool regist) {
    EventBus& bus = *Main::Instance->EventBus;
    // The old listeners are removed first, so a second call with true does not subscribe a handler
    // twice, and a call with false leaves none.
    for (const auto& [message, listener] : std::exchange(m_listeners, {})) bus.RemoveListener(message, listener);
    if (!regist) return;

    using Id = GuideMessageID;
    m_listeners = {
        {Id::CharacterShow_begin, {this, &WorldGuide::OnInPetWaitRoleBegin}},
        {Id::CharacterShow_finsih, {this, &WorldGuide::StartNextGuide}},
        {Id::HarvestLastOne_finsih, {this, &WorldGuide::OnHarvestLastOneFinish}},
        {Id::PlantLastOne_finsih, Report(UmengEvents::ev_guide_bo_1012)},
        {Id::WaterFinish_finsih, Report(UmengEvents::ev_guide_jiao_1013)},
        {Id::PastureMoveCamera_begin, {this, &WorldGuide::OnPastureMoveCameraBegin}},
        {Id::BuildChickenHouse_finsih, Report(UmengEvents::ev_guide_mu_1014)},
        {Id::FeedChicken_finsih, {this, &WorldGuide::OnFeedChickenFinish}},
        {Id::BuildPark_begin, {this, &WorldGuide::OnBuildParkBegin}},
        {Id::BuildPark_finsih, Report(UmengEvents::ev_guide_you_1016)},
        {Id::ClickPutDone_finsih, {this, &WorldGuide::OnPutParkDone}},
        {Id::ClickPutDone_finsih, Report(UmengEvents::ev_guide_yousuc_1017)},
        {Id::ParkSpeedUp_finsih, {this, &WorldGuide::StartNextGuide}},
        {Id::ParkSpeedUp_finsih, Report(UmengEvents::ev_guide_jiasu_1018)},
        {Id::CreateTask_Big_begin, {this, &WorldGuide::OnCreateTaskBegin}},
        {Id::CreateTask_sec_begin, {this, &WorldGuide::OnCreateTaskBegin}},
        {Id::ClickRoleTask_big_finsih, Report(UmengEvents::ev_guide_renwu_1019)},
        {Id::ClickRoleTask_small_finsih, Report(UmengEvents::ev_guide_renwu_1019)},
        {Id::ClickCall_big_finsih, {this, &WorldGuide::OnClickCall}},
        {Id::ClickCall_sec_finsih, {this, &WorldGuide::OnClickCall}},
    };
    for (const auto& [message, listener] : m_listeners) bus.AddListener(message, listener);
}

void WorldGuide::OnInPetWaitRoleBegin() { PetTouchController::Instance->MoveTo({1.39f, 0.05f, 60.63f}); }

void WorldGuide::StartNextGuide() {
    GuideManager::Instance().CheckGuide(GuideEnum::InPetWaitRoles,
                                        OwnTaskGuide(Main::Instance->UserManager->GetUserRole()));
}

void WorldGuide::OnHarvestLastOneFinish() {
    if (Main::Instance->UserManager->GetCoin() <= 1) Main::Instance->PurchaseManager->BuyCoin(2);
    // The three plots must all be sown next, and the shop cannot be left before.
    TopUpCoins(3 * Main::Instance->TableManager->GetRow<FarmSeedTable>(WheatSeed).Price);
    Analytics::Report(UmengEvents::ev_guide_farmget_1011);
}

void WorldGuide::OnPastureMoveCameraBegin() {
    BarnManager& barn = *Main::Instance->BarnManager;
    // Fills the barn up to 10 wheat: with 7 there, 3 are added; with 12, none.
    if (const int lacking = 10 - barn.GetCount(Wheat); lacking > 0) barn.AddItems(Wheat, lacking, true);
    GlideTo("PastureItem0");
    TopUpCoins(700);
}

void WorldGuide::OnFeedChickenFinish() {
    GuideManager::Instance().StartGuide(GuideEnum::Park);
    Analytics::Report(UmengEvents::ev_guide_muwei_1015);
}

void WorldGuide::OnBuildParkBegin() {
    ParkControl::Instance().GuideInit();
    TopUpCoins(500);
    const int lacking = 10 - Main::Instance->UserManager->GetDiamond();
    if (lacking > 0) Main::Instance->PurchaseManager->BuyDiamond(lacking);
}

void WorldGuide::OnPutParkDone() { GlideTo("23004(Clone)"); }

void WorldGuide::OnCreateTaskBegin() {
    PetRoleManager& roles = *Main::Instance->PetRoleManager;
    // Not right onto the ride: the closest view is narrow, and the pet's bubble is to be tapped next.
    if (const Ref<SceneObject> ride = Scenes::Find("9317201")) {
        // Four tenths of the way from the ride to the first tutorial point, which front() gives
        // while the new-bee mode is on. A ride at x = 10 and the point at -2.68 give about 4.93.
        PetTouchController::Instance->MoveTo(Lerp(ride->Position(), roles.RolePointList().front(), 0.4f));
    }
    roles.NewBeeShowTask();
}

void WorldGuide::OnClickCall() {
    // Undoes what CheckGuide switched on. Leaving the new-bee mode also makes the companion show
    // its task.
    Main::Instance->PetRoleManager->SetNewBeeMode(false);
    PetTouchController::Instance->SetPressClick(false);
    Main::Instance->PetManager->CanShowLevelUp = true;
    Main::Instance->UserManager->SetCanShowClickVisit(true);
}

}  // namespace tuvo
