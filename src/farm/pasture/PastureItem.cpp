/*
 * Runs one slot of the pasture, from the stored record to what the player sees and taps. Init
 * reads the record, lets the clock move the state on, and then draws models and marker from the
 * result. Tick counts the remaining time down and ends a construction or production; a tap is
 * answered according to the state reached. Actions change the record through PastureController
 * first and redraw afterwards, because drawing reads the record afresh. On a visit those writes
 * are dropped, and m_state alone holds what the clock has found.
 */
#include "farm/pasture/PastureItem.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "farm/FarmRules.h"
#include "farm/barn/BarnManager.h"
#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureUIItem.h"
#include "farm/pasture/ScenePanelManager.h"
#include "framework/EventBus.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchHandler.h"

namespace tuvo {
namespace {

using enum PastureItemState;

constexpr int ConstructionEffect = 23003;
// The cloud of the unlock effect hides the change of models.
constexpr float CloudSeconds = 0.5f;
// The values are passed to ClipLength as they stand, so their order matters.
enum AnimalClip { EatClip, StandbyClip, RelaxClip };

// By slot.
const std::array<std::string, PastureController::PastureNum> HarvestEvents = {
    UmengEvents::ev_mu_ji_1061,   UmengEvents::ev_mu_niu_1062, UmengEvents::ev_mu_zhu_1063,
    UmengEvents::ev_mu_yang_1064, UmengEvents::ev_mu_er_1065,  UmengEvents::ev_mu_feng_1066,
    UmengEvents::ev_mu_bao_1092,  UmengEvents::ev_mu_gao_1093, UmengEvents::ev_mu_gou_1094,
    UmengEvents::ev_mu_dan_1095,  UmengEvents::ev_mu_mi_1096,  UmengEvents::ev_mu_saokao_1097};

}  // namespace

REGISTER_BEHAVIOUR(PastureItem);

void PastureItem::OnCreate() {
    m_pastureTable = &Main::Instance->TableManager->GetRow<PastureTable>(DataID);
    Object().Get<PetTouchHandler>()->AddClickListener({this, &PastureItem::BtnOnClick});
    // The models come before the listening, since an event leads to Init, which uses UnBuilding
    // and m_building.
    CreateModels();
    Listen(true);
    // By then it is known whether this is a visit.
    StartRoutine(RefreshAfter(0));
}

void PastureItem::OnRelease() { Listen(false); }

// One list serves both for joining and for leaving, so a new event added here is also given up on
// release.
void PastureItem::Listen(bool listen) {
    FarmRules::Listen(listen, EventId::LEVEL_CHANGE, {this, &PastureItem::Refresh});
    FarmRules::Listen(listen, EventId::Level_Up_unlocak_pet, {this, &PastureItem::UnlockPastureItem});
    FarmRules::Listen(listen, EventId::Pet_Diamond_Unlock_Pet, {this, &PastureItem::DiamondUnlockPasture});
    // The count-down stood still while the game was paused; the clock did not.
    FarmRules::Listen(listen, EventId::APP_RESUME, {this, &PastureItem::Refresh});
}

void PastureItem::CreateModels() {
    // The empty plot already stands in the scene and is found by the name in the table; the
    // building is a clone made here, hidden until the first refresh decides.
    UnBuilding = Object().Root()->FindDescendant(m_pastureTable->UnlockBuildingName);
    m_building = PetManager::LoadResource(m_pastureTable->ID, PetManager::ResourceType::Pasture)->Clone();
    m_building->SetActive(false);
    m_Effect = m_building->Find("Effect");
    if (m_Effect) m_Effect->SetActive(false);
    // A row without an animal leaves m_animator null, which ShowModels checks before it animates.
    if (m_pastureTable->SubBuildingID <= 0) return;
    const Ref<SceneObject> pen = m_building->Find(ToText(m_pastureTable->SubBuildingID));
    m_animator =
        ResourceMgr::Instantiate(m_pastureTable->SubBuildingID, RegularResType::CharacterBase, pen)->Get<Animator>();
}

// A copy taken at this moment: a change made later through the controller does not show in it.
PastureItemData PastureItem::Record() const { return PastureController::Instance->GetPastureItemData_ByGUID(GUID); }

// Dereferenced at once, so the panel must have a marker for this GUID by the first refresh.
PastureUIItem& PastureItem::Marker() const { return *ScenePanelManager::Instance->GetPastureUIItem(GUID); }

void PastureItem::Refresh() { Init(FarmRules::PlayerLevel()); }

Routine PastureItem::RefreshAfter(float seconds) {
    co_await Seconds(seconds);
    Refresh();
}

void PastureItem::UnlockPastureItem(const Value& buildingId) {
    // This event carries a building id, the diamond event below a land id; hence the different
    // comparisons.
    if (buildingId.As<int>() == DataID) Marker().PlayEffect23005();
}

void PastureItem::DiamondUnlockPasture(const Value& guid) {
    // Refreshed first, so that the effect plays over a marker that already shows the open slot.
    Refresh();
    if (guid.As<int>() == GUID) Marker().PlayEffect23005();
}

void PastureItem::Init(int lv) {
    // Reaching the level opens the slot for good, as nothing here closes it at a lower level. With
    // UnlockLv 8, level 7 changes nothing and level 8 stores the unlock.
    if (lv >= m_pastureTable->UnlockLv && !Record().IsUnlock)
        PastureController::Instance->SetPastureItemData_IsUnlock(GUID);
    // Taken after the unlock, to contain it, and before SetUp, which may store a newer state.
    // ShowModels still needs the older one.
    const PastureItemData record = Record();
    SetUp(record);
    ShowModels(record);
    ShowMarker(record);
}

// Finds where the clock has brought the slot.
void PastureItem::SetUp(const PastureItemData& record) {
    m_state = record.State;
    // An idle or ripe slot is left without a count-down, and Tick then does nothing.
    m_remainTime.reset();
    if (m_state != Building && m_state != Production) return;

    const TimeSpan remaining = m_state == Building
                                   ? ServiceTime::MatureRemain(record.BuildingStartTime, m_pastureTable->BuildTime)
                                   : ServiceTime::MatureRemain(record.ProduceStartTime, m_pastureTable->ProduceTime);
    // A production of 60 seconds begun 40 seconds ago has 20 left and goes on. With exactly zero
    // left it counts as finished.
    if (remaining > TimeSpan()) {
        m_remainTime = remaining;
        return;
    }
    // A finished construction becomes idle and waits to be fed; a finished production becomes
    // ripe.
    m_state = m_state == Building ? Normal : PastureItemState::Harvest;
    PastureController::Instance->SetPastureItemData_State(GUID, m_state);
}

void PastureItem::ShowModels(const PastureItemData& record) {
    // Plot and building exclude each other. During a construction the plot stays visible, under
    // the construction effect.
    const bool stands = record.IsBuyBuilding && m_state != Building;
    UnBuilding->SetActive(!stands);
    m_building->SetActive(stands);
    // Made at the first construction and kept, then just shown or hidden.
    if (m_state == Building && !m_builingEffect) {
        m_builingEffect = ResourceMgr::Instantiate(ConstructionEffect, RegularResType::Effect, Object());
    }
    if (m_builingEffect) m_builingEffect->SetActive(m_state == Building);

    // A production that ended while nobody looked leaves the building at work.
    const bool working = record.State == Production;
    if (const Ref<Animator> animator = m_building->Get<Animator>()) animator->Play(working ? "idle" : "stop");
    if (m_Effect) m_Effect->SetActive(working);
    // The animal goes by m_state, not by the record, so it may already frolic while the building
    // is still at work.
    if (m_animator) AnimateAnimal();
}

void PastureItem::ShowMarker(const PastureItemData& record) {
    const bool own = !PastureController::Instance->VisitMode();
    const bool ripe = m_state == PastureItemState::Harvest;
    PastureUIItem& marker = Marker();
    marker.Init(GUID);
    // A bought slot of the player's own has a bubble with a label when idle, a bubble with the
    // product when ripe, and no bubble while it counts down. On a visit the bubble needs a ripe
    // product that this visitor may still take, and the lock stands for land without a building.
    marker.Show({
        .Add = own && record.IsUnlock && !record.IsBuyBuilding,
        .Lock = own ? !record.IsUnlock : !record.IsBuyBuilding,
        .Bubble = own ? record.IsBuyBuilding && (ripe || m_state == Normal)
                      : ripe && FarmRules::IsStealVisit() && PastureController::Instance->IsHarvest(GUID),
        .Product = ripe,
        .Label = own && m_state == Normal,
        .ProductIcon = m_pastureTable->ProduceIcon,
    });
}

void PastureItem::Tick() {
    if (!m_remainTime) return;
    m_time += Clock::DeltaTime();
    if (m_time < 1) return;
    // Subtracting keeps the fraction: frames of 0.4 seconds reach 1.2, and 0.2 carries over. A
    // frame longer than a second is caught up one second per frame.
    m_time -= 1;
    const TimeSpan remaining = *m_remainTime - TimeSpan::FromSeconds(1);
    m_remainTime = remaining;
    // Also fired for the last step, when the remaining time is zero or slightly below.
    Main::Instance->EventBus->FireEvent(EventId::PET_PASTURE_UPDATETIME, CountDownInfo{GUID, remaining});
    if (remaining > TimeSpan()) return;

    // The count-down is still set at this point, and CompleteImmediately does nothing without it.
    if (m_state == Building) return CompleteImmediately();
    // Stored before the refresh, so that the record no longer says Production and the building
    // stops working.
    PastureController::Instance->SetPastureItemData_State(GUID, PastureItemState::Harvest);
    Refresh();
}

void PastureItem::CompleteImmediately() {
    // Takes the count-down away while testing it, so Tick stops and a second call has no effect.
    if (!std::exchange(m_remainTime, std::nullopt)) return;
    if (m_state == Building) {
        m_builingEffect->SetActive(false);
        UnBuilding->SetActive(false);
    }
    PastureController::Instance->SetPastureItemData_State(GUID,
                                                          m_state == Building ? Normal : PastureItemState::Harvest);
    Marker().PlayEffect23005();
    // Until the refresh m_state is still the old one and no count-down is left, so a tap in
    // between opens nothing.
    StartRoutine(RefreshAfter(CloudSeconds));
}

void PastureItem::BtnOnClick() {
    AudioManager::PlayClick();
    const PastureItemData record = Record();
    const bool own = !PastureController::Instance->VisitMode();
    // Buying and unlocking are read from the record, the stage from m_state, which the clock may
    // have moved on.
    if (!record.IsUnlock || !record.IsBuyBuilding) {
        if (own)
            Main::Instance->EventBus->FireEvent(
                record.IsUnlock ? EventId::PET_PASTURE_BUYBUILDINGTIP : EventId::PET_PASTURE_UNLOCKTIP, GUID);
    } else if (m_state == Normal) {
        if (own) Feed();
    } else if (m_state == PastureItemState::Harvest) {
        own ? Harvest() : Steal();
    } else if (m_remainTime) {
        Main::Instance->EventBus->FireEvent(EventId::PET_PASTURE_OPENTIMEWINDOW, GUID);
    }
}

void PastureItem::Feed() {
    BarnManager& barn = *Main::Instance->BarnManager;
    // Everything is checked before anything is taken. If 3 and 2 are needed and the barn has 3 and
    // 1, the shortage is reported and the barn keeps all of it.
    for (const auto& [id, number] : m_pastureTable->ProduceMat) {
        if (id > 0 && barn.GetCount(id) < number)
            return Main::Instance->EventBus->FireEvent(EventId::PET_PASTURE_RESOURCELACK, GUID);
    }
    for (const auto& [id, number] : m_pastureTable->ProduceMat) barn.UseItems(id, number);
    DirectlyProduce(FarmRules::PlayerLevel());
}

void PastureItem::DirectlyProduce(int lv) {
    // One change, stored once. The new start also marks this production as a new one for
    // VisiterSteal, and clearing IsSteal makes the next harvest whole again.
    PastureController::Instance->SetPastureItemData(GUID, [](PastureItemData& slot) {
        slot.ProduceStartTime = ServiceTime::CurUnixTime();
        slot.State = Production;
        slot.IsSteal = false;
    });
    Init(lv);
    Marker().ProduceEffect(*m_pastureTable);
}

void PastureItem::Harvest() {
    // A theft costs the owner one piece: of 3 produced, 2 are left.
    const int count = m_pastureTable->ProduceNum - (Record().IsSteal ? 1 : 0);
    // When the barn does not take the items, the slot stays ripe and can be harvested later.
    if (!Main::Instance->BarnManager->AddItems(m_pastureTable->ProduceID, count, true)) return;
    PastureController::Instance->SetPastureItemData_State(GUID, Normal);
    Main::Instance->PetManager->AlwaysTopWindow->PlayGainAnimWithExp(m_pastureTable->ProduceIcon, count,
                                                                     m_pastureTable->Exp, Object().Position());
    Main::Instance->MainGameLogic->ApplyXpChange(m_pastureTable->Exp, true);
    // Index counts from 1, the array from 0.
    Analytics::Report(HarvestEvents.at(Index - 1));
    Refresh();
}

void PastureItem::Steal() {
    // All conditions come before the first change. The dog is asked just on a visit for stealing,
    // the energy just when there is something to take.
    if (!FarmRules::IsStealVisit() || FarmRules::DogCatchesThief()) return;
    if (!PastureController::Instance->IsHarvest(GUID) || !FarmRules::HasEnergyToSteal()) return;
    // A theft brings one piece, whatever the building produces. If the barn refuses it, neither
    // the energy nor the count is touched.
    if (!Main::Instance->BarnManager->AddItems(m_pastureTable->ProduceID, 1, true)) return;

    PetManager& world = *Main::Instance->PetManager;
    Main::Instance->MainGameLogic->ChangeSleepBySteal();
    world.AlwaysTopWindow->PlayGainAnim(m_pastureTable->ProduceIcon, 1, Object().Position());
    PastureController::Instance->CountSteal(GUID);
    // Land, building and start time are the three values by which VisiterSteal recognises a
    // production.
    world.SetStealOp(Cmd::PetOpType::P_PASTURE, GUID, DataID, Record().ProduceStartTime);
    // Redraws every slot, not just this one, because the last theft takes the bubbles off all the
    // others too. It must follow CountSteal.
    PastureController::Instance->VisiterUpdatePasture();
}

void PastureItem::AnimateAnimal() {
    // An earlier loop has to end first, or two of them would set the animator's flags against each
    // other.
    StopRoutine("Animal");
    SetAnimalMood(false, false);
    if (m_state == Production || m_state == PastureItemState::Harvest)
        StartRoutine("Animal", AnimalLoop(m_state == Production));
}

// The animal eats while it produces and frolics once it is done, with a rest between rounds.
Routine PastureItem::AnimalLoop(bool eating) {
    while (m_animator) {
        SetAnimalMood(eating, !eating);
        // With an eating clip of 3 seconds and a standby clip of 2, the animal eats for 3 seconds
        // and rests for 4.
        co_await Seconds(m_animator->ClipLength(eating ? EatClip : RelaxClip));
        SetAnimalMood(false, false);
        co_await Seconds(2 * m_animator->ClipLength(StandbyClip));
    }
}

void PastureItem::SetAnimalMood(bool eating, bool relaxing) {
    // Each call sets all five flags, so those of the former mood go off. Rest is the absence of
    // both other moods.
    m_animator->SetBool("EatToStandby", !eating && !relaxing);
    m_animator->SetBool("StandbyRelaxToStandby", !eating && !relaxing);
    m_animator->SetBool("StandbyToEat", eating);
    m_animator->SetBool("EatToStandbyRelax", relaxing);
    m_animator->SetBool("StandbyToStandbyRelax", relaxing);
}

}  // namespace tuvo
