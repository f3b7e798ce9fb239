/*
 * Runs a whack-a-mole round: the window decides when and where an occupant comes up, and the hole
 * plays its rise, wink, sinking or hit on timers, then empties itself. Both sides share the lives
 * and the guide flag in PlayDiglettManager. A hole changes the lives or the score first and fires
 * an event afterwards, from which the window redraws the hearts and decides whether the round is
 * over. Score and dialog callbacks sit in CommonSmallGameUIDataManager, whose slots the window
 * fills in OnBegin and clears in OnDeactivate. Spawning is a timer that starts itself again,
 * except in the guide, where it waits for the first hit.
 */
#include "minigames/mole/PlayDiglett.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "core/Utils.h"
#include "data/resources/ResourceMgr.h"
#include "economy/PurchaseManager.h"
#include "engine/render/Particles.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PlayDiglettItem);
REGISTER_BEHAVIOUR(PlayDiglettWindow);

namespace {

CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
PlayDiglettManager& Moles() { return PlayDiglettManager::Instance(); }
void Fire(int event, const Value& data = {}) { Main::Instance->EventBus->FireEvent(event, data); }
constexpr int Game = static_cast<int>(MiniGameManager::Game::Mole);
constexpr int DiamondBuy = 3;
// DiglettItems needs at least this many entries, because CreateGopher draws an index below it and
// reads with at(), which throws past the end.
constexpr int Holes = 9;
constexpr int CentreHole = 4;

}  // namespace

void PlayDiglettItem::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    // The names are built once and shared by all holes. Index 0 gives Effect9001 and index 16
    // gives Effect9017, the same offset of 9001 that Effect(id) subtracts.
    static const std::array<std::string, EffectCount> names = [] {
        std::array<std::string, EffectCount> made;
        for (int i = 0; i < EffectCount; ++i) made[static_cast<std::size_t>(i)] = Format("Effect{}", 9001 + i);
        return made;
    }();
    for (std::size_t i = 0; i < names.size(); ++i) fields.Add(names[i], Effects[i]);
    fields.Optional("StayTime", StayTime);
}

void PlayDiglettItem::OnCreate() {
    // The hit counts on the press, not on the release.
    TouchListener::Of(&Object()).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) {
                                                  if (pressed) BtnOnClick();
                                              }});
}

// The timers call back into this hole, so none may outlive it.
void PlayDiglettItem::OnRelease() { TimerManager::StopAllTimerByTarget(this); }

// Each kind owns four consecutive ids, one per phase: 9001 to 9004 for Dorvemi, 9005 to 9008 for
// Diglett, 9009 to 9012 for the gold one. Phase 2 of a Diglett is therefore 9007. An empty hole
// would fall through to the gold set, so State has to be set before the call.
SceneObject& PlayDiglettItem::PhaseEffect(int phase) const {
    const int first = State == DiglettType::Dorvemi ? 9001 : State == DiglettType::Diglett ? 9005 : 9009;
    return Effect(first + phase);
}

// Keeps one phase picture visible at a time and stores its length in m_currentEffectTime, which
// callers use to time the next step. Read that value before the next ShowCurrent overwrites it.
void PlayDiglettItem::ShowCurrent(SceneObject& effect) {
    HideCurrent();
    m_currentEffect = &effect;
    effect.SetActive(true);
    m_currentEffectTime = Utils::GetAnimatorTime(effect);
}

void PlayDiglettItem::HideCurrent() {
    if (m_currentEffect) m_currentEffect->SetActive(false);
    m_currentEffect = nullptr;
}

// Starts the life of an occupant: rise, then a repeating wink, then sinking after StayTime. Both
// timers start here, so StayTime includes the rise.
void PlayDiglettItem::PlayAnimationOfEffect() {
    ShowCurrent(PhaseEffect(0));
    const float rise = m_currentEffectTime;
    const float wink = Utils::GetAnimatorTime(PhaseEffect(1));
    TimerManager::StartTimer(
        {this,
         [this, wink] {
             PlayWinkAnimation();
             // The first wink is played directly above, and the timer repeats it from then on. The
             // floor of 0.1 seconds keeps a wink without a length from repeating at every tick.
             TimerManager::StartTimer({this, &PlayDiglettItem::PlayWinkAnimation}, std::max(wink, 0.1f), true);
         }},
        rise);
    // In the guide nothing sends the mole down, so it winks until it is hit and cannot cost a
    // life.
    if (!Moles().IsGuide) TimerManager::StartTimer({this, &PlayDiglettItem::StopWinkAnimation}, StayTime);
}

