/*
 * Runs a race from countdown to pay-out. OnOpen takes the two racers and starts TimeCount, which
 * sends them off at the start sign. From then on RaceButtonClick speeds the player's pet up, and
 * CheckTime, called every 0.1 seconds, slows it down again when the taps stop. PET_ROLE_RACEEND
 * leads to ShowResult, which pays the reward and poses the pet; an ad pays the same amount once
 * more. CheckTime works on a racer's agent, so it has to stop once the race has ended.
 */
#include "world/race/PetRaceWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SteeringAgent.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "framework/util/SceneObjectUtils.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetSceneManager.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/RoleModels.h"
#include "world/roles/tasks/RoleTaskControl.h"
#include "world/ui/PetWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetRaceWindow);

namespace {

constexpr float Slowest = 1.5f;
constexpr float Fastest = 2.5f;
constexpr auto DoublingAd = AdsManager::AndroidAdsType::PaoBuJiangLi;

// At the slowest speed the animation plays at 1, and it quickens with the racer: a speed of 2
// gives 1.33, and 2.5, which would give 1.67, is held at 1.66.
void MatchStride(const SteeringAgent& racer) {
    racer.Object().GetInChildren<Animator>()->Speed = std::min(1.66f, racer.Speed / Slowest);
}

void Run(SteeringAgent& racer, Vec3 finish, float speed) {
    racer.Speed = speed;
    racer.SetDestination(finish);
    RoleModels::Play(racer.Object(), "run");
    MatchStride(racer);
}

// Races pay coins or experience only.
bool PayReward(RewardType type, int amount) {
    const bool pays = type == RewardType::Gold || type == RewardType::Exp;
    if (pays) RoleTaskControl::Pay(type, amount);
    return pays;
}

}  // namespace

int PetRaceWindow::WinnerReward(int level) {
    // Levels above 17 earn no more. Level 10 gives about 50.48, rounded to 50; level 17 gives 77.
    return static_cast<int>(std::lround(std::pow(std::min(level, 17), 0.8) * 8));
}

void PetRaceWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("RaceStart", RaceStart).Add("CountSprite", CountSprite).Add("RaceButton", RaceButton);
    fields.Add("Effect", Effect).Add("RaceEffect", RaceEffect).Add("Mat1", Mat1).Add("Mat2", Mat2);
    fields.Add("RaceResult", RaceResult).Add("ResultTex", ResultTex).Add("WinTex", WinTex).Add("LoseTex", LoseTex);
    fields.Add("ResultSprite", ResultSprite).Add("ResultLabel", ResultLabel).Add("AdsBtnObj", AdsBtnObj);
    fields.Add("Stage", Stage).Add("TweenPos", TweenPos);
    fields.Handler("RaceButtonClick", this, &PetRaceWindow::RaceButtonClick);
    fields.Handler("AdsBtnClick", this, &PetRaceWindow::AdsBtnClick);
}

void PetRaceWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    RaceStart->SetActive(true);
    SceneObjectUtils::SetAllActive({RaceResult, RaceButton, Effect}, false);
    // PetRoleManager passes the player's pet first, so the button drives m_Role1Nav.
    m_Role1Nav = args[0].As<Ref<SceneObject>>()->Get<SteeringAgent>();
    m_Role2Nav = args[1].As<Ref<SceneObject>>()->Get<SteeringAgent>();
    Count = 4;
    m_LastButtonClick = 0;
    // Called directly so that the first figure shows at once; the repeated call brings the next
    // one a second later.
    TimeCount();
    CallRepeatedly("TimeCount", 1, 1, {this, &PetRaceWindow::TimeCount});
    AudioManager::PlaySound(AudioEnum::RACE_COUNT);
    Main::Instance->EventBus->AddListener(EventId::PET_ROLE_RACEEND, {this, &PetRaceWindow::ShowResult});
    // The countdown, both racers and the finish would go on while the player reads the question, which can be open
    // already: the window opens a second after the race was accepted.
    m_exitQuestion.Listen();
    TweenPos->Restart();
    ResultLabel->Object().SetLocalScale(1);

    const bool canDouble = Main::Instance->AdsManager->CanShowNewAds(DoublingAd);
    // The button's state is read before it is set, so one that is still active is not reported as
    // shown again.
    if (canDouble && !AdsBtnObj->ActiveSelf()) Analytics::Report(UmengEvents::ev_paobujiesuan_show);
    AdsBtnObj->SetActive(canDouble);
}

