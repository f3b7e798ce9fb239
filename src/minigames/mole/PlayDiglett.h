#pragma once

#include "framework/Singleton.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
class Slider;
}  // namespace engine

namespace tuvo {

struct MinigameTable;
class PlayDiglettWindow;

enum class DiglettType { Default, Dorvemi, Diglett, GoldDiglett };
constexpr std::string_view EnumNames(DiglettType) { return "Default Dorvemi Diglett GoldDiglett"; }

// What the holes and the window of whack-a-mole share.
class PlayDiglettManager : public Singleton<PlayDiglettManager> {
public:
    int LifeGame = 5;
    // The guided first mole of a game waits for its tap.
    bool IsGuide = false;
};

// One hole: who is up in it, and the pictures of their rise, wink, sinking and being hit.
class PlayDiglettItem : public Behaviour {
public:
    static constexpr int EffectCount = 17;
    // Effect9001 ... Effect9017.
    std::array<Ref<SceneObject>, EffectCount> Effects;
    DiglettType State = DiglettType::Default;
    bool IsClick = true;
    // How long an occupant stays up before it sinks, outside the guide.
    float StayTime = 1;

    void Describe(Fields& fields) override;
    // `State` is set first.
    void PlayAnimationOfEffect();
    void BtnOnClick();
    void Reset();
    void ForceReset();
    // Hides an occupant, and shows it again.
    void Pause();
    void Restore();
    bool IsEmpty() const { return State == DiglettType::Default; }

    Ref<PlayDiglettWindow> Window;

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    SceneObject& Effect(int id) const { return *Effects.at(static_cast<std::size_t>(id - 9001)); }
    // The rising, winking, sinking and hit pictures of the occupant.
    SceneObject& PhaseEffect(int phase) const;
    void ShowCurrent(SceneObject& effect);
    void HideCurrent();
    void PlayWinkAnimation();
    void StopWinkAnimation();
    void PlayEnd();
    void PlayBeatAnimation();
    void StopHoleTimers();

    Ref<SceneObject> m_currentEffect;
    float m_currentEffectTime = 0;
};

// Whack-a-mole: nine holes, five hearts and the gold-mole prop, run inside the common mini-game window.
class PlayDiglettWindow : public WindowBase {
public:
    std::vector<Ref<PlayDiglettItem>> DiglettItems;
    std::vector<Ref<engine::Sprite>> LifeSprites;
    std::vector<Ref<SceneObject>> LifeEffect;
    Ref<SceneObject> PropUse, PropUseProgressBarForeground, DownTime, GuideWin;
    Ref<Slider> PropUseProgressBar;
    Ref<Label> PropUseNumber, PropCount, CDDownTime;
    Ref<engine::Sprite> BtnPropUseBackground, BtnPropUseSprite;
    float Wait9014EffectEndTime = 0.3f;

    void Describe(Fields& fields) override;

    void PropUseBtnPropUseOnClick();
    void StartGameCall();
    void PauseGameCall();
    void RestoreGameCall();
    void GameOverCall();
    void OnUpdateGameUIWindow();
    void GuideEndCall();
    void ShowGophers();
    void CreateGopher(bool isDorve);

    // The odds of Dorvemi and of a gold mole.
    float m_createDorvemiProbability = 0.1f;
    float m_createGoldDiShuProbability = 0.2f;
    bool m_isOverGoldDiShu = false;
    bool m_isBuySuccess = false;
    bool m_isGamePause = false;
    bool m_isGameOver = false;
    bool m_isPrepareGame = true;
    int m_buyPropCount = 1;
    float m_propDurationTime = 0;
    // Seconds of play, which set the pace.
    float m_gameRunTime = 0;

protected:
    void OnBegin() override;
    void OnDeactivate() override;

private:
    int Pace() const;
    float SpawnInterval() const;
    void BindSlots();
    void RefreshPropLabels();
    void StartProp();
    void UsePropGoldDiShuForever();
    void UsePropCDFuction();
    void CDTimeUseEnd();
    void Effect12006End();
    void Wait9014EffectEnd(int heart);
    void SetButtonWhite(bool white);

    const MinigameTable* m_minigametable = nullptr;
    Ref<SceneObject> Effect12006;
    bool m_doubleIsDorve = false;
    double m_gameStartTime = 0;
    float m_nextGopherRunningTime = 0;
    float m_nextGopherTime = 0;
    double m_startTime = 0;
    float m_usePropTime = 0;
    double m_usePropStartTime = 0;
    float m_remainTime = 0;
};

}  // namespace tuvo
