#pragma once

#include "framework/Singleton.h"
#include "progression/guide/GuideEnum.h"
#include "progression/guide/GuideMessageID.h"
#include "progression/guide/GuideSeq.h"

namespace tuvo {

class GuideWindow;

// Runs one guide at a time, step after step, and announces the steps on the event bus. What happens in the game
// meanwhile, and which guide comes next, is up to the listeners, who may start and finish guides as they are told.
class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr const char* EnableKey = "GuideManager_Enable";

    void Init();
    // Needs the pet's level.
    void DelayInit();
    static void ClearPrefs();

    bool Enable() const { return m_enable; }
    void SetEnable(bool enable);

    // Null when no guide runs.
    const GuideItem* CurGuide() const { return m_guide; }
    const GuideSeq* CurStep() const;
    bool IsGuiding() const { return m_enable && m_guide; }
    bool IsRunning(GuideEnum guide) const { return m_guide && m_guide->GuideID == static_cast<int>(guide); }
    // While the tutorial is switched off, every guide counts as finished.
    bool IsFinishAll() const;
    bool IsFinish(GuideEnum guide) const;
    GuideEnum GetNextGuide() const;
    // The step waits for a touch on another object of the outdoor world.
    bool PointsAwayFrom(const SceneObject& object) const;

    // Ends the step of another running guide first. Starting the guide that runs does nothing.
    void StartGuide(GuideEnum guide);
    // Starts the first unfinished guide if it lies in this range.
    void CheckGuide(GuideEnum from, GuideEnum to);
    // Without `stopCurGuide`, a running guide goes on.
    void FinishGuide(GuideEnum guide, bool stopCurGuide);
    void ResetGuide(int guideId);

    // Jumps to a step, whose guide becomes the running one.
    void SetGuide(const GuideSeq& seq);
    void FinishStep(const GuideSeq& seq, bool isOnTarget);

    // A finger that drags between two points of the interface, back and forth or always from the start.
    void PlayMoveFinger(Vec2 from, Vec2 to, float delayShow, bool pingPong = true);
    void HideFinger();
    void CloseAll();
    // The open area of a step that waits for a signal; null before the first step.
    Ref<SceneObject> GetMaskTarget() const;
    void DestoryWin();
    void Destory();

private:
    void Start(const GuideItem& guide);
    void ShowStep();
    void RetryStep(float deltaTime);
    void CheckNextStep();
    void EndGuide();
    void OnSignal();
    void ReplayUncelebratedMorning();

    bool mInit = false;
    bool m_enable = false;
    const GuideItem* m_guide = nullptr;
    int m_stepIndex = 0;
    float m_waited = 0;
    Ref<GuideWindow> m_window;
};

}  // namespace tuvo
