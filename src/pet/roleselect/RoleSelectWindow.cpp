/*
 * Runs the choice of a pet, from the year panel through swapping and confirming to the walk
 * through the door. The window keeps its own idea of the shown role, and CanSelect blocks input
 * while a swap plays. Delayed calls pace the sequence, which ends by firing RoleSelectDone for the
 * game state to finish the choice. Closing the window cancels whatever is still pending.
 */
#include "pet/roleselect/RoleSelectWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "engine/widgets/Sprite.h"
#include "pet/Avatar.h"
#include "pet/OwnPet.h"
#include "pet/roleselect/DoorAnimatorCtrl.h"
#include "pet/roleselect/RolePreview.h"
#include "platform/Analytics.h"
#include "ui/WindowManager.h"
#include "ui/helpers/ScreenAdapter.h"

namespace tuvo {
namespace {

using Role = UserManager::Role;

constexpr float SwitchSeconds = 3;
constexpr float JumpSeconds = 1.8f;
constexpr float WalkInSeconds = 5;

void ReportChoice(Role role) {
    Analytics::Report(role == Role::Big ? UmengEvents::ev_select_big_1001 : UmengEvents::ev_select_two_1002);
}

}  // namespace

REGISTER_BEHAVIOUR(RoleSelectWindow);

void RoleSelectWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("SelectYear", SelectYear)
        .Add("SelectRole", SelectRole)
        .Add("TopContainer", TopContainer)
        .Add("TuvoName", TuvoName)
        .Handler("ArrowClick", this, &RoleSelectWindow::ArrowClick)
        .Handler("SelectRoleFinish", this, &RoleSelectWindow::SelectRoleFinish)
        .Handler("CreateTuvo", this, &RoleSelectWindow::CreateTuvo)
        .Handler("TouchClick", this, &RoleSelectWindow::TouchClick)
        .Handler("BigBtnClick", this, &RoleSelectWindow::BigBtnClick)
        .Handler("TwoBtnClick", this, &RoleSelectWindow::TwoBtnClick)
        .Handler("DelayToBigTuvoPlay", this, &RoleSelectWindow::DelayToBigTuvoPlay)
        .Handler("DelayToTwoTuvoPlay", this, &RoleSelectWindow::DelayToTwoTuvoPlay);
}

void RoleSelectWindow::OnCreate() {
    WindowBase::OnCreate();
    if (ScreenAdapter::Instance) ScreenAdapter::Instance->ChangeTopAchor(TopContainer, 0);
    Instance = this;
}

void RoleSelectWindow::OnActive() {
    WindowBase::OnActive();
    // Another window may come and go while the pet is on its way.
    if (m_walkingIn || IsCallPending("FreshSelect")) return;
    // The role panel stays hidden while the year is still being asked, so the two never show
    // together here.
    SelectRole->SetActive(!SelectYear->ActiveSelf());
    // A stored role other than Two is shown as Big.
    ShowRole(Main::Instance->UserManager->GetUserRole() == Role::Two ? Role::Two : Role::Big);
    CanSelect = true;
}

void RoleSelectWindow::OnClose() {
    WindowBase::OnClose();
    // Without this, GotoMain could still fire, or keep retrying, after the window has closed. A
    // cancelled FreshSelect leaves CanSelect false until OnActive sets it again.
    CancelAllCalls();
    m_walkingIn = false;
}

// Changes only the window's role and name picture. The stored role is not written here, which is
// why OnActive must not read it back during a swap.
void RoleSelectWindow::ShowRole(Role shown) {
    role = shown;
    TuvoName->SetSpriteName(role == Role::Two ? "xj_img_dm" : "xj_img_dk");
}

void RoleSelectWindow::SelectYearFinish(int year) {
    Main::Instance->UserManager->SetAge(std::to_string(year));
    SelectYear->SetActive(false);
    SelectRole->SetActive(true);
    // The copies come from the door, so a door must exist by now, and its copies must be in place
    // before they are used.
    BigTuvo = DoorAnimatorCtrl::Get()->BigTuvo;
    TwoTuvo = DoorAnimatorCtrl::Get()->TwoTuvo;
}