void PlayDiglettItem::PlayWinkAnimation() {
    SceneObject& wink = PhaseEffect(1);
    // Switching the picture off and on again restarts its animation for every repeat.
    wink.SetActive(false);
    ShowCurrent(wink);
}

// The wink timer has to stop first, or its next tick would replace the sinking picture.
void PlayDiglettItem::StopWinkAnimation() {
    TimerManager::StopTimer(Callback{this, &PlayDiglettItem::PlayWinkAnimation});
    ShowCurrent(PhaseEffect(2));
    SceneObject& dust = Effect(9016);
    Utils::StopParticleSystem(dust);
    Utils::PlayParticleSystem(dust);
    // The hole stays occupied until both the sinking and the dust are over: 0.5 and 0.8 seconds
    // give a wait of 0.8.
    const float down = std::max(m_currentEffectTime, Utils::GetParticleSystemDuration(dust));
    TimerManager::StartTimer({this, &PlayDiglettItem::PlayEnd}, down);
}

// The occupant got away unhit. A Diglett or a gold one costs a life, while a Dorvemi may leave
// freely, since that one is meant to be spared.
void PlayDiglettItem::PlayEnd() {
    HideCurrent();
    if (State == DiglettType::Diglett || State == DiglettType::GoldDiglett) {
        // The life goes before the event, because the window reads LifeGame when it handles it.
        --Moles().LifeGame;
        Fire(EventId::Message_UpdateUI_PlayDiglett);
    }
    Reset();
}

// Covers the timers bound to named methods. The one that ends the rise is a lambda and is not
// among them, which is why callers also stop everything by target.
void PlayDiglettItem::StopHoleTimers() {
    TimerManager::StopTimer(Callback{this, &PlayDiglettItem::PlayWinkAnimation});
    TimerManager::StopTimer(Callback{this, &PlayDiglettItem::StopWinkAnimation});
    TimerManager::StopTimer(Callback{this, &PlayDiglettItem::PlayEnd});
}

// Scores a hit. IsClick turns false here and true again in Reset, so a second tap while the hit
// picture plays is ignored.
void PlayDiglettItem::BtnOnClick() {
    if (IsEmpty() || !IsClick) return;
    if (Moles().IsGuide) {
        // The window answers by starting the regular spawning. Its timer finds IsGuide already
        // false and so keeps renewing itself.
        Fire(EventId::Message_GuideEnd_StartGame);
        Moles().IsGuide = false;
    }
    // From here the occupant can no longer wink, sink or take a life by escaping; the only timer
    // started afterwards is the one that empties the hole.
    HideCurrent();
    StopHoleTimers();
    TimerManager::StopAllTimerByTarget(this);
    PlayBeatAnimation();
    // The beat may have ended the game already; the hit still shows.
    IsClick = false;
    ShowCurrent(PhaseEffect(3));
    CommonSmallGameUIDataManager& board = Board();
    switch (State) {
        case DiglettType::GoldDiglett:
            Utils::StopParticleSystem(Effect(9016));
            ++board.GoldNumber;
            board.ScoreNumber += 150;
            Fire(EventId::Message_Gold_Fly, Object().Position());
            break;
        case DiglettType::Diglett:
            board.ScoreNumber += 100;
            Fire(EventId::Message_UpdateUI_PlayDiglett);
            Fire(EventId::Message_UpdateUI_SmallGame);
            break;
        case DiglettType::Dorvemi:
            // The penalty stops at zero: 250 points become 50, and 150 become 0.
            board.ScoreNumber = board.ScoreNumber >= 200 ? board.ScoreNumber - 200 : 0;
            Fire(EventId::Message_UpdateUI_PlayDiglett);
            Fire(EventId::Message_UpdateUI_SmallGame);
            break;
        case DiglettType::Default: break;
    }
    Utils::StopParticleSystem(Effect(9016));
    SceneObject& stars = Effect(9013);
    Utils::StopParticleSystem(stars);
    Utils::PlayParticleSystem(stars);
    // Waits for the length of the hit picture, which ShowCurrent stored above.
    TimerManager::StartTimer({this, &PlayDiglettItem::Reset}, m_currentEffectTime);
}

