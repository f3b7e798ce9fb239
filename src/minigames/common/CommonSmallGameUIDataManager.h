#pragma once

#include "framework/Singleton.h"
#include "minigames/common/MiniGameManager.h"

namespace tuvo {

// A slot's callback; one whose owner is gone does nothing.
using CommonCallBack = Callback;

// What the running ranked mini-game shares with the common mini-game window: its numbers, and the callbacks that the
// window's buttons call. A game binds the slots when its scene starts and clears them when it goes.
class CommonSmallGameUIDataManager : public Singleton<CommonSmallGameUIDataManager> {
public:
    // Unused titles by game value, kept beside the window's own.
    const std::array<std::string, 7> RankNames{"排行榜", "打地鼠", "飞翔的Pipsa", "迷你赛车",
                                               "点点消", "连连看", "泡泡龙"};

    int ScoreNumber = 0;
    int GoldNumber = 0;
    int HightScore = 0;
    int RmbBuyNumber = 30;
    bool IsGameOver = false;
    // The price of the first revive in diamonds; the n-th costs n times as much.
    int ResurrectionBaseGold = 0;
    int ResurrgenceSum = 1;
    // While false the pause button does nothing.
    bool IsNextBtn = true;
    MiniGameManager::Game GameType = MiniGameManager::Game::None;

    CommonCallBack ExitGameBtnCloseCallBack;
    CommonCallBack ExitGameBtnYesCallBack;
    CommonCallBack ExitGameBtnRestartCallBack;
    CommonCallBack GameStartBtnCloseCallBack;
    CommonCallBack GameStartBtnStartCallBack;
    CommonCallBack GameStartBtnRankCallBack;
    CommonCallBack ClearingRestartBtnCallBack;
    CommonCallBack ClearingCloseBtnCallBack;
    CommonCallBack ClearingBuyDoubleGoldBtnCallBack;
    CommonCallBack ClearingFenXinagBtnCallBack;
    CommonCallBack GameOverBtnBuyCallBack;
    CommonCallBack GameOverBtnCloseCallBack;
    CommonCallBack GameWindowUIBtnCloseCallBack;

    // All thirteen, the two that the window never calls included.
    void ClearSlots();
};

}  // namespace tuvo
