/*
 * Turns the state of a `LandBase` into scene objects, and touches on them into actions. `Init`
 * binds the land, and `ShowLandItemView` can then be called after each change: it compares what
 * stands in the scene with the land and creates or destroys only the difference. A visitor's
 * arrival comes in as an event, starts a round of play with a progress bar, and ends in an event
 * that lets the visitor go and in a new offer. The count of visitors at play ties these together:
 * the call marker, the bar and the animation all depend on it.
 */
#include "farm/park/LandItemView.h"

#include "core/Main.h"
#include "data/resources/ResourceMgr.h"
#include "economy/PetOnceLockManager.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmRules.h"
#include "farm/park/ParkControl.h"
#include "farm/park/ParkViewManager.h"
#include "farm/park/RideEffects.h"
#include "farm/park/StarView.h"
#include "ui/WindowManager.h"
#include "world/manager/PetTouchHandler.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {
namespace {

using enum LandStatus;

constexpr int ScaffoldEffect = 23004;

// Visitors vanish into the rides that have no seat.
const std::map<int, const char*> Seats = {{9317202, "Bone003/Bone001/Bone002/gua_dian"},
                                          {9317203, "Bone003/Bone001/Bone004/Bone013/gua_dian"}};

bool IsVisit() { return ParkControl::Instance().IsVisit(); }

// Does not clear the reference. The callers count on a `Ref` reading as null once its object is
// destroyed, as `ShowScaffold` does when it tests `m_scaffold`.
void Discard(const Ref<SceneObject>& object) {
    if (object) object->DestroyNow();
}

}  // namespace

REGISTER_BEHAVIOUR(LandItemView);

void LandItemView::Describe(Fields& fields) {
    fields.Add("Lock", Lock).Add("Plus", Plus).Add("CallGo", CallGo).Add("StarSpr", StarSpr);
    fields.Add("BarFrame", BarFrame).Add("Bar", Bar);
}

void LandItemView::OnCreate() {
    Lock->Get<PetTouchHandler>()->AddClickListener({this, &LandItemView::UnlockOnClick});
    Plus->Get<PetTouchHandler>()->AddClickListener({this, &LandItemView::PlusOnClick});
    CallGo->Get<PetTouchHandler>()->AddClickListener({this, [this] { StartRoutine(CallCharacterOnClick()); }});
    FarmRules::Listen(true, EventId::PET_ROLE_ARRIVED, {this, &LandItemView::CharacterArriveGameEquipment});
}

void LandItemView::OnRelease() {
    FarmRules::Listen(false, EventId::PET_ROLE_ARRIVED, {this, &LandItemView::CharacterArriveGameEquipment});
}

void LandItemView::Init(LandBasePtr land, Ref<SceneObject> ground, Ref<ParkViewManager> park) {
    m_landBase = std::move(land);
    m_landGo = ground;
    m_parkViewManager = park;
    ShowLandItemView();
}

void LandItemView::ShowLandItemView() {
    if (!m_landBase) return;
    const LandStatus status = m_landBase->Status();
    Lock->SetActive(status == Land_Lock);
    Plus->SetActive(status == Land_Plus);
    m_landGo->SetActive(status != Land_Using);
    ShowScaffold(status == Land_Building);
    ShowRide(status == Land_Using);
    ShowCallMarker(true);
    // The star timer is stopped during construction, so the star objects are left as they stand.
    if (status != Land_Building) ShowStars();
}

void LandItemView::ShowCallMarker(bool allowed) {
    // The status is tested before the ride is read, because only a working land is sure to have
    // one.
    const bool offers = m_landBase && m_landBase->Status() == Land_Using && m_landBase->ParkDeviceBase()->HasOffer();
    CallGo->SetActive(allowed && offers && m_curGameCharacterNum == 0);
}

void LandItemView::ShowScaffold(bool show) {
    if (!show) return Discard(m_scaffold);
    if (m_scaffold) return;
    m_scaffold = Place(ResourceMgr::LoadAsset(ScaffoldEffect, RegularResType::Effect), {0, 2.4f, 0}, {3, 5, 3},
                       {this, &LandItemView::BuildingDeviceOnClick});
}