// Replays the hammer from its start and, for a Dorvemi, takes the life that hitting it costs. It
// reads State, so it must run before the hole is reset.
void PlayDiglettItem::PlayBeatAnimation() {
    SceneObject& hammer = Effect(9017);
    if (const Ref<Particles> first = hammer.GetInChildren<Particles>(Hidden::Include)) first->Stop();
    hammer.SetActive(false);
    hammer.SetActive(true);
    if (State == DiglettType::Dorvemi) {
        --Moles().LifeGame;
        Fire(EventId::Message_UpdateUI_PlayDiglett);
    }
    CallLater("Beat", Utils::GetAnimatorTime(hammer), [this] { Effect(9017).SetActive(false); });
}

// Returns the hole to empty from any phase. It drops the pending hammer call, so it hides the
// hammer itself, and it shows the object again in case Pause had hidden it. Effects 9014 to 9016
// are left alone, which lets dust or similar particles fade out.
void PlayDiglettItem::Reset() {
    for (int id = 9001; id <= 9013; ++id) Effect(id).SetActive(false);
    Effect(9017).SetActive(false);
    Object().SetActive(true);
    State = DiglettType::Default;
    IsClick = true;
    HideCurrent();
    CancelAllCalls();
    StopHoleTimers();
    TimerManager::StopTimer(Callback{this, &PlayDiglettItem::Reset});
    TimerManager::StopAllTimerByTarget(this);
}

// Used for a new round, where leftovers of the previous one must not stay on screen: it also stops
// the particles that Reset lets run.
void PlayDiglettItem::ForceReset() {
    for (int id : {9014, 9015, 9016, 9017}) Utils::StopParticleSystem(Effect(id));
    Reset();
}

// Only the object is hidden. State is kept, so that Restore can tell which holes were occupied.
void PlayDiglettItem::Pause() {
    if (!IsEmpty()) Object().SetActive(false);
}

void PlayDiglettItem::Restore() {
    if (!IsEmpty()) Object().SetActive(true);
}

void PlayDiglettWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("DiglettItems", DiglettItems).Add("LifeSprites", LifeSprites).Add("LifeEffect", LifeEffect);
    fields.Add("PropUse", PropUse)
        .Add("PropUseProgressBar", PropUseProgressBar)
        .Add("PropUseProgressBarForeground", PropUseProgressBarForeground)
        .Add("PropUseNumber", PropUseNumber)
        .Add("PropCount", PropCount)
        .Add("BtnPropUseBackground", BtnPropUseBackground)
        .Add("BtnPropUseSprite", BtnPropUseSprite)
        .Add("DownTime", DownTime)
        .Add("CDDownTime", CDDownTime)
        .Add("GuideWin", GuideWin);
    fields.Optional("Wait9014EffectEndTime", Wait9014EffectEndTime);
    fields.Handler("PropUseBtnPropUseOnClick", this, &PlayDiglettWindow::PropUseBtnPropUseOnClick);
}

// The table row is fetched before the labels are refreshed, since they show its price. Listeners
// added here are taken off again in OnDeactivate with the same callbacks.
void PlayDiglettWindow::OnBegin() {
    WindowBase::OnBegin();
    m_minigametable = Main::Instance->MiniGameManager->GetMiniTableById(Game);
    Effect12006 = ResourceMgr::Instantiate(12006, RegularResType::Effect, &Object());
    Effect12006->SetLocalPosition({0, 567, -1});
    Effect12006->SetLocalScale(1);
    Effect12006->SetActive(false);
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) hole->Window = this;
    m_isPrepareGame = true;
    PropUse->SetActive(true);
    DownTime->SetActive(false);
    EventBus& events = *Main::Instance->EventBus;
    events.AddListener(EventId::Message_UpdateUI_PlayDiglett, {this, &PlayDiglettWindow::OnUpdateGameUIWindow});
    events.AddListener(EventId::Message_GuideEnd_StartGame, {this, &PlayDiglettWindow::GuideEndCall});
    events.AddListener(EventId::Message_Game_Resume, {this, &PlayDiglettWindow::RestoreGameCall});
    BindSlots();
    RefreshPropLabels();
}