void RoleSelectWindow::ArrowClick() {
    if (!CanSelect) return;
    AudioManager::PlayClick();
    Pet().Data()->MoveShadowOut();
    Pet().Animator->Play("roleselect_out");
    ShowRole(role == Role::Big ? Role::Two : Role::Big);
    CanSelect = false;
    // Until this fires, further arrows, taps on the pet and confirmation are ignored, so swaps
    // cannot overlap.
    CallLater("FreshSelect", SwitchSeconds, [this] { CanSelect = true; });
}

void RoleSelectWindow::SelectRoleFinish() {
    if (!CanSelect) return;
    AudioManager::PlayClick();
    // An empty name means no row was found; the name saved before then stays.
    if (const std::string name = GetRandomName(); !name.empty())
        Main::Instance->UserManager->SaveName(name, false, false);
    Pet().Animator->Play("select_role_jump");
    ReportChoice(role);
    DoorAnimatorCtrl& door = *DoorAnimatorCtrl::Get();
    AudioManager::PlaySound(role == Role::Big ? AudioEnum::CHARACTER_SELECT_BIG : AudioEnum::CHARACTER_SELECT_TWO,
                            door.Source);
    SelectRole->SetActive(false);
    // Keeps OnActive from bringing the role panel back if another window closes during the walk.
    m_walkingIn = true;
    door.StartOpenDoor();
    // Both delays count from the confirming tap: the shadow moves at 1.8 seconds and the entry is
    // tried at 5, which is 3.2 seconds later.
    CallLater("MoveShadow", JumpSeconds, [] { Pet().Data()->MoveShadowOpenDoor(); });
    CallLater("GotoMain", WalkInSeconds, {this, &RoleSelectWindow::GotoMain});
}

// A frame takes only one action, and there is no button left to try again with. Nor does the pet go in while the
// server's backup is offered over its walk to the door: the way in would take the question away unanswered.
void RoleSelectWindow::GotoMain() {
    // The window test comes first, so the action is not even fired while the backup question is
    // open. Either obstacle leads to another try 0.1 seconds later, until the action is accepted
    // or the window closes.
    if (WindowManager::GetWindow(WindowType::BackUserInfoWindow) ||
        !GameStateManager::Instance().FireAction(GameAction::RoleSelectDone)) {
        CallLater("GotoMain", 0.1f, {this, &RoleSelectWindow::GotoMain});
    }
}

std::string RoleSelectWindow::GetRandomName() {
    const auto& names = Main::Instance->TableManager->GetTable<RandomNameTable>();
    // Rows are looked up by number, counted from 1, so the table's keys should run without gaps; a
    // missing one yields an empty name.
    const RandomNameTable* row = names.GetValue(Random::Range(1, names.Count() + 1));
    return row ? row->content : "";
}

void RoleSelectWindow::CreateTuvo() {
    BigTuvo = CreateRolePreview(Role::Big, true);
    TwoTuvo = CreateRolePreview(Role::Two, true);
}

void RoleSelectWindow::TouchClick() {
    if (!CanSelect) return;
    const bool big = role == Role::Big;
    (big ? BigTuvo : TwoTuvo)->Get<Avatar>()->SelectPlayAnimation("roleselect");
    AudioManager::PlaySound(big ? AudioEnum::SELECT_BIGTUVO : AudioEnum::SELECT_TWOTUVO,
                            DoorAnimatorCtrl::Get()->Source);
}

void RoleSelectWindow::ChooseAtOnce(Role chosen) {
    // The role is stored before the action fires, because the state that handles RoleSelectDone
    // does not set it. No jump or walk is played on this path.
    Main::Instance->UserManager->ChangeRole(chosen);
    ReportChoice(chosen);
    GameStateManager::Instance().FireAction(GameAction::RoleSelectDone);
}

void RoleSelectWindow::BringOn(SceneObject& entering, SceneObject& leaving) {
    // Both copies are placed before the animation starts: the entering one at its parent's origin,
    // the leaving one 10 units aside.
    entering.SetLocalPosition(Vec3(0));
    leaving.SetLocalPosition({10, 0, 0});
    entering.Get<Avatar>()->SelectPlayAnimation("roleselect_in");
    entering.GetInChildren<CharacterData>()->MoveShadowInOnly();
}

}  // namespace tuvo
