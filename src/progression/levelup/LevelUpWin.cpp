/*
 * Plays the level-up celebration: OnOpen copies the pet and starts the first award, then ShowAward
 * and MoveOut take turns until the awards run out and the window closes. OnClose brings the real
 * pet back where that is due and leads on to the reward popup. curIndex links the steps, as it is
 * the index of the next award to show.
 */
#include "progression/levelup/LevelUpWin.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioEnum.h"
#include "data/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "pet/Avatar.h"
#include "pet/CharacterController.h"
#include "pet/OwnPet.h"
#include "progression/guide/GuideManager.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr float AwardSeconds = 3;
constexpr float SlideSeconds = 0.2f;
constexpr float SlideDistance = 700;

Vec3 BannerAt(float x) { return {x, 5, 0}; }

void PlayVoice() { AudioManager::PlaySound(ByRole(AudioEnum::LEVEL_UP_BIG, AudioEnum::LEVEL_UP_TWO)); }

}  // namespace

REGISTER_BEHAVIOUR(LevelUpWin);

void LevelUpWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("AwardBanner", AwardBanner)
        .Add("PetPlace", PetPlace)
        .Add("LevelLabel", LevelLabel)
        .Add("NameLabel", NameLabel)
        .Add("IconSprite", IconSprite);
    fields.Handler("MoveOut", this, &LevelUpWin::MoveOut);
}

void LevelUpWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    CopyPet();
    Pet().Hide();
    CallLater("Voice", 1, PlayVoice);

    LevelLabel->SetNumber(Main::Instance->LevelUpHelper->CurrentLevel);
    m_Awards = Main::Instance->LevelUpHelper->curAwards;
    curIndex = 0;
    AwardBanner->SetActive(!m_Awards.empty());
    if (!m_Awards.empty()) ShowAward();
}

void LevelUpWin::OnClose() {
    WindowBase::OnClose();
    // A pending timer or slide could otherwise go on to the next award after the window has
    // closed.
    CancelAllCalls();
    Tween::KillAll(*AwardBanner);
    Main::Instance->EventBus->FireEvent(EventId::CLOSE_LEVEL_WINDOW);

    CharacterController& pet = *Main::Instance->TuvoCharacter;
    // Outside the common rooms, or while something forces the pet to stay hidden, it is not
    // brought back here.
    if (GameStateManager::Instance().Current<CommonRoomState>() && !pet.IsForceHidden()) {
        pet.Show();
        pet.Reset();
    }
    // Opened without arguments, so the popup falls back on the helper's current awards.
    if (!GuideManager::Instance().IsGuiding()) WindowManager::OpenWindow(WindowType::LevelUpRewardWindow);
}

// Anew each time, so that the copy wears what the pet wears now.
void LevelUpWin::CopyPet() {
    const Ref<SceneObject> copy = Avatar::CreateFromObject(Pet().Model(), "UI");
    // The old copy is destroyed only once a new one exists, so a failed copy leaves it standing.
    if (!copy) return;
    PetPlace->DestroyChildren();
    copy->SetParent(PetPlace, Keep::LocalPose);
    copy->ResetLocalPose();
    copy->Get<Avatar>()->SetMovrixControl("MovrixControl/LevelUpControl");
}

void LevelUpWin::ShowAward() {
    const LevelUpAward& award = m_Awards.at(curIndex++);
    NameLabel->SetText(award.Name);
    IconSprite->SetSpriteName(award.Icon);
    AwardBanner->SetLocalPosition(BannerAt(SlideDistance));
    Tween::LocalMove(*AwardBanner, BannerAt(0), SlideSeconds);
    CallLater("MoveOut", AwardSeconds, {this, &LevelUpWin::MoveOut});
}

void LevelUpWin::MoveOut() {
    // MoveOut is also bound as a handler, so it can run before the timer, which must then not fire
    // for the same award. With two awards, curIndex is 2 while the second shows, and the next call
    // closes the window.
    CancelCall("MoveOut");
    if (curIndex >= m_Awards.size()) return Close();
    Tween::KillAll(*AwardBanner);
    Tween::LocalMove(*AwardBanner, BannerAt(-SlideDistance), SlideSeconds).OnComplete({this, &LevelUpWin::ShowAward});
}

}  // namespace tuvo