void PlayDiglettWindow::OnDeactivate() {
    EventBus& events = *Main::Instance->EventBus;
    events.RemoveListener(EventId::Message_UpdateUI_PlayDiglett, {this, &PlayDiglettWindow::OnUpdateGameUIWindow});
    events.RemoveListener(EventId::Message_GuideEnd_StartGame, {this, &PlayDiglettWindow::GuideEndCall});
    events.RemoveListener(EventId::Message_Game_Resume, {this, &PlayDiglettWindow::RestoreGameCall});
    // The slots hold callbacks into this window and must not survive it.
    Board().ClearSlots();
    TimerManager::StopAllTimerByTarget(this);
    WindowBase::OnDeactivate();
}

void PlayDiglettWindow::BindSlots() {
    CommonSmallGameUIDataManager& board = Board();
    board.ClearSlots();
    board.ExitGameBtnCloseCallBack = {this, [this] {
                                          RestoreGameCall();
                                          GuideWin->SetActive(Moles().IsGuide);
                                      }};
    // Resetting the holes also cancels their timers, so no mole can escape and take a life after
    // the player has left.
    board.ExitGameBtnYesCallBack = {this, [this] {
                                        for (const Ref<PlayDiglettItem>& hole : DiglettItems) hole->Reset();
                                        TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::Effect12006End});
                                        TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::CDTimeUseEnd});
                                    }};
    const auto restart = [this] {
        Board().ScoreNumber = 0;
        Board().GoldNumber = 0;
        StartGameCall();
    };
    board.ExitGameBtnRestartCallBack = {this, restart};
    board.ClearingRestartBtnCallBack = {this, [restart] { restart(); }};
    board.GameStartBtnStartCallBack = {this, [this] {
                                           StartGameCall();
                                           PropUse->SetActive(true);
                                       }};
    board.GameOverBtnBuyCallBack = {this, [this] {
                                        // The lives come back first, so that the update lights the
                                        // hearts and clears the game-over flags before play
                                        // resumes.
                                        Moles().LifeGame = 5;
                                        OnUpdateGameUIWindow();
                                        RestoreGameCall();
                                    }};
    board.GameOverBtnCloseCallBack = {
        this, [this] {
            PropUse->SetActive(false);
            PropUseProgressBarForeground->SetActive(false);
            m_isOverGoldDiShu = false;
            SetButtonWhite(true);
            TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropGoldDiShuForever});
            m_propDurationTime = 0;
        }};
    board.ClearingCloseBtnCallBack = {this, [this] { PropUse->SetActive(false); }};
    // Pairs with ExitGameBtnCloseCallBack, which resumes play and brings the guide panel back if
    // the guide was still on.
    board.GameWindowUIBtnCloseCallBack = {this, [this] {
                                              PauseGameCall();
                                              GuideWin->SetActive(false);
                                          }};
}

// One step for every five full seconds of play: 12 seconds give 2.
int PlayDiglettWindow::Pace() const { return static_cast<int>(m_gameRunTime / 5); }
// Shrinks by 0.1 seconds a step down to one second: 1.8 at pace 2, and the floor from pace 10,
// after 50 seconds.
float PlayDiglettWindow::SpawnInterval() const { return std::max(1.f, 2 - 0.1f * static_cast<float>(Pace())); }

// The tint is also state: PropUseBtnPropUseOnClick sells the prop only while the sprite is white.
void PlayDiglettWindow::SetButtonWhite(bool white) {
    const Color tint = white ? Color::White() : Color::Black();
    BtnPropUseBackground->Tint = tint;
    BtnPropUseSprite->Tint = tint;
}