void LandItemView::ShowRide(bool show) {
    // The object's name records which ride stands here. If "9317202" stands and the land now holds
    // 9317203, the names differ and the old object goes; with the same id it stays, and a round in
    // progress is not disturbed. A land that shows no ride gives an empty name, which differs from
    // that of any ride.
    const std::string name = show ? ToText(m_landBase->ParkDeviceBase()->DeviceID()) : "";
    if (UsingDeviceGo && UsingDeviceGo->Name != name) RemoveRide();
    if (!show || UsingDeviceGo) return;

    UsingDeviceGo = Place(ResourceMgr::LoadAsset(m_landBase->ParkDeviceBase()->DeviceID(), RegularResType::ParkDevice),
                          Vec3(0), {3, 8, 3}, {this, &LandItemView::UsingDeviceOnClick});
    // `GuaDianTrans` reads the id back from this name without checking that it parses, so the name
    // must stay a plain number.
    UsingDeviceGo->Name = name;
    UsingDeviceGo->SetLocalEuler({0, -45, 0});
    StopAnimation();
}

// Whoever sits on the ride must not be destroyed with it.
void LandItemView::RemoveRide() {
    if (const Ref<SceneObject> seat = GuaDianTrans()) {
        for (const Ref<SceneObject>& rider : seat->Children()) rider->SetParent(nullptr);
    }
    UsingDeviceGo->DestroyNow();
}

Ref<SceneObject> LandItemView::Place(Ref<SceneObject> original, Vec3 lift, Vec3 colliderSize, Callback onClick) const {
    // The copy hangs under the park's object and only takes its position from the ground, so a
    // ride stays visible when the ground of a working land is hidden.
    const Ref<SceneObject> copy = original->Clone(m_parkViewManager->Object());
    copy->SetPosition(m_landGo->Position() + lift);
    copy->Add<BoxCollider>()->Size = colliderSize;
    copy->Add<PetTouchHandler>()->AddClickListener(onClick);
    return copy;
}

Ref<SceneObject> LandItemView::GuaDianTrans() const {
    const auto seat = UsingDeviceGo ? Seats.find(*ParseInt(UsingDeviceGo->Name)) : Seats.end();
    return seat == Seats.end() ? nullptr : UsingDeviceGo->Find(seat->second);
}

void LandItemView::ShowStars() {
    // Stars destroyed elsewhere read as null and are dropped first, so that the size counts those
    // still in the scene. With five left and three on the land, two go from the back; with one
    // left, two are cloned.
    std::erase(m_stars, Ref<SceneObject>());
    // The floor of 0 matters for a negative count: an empty list would otherwise be longer than
    // -1, and its missing last element would be read.
    for (; std::ssize(m_stars) > std::max(0, m_landBase->ProduceStarNum()); m_stars.pop_back()) Discard(m_stars.back());
    while (std::ssize(m_stars) < m_landBase->ProduceStarNum()) {
        const Ref<SceneObject> star = m_stars.emplace_back(StarSpr->Clone(Object()));
        star->SetActive(true);
        star->Get<StarView>()->InitView(m_landBase);
    }
}

void LandItemView::PlayRide(std::string_view state, bool click) {
    // `StopAnimation` disables the animator, so it has to be enabled before a state can play. A
    // ride may lack the animator, the effect or both.
    if (const Ref<Animator> animator = UsingDeviceGo->Get<Animator>()) {
        animator->SetEnabled(true);
        animator->PlayAt(state, 0);
    }
    if (const Ref<ParkEquilEffect> effect = UsingDeviceGo->Get<ParkEquilEffect>()) effect->Play(click);
}

void LandItemView::StopAnimation() {
    if (const Ref<Animator> animator = UsingDeviceGo ? UsingDeviceGo->Get<Animator>() : nullptr)
        animator->SetEnabled(false);
}

void LandItemView::UnlockOnClick() {
    if (IsVisit()) return;
    PetOnceLockManager::Instance().OpenOnceWindow(
        m_landBase->Table.Needlv, m_landBase->Table.Unlockdiamond, "当前游乐场地", ConsumeType::Diamond,
        PetOnceLockManager::LockType::Park, {this, &LandItemView::UnlockCallback});
}

