#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace tuvo {

struct MinigameTable;
class Spotlight;

// A game of the dot board: its minute, combos, coin chance, the time prop, the guide at every start, and the hand-over
// to the common mini-game window.
class DotWindowControl : public Behaviour {
public:
    static inline Ref<DotWindowControl> Instance;

    Ref<Slider> TimeBar;
    Ref<Label> LastTime, PriceLabel, CDLabel;
    Ref<engine::Sprite> CoinSprite, ItemSprite;
    Ref<SceneObject> Item, CubeBackGround, Guide, Finger, FlashEffect, AddGoldEffect;
    Ref<Spotlight> Mask;

    int combocount = 0;
    float gamemaxtime = 60;
    float gamelasttime = 60;
    float pointouttime = 3;
    int itemusecount = 0;
    float itemcooldowntime = 0;
    int coinchance = 30;
    bool ispause = true;
    bool canbuy = true;
    bool isinguide = false;
    bool isshowitem = false;
    bool isflashscreen = false;

    void Describe(Fields& fields) override;

    void StartGame();
    void GameContinue();
    void GameReInit();
    void GameOver();
    void UpdateTimeBar();
    void ItemInit();
    void ItemClick();
    void ItemCoolDown();
    void ScreenFlash();
    void SetNewBeeGuide();
    void CloseNewBeeGuide();
    void RestoreGame() { ispause = false; }
    void CloseAllTimer();
    void AddCombo(bool suc);
    void RandomToGetCoin();
    void OpenGetGoldEffect(Vec3 pos);
    void ResetPointOutTime();
    // "mm:ss" of whole minutes and seconds, each cut toward zero.
    static std::string ClockLabel(float seconds);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDeactivate() override;

private:
    void StartCoolDown();
    // The time bar, the prop and the board, which show only during a game.
    std::vector<Ref<SceneObject>> Panels() const;

    const MinigameTable* m_minigametable = nullptr;
    // The game time of the clock's last step: a step takes what has passed since, which is more than its tenth of a
    // second when the frames are longer or do not fall on the tenths.
    float m_clockStepAt = 0;
};

}  // namespace tuvo