// Puts every round value back, for a first start and a restart alike. The lives must be full
// before OnUpdateGameUIWindow runs, or the old count would end the new round at once.
void PlayDiglettWindow::StartGameCall() {
    TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropGoldDiShuForever});
    TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropCDFuction});
    // A restart while the prop acts starts without it.
    m_isOverGoldDiShu = false;
    m_isBuySuccess = false;
    m_propDurationTime = 0;
    m_buyPropCount = 1;
    m_isPrepareGame = false;
    SetButtonWhite(true);
    CDDownTime->Object().SetActive(false);
    m_gameStartTime = Clock::RealTime();
    m_gameRunTime = 0;
    m_isGamePause = false;
    m_isGameOver = false;
    Moles().IsGuide = true;
    GuideWin->SetActive(true);
    DownTime->SetActive(false);
    CommonSmallGameUIDataManager& board = Board();
    board.IsGameOver = false;
    board.ResurrectionBaseGold = m_minigametable->RevivePrice;
    board.ScoreNumber = 0;
    board.GoldNumber = 0;
    board.ResurrgenceSum = 1;
    Moles().LifeGame = 5;
    m_createDorvemiProbability = 0.1f;
    m_createGoldDiShuProbability = 0.2f;
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) hole->ForceReset();
    OnUpdateGameUIWindow();
    // Brings up the guided mole. ShowGophers does not renew itself in the guide, so this timer
    // yields a single occupant.
    TimerManager::StartTimer({this, &PlayDiglettWindow::ShowGophers}, 0);
    PropUse->SetActive(true);
    PropUseProgressBar->SetAmount(0);
    PropUseProgressBarForeground->SetActive(false);
}

void PlayDiglettWindow::OnUpdateGameUIWindow() {
    const int lives = Moles().LifeGame;
    if (lives >= 0) {
        for (int i = 0; i < static_cast<int>(LifeSprites.size()); ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (i < lives) {
                // A heart that was breaking as a new game began must not go out after it is lit again.
                CancelCall(Format("Heart{}", i));
                LifeSprites[at]->Object().SetActive(true);
                LifeEffect[at]->SetActive(false);
            } else if (LifeSprites[at]->Object().ActiveSelf()) {
                // Hearts go out from the right end of the list: falling from 5 lives to 4 breaks
                // index 4. A heart already dark is skipped.
                Utils::PlayParticleSystem(*LifeEffect[at]);
                Wait9014EffectEnd(i);
                Effect12006->SetActive(false);
                Effect12006->SetActive(true);
                TimerManager::StartTimer({this, &PlayDiglettWindow::Effect12006End},
                                         std::max(Utils::GetParticleSystemDuration(*Effect12006), 0.f));
            }
        }
    }
    // A run ends once: a late escape or a landing coin after the payout must not end it again.
    const bool over = lives < 1;
    if (!(over && m_isGameOver)) {
        Board().IsGameOver = over;
        m_isGameOver = over;
        Fire(EventId::Message_UpdateUI_SmallGame);
        if (over) GameOverCall();
    }
    GuideWin->SetActive(Moles().IsGuide);
    RefreshPropLabels();
}

// The call is named after its heart, so several can break at once and each can be cancelled alone.
void PlayDiglettWindow::Wait9014EffectEnd(int heart) {
    CallLater(Format("Heart{}", heart), Wait9014EffectEndTime,
              [this, heart] { LifeSprites.at(static_cast<std::size_t>(heart))->Object().SetActive(false); });
}

void PlayDiglettWindow::Effect12006End() { Effect12006->SetActive(false); }

void PlayDiglettWindow::GameOverCall() {
    PauseGameCall();
    TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::ShowGophers});
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) {
        // A hole that was just hit waits for nothing more, so it is emptied now rather than after a revive.
        if (!hole->IsEmpty() && !hole->IsClick) hole->Reset();
    }
}

void PlayDiglettWindow::PauseGameCall() {
    Effect12006->SetActive(false);
    TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropCDFuction});
    TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropGoldDiShuForever});
    m_isGamePause = true;
    // Keeps how long ago the last spawn was, so that RestoreGameCall waits only for the rest:
    // paused 0.5 seconds into an interval of 2, it spawns after 1.5.
    m_nextGopherRunningTime = static_cast<float>(Clock::RealTime() - m_gameStartTime);
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) hole->Pause();
}

