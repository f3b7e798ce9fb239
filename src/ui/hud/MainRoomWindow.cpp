/*
 * Runs the hub before the front door. Its buttons fire game actions, though the one for the
 * picture book may start a download instead, whose events come back through Listeners to m_book.
 * Going home is a timed sequence: HomeBtnClick turns the pet, hides the buttons and opens the
 * door, and GoHome fires the action after DoorTime. OnOpen brings back what the sequence hid.
 */
#include "ui/hud/MainRoomWindow.h"

#include "album/BookButtonView.h"
#include "album/PaintDownloadManager.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/animation/Animator.h"
#include "framework/EventBus.h"
#include "framework/util/SceneObjectUtils.h"
#include "pet/Avatar.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "pet/roleselect/DoorAnimatorCtrl.h"
#include "progression/guide/GuideManager.h"
#include "ui/helpers/ScreenAdapter.h"

namespace tuvo {
namespace {

using State = PaintDownloadManager::State;

constexpr float DoorTime = 4;

PaintDownloadManager& Downloader() { return PaintDownloadManager::Instance(); }
bool IsTransferring() { return Downloader().IsTransferring(); }
void Fire(GameAction action) { GameStateManager::Instance().FireAction(action); }

}  // namespace

REGISTER_BEHAVIOUR(MainRoomWindow);

void MainRoomWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("petButton", petButton).Add("TopContainer", TopContainer).Add("LeftContainer", LeftContainer);
    fields.Add("ButtomContainer", ButtomContainer);
    m_book.Describe(fields);
    fields.Handler("HomeBtnClick", this, &MainRoomWindow::HomeBtnClick);
    fields.Handler("PaintBtnClick", this, &MainRoomWindow::PaintBtnClick);
    fields.Handler("AbcStudyClick", this, &MainRoomWindow::AbcStudyClick);
    fields.Handler("OnCloseWindow", this, &MainRoomWindow::ForgetTip);
}

// One table serves both OnCreate and OnRelease, so what is removed is exactly what was added. A
// further event needs an entry here and a larger array in the signature.
std::array<std::pair<int, OnEvent>, 3> MainRoomWindow::Listeners() {
    return {{{EventId::Gotoleyuan_finish, {this, &MainRoomWindow::Gotoleyuan}},
             {EventId::Start_Download, {this, &MainRoomWindow::StartDownloadEvent}},
             {EventId::Can_Update_Resource, {this, &MainRoomWindow::UpdateDownloadUI}}}};
}

void MainRoomWindow::OnCreate() {
    WindowBase::OnCreate();
    // The adapter must exist by now. Its shift adds up, so it belongs here and not in OnOpen,
    // which would push the container down again at each opening.
    ScreenAdapter::Instance->ChangeTopAchor(TopContainer, 0);
    Instance = this;
    for (const auto& [eventId, listener] : Listeners()) Main::Instance->EventBus->AddListener(eventId, listener);
    // Comes after the listeners are in place, so an event sent during the check is not missed.
    if (Downloader().IsDownloaded()) Downloader().CheckVersion();
}

void MainRoomWindow::OnRelease() {
    WindowBase::OnRelease();
    if (!Main::Instance) return;
    for (const auto& [eventId, listener] : Listeners()) Main::Instance->EventBus->RemoveListener(eventId, listener);
}

void MainRoomWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Ends the state that HomeBtnClick began; otherwise IsGoingHome would still be true on the
    // next visit.
    m_goingHome = false;
    ButtomContainer->SetActive(true);
    // Until the get-up guide is finished, the top and left containers and the pet button stay
    // hidden; the bottom one is shown regardless.
    ShowItems(GuideManager::Instance().IsFinish(GuideEnum::BedroomGetup));
    UpdateDownloadUI();
}

void MainRoomWindow::ShowItems(bool shown) {
    SceneObjectUtils::SetAllActive({TopContainer, LeftContainer, petButton}, shown);
}

void MainRoomWindow::UpdateDownloadUI() { m_book.Redraw(); }

void MainRoomWindow::PaintBtnClick() {
    // A press during a transfer must not start another one or open the book.
    if (IsTransferring()) return;
    if (Downloader().CurrentState == State::None) {
        Downloader().StartDownload();
    } else if (Downloader().CurrentState == State::Checked && Downloader().NeedUpdate()) {
        Downloader().StartDownloadResource();
    } else {
        // Covers the remaining states, also Checked with nothing to update. It returns, so the
        // button is not told of a transfer that never began.
        return Fire(GameAction::RoleSelectToPaint);
    }
    // Calls the event's handler directly, so the button changes with the press.
    StartDownloadEvent(true);
}

void MainRoomWindow::StartDownloadEvent(const Value& started) { m_book.TransferChanged(started.As<bool>()); }

void MainRoomWindow::Tick() { m_book.Tick(Object()); }

void MainRoomWindow::ForgetTip() { m_book.ForgetTip(Object()); }

void MainRoomWindow::HomeBtnClick() {
    m_goingHome = true;
    TurnPetToDoor();
    ButtomContainer->SetActive(false);
    // With the containers hidden, their buttons cannot be pressed while the door opens.
    ShowItems(false);
    DoorAnimatorCtrl::Get()->StartOpenDoor();
    CallLater("GotoMain", DoorTime, {this, &MainRoomWindow::GoHome});
}

// One action a frame: when a touch has taken this one, the way home waits for the next, or the player would be left
// at the open door without a button.
void MainRoomWindow::GoHome() {
    // A delay of 0 tries again, as often as it takes for the action to be accepted.
    if (!GameStateManager::Instance().FireAction(GameAction::RoleSelectToMain))
        CallLater("GotoMain", 0, {this, &MainRoomWindow::GoHome});
}

void MainRoomWindow::TurnPetToDoor() {
    const DoorAnimatorCtrl& door = *DoorAnimatorCtrl::Get();
    // The user's role can choose a figure only when both are there; otherwise the shared character
    // makes the turn.
    if (door.BigTuvo && door.TwoTuvo) {
        const bool second = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Two;
        const SceneObject& pet = *(second ? door.TwoTuvo : door.BigTuvo);
        pet.Get<Avatar>()->SelectPlayAnimation("turn_back_open");
        pet.GetInChildren<CharacterData>()->MoveShadowOpenDoor();
    } else {
        Main::Instance->TuvoCharacter->Data()->MoveShadowOpenDoor();
        Main::Instance->TuvoCharacter->Animator->Play("turn_back_opendoor");
    }
}

void MainRoomWindow::AbcStudyClick() { Fire(GameAction::RoleSelectToAbc); }

void MainRoomWindow::Gotoleyuan() {
    Main::Instance->TuvoCharacter->Data()->MoveShadowOut();
    Main::Instance->TuvoCharacter->Animator->Play("roleselect_out_pet");
}

}  // namespace tuvo