void PetRaceWindow::OnClose() {
    WindowBase::OnClose();
    // The posed pet exists only if a result was reached.
    if (m_RoleObj) m_RoleObj->Destroy();
    Main::Instance->EventBus->RemoveListener(EventId::PET_ROLE_RACEEND, {this, &PetRaceWindow::ShowResult});
    CancelAllCalls();
    m_exitQuestion.Stop();
    // Reverses the Pavlens(false) of PrepareToRace.
    Main::Instance->PetRoleManager->PetWin->Pavlens(true);
    Main::Instance->PetManager->CanShowLevelUp = true;
}

// A window that comes over the race by itself, such as the rewards of a gift code answered late, holds it as the
// question does: the runners would reach the finish under it, with the race button out of reach. Its result does not
// wait.
void PetRaceWindow::OnActive() {
    WindowBase::OnActive();
    m_exitQuestion.Cover(false);
}

void PetRaceWindow::OnDeactive() {
    WindowBase::OnDeactive();
    if (!RaceResult->ActiveSelf()) m_exitQuestion.Cover(true);
}

void PetRaceWindow::OnRelease() {
    m_exitQuestion.Stop();
    WindowBase::OnRelease();
}

void PetRaceWindow::Tick() { m_exitQuestion.Holding(); }

void PetRaceWindow::TimeCount() {
    constexpr const char* Signs[] = {"", "kaishi_ziti", "1_ziti", "2_ziti", "3_ziti"};
    // Count starts at 4, and Signs is read from its end: 4 shows the 3, 3 the 2, 2 the 1, 1 the
    // start sign. At 0 the sign is empty and the calls are cancelled, since one more would index
    // below the array.
    const int step = Count--;
    CountSprite->SetSpriteName(Signs[step]);
    CountSprite->UseNaturalSize();
    if (const Ref<TweenScale> pop = CountSprite->Object().Get<TweenScale>()) pop->Restart();
    if (step == 1) StartRunning();
    if (step == 0) CancelCall("TimeCount");
}

void PetRaceWindow::StartRunning() {
    Run(*m_Role1Nav, PetRoleManager::RaceEndPos1, Slowest);
    // The opponent's speed is drawn once and stays, while the player's pet starts at the lowest
    // speed and has to be tapped up.
    Run(*m_Role2Nav, PetRoleManager::RaceEndPos2, Random::Range(Slowest, Fastest));
    RaceButton->SetActive(true);
    AudioManager::PlaySound(AudioEnum::RACE_BACKGROUND, PetSceneManager::Instance->AudioSrc, true);
    CallRepeatedly("CheckTime", 0, 0.1f, {this, &PetRaceWindow::CheckTime});
}

void PetRaceWindow::RaceButtonClick() {
    AudioManager::PlayClick();
    // TimeCount lowers Count to 0 before it calls StartRunning, so taps count from the moment the
    // racers run.
    if (Count > 0) return;
    m_LastButtonClick = 0;
    // Five taps in quick succession lead from 1.5 to the cap of 2.5.
    m_Role1Nav->Speed = std::min(Fastest, m_Role1Nav->Speed + 0.2f);
    // Off and on again gives a fresh activation even when the effect is still on from the tap
    // before.
    Effect->SetActive(false);
    Effect->SetActive(true);
    if (!m_RaceEffect) {
        m_RaceEffect = RaceEffect->Clone(m_Role1Nav->Object());
        m_RaceEffect->SetLocalPosition({0, 0.935f, 0});
        m_RaceEffect->SetLocalEuler({0, -90.3f, 0});
    }
    ShowSpeed();
}

void PetRaceWindow::CheckTime() {
    m_LastButtonClick += 0.1f;
    // After about a second without a tap, each call takes off 0.02, or 0.2 a second, so the gain
    // of one tap is lost in one more second. The floor is the starting speed.
    if (m_LastButtonClick > 1) {
        m_Role1Nav->Speed = std::max(Slowest, m_Role1Nav->Speed - 0.02f);
        ShowSpeed();
    }
    MatchStride(*m_Role1Nav);
}