void PlayDiglettWindow::RestoreGameCall() {
    // Despite its name the flag stays set while the prop cools down, also for a prop that was
    // owned and not bought.
    if (m_isBuySuccess) {
        TimerManager::StartTimer({this, &PlayDiglettWindow::UsePropCDFuction}, 0.1f, true);
        TimerManager::StartTimer({this, &PlayDiglettWindow::UsePropGoldDiShuForever}, 0.1f, true);
        m_usePropStartTime = Clock::RealTime();
    }
    m_isGamePause = false;
    m_isGameOver = false;
    // Fresh time stamps keep the pause out of the prop's time and out of the pace.
    m_startTime = Clock::RealTime();
    m_gameStartTime = Clock::RealTime();
    TimerManager::StartTimer({this, &PlayDiglettWindow::ShowGophers},
                             std::max(0.f, SpawnInterval() - m_nextGopherRunningTime));
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) hole->Restore();
}

void PlayDiglettWindow::GuideEndCall() {
    // The wait on the guided mole is no play: the pace counts from its tap.
    m_gameStartTime = Clock::RealTime();
    TimerManager::StartTimer({this, &PlayDiglettWindow::ShowGophers}, SpawnInterval());
}

void PlayDiglettWindow::ShowGophers() {
    if (!m_isGamePause && !m_isGameOver && Moles().LifeGame > 0) {
        const double now = Clock::RealTime();
        m_gameRunTime += static_cast<float>(now - m_gameStartTime);
        m_gameStartTime = now;
        const float k = static_cast<float>(Pace());
        // The chance of a pair grows with the pace: none at 0, about 20 percent at 4, and half
        // from 10 on.
        if (!Moles().IsGuide && Random::Value() > std::max(0.5f, 1 - 0.05f * k)) {
            m_doubleIsDorve = false;
            CreateGopher(true);
            // If the first of the pair was a Dorvemi, the second cannot be one.
            CreateGopher(!m_doubleIsDorve);
        } else {
            CreateGopher(true);
        }
    }
    if (Moles().IsGuide) return;
    m_nextGopherTime = SpawnInterval();
    TimerManager::StartTimer({this, &PlayDiglettWindow::ShowGophers}, m_nextGopherTime);
}

void PlayDiglettWindow::CreateGopher(bool isDorve) {
    std::vector<Ref<PlayDiglettItem>> empty;
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) {
        if (hole->IsEmpty()) empty.push_back(hole);
    }
    // The draw below repeats until it hits an empty hole, so a full board has to leave here or it
    // would never end.
    if (empty.empty()) return;
    Ref<PlayDiglettItem> hole;
    while (!hole) {
        const Ref<PlayDiglettItem>& drawn = DiglettItems.at(static_cast<std::size_t>(Random::Range(0, Holes)));
        if (drawn->IsEmpty()) hole = drawn;
    }
    if (Moles().IsGuide) {
        const Ref<PlayDiglettItem>& centre = DiglettItems.at(CentreHole);
        if (!centre->IsEmpty()) return;
        hole = centre;
        hole->State = DiglettType::Diglett;
    } else if (m_isOverGoldDiShu) {
        hole->State = DiglettType::GoldDiglett;
    } else {
        float& p = m_createDorvemiProbability;
        float& g = m_createGoldDiShuProbability;
        // The draw runs up to 2, so the opening values of 0.1 and 0.2 mean about 5 percent Dorvemi
        // and 10 percent gold. Starting at p instead of 0 rules Dorvemi out.
        const float r = Random::Range(isDorve ? 0.f : p, 2.f);
        if (r < p) {
            hole->State = DiglettType::Dorvemi;
            p = 0.1f;
            g += 0.1f;
            m_doubleIsDorve = true;
        } else if (p < r && r <= p + g) {
            hole->State = DiglettType::GoldDiglett;
            g = 0.2f;
            p += 0.05f;
        } else {
            hole->State = DiglettType::Diglett;
            // A kind that did not come grows likelier, and one that came falls back to its opening
            // value. After one plain mole, p is 0.15 and g is 0.3.
            p += 0.05f;
            g += 0.1f;
        }
    }
    hole->PlayAnimationOfEffect();
}

void PlayDiglettWindow::RefreshPropLabels() {
    // The price shows from the scene's start, so that the panel under the start card is never without it.
    if (m_minigametable && m_minigametable->ItemBuyType == DiamondBuy) {
        PropUseNumber->SetNumber(m_buyPropCount * m_minigametable->ItemPrice);
    }
    const int owned = Main::Instance->MiniGameManager->GetPropNum(Game);
    PropCount->SetText(std::to_string(owned) + Localization::Get("Ge"));
    PropCount->Object().SetActive(owned > 0);
    // The count and the price take turns: the price shows only when no prop is owned.
    PropUseNumber->Object().Parent()->SetActive(owned < 1);
}

