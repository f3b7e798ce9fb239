#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Animator;
class Label;
class Slider;
class Sprite;
class TweenRotation;
}  // namespace engine

namespace tuvo {

struct MinigameTable;

enum class FruitType { Default, Type1, Type2, Type3, Type4, Type5, Gold };
constexpr std::string_view EnumNames(FruitType) { return "Default Type1 Type2 Type3 Type4 Type5 Gold"; }

// One cell of the link board. The border cells stay empty, so that a line may run round the fruit.
class LinkGameItem : public Behaviour {
public:
    Ref<SceneObject> Background, Select, Btn;
    Ref<engine::Sprite> Icon;
    Ref<Label> Position;
    Ref<TweenRotation> Rotation1;
    Ref<Animator> m_Animator;
    std::vector<std::string> FruitName;

    FruitType FruitTypeState = FruitType::Default;
    int ID = 0;
    // 1 for the two ends of a line, 0 for the other cells on it.
    int Inclusive = 0;

    void Describe(Fields& fields) override;
    void Init();
    void Reset();
    void SetActiveHide();
    void SelectOnClick();
    void ClearSelect();
    void SelectError();
    void ClearAway();
    // The pieces of a line through this cell: 0 only the glow, 1 a bend, 2 a straight piece.
    void SetEffectAngle(int type, float angle);
    void HidePath();
    bool IsEmpty() const { return FruitTypeState == FruitType::Default; }
    // Matched, and on its way off the board.
    bool IsClearing() const { return m_clearing; }
    int Column() const { return ID % 8; }
    int Row() const { return ID / 8; }

protected:
    void OnCreate() override;

private:
    float BurstSeconds() const;

    Ref<SceneObject> m_effectVertical, m_effectBend, m_effectClear, m_effectInclusive, m_effectError;
    bool m_clearing = false;
};

// The link game: pairs of the same fruit that a line of at most two turns can join leave the board.
class LinkGameWindow : public WindowBase {
public:
    static constexpr int m_column = 8, m_row = 9;
    static constexpr float m_batterIntervalTime = 2.0f;

    Ref<SceneObject> ItemsGrid, ProgressBar, Foreground, Buy, GuideWindow1, Fingers1, Fingers2;
    Ref<Slider> ProgressBarSlider;
    Ref<Label> Timelabel, BuyPrice, PropCount;

    int m_startGridNum = 20, m_nextAddGridNum = 2, m_maxGridNum = 42;
    float m_gameMaxTime = 60, m_gameNextReduceTime = 2, m_gameMinTime = 20, m_gameBuyTime = 10;
    float m_twoGoldProbability = 0.4f, m_fourGoldProbability = 0.25f, m_sixGoldProbability = 0.15f;
    int m_linkClearScore = 40, m_linkClearBase = 50;
    float m_effect12005Time = 1, m_effect12006Time = 10;

    int m_currentLevel = 0, m_currentGridNum = 20, m_noClearFurit = 0;
    float m_gameRemainingTime = 60, m_gameCurrentMaxTime = 60;
    std::vector<int> m_currentUnusedGrid;
    Ref<LinkGameItem> m_firstSelect, m_secondSelect;
    std::vector<Ref<LinkGameItem>> m_paths;
    std::pair<int, int> m_turnPoint1{0, 0}, m_turnPoint2{0, 0};
    int m_batterCount = 0;
    double m_lastBatterTime = 0, m_gameStartTime = 0, m_gamePauseTime = 0, m_gamePauseStartTime = 0,
           m_gamePauseEndTime = 0;
    bool m_isProgressBarPause = false, m_isBuyTime = true, m_toNextLevelIng = false;
    int m_buyPropCount = 1;
    static inline bool m_isGuideOver = false;

    void Describe(Fields& fields) override;
    Ref<LinkGameItem> Tile(int col, int row) const;
    // Fills m_paths with the cells of the line, when there is one.
    bool GetPath(int sx, int sy, int ex, int ey);
    // A level's tiles and seconds.
    static std::pair<int, float> LevelSize(int level);

    void StartGame();
    void StartNextLevelGame();
    void Restart();
    void PauseGame();
    void ResumeGame();
    void PropUseBtnPropUseOnClick();
    void ItemBtnOnClickCall(const Value& id);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDeactivate() override;

private:
    bool Clear(int x1, int y1, int x2, int y2) const;
    bool Empty(int x, int y) const { return Tile(x, y)->IsEmpty(); }
    void Route(std::initializer_list<std::pair<int, int>> corners);
    void SetVerticalClearEffectAngle();
    void StartTimerProgressBar();
    void OnUpdateGameUIWindow();
    void AgainLevel();
    bool IsHasClear() const;
    void RefillFree();
    int TakeFree();
    void AddTime();
    void TimeEffectRepeat();
    void ForgetSelections();
    void ShowPlayPanels(bool shown);

    std::vector<Ref<LinkGameItem>> m_gameAllItem;
    const MinigameTable* m_minigametable = nullptr;
    Ref<SceneObject> m_effect12005, m_effect12006;
    int m_effectRepeats = 0;
};

}  // namespace tuvo
