#pragma once

#include "pet/ExitQuestionHold.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
class Grid;
class ScrollView;
}  // namespace engine

namespace tuvo {

class MiniGameRankItem;

// The frame of every ranked mini-game: start, head-up display, pause, game over with a paid revive, the payout and
// the rank list. The game in the scene below draws none of it; it writes the shared numbers, fires the mini-game
// events and binds the slots that these buttons call. It stays open under the game, so a second game gets only
// OnActive.
class CommonSmallGameUIWindow : public WindowBase {
public:
    // How long the game-over panel waits after the run ended, and how long the revive offer lasts.
    static constexpr float GameOverDelay = 0.5f;
    static constexpr float ReviveSeconds = 5;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnActive() override;
    void OnDeactive() override;

    void GameStartBtnStartOnClick();
    void GameStartBtnCloseOnClick();
    void GameStartBtnRankOnClick();
    void GameWindowUIBtnCloseOnClick();
    void ExitGameBtnCloseOnClick();
    void ExitGameBtnYesOnClick();
    void ExitGameBtnRestartOnClick();
    void GameOverBtnBuyOnClick();
    void GameOverBtnCloseOnClick();
    void ClearingBtnCloseOnClick();
    void ClearingBtnRestartOnClick();
    void ClearingBtnFenXiangOnClick();
    void ClearingBtnBuyDoubleGoldOnClick();
    void RankListBtnCloseOnClick();

    // The one panel shown, or null.
    Ref<SceneObject> VisiblePanel() const;
    float RemainingReviveSeconds() const { return ReviveSeconds - m_time; }

protected:
    void OnCreate() override;
    void OnRelease() override;
    void Tick() override;

private:
    std::vector<Ref<SceneObject>> Panels() const;
    void ShowOnly(const Ref<SceneObject>& panel);
    void HideAll() { ShowOnly(nullptr); }
    bool CanPlay() const;
    void ResetRun();
    // Shows the pause dialog over a round in play; false when there is none to hold.
    bool PauseRun();
    void OnExitQuestion();

    void OnUpdateGameUIWindow();
    void WaitGameOverWinShow();
    void GameOverTimeIconValue();
    void WaitCountDownEnd();
    void EndGameOver(bool byButton);
    int RoundPayout() const;
    void PayCoins();
    void OnUpdateClearingUIWindow();
    void StopGameOverTimers();

    void GameStartBtnRankOnClickSucceed();
    void CreateRankItems();
    void GoldFly(const Value& from);
    void ShowBatter(const Value& count);
    void HideBatter();
    void GoToShop();
    void BackFromShop();
    void StartCountDown();
    // A run that is left or begun again no longer waits for the resume after the shop: it would wake the next one.
    void StopResumeCountDown();
    void OnDoubleGoldPaid(const Value& payBackData);
    // The payout's coins, and the double-coin privilege: its extra line, or the button that sells it.
    void ShowDoubleCoin(int coins);

    Ref<SceneObject> GameStartWin, GameWindowUIWin, ExitGameWin, GameOverWin, ClearingWin, RankingListWin, BatterWin;
    Ref<Label> ScoreNumber, GoldNumber, GameOverZuanShi, CountdownTime, BatterCount, CountDownLabel;
    Ref<Sprite> GameOverTimeIcon;
    Ref<SceneObject> GameOverTimePointer;
    Ref<Label> Clear_ScoreNumber, Clear_HightScore, Clear_GoldNumber, Clear_DoubleGoldNumber, Clear_BuyInfo;
    Ref<Label> Clear_RankInfo01, Clear_RankInfo02, Clear_RankInfo03, Clear_RankInfo04;
    Ref<SceneObject> GoldIcon2, GoldIcon01, Clear_BtnDoubleGold, Top, Bottom, RankInfo, FirstRank;
    std::vector<float> Clear_ScoreNumberPosX;
    Ref<engine::ScrollView> ScrollView;
    Ref<SceneObject> RankItem;
    Ref<Grid> RankItemPartent;
    Ref<Label> MyRank, UpGameName;
    // Says so when nobody is on the list yet.
    Ref<SceneObject> NoRank;
    Ref<SceneObject> CoinEffect, CoinPartent, CoinEndGo;

    std::vector<Ref<MiniGameRankItem>> m_rankItemList, m_rankItemListUse;
    std::vector<Ref<SceneObject>> m_coinsGO;
    bool m_isGamePause = false;
    bool isGoShop = false;
    int countTime = 3;
    // The pause dialog was opened during the 3-2-1 after the shop.
    bool m_countDownHeld = false;
    // The question whether to leave the app was asked over the revive offer.
    bool m_askedToLeave = false;
    // The question holds the game between two boards, where there is no pause dialog to go on from.
    ExitQuestionHold m_betweenBoards;
    int m_revivePrice = 0;
    float m_time = 0;
    double m_startTime = 0;
    bool m_startShowScore = false;
    float m_curValue = 0;
    int m_roundCoins = 0;
    // The run was quit: a game that ticks on until its scene goes cannot end it any more.
    bool m_runLeft = false;

    static constexpr std::array<const char*, 7> names{"排行榜",         "打地鼠排行榜", "飞翔的Pipsa排行榜",
                                                      "迷你赛车排行榜", "点点消排行榜", "连连看排行榜",
                                                      "泡泡龙排行榜"};
};

// One row of the rank list.
class MiniGameRankItem : public Behaviour {
public:
    static constexpr std::array<const char*, 3> RankIconNames{"rank_icon_1st", "rank_icon_2nd", "rank_icon_3rd"};

    Ref<Sprite> RankingIcon;
    Ref<Label> RankNumber, Name, Score;

    void Describe(Fields& fields) override;
    void Init(const std::string& name, int rank, int score);
};

// A finger that shows where to tap; its extra part shows on the pressed frame.
class MiniGameFingerAnim : public Behaviour {
public:
    Ref<SceneObject> Sprite;
    Ref<engine::Sprite> mSprite;

    void Describe(Fields& fields) override;

protected:
    void OnBegin() override;
    void Tick() override;
};

// A placeholder that some mini-game screens carry; it does nothing.
class MiniGameStartCtrl : public Behaviour {};

}  // namespace tuvo