void PlayDiglettWindow::PropUseBtnPropUseOnClick() {
    // A round that lost its last life waits for its revive offer: a prop then would be paid for and lost.
    if (Moles().IsGuide || m_isPrepareGame || Board().IsGameOver) return;
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    if (records.GetPropNum(Game) > 0) {
        records.UseProp(Game);
        RefreshPropLabels();
        StartProp();
        return;
    }
    // Each purchase in a round raises the next price by one ItemPrice: with 10, the prop costs 10,
    // then 20, then 30. Owned props leave it unchanged, and a new round starts again at one.
    const int price = m_minigametable->ItemPrice * m_buyPropCount;
    const bool usable = BtnPropUseSprite->Tint == Color::White();
    if (Main::Instance->UserManager->GetDiamond() >= price && usable) {
        RefreshPropLabels();
        m_propDurationTime = 0;
        m_isBuySuccess = true;
        Main::Instance->PurchaseManager->BuyDiamond(-price);
        StartProp();
        ++m_buyPropCount;
        PropUseNumber->SetNumber(m_minigametable->ItemPrice * m_buyPropCount);
        return;
    }
    PauseGameCall();
    for (const Ref<PlayDiglettItem>& hole : DiglettItems) hole->Reset();
    Fire(EventId::Message_Go_Shop);
}

void PlayDiglettWindow::StartProp() {
    m_isOverGoldDiShu = true;
    m_isBuySuccess = true;
    m_startTime = Clock::RealTime();
    TimerManager::StartTimer({this, &PlayDiglettWindow::UsePropGoldDiShuForever}, 0.1f, true);
    m_usePropTime = 0;
    TimerManager::StartTimer({this, &PlayDiglettWindow::UsePropCDFuction}, 0.1f, true);
    SetButtonWhite(false);
    m_usePropStartTime = Clock::RealTime();
    DownTime->SetActive(true);
}

// Runs every 0.1 seconds while only gold moles come up. With an EffectTime of 10 and 2.5 seconds
// used, the bar stands at 0.75.
void PlayDiglettWindow::UsePropGoldDiShuForever() {
    const double now = Clock::RealTime();
    if (!m_isGamePause) {
        PropUseProgressBarForeground->SetActive(true);
        m_propDurationTime += static_cast<float>(now - m_startTime);
        const auto effect = static_cast<float>(m_minigametable->EffectTime);
        const float progress = (effect - m_propDurationTime) / effect;
        PropUseProgressBar->SetAmount(std::max(progress, 0.f));
        if (progress <= 0) {
            PropUseProgressBarForeground->SetActive(false);
            m_isOverGoldDiShu = false;
            TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropGoldDiShuForever});
            m_propDurationTime = 0;
            DownTime->SetActive(false);
        }
    }
    // Moves on even in a pause, so that paused time is never added.
    m_startTime = now;
}

void PlayDiglettWindow::UsePropCDFuction() {
    const double now = Clock::RealTime();
    if (!m_isGamePause) {
        m_usePropTime += static_cast<float>(now - m_usePropStartTime);
        // Counts down in whole seconds: with a ColdTime of 20 it shows 20 at 0.1 seconds and
        // reaches 0 just after 20.
        m_remainTime = std::max(0.f, std::floor(static_cast<float>(m_minigametable->ColdTime) + 1 - m_usePropTime));
        CDDownTime->SetNumber(static_cast<int>(m_remainTime));
        CDDownTime->Object().SetActive(true);
        if (m_remainTime <= 0) {
            // The short delay lets the 0 be seen before the label goes and the button turns white.
            TimerManager::StartTimer({this, &PlayDiglettWindow::CDTimeUseEnd}, 0.2f);
            TimerManager::StopTimer(Callback{this, &PlayDiglettWindow::UsePropCDFuction});
            m_isBuySuccess = false;
        }
    }
    m_usePropStartTime = now;
}

void PlayDiglettWindow::CDTimeUseEnd() {
    CDDownTime->Object().SetActive(false);
    SetButtonWhite(true);
}

}  // namespace tuvo