void LandItemView::UnlockCallback() {
    // The window closes before the check, so it also goes away when the land turns out to be open
    // and nothing is charged.
    Main::Instance->EventBus->FireEvent(EventId::Pet_Once_Lock_Window_Close);
    // A level-up while the offer stood may have opened the land already.
    if (m_landBase->Status() != Land_Lock) return;
    Main::Instance->PurchaseManager->ConsumeDiamond(m_landBase->Table.Unlockdiamond);
    // The view changes no status itself: `ParkControl::OnLandBought` hears this event, opens the
    // land, saves and redraws.
    Main::Instance->EventBus->FireEvent(EventId::Pet_Diamond_Unlock_Park, m_landBase->LandID());
}

// Reached from the sign's own touch handler and also from `KussaCamera::HandleClick`.
void LandItemView::PlusOnClick() {
    if (!IsVisit()) WindowManager::OpenWindow(WindowType::ParkShopWindow, {m_landBase});
}

void LandItemView::BuildingDeviceOnClick() {
    if (IsVisit()) return;
    // An earlier window is closed first, since only the latest one is kept in
    // `KusaaAccleraWindow`. The callback handed to the new one removes the scaffold and leaves the
    // land's status alone.
    m_parkViewManager->CloseAccelerateWindow();
    const Callback accelerateBuild(this, &LandItemView::AccelerateBuild);
    m_parkViewManager->KusaaAccleraWindow =
        WindowManager::OpenWindow(WindowType::KursaaAccelerateWin, {m_landBase, accelerateBuild, m_landGo->Position()});
}

Routine LandItemView::CallCharacterOnClick() {
    co_await NextFrame();
    // Read after the wait: within that frame the ride may have been removed or its offer may have
    // ended.
    const ParkBasePtr device = m_landBase->ParkDeviceBase();
    if (!device || !device->HasOffer()) co_return;
    // The role is created before the offer ends, because ending it sets `CallCharacterID` to 0.
    Main::Instance->PetRoleManager->CreateNewRole(device->CallCharacterID(), device->DeviceID(), RoleTimeType::Limited);
    device->CallCharacterTimeEnd();
}

void LandItemView::CharacterArriveGameEquipment(const Value& deviceId) {
    // The event names a ride and not a land, so each view checks whether the ride works on its own
    // land.
    if (!m_landBase || m_landBase->Status() != Land_Using || !m_landBase->Holds(deviceId.As<int>())) return;
    ++m_curGameCharacterNum;
    m_curGameEquipID = deviceId.As<int>();
    m_timeLapsed = 0;
    ShowCallMarker(false);
    BarFrame->SetActive(true);
    PlayRide("active", false);
    // Each visitor has a routine of its own. On a ride of 10 seconds, a second visitor arriving at
    // second 4 sets the bar back to empty; the first leaves at 10 with the count at 1, the second
    // at 14 with the count at 0, and only then does the bar hide.
    StartRoutine(EquipPlayGameEnd(ParkViewManager::KussaEquipTimeInfo(m_curGameEquipID)));
}

void LandItemView::Tick() {
    if (m_curGameCharacterNum == 0) return;
    m_timeLapsed += Clock::DeltaTime();
    // The duration follows the id kept at arrival, so the bar does not need the ride to be on the
    // land still. After 3 of 12 seconds it is a quarter full.
    Bar->FillAmount = Clamp01(m_timeLapsed / ParkViewManager::KussaEquipTimeInfo(m_curGameEquipID));
}

Routine LandItemView::EquipPlayGameEnd(float seconds) {
    co_await Seconds(seconds);
    CharacterExitGameEquip();
}

// The visitor is let go even when the ride was changed meanwhile; otherwise it would play for ever.
void LandItemView::CharacterExitGameEquip() {
    --m_curGameCharacterNum;
    Main::Instance->EventBus->FireEvent(EventId::PET_ROLE_STARTMOVE);
    if (m_curGameCharacterNum > 0) return;

    BarFrame->SetActive(false);
    StopAnimation();
    // The ride may be gone by now, and in a visit no offer is drawn. The offer is set before the
    // marker is refreshed, which reads it; a draw of 0 leaves the marker hidden.
    if (const ParkBasePtr& device = m_landBase->ParkDeviceBase(); device && !IsVisit()) {
        device->SetCallCharacterTime(ParkControl::Instance().RangeCallCharacter(device->DeviceID()));
    }
    ShowCallMarker(true);
}

}  // namespace tuvo
