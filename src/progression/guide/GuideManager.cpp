/*
 * Runs one guide at a time, step by step: Start or SetGuide picks a step, ShowStep gives it to the
 * window, and FinishStep records it and moves on. If a step's target is not there yet, the
 * window's late update keeps calling RetryStep until it appears or the wait runs out. Step flags
 * change in memory and are written when a guide finishes. Init has to come before the rest, since
 * it loads the guides and the stored switch, and DelayInit needs the player's level as well.
 */
#include "progression/guide/GuideManager.h"

#include "core/Main.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/EventBus.h"
#include "pet/MainGameLogic.h"
#include "progression/guide/GuideData.h"
#include "progression/guide/GuideLogic.h"
#include "progression/guide/GuideWindow.h"
#include "progression/levelup/LevelUpHelper.h"

namespace tuvo {
namespace {

GuideData& Guides() { return GuideData::Instance(); }

}  // namespace

void GuideManager::Init() {
    // A second call returns at once; Destory clears the flag so that Init can run again.
    if (std::exchange(mInit, true)) return;
    // SetEnable stores the off state, which the next line then reads back. A player with no stored
    // value starts with the guides on.
    if (!Guides().Read()) SetEnable(false);
    m_enable = KeyValueStore::Instance().GetInt(EnableKey, 1) == 1;
    Main::Instance->EventBus->AddListener(GuideMessageID::FinishGuideStep, {this, &GuideManager::OnSignal});
}

void GuideManager::DelayInit() {
    if (!m_enable) return;
    const bool pastFirstLevel = Main::Instance->MainGameLogic->Level() >= 2;
    // At level 2 or above the guides are switched off in two cases: the morning guide was left
    // unfinished, or the Park guide is done.
    if (pastFirstLevel && (!IsFinish(GuideEnum::BedroomGetup) || IsFinish(GuideEnum::Park))) return SetEnable(false);
    ReplayUncelebratedMorning();
}

// The morning guide is marked finished before its level-up is celebrated. The bedroom starts it again for a player
// who quit in between, and a guide that is marked finished would halt after its first step.
void GuideManager::ReplayUncelebratedMorning() {
    if (IsFinishAll() || !IsFinish(GuideEnum::BedroomGetup) || LevelUpHelper::StoredLevel() > 1) return;
    Guides().Reset(static_cast<int>(GuideEnum::BedroomGetup));
    Main::Instance->MainGameLogic->ChangeXp(GuideLogic::BedtimeXp, false);
}

void GuideManager::ClearPrefs() {
    KeyValueStore::Instance().DeleteKey(EnableKey);
    GuideData::Clear();
}

void GuideManager::SetEnable(bool enable) {
    // The switch is stored before the screen is cleared. Turning it on starts no guide by itself.
    m_enable = enable;
    KeyValueStore::Instance().SetInt(EnableKey, enable);
    KeyValueStore::Instance().Save();
    if (enable) return;
    CloseAll();
    m_guide = nullptr;
}

// Points into the guide data, so the list must not be reloaded while a guide runs.
const GuideSeq* GuideManager::CurStep() const { return m_guide ? &m_guide->GuideSeqs.at(m_stepIndex) : nullptr; }

bool GuideManager::IsFinishAll() const { return GetNextGuide() == GuideEnum::None; }

// Answers true for every guide while guides are off, and for numbers outside the list, so callers
// waiting for a guide are not held up. GetNextGuide then gives None.
bool GuideManager::IsFinish(GuideEnum guide) const {
    const int id = static_cast<int>(guide);
    return !m_enable || !Guides().Contains(id) || Guides().IsFinish(id);
}

GuideEnum GuideManager::GetNextGuide() const {
    for (const GuideItem& item : Guides().Data) {
        const auto guide = static_cast<GuideEnum>(item.GuideID);
        if (!IsFinish(guide)) return guide;
    }
    return GuideEnum::None;
}

bool GuideManager::PointsAwayFrom(const SceneObject& object) const {
    return m_window && m_window->PointsAwayFrom(object);
}

void GuideManager::StartGuide(GuideEnum guide) {
    const int id = static_cast<int>(guide);
    if (!m_enable || !Guides().Contains(id) || IsRunning(guide)) return;
    // Another guide is not simply dropped: its current step is finished first, so its end message
    // is still sent.
    if (m_guide) FinishStep(*CurStep(), false);
    // The listeners of that step may have started this guide themselves.
    if (m_enable && !IsRunning(guide)) Start(Guides().Data[id - 1]);
}

// Both ends are included. From Farm to Park starts Pasture if that is the first unfinished guide,
// but nothing if Kitchen is still open.
void GuideManager::CheckGuide(GuideEnum from, GuideEnum to) {
    const GuideEnum next = GetNextGuide();
    if (next >= from && next <= to) StartGuide(next);
}

void GuideManager::FinishGuide(GuideEnum guide, bool stopCurGuide) {
    const int id = static_cast<int>(guide);
    if (!Guides().Contains(id)) return;
    // Without stopCurGuide, a running guide keeps its step on screen but goes no further than
    // that, since CheckNextStep halts once the guide is marked.
    if (stopCurGuide && IsRunning(guide)) {
        CloseAll();
        m_guide = nullptr;
    }
    Guides().MarkFinished(id);
    Guides().SaveProcess();
}

// Changes memory only; the stored record stays until the next save.
void GuideManager::ResetGuide(int guideId) {
    if (Guides().Contains(guideId)) Guides().Reset(guideId);
}

void GuideManager::Start(const GuideItem& guide) {
    m_guide = &guide;
    m_stepIndex = 0;
    // A guide without steps has to end here, because CurStep would throw on index 0.
    if (guide.GuideSeqs.empty()) return EndGuide();
    ShowStep();
}

// Ids count from 1 and indexes from 0: guide 2, step 3 becomes index 1 and index 2.
void GuideManager::SetGuide(const GuideSeq& seq) {
    m_guide = &Guides().Data.at(seq.GuideId() - 1);
    m_stepIndex = seq.SeqId() - 1;
    ShowStep();
}

void GuideManager::ShowStep() {
    if (!m_window) m_window = GuideWindow::Create();
    const GuideSeq& step = *CurStep();
    // The begin message goes out once the window accepts the step, so actions tied to it do not
    // run while the target is still missing.
    if (m_window->SetGuides(step)) return step.SendMessageOnBegin();

    m_waited = 0;
    m_window->OnLateUpdate = {this, &GuideManager::RetryStep};
    // A step with a wait time blocks all input meanwhile; one without leaves the player free.
    if (step.WaitTime > 0) m_window->BlockAll();
}

void GuideManager::RetryStep(float deltaTime) {
    const GuideSeq& step = *CurStep();
    if (Scenes::Find(step.TargetPath)) return ShowStep();

    m_waited += deltaTime;
    // With no wait time the search has no limit. With a WaitTime of 3, three seconds without the
    // target end the step, or show the detour if one is given.
    if (step.WaitTime <= 0 || m_waited < step.WaitTime) return;
    if (step.DetourPath.empty()) return FinishStep(step, false);
    m_window->ShowDetour(step.DetourPath);
}

// The next step begins before this one's end is announced, and a guide has ended before its last step's is.
void GuideManager::FinishStep(const GuideSeq& seq, bool isOnTarget) {
    if (!IsGuiding()) return;
    CloseAll();
    Guides().MarkFinished(seq);
    CheckNextStep();
    // Sent last, since a listener may start another guide. The reference stays good after m_guide
    // is cleared, because the step lives in the guide data.
    seq.SendMessageOnFinish(isOnTarget);
}

void GuideManager::CheckNextStep() {
    // With three steps, index 2 is the last: 2 + 1 reaches the size and the guide ends.
    if (m_stepIndex + 1 >= static_cast<int>(m_guide->GuideSeqs.size())) return EndGuide();
    if (Guides().IsFinish(m_guide->GuideID)) return;
    ++m_stepIndex;
    ShowStep();
}

void GuideManager::EndGuide() { FinishGuide(static_cast<GuideEnum>(m_guide->GuideID), true); }

// A stroke in another room must not end a step that has not begun.
void GuideManager::OnSignal() {
    // The step comes from the window, not from m_stepIndex, so a step that still waits for its
    // target is not ended by a signal.
    const GuideSeq* shown = m_window ? m_window->ShownStep() : nullptr;
    if (shown && shown->FinishCondition == FinishConditionType::WaitForSignal) FinishStep(*shown, false);
}

void GuideManager::PlayMoveFinger(Vec2 from, Vec2 to, float delayShow, bool pingPong) {
    if (m_window) m_window->PlayMoveFinger(from, to, delayShow, pingPong);
}

void GuideManager::HideFinger() {
    if (m_window) m_window->HideFinger();
}

void GuideManager::CloseAll() {
    if (m_window) m_window->CloseAll();
}

Ref<SceneObject> GuideManager::GetMaskTarget() const {
    // Null before the first step has created the window, so callers have to check.
    if (!m_window) return nullptr;
    return m_window->MaskTarget->Object();
}

// With any overlay that was left over from before; the handle forgets the one destroyed.
void GuideManager::DestoryWin() {
    CloseAll();
    if (m_window) m_window->Object().DestroyNow();
    while (const Ref<SceneObject> leftover = Scenes::Find("GuideWindow(Clone)")) leftover->DestroyNow();
}

void GuideManager::Destory() {
    // The guide is forgotten before the window goes, so nothing counts as running afterwards. The
    // stored progress is left alone.
    mInit = false;
    m_guide = nullptr;
    DestoryWin();
}

}  // namespace tuvo