void PetRaceWindow::ShowSpeed() {
    if (!m_RaceEffect) return;
    // A speed of 2 gives a boost of 0.5 and an alpha of 0.3. At 2.5 the alpha reaches 0.5, and
    // back at 1.5 the effect is hidden.
    const float boost = Clamp01(m_Role1Nav->Speed - Slowest), alpha = 0.1f + 0.4f * boost;
    m_RaceEffect->SetActive(boost > 0);
    Mat1->SetColor("_TintColor", Color::Grey().WithAlpha(alpha));
    Mat2->SetColor("_TintColor", Color::White().WithAlpha(alpha));
}

void PetRaceWindow::ShowResult(const Value& won) {
    PetSceneManager::Instance->AudioSrc->Stop();
    // PetRoleManager::RaceEnd destroys both racers before it fires the event, and CheckTime would
    // still reach for m_Role1Nav.
    CancelAllCalls();
    RaceStart->SetActive(false);
    RaceResult->SetActive(true);
    CreateRole(won.As<bool>());
    ResultTex->SetSpriteName(won.As<bool>() ? WinTex : LoseTex);
    // Kept in a member, since the ad pays this amount again and ShowDoubled looks for it in the
    // label's text.
    reward = won.As<bool>() ? WinnerReward(Main::Instance->MainGameLogic->Level()) : LoserReward;

    const RewardType type = Main::Instance->PetRoleManager->RaceRewardType();
    if (!PayReward(type, reward)) return;
    ResultSprite->SetSpriteName(type == RewardType::Gold ? "icon_jb01" : "icon_03");
    ResultLabel->SetText(Format(type == RewardType::Gold ? "获得金币{}" : "获得经验{}", reward));
}

void PetRaceWindow::CreateRole(bool won) {
    const bool first = RoleId::OwnPet() == RoleId::FirstPet;
    // A first pet that loses gets race_lose1 and sound 3522; a second pet that wins gets race_win2
    // and sound 3003.
    const std::string state = Format("race_{}{}", won ? "win" : "lose", first ? 1 : 2);
    m_RoleObj = RoleModels::CreateForWindow(RoleId::OwnPet(), Stage, {0, -255, -1000}, 454, state);
    m_RoleObj->SetLocalEuler({10, -180, 0});
    AudioManager::PlaySound(AudioEnum(first ? (won ? 3000 : 3522) : (won ? 3003 : 3035)));
}

void PetRaceWindow::AdsBtnClick() {
    Analytics::Report(UmengEvents::ev_paobujiesuan_click);
    // Hidden before the ad is asked for, so a second tap cannot ask for another.
    AdsBtnObj->SetActive(false);
    const RewardType type = Main::Instance->PetRoleManager->RaceRewardType();
    // Type and amount are captured by value, so the payment does not depend on the window still
    // being open; only the display does.
    Main::Instance->AdsManager->ShowAndroidNewAds(DoublingAd,
                                                  [window = Ref(this), type, amount = reward](const Value&) {
                                                      GameLog::Error("PaoBuAdsSucCallback.");
                                                      Analytics::Report(UmengEvents::ev_paobujiesuan_get);
                                                      PayReward(type, amount);
                                                      if (window && !window->Closed) window->ShowDoubled();
                                                  });
}

void PetRaceWindow::ShowDoubled() {
    const Ref<TweenScale> swell = TweenScale::Begin(ResultLabel->Object(), 0.3f, {1.5f, 1.5f, 1});
    swell->Finished.Add({this, [this, swell] {
                             // Finished comes for both directions. After the growth the text
                             // changes, say from 50 to 100, and the label shrinks back; after the
                             // shrinking nothing is left to do.
                             if (!swell->IsForward()) return;
                             ResultLabel->SetText(ReplaceAll(ResultLabel->Text(), ToText(reward), ToText(2 * reward)));
                             swell->PlayReverse();
                         }});
    CallLater("Close", 0.8f, {this, &PetRaceWindow::Close});
}

}  // namespace tuvo
