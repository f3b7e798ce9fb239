#pragma once

#include "pet/ExitQuestionHold.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

class ThrowFruitWindow;

// One thrown fruit: it flies from the pet's hands, can be hit from half a second after the throw, and costs a heart
// when it lands unhit.
class FruitItem : public Behaviour {
public:
    static constexpr std::array<const char*, 5> Names{"caomei", "juzi", "pingguo", "xiangjiao", "xigua"};
    static constexpr float FlyTime = 2.5f, TouchDelay = 0.5f, FallTime = 1;

    bool InUse = false;
    bool canTouch = false;
    int fruitType = 0;

    void Init();
    void SetWindow(Ref<ThrowFruitWindow> window) { m_window = window; }
    void Throw(Vec3 pos, Vec3 nextPos);
    void ThrowDone();
    void DealTouch();

protected:
    void OnCreate() override;

private:
    Ref<ThrowFruitWindow> m_window;
};

// Shows where a fruit burst or fell, for a second.
class FruitEffect : public Behaviour {
public:
    void Play(Vec3 pos);
    void Done() { Object().SetActive(false); }
};

// The throw-fruit game over the terrace: a 3-2-1 start, then a minute of fruit to swipe, three hearts.
class ThrowFruitWindow : public WindowBase {
public:
    float span = 1.333f;
    float gameAllTime = 60;

    Ref<SceneObject> StartObj, EndObj, BgSprite, CloseObj, TopContainer, ContainerWidget, FruitItemPref, ScreenEffect;
    Ref<engine::Sprite> NumSprite;
    Ref<Label> TimeLabel, ScoreLabel;
    std::vector<Ref<SceneObject>> Hearts, FruitEffects;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

    void PlayEffect(int kind, Vec3 pos);
    void PlayScreenEffect(Vec3 pos);
    void CloseBtnClick();
    const std::vector<Ref<FruitItem>>& Fruits() const { return FruitItems; }
    bool Paused() const { return m_Pause; }
    // The game has ended and only waits to show its result: nothing scores any more.
    bool Finished() const { return m_finished; }

protected:
    void OnCreate() override;
    void OnRelease() override;
    void Tick() override;

private:
    void ChangeNum();
    void ThrowFruit();
    void GameDone();
    void OnBgDrag();
    void RefreshLabels();
    void ResetFruit();
    void SetThrowing(bool throwing);

    float Width = 560, Height = 900;
    std::vector<Ref<FruitItem>> FruitItems;
    std::array<std::vector<Ref<FruitEffect>>, 5> effectDict;
    std::vector<Ref<FruitEffect>> screenEffects;
    static constexpr std::array<const char*, 4> numNames{"3_ziti", "2_ziti", "1_ziti", "kaishi_ziti"};
    float m_time = 0;
    int throwTime = -1;
    int downTime = 60;
    bool m_Pause = true;
    bool m_GameDone = false;
    bool m_finished = false;
    int numIndex = 0;
    ExitQuestionHold m_exitQuestion;
};

}  // namespace tuvo
