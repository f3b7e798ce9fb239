/*
 * Runs the panels shared by the ranked mini-games: start, play, pause, game over, clearing and
 * ranking. Games write their numbers into CommonSmallGameUIDataManager and send events, and the
 * window redraws from there; its buttons answer through the callback slots kept in the same place.
 * When a run ends, OnUpdateGameUIWindow starts a delay, the revive offer counts down, and either a
 * bought revive continues the run or EndGameOver pays the coins and shows the clearing panel.
 * Pausing, the shop and covering windows each hold a run in their own way, and flags such as
 * m_isGamePause, isGoShop and m_countDownHeld tell them apart.
 */
#include "minigames/common/CommonSmallGameUIWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/OwedCoins.h"
#include "economy/Payments.h"
#include "economy/PurchaseManager.h"
#include "economy/SDKProduct.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/MiniGameManager.h"
#include "net/GameNetwork.h"
#include "net/services/pastimes/MiniGameService.h"
#include "pet/OwnPet.h"
#include "platform/SDKManager.h"
#include "platform/share/ShareManager.h"
#include "ui/WindowManager.h"
#include "ui/gain/TweenBezier.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CommonSmallGameUIWindow);
REGISTER_BEHAVIOUR(MiniGameRankItem);
REGISTER_BEHAVIOUR(MiniGameFingerAnim);
REGISTER_BEHAVIOUR(MiniGameStartCtrl);

namespace {

CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
// A zero has one digit and a minus sign counts as one, so the result is at least 1.
int Digits(int number) { return static_cast<int>(std::to_string(number).size()); }
void MoveX(SceneObject& object, float x) {
    const Vec3 at = object.LocalPosition();
    object.SetLocalPosition({x, at.y, at.z});
}

}  // namespace

void CommonSmallGameUIWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("GameStartWin", GameStartWin)
        .Add("GameWindowUIWin", GameWindowUIWin)
        .Add("ExitGameWin", ExitGameWin)
        .Add("GameOverWin", GameOverWin)
        .Add("ClearingWin", ClearingWin)
        .Add("RankingListWin", RankingListWin)
        .Add("BatterWin", BatterWin);
    fields.Add("ScoreNumber", ScoreNumber)
        .Add("GoldNumber", GoldNumber)
        .Add("GameOverZuanShi", GameOverZuanShi)
        .Add("CountdownTime", CountdownTime)
        .Add("BatterCount", BatterCount)
        .Add("CountDownLabel", CountDownLabel)
        .Add("GameOverTimeIcon", GameOverTimeIcon)
        .Add("GameOverTimePointer", GameOverTimePointer);
    fields.Add("Clear_ScoreNumber", Clear_ScoreNumber)
        .Add("Clear_HightScore", Clear_HightScore)
        .Add("Clear_GoldNumber", Clear_GoldNumber)
        .Add("Clear_DoubleGoldNumber", Clear_DoubleGoldNumber)
        .Add("Clear_BuyInfo", Clear_BuyInfo)
        .Add("Clear_RankInfo01", Clear_RankInfo01)
        .Add("Clear_RankInfo02", Clear_RankInfo02)
        .Add("Clear_RankInfo03", Clear_RankInfo03)
        .Add("Clear_RankInfo04", Clear_RankInfo04);
    fields.Add("GoldIcon2", GoldIcon2)
        .Add("GoldIcon01", GoldIcon01)
        .Add("Clear_BtnDoubleGold", Clear_BtnDoubleGold)
        .Add("Top", Top)
        .Add("Bottom", Bottom)
        .Add("RankInfo", RankInfo)
        .Add("FirstRank", FirstRank)
        .Add("Clear_ScoreNumberPosX", Clear_ScoreNumberPosX);
    // NoRank is the one optional part, and CreateRankItems tests it before use. The other parts
    // are used unchecked.
    fields.Add("ScrollView", ScrollView)
        .Add("RankItem", RankItem)
        .Add("RankItemPartent", RankItemPartent)
        .Add("MyRank", MyRank)
        .Add("UpGameName", UpGameName)
        .Optional("NoRank", NoRank)
        .Add("CoinEffect", CoinEffect)
        .Add("CoinPartent", CoinPartent)
        .Add("CoinEndGo", CoinEndGo);
    fields.Handler("GameStartBtnStartOnClick", this, &CommonSmallGameUIWindow::GameStartBtnStartOnClick);
    fields.Handler("GameStartBtnCloseOnClick", this, &CommonSmallGameUIWindow::GameStartBtnCloseOnClick);
    fields.Handler("GameStartBtnRankOnClick", this, &CommonSmallGameUIWindow::GameStartBtnRankOnClick);
    fields.Handler("GameWindowUIBtnCloseOnClick", this, &CommonSmallGameUIWindow::GameWindowUIBtnCloseOnClick);
    fields.Handler("ExitGameBtnCloseOnClick", this, &CommonSmallGameUIWindow::ExitGameBtnCloseOnClick);
    fields.Handler("ExitGameBtnYesOnClick", this, &CommonSmallGameUIWindow::ExitGameBtnYesOnClick);
    fields.Handler("ExitGameBtnRestartOnClick", this, &CommonSmallGameUIWindow::ExitGameBtnRestartOnClick);
    fields.Handler("GameOverBtnBuyOnClick", this, &CommonSmallGameUIWindow::GameOverBtnBuyOnClick);
    fields.Handler("GameOverBtnCloseOnClick", this, &CommonSmallGameUIWindow::GameOverBtnCloseOnClick);
    fields.Handler("ClearingBtnCloseOnClick", this, &CommonSmallGameUIWindow::ClearingBtnCloseOnClick);
    fields.Handler("ClearingBtnRestartOnClick", this, &CommonSmallGameUIWindow::ClearingBtnRestartOnClick);
    fields.Handler("ClearingBtnFenXiangOnClick", this, &CommonSmallGameUIWindow::ClearingBtnFenXiangOnClick);
    fields.Handler("ClearingBtnBuyDoubleGoldOnClick", this, &CommonSmallGameUIWindow::ClearingBtnBuyDoubleGoldOnClick);
    fields.Handler("RankListBtnCloseOnClick", this, &CommonSmallGameUIWindow::RankListBtnCloseOnClick);
}

// Each listener added here is removed again in OnRelease with the same method, so a new one
// belongs in both places.
void CommonSmallGameUIWindow::OnCreate() {
    WindowBase::OnCreate();
    Board().IsNextBtn = true;
    EventBus& events = *Main::Instance->EventBus;
    events.AddListener(EventId::Message_UpdateUI_SmallGame, {this, &CommonSmallGameUIWindow::OnUpdateGameUIWindow});
    events.AddListener(EventId::Message_Gold_Fly, {this, &CommonSmallGameUIWindow::GoldFly});
    events.AddListener(EventId::Message_Go_Shop, {this, &CommonSmallGameUIWindow::GoToShop});
    events.AddListener(EventId::Message_Show_BatterCount, {this, &CommonSmallGameUIWindow::ShowBatter});
    events.AddListener(EventId::Message_Show_RankWin, {this, &CommonSmallGameUIWindow::GameStartBtnRankOnClickSucceed});
    events.AddListener(EventId::Exit_Game_Click, {this, &CommonSmallGameUIWindow::OnExitQuestion});
}

// The shared data outlives the window. The pause button is therefore freed for the next game, and
// the slots are emptied so that no callback of this game stays behind.
void CommonSmallGameUIWindow::OnRelease() {
    Board().IsNextBtn = true;
    Board().ClearSlots();
    EventBus& events = *Main::Instance->EventBus;
    events.RemoveListener(EventId::Message_UpdateUI_SmallGame, {this, &CommonSmallGameUIWindow::OnUpdateGameUIWindow});
    events.RemoveListener(EventId::Message_Gold_Fly, {this, &CommonSmallGameUIWindow::GoldFly});
    events.RemoveListener(EventId::Message_Go_Shop, {this, &CommonSmallGameUIWindow::GoToShop});
    events.RemoveListener(EventId::Message_Show_BatterCount, {this, &CommonSmallGameUIWindow::ShowBatter});
    events.RemoveListener(EventId::Message_Show_RankWin,
                          {this, &CommonSmallGameUIWindow::GameStartBtnRankOnClickSucceed});
    events.RemoveListener(EventId::Exit_Game_Click, {this, &CommonSmallGameUIWindow::OnExitQuestion});
    m_betweenBoards.Stop();
    StopGameOverTimers();
    TimerManager::StopAllTimerByTarget(this);
    WindowBase::OnRelease();
}

// ShowOnly and VisiblePanel know just the panels listed here; one left out would stay on through
// every change. The order matters as well: GameWindowUIWin comes before GameOverWin and BatterWin,
// which are laid over it, so play still counts as the visible panel beneath them.
std::vector<Ref<SceneObject>> CommonSmallGameUIWindow::Panels() const {
    return {GameStartWin, GameWindowUIWin, ExitGameWin, GameOverWin, ClearingWin, RankingListWin, BatterWin};
}

// Switching panels this way also takes down a game-over offer or a BatterWin that lay on top.
void CommonSmallGameUIWindow::ShowOnly(const Ref<SceneObject>& panel) {
    for (const Ref<SceneObject>& each : Panels()) each->SetActive(each == panel);
}

// Null means that no panel is on, which OnActive takes as the sign that the game was left.
Ref<SceneObject> CommonSmallGameUIWindow::VisiblePanel() const {
    for (const Ref<SceneObject>& each : Panels()) {
        if (each->ActiveSelf()) return each;
    }
    return nullptr;
}

void CommonSmallGameUIWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // From here on the end of a run counts again; after a quit, OnUpdateGameUIWindow ignores it.
    m_runLeft = false;
    ShowOnly(GameStartWin);
}

void CommonSmallGameUIWindow::OnActive() {
    WindowBase::OnActive();
    m_betweenBoards.Cover(false);
    // Only a game that was left comes back to the start panel: a window that covered a running game, or a tired
    // restart, leaves the panel that was there.
    if (!m_isGamePause && !VisiblePanel()) ShowOnly(GameStartWin);
    // This clears the hold but does not start the revive timer that GameOverBtnBuyOnClick stopped,
    // so coming back from the diamond offer puts the player under no countdown. A game sent to the
    // shop is still held after this and wakes when the count ends.
    m_isGamePause = false;
    if (isGoShop) BackFromShop();
}

// A window that comes over a round in play by itself, such as the rewards of a gift code answered late, holds it as
// the pause button does: the moles would get away and the lives go under it, where no finger reaches. The player
// finds the pause dialog once it has closed. The next board waits under it, and a revive offer, as under the question.
void CommonSmallGameUIWindow::OnDeactive() {
    WindowBase::OnDeactive();
    // A run held for the shop has no need of the pause dialog, and on other panels no round is in
    // play.
    if (m_isGamePause || isGoShop || VisiblePanel() != GameWindowUIWin) return;
    // After a crash PauseRun refuses and nothing more is needed, because the revive countdown
    // stops by itself while the window is not Actived. What remains below is the time between two
    // boards.
    if (Board().IsNextBtn || Board().IsGameOver) {
        PauseRun();
        return;
    }
    m_betweenBoards.Listen();
    m_betweenBoards.Cover(true);
}

// The start button and the clearing panel's restart ask this before they change anything, so a
// refusal leaves the panel as it is. A restart from the pause dialog does not ask.
bool CommonSmallGameUIWindow::CanPlay() const {
    if (Needs().CanPlayGame()) return true;
    WindowManager::OpenWindow(WindowType::HungryTipWindow);
    return false;
}

// Called after the game's own start or restart callback, so these zeros win over any numbers the
// callback left. A factor of 1 makes the first revive cost the plain base price. IsGameOver is not
// touched and must be false by now, or the refresh would begin another game over.
void CommonSmallGameUIWindow::ResetRun() {
    Board().ScoreNumber = 0;
    Board().GoldNumber = 0;
    Board().ResurrgenceSum = 1;
    OnUpdateGameUIWindow();
}

void CommonSmallGameUIWindow::GameStartBtnStartOnClick() {
    AudioManager::PlayClick();
    if (!CanPlay()) return;
    Main::Instance->SDKManager->StartLevel(Board().GameType);
    ShowOnly(GameWindowUIWin);
    Board().GameStartBtnStartCallBack();
    ResetRun();
}

void CommonSmallGameUIWindow::GameStartBtnCloseOnClick() {
    AudioManager::PlayClick();
    // With no panel left on, the next OnActive brings the start panel back.
    HideAll();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
    Board().GameStartBtnCloseCallBack();
}

// Sends the request and leaves the panel alone; the list opens in GameStartBtnRankOnClickSucceed
// when Message_Show_RankWin arrives. The number sent is the game value plus 3, so a value of 2
// goes out as 5.
void CommonSmallGameUIWindow::GameStartBtnRankOnClick() {
    AudioManager::PlayClick();
    Main::Instance->GameNetwork->MiniGameService->SendMiniGameRankData(static_cast<int>(Board().GameType) + 3);
}

void CommonSmallGameUIWindow::OnUpdateGameUIWindow() {
    // Ended after it was quit, the run would meet the next game with its game-over panel and its coins.
    if (m_runLeft) Board().IsGameOver = false;
    // With a base of 10 the first revive costs 10 and the third 30.
    m_revivePrice = Board().ResurrectionBaseGold * Board().ResurrgenceSum;
    ScoreNumber->SetNumber(Board().ScoreNumber);
    GoldNumber->SetNumber(Board().GoldNumber);
    GameOverZuanShi->SetNumber(m_revivePrice);
    // From the crash until the revive offer is settled the round's coins are owed; a revive takes them back into
    // the round.
    OwedCoins::Keep(MiniGameManager::RoundCoinsPref, Board().IsGameOver ? RoundPayout() : 0);
    // The panel does not come at once: the delay gives the run time to end on the screen, and
    // WaitGameOverWinShow looks at the flag again when it is over.
    if (Board().IsGameOver) {
        TimerManager::StartTimer({this, &CommonSmallGameUIWindow::WaitGameOverWinShow}, GameOverDelay);
    } else {
        // A run that goes on again (revive, restart) must not meet the panel of the one that ended.
        TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::WaitGameOverWinShow});
        GameOverWin->SetActive(false);
    }
}

void CommonSmallGameUIWindow::WaitGameOverWinShow() {
    if (!Board().IsGameOver) return;
    GameOverWin->SetActive(true);
    // Only real time from here on is counted, so the call below adds next to nothing. The seconds
    // already used are kept in m_time, which is not reset here; the paths that leave the offer
    // have to clear it.
    m_startTime = Clock::RealTime();
    // The dial shows the time left from its first frame, not what an earlier countdown left on it.
    GameOverTimeIconValue();
    TimerManager::StartTimer({this, &CommonSmallGameUIWindow::GameOverTimeIconValue}, 0.1f, true);
}

// Adds up the real time between calls, so neither the time scale nor an uneven timer changes the
// length of the offer. With ReviveSeconds at 10 and 2.5 seconds used, the dial is filled to 0.75,
// the number shows 10 - 2 = 8 and the pointer stands at 0.25 * 360 - 90 = 0 degrees.
void CommonSmallGameUIWindow::GameOverTimeIconValue() {
    const double now = Clock::RealTime();
    // The question is noticed to be closed by its window being gone, whatever the answer was.
    if (m_askedToLeave && !WindowManager::GetWindow(WindowType::CommonConfirmWindow)) m_askedToLeave = false;
    if (!m_isGamePause && !m_askedToLeave && Actived) {
        m_time += static_cast<float>(now - m_startTime);
        const float fill = (ReviveSeconds - m_time) / ReviveSeconds;
        GameOverTimeIcon->FillAmount = std::max(fill, 0.f);
        CountdownTime->SetNumber(static_cast<int>(ReviveSeconds) - static_cast<int>(m_time));
        CountdownTime->Object().Parent()->SetActive(true);
        GameOverTimePointer->SetLocalEuler({0, 0, (1 - fill) * 360 - 90});
        // The used time is cleared first, so that the next offer starts with its full length.
        if (fill <= 0) {
            m_time = 0;
            WaitCountDownEnd();
        }
    }
    // Moved on even while the count is held; otherwise the first call after a pause would add the
    // whole pause at once.
    m_startTime = now;
}

// Both are needed: the first may still be waiting to open the panel, the second may already be
// counting on it.
void CommonSmallGameUIWindow::StopGameOverTimers() {
    TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::WaitGameOverWinShow});
    TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::GameOverTimeIconValue});
}

void CommonSmallGameUIWindow::GameOverBtnBuyOnClick() {
    AudioManager::PlayClick();
    // Worked out afresh, so the price charged does not depend on when the panel was last redrawn.
    m_revivePrice = Board().ResurrectionBaseGold * Board().ResurrgenceSum;
    if (Main::Instance->UserManager->GetDiamond() >= m_revivePrice) {
        m_time = 0;
        // Spending is a purchase of a negative amount.
        Main::Instance->PurchaseManager->BuyDiamond(-m_revivePrice);
        TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::GameOverTimeIconValue});
        // The flag falls and the factor rises before the refresh below, which then stops the
        // waiting panel, sets the owed coins back to 0 and shows the price of the next revive.
        Board().IsGameOver = false;
        ++Board().ResurrgenceSum;
        m_revivePrice = Board().ResurrectionBaseGold * Board().ResurrgenceSum;
        Board().GameOverBtnBuyCallBack();
        ShowOnly(GameWindowUIWin);
        OnUpdateGameUIWindow();
    } else {
        // Too few diamonds: the offer stays open while the player is sent to get more. The flag
        // keeps OnDeactive from treating the covering window as an interruption, and the hidden
        // number shows that no time runs.
        m_isGamePause = true;
        Main::Instance->GiftManager->OpenDiamondGift();
        TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::GameOverTimeIconValue});
        CountdownTime->Object().Parent()->SetActive(false);
    }
}

void CommonSmallGameUIWindow::GameOverBtnCloseOnClick() {
    AudioManager::PlayClick();
    EndGameOver(true);
}

void CommonSmallGameUIWindow::WaitCountDownEnd() { EndGameOver(false); }

// The common way out of the offer for the close button and the countdown. The timers stop before
// anything else, as the run still counts as over and a late one could put the offer back on top of
// the clearing panel. The game's close callback is called for the button alone.
void CommonSmallGameUIWindow::EndGameOver(bool byButton) {
    Main::Instance->SDKManager->FinishLevel(Board().GameType);
    StopGameOverTimers();
    PayCoins();
    ShowOnly(ClearingWin);
    Board().IsGameOver = false;
    m_curValue = 0;
    m_startShowScore = true;
    if (byButton) Board().GameOverBtnCloseCallBack();
    OnUpdateClearingUIWindow();
}

// Used both for the coins noted as owed and for those paid, so the two amounts agree: 30 coins are
// 30, or 60 with the doubling privilege.
int CommonSmallGameUIWindow::RoundPayout() const {
    return Board().GoldNumber * (Main::Instance->UserManager->IsDoubleCoin() ? 2 : 1);
}

// The note of owed coins is set to 0 before they are paid, so that one round does not stand as
// both owed and paid.
void CommonSmallGameUIWindow::PayCoins() {
    OwedCoins::Keep(MiniGameManager::RoundCoinsPref, 0);
    Main::Instance->PurchaseManager->BuyCoin(RoundPayout());
}

// Fills the clearing panel from the stored records and the round just played. The high score shown
// is the better of the two, since the new score is stored only at the end of this method.
void CommonSmallGameUIWindow::OnUpdateClearingUIWindow() {
    CommonSmallGameUIDataManager& board = Board();
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    const int game = static_cast<int>(board.GameType);
    board.HightScore = std::max(records.GetTopScore(game), board.ScoreNumber);

    ShowDoubleCoin(board.GoldNumber);

    Clear_HightScore->SetNumber(board.HightScore);
    if (!Clear_ScoreNumberPosX.empty()) {
        // Picks the place by the length of the score, and longer scores share the last entry: with
        // 4 entries, a score of 7 digits uses index 3. An empty list must not get here, as 0 - 1
        // would wrap round to a huge index.
        const auto place = std::min<std::size_t>(Digits(board.ScoreNumber), Clear_ScoreNumberPosX.size()) - 1;
        MoveX(Clear_ScoreNumber->Object(), Clear_ScoreNumberPosX[place]);
        MoveX(Clear_HightScore->Object(), Clear_ScoreNumberPosX[place]);
    }

    const int climbed = records.GetTopRankCount(game);
    // A count of -1 is a mark and not a number of places, so FirstRank takes the place of both
    // lines.
    if (climbed == -1) {
        FirstRank->SetActive(true);
        RankInfo->SetActive(false);
    } else {
        const int climbDigits = Digits(climbed);
        Clear_RankInfo01->SetNumber(climbed);
        // The text after the number moves 25 units for each digit, and the whole line goes back by
        // half of that for each digit after the first. For 2 digits the text is at 75 and the line
        // at -12.5.
        MoveX(Clear_RankInfo02->Object(), 25.f * climbDigits + 25);
        Top->SetLocalPosition({-12.5f * (climbDigits - 1), 14, 0});
        // With no places climbed the lines stay hidden, though their numbers are still set.
        RankInfo->SetActive(climbed > 0);
        const int rank = records.GetTopRank(game);
        const int rankDigits = Digits(rank);
        Clear_RankInfo03->SetNumber(rank);
        MoveX(Clear_RankInfo04->Object(), 25.f * rankDigits + 25);
        Bottom->SetLocalPosition({-12.5f * (rankDigits - 1), -40, 0});
        FirstRank->SetActive(false);
    }
    // Comes last, so that the values above were read before this score went into the records.
    records.SaveTopScore(game, board.ScoreNumber);
}

void CommonSmallGameUIWindow::Tick() {
    if (!m_betweenBoards.Holding()) m_betweenBoards.Stop();
    const int score = Board().ScoreNumber;
    if (m_startShowScore) {
        // Each frame covers a tenth of the distance plus 1, rounded down: for a score of 100 the
        // number goes 0, 11, 20. The added 1 keeps it moving when a tenth is less than a whole
        // point.
        m_curValue = std::floor(m_curValue + (score - m_curValue) * 0.1f + 1);
        // The last 5 points are taken in one jump, which ends the count exactly on the score. A
        // score of 0 is done in the first frame.
        if (m_curValue + 5 >= static_cast<float>(score)) {
            m_curValue = static_cast<float>(score);
            m_startShowScore = false;
        }
    }
    Clear_ScoreNumber->SetNumber(m_startShowScore ? static_cast<int>(m_curValue) : score);
}

// The click is heard only if the pause really happened, as the button is dead between boards and
// after the end.
void CommonSmallGameUIWindow::GameWindowUIBtnCloseOnClick() {
    if (PauseRun()) AudioManager::PlayClick();
}

bool CommonSmallGameUIWindow::PauseRun() {
    // A run that has just ended waits for its game-over panel: pausing it would wake what the end stopped.
    if (!Board().IsNextBtn || Board().IsGameOver) return false;
    // The 3-2-1 after the shop stands still behind the dialog, which it would cover, and is taken up again by Continue.
    m_countDownHeld = CountDownLabel->Object().ActiveSelf();
    CountDownLabel->Object().SetActive(false);
    ShowOnly(ExitGameWin);
    // Game time stands still from here, so every way out of the pause dialog has to set the scale
    // back to 1, as its three buttons do.
    Clock::SetTimeScale(0);
    Board().GameWindowUIBtnCloseCallBack();
    return true;
}

void CommonSmallGameUIWindow::OnExitQuestion() {
    // The question whether to leave the app holds a round in play, as the pause button does, so that no life or
    // second goes while it is open; saying no to it leaves the pause dialog to go on from. So is the 3-2-1 after the
    // shop, which would wake the game under the question; a game behind the shop is held already. The question covers
    // a revive offer, whose seconds wait until it is answered.
    if (Board().IsGameOver) m_askedToLeave = true;
    if (m_isGamePause || VisiblePanel() != GameWindowUIWin) return;
    // Between two boards the pause button is dead: the next board waits for the answer, and its clock with it.
    if (!Board().IsNextBtn && !Board().IsGameOver) return m_betweenBoards.Listen();
    PauseRun();
}

void CommonSmallGameUIWindow::ExitGameBtnCloseOnClick() {
    AudioManager::PlayClick();
    Clock::SetTimeScale(1);
    ShowOnly(GameWindowUIWin);
    OnUpdateGameUIWindow();
    if (m_countDownHeld) {
        // The game is still held for the shop: it goes on when the 3-2-1 ends, not under it.
        m_countDownHeld = false;
        CountDownLabel->Object().SetActive(true);
        return;
    }
    // The game hears of Continue directly only if no count was held. After a held one,
    // StartCountDown wakes it with Message_Game_Resume.
    Board().ExitGameBtnCloseCallBack();
}

// Quitting stores the score but pays no coins. The 3-2-1 is cancelled so that it cannot wake a
// game that was left.
void CommonSmallGameUIWindow::ExitGameBtnYesOnClick() {
    AudioManager::PlayClick();
    StopGameOverTimers();
    StopResumeCountDown();
    Main::Instance->SDKManager->FailLevel(Board().GameType);
    Clock::SetTimeScale(1);
    HideAll();
    Main::Instance->MiniGameManager->SaveTopScore(static_cast<int>(Board().GameType), Board().ScoreNumber);
    // Also a run that ran out in the frame of the pause press: its end came too late to count.
    m_runLeft = true;
    // Needs m_runLeft to be set already: the refresh then drops a late game over, sets the owed
    // coins to 0 and stops the waiting panel.
    OnUpdateGameUIWindow();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
    Board().ExitGameBtnYesCallBack();
}

void CommonSmallGameUIWindow::ExitGameBtnRestartOnClick() {
    AudioManager::PlayClick();
    // A count left running from the shop would send its resume into the new run.
    StopResumeCountDown();
    Clock::SetTimeScale(1);
    ShowOnly(GameWindowUIWin);
    Board().ExitGameBtnRestartCallBack();
    ResetRun();
}

void CommonSmallGameUIWindow::ClearingBtnCloseOnClick() {
    AudioManager::PlayClick();
    // EndGameOver keeps the seconds used when the offer is closed by its button. Left in m_time,
    // they would shorten the next offer: 4 seconds used now would be missing then.
    m_time = 0;
    TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::GameOverTimeIconValue});
    ShowOnly(GameStartWin);
    m_startShowScore = false;
    Board().ClearingCloseBtnCallBack();
}

void CommonSmallGameUIWindow::ClearingBtnRestartOnClick() {
    AudioManager::PlayClick();
    if (!CanPlay()) return;
    m_time = 0;
    TimerManager::StopTimer(Callback{this, &CommonSmallGameUIWindow::GameOverTimeIconValue});
    ShowOnly(GameWindowUIWin);
    // Ends a score that is still counting up, which would otherwise go on towards the score of the
    // new run.
    m_startShowScore = false;
    Board().ClearingRestartBtnCallBack();
    ResetRun();
}

void CommonSmallGameUIWindow::ClearingBtnFenXiangOnClick() {
    AudioManager::PlayClick();
    Main::Instance->ShareManager->ShareMiniGame();
}

void CommonSmallGameUIWindow::ClearingBtnBuyDoubleGoldOnClick() {
    AudioManager::PlayClick();
    // The round on the panel is the one whose coins the privilege doubles at once.
    m_roundCoins = Board().GoldNumber;
    // A second press while the first payment is open must not leave two listeners, each of which
    // would add the coins.
    Main::Instance->EventBus->RemoveListener(EventId::SDK_PAY, {this, &CommonSmallGameUIWindow::OnDoubleGoldPaid});
    Payments::Start(SDKProduct::DoubleCoin, {this, &CommonSmallGameUIWindow::OnDoubleGoldPaid});
}

// The coins come from m_roundCoins and not from the shared number, since a new run may have set
// that to 0 before the payment was answered.
void CommonSmallGameUIWindow::OnDoubleGoldPaid(const Value& payBackData) {
    const int paid = Payments::Finish({this, &CommonSmallGameUIWindow::OnDoubleGoldPaid}, payBackData);
    if (paid != SDKProduct::DoubleCoin) return;
    // The payout of this round was made single before the panel opened: its second half comes now.
    Main::Instance->PurchaseManager->BuyCoin(m_roundCoins);
    ShowDoubleCoin(m_roundCoins);
}

void CommonSmallGameUIWindow::ShowDoubleCoin(int coins) {
    const bool doubled = Main::Instance->UserManager->IsDoubleCoin();
    Clear_GoldNumber->SetNumber(coins);
    Clear_DoubleGoldNumber->SetNumber(coins);
    Clear_DoubleGoldNumber->Object().SetActive(doubled);
    // The icons stand behind the numbers and move with their length: for 3 digits they are at 25 *
    // 3 + 25 = 100 and 40 * 3 + 40 = 160.
    const int coinDigits = Digits(coins);
    GoldIcon2->SetLocalPosition({25.f * coinDigits + 25, 0, 0});
    GoldIcon01->SetLocalPosition({40.f * coinDigits + 40, 0, 0});
    Clear_BuyInfo->SetText(std::to_string(Board().RmbBuyNumber) + Localization::Get("ZHIZUN"));
    // The offer to buy disappears once the privilege is there, and the doubled number takes its
    // turn.
    Clear_BtnDoubleGold->SetActive(!doubled);
}

void CommonSmallGameUIWindow::GameStartBtnRankOnClickSucceed() {
    ShowOnly(RankingListWin);
    const MiniGameService& ranking = *Main::Instance->GameNetwork->MiniGameService;
    const int mine = ranking.GetMiniGameMyRank();
    // A rank below 1 means that the player is not in the list, and a text says so in place of a
    // number.
    MyRank->SetText(mine < 1 ? "暂未上榜" : std::to_string(mine));
    // The lookup is checked, so a game value without a title throws instead of reading past the
    // list.
    UpGameName->SetText(names.at(static_cast<std::size_t>(Board().GameType)));
    CreateRankItems();
    Board().GameStartBtnRankCallBack();
}

// Rows are reused: a row is either in m_rankItemListUse and on show, or in m_rankItemList and
// hidden. Those of the last list are put back first, so cloning is needed only when the new list
// is longer than any before.
void CommonSmallGameUIWindow::CreateRankItems() {
    for (const Ref<MiniGameRankItem>& row : m_rankItemListUse) {
        row->Object().SetActive(false);
        m_rankItemList.push_back(row);
    }
    m_rankItemListUse.clear();
    ScrollView->ResetPosition();
    const std::vector<Cmd::RankUserInfo> rows = Main::Instance->GameNetwork->MiniGameService->GetMiniGameRankInfo();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Ref<MiniGameRankItem> row;
        if (!m_rankItemList.empty()) {
            row = m_rankItemList.back();
            m_rankItemList.pop_back();
        } else {
            const Ref<SceneObject> made = RankItem->Clone(&RankItemPartent->Object());
            made->SetLocalScale(1);
            row = made->Get<MiniGameRankItem>();
        }
        // Only a whole number is a score: "12 分" is none, not 12.
        const int score = ParseInt(rows[i].value.value_or("")).value_or(0);
        // The rank is the place in the received list, counted from 1; the entries must therefore
        // arrive already sorted.
        row->Init(rows[i].name.value_or(""), static_cast<int>(i) + 1, score);
        row->Object().Name = i < 10 ? Format("Item_0{}", i) : Format("Item_{}", i);
        // The grid lays rows out in their order among their siblings; a row taken back keeps its old place there.
        row->Object().SetSiblingIndex(static_cast<int>(i));
        row->Object().SetActive(true);
        m_rankItemListUse.push_back(row);
    }
    // Laid out once the rows are in order and switched on, when the grid can see the final list.
    RankItemPartent->Reposition();
    if (NoRank) NoRank->SetActive(rows.empty());
}

void CommonSmallGameUIWindow::RankListBtnCloseOnClick() {
    AudioManager::PlayClick();
    ShowOnly(GameStartWin);
}

// Sends one coin from a world position to CoinEndGo. Coins that have landed wait hidden in
// m_coinsGO and are taken from there first, so as many exist as were ever in the air together.
void CommonSmallGameUIWindow::GoldFly(const Value& from) {
    Ref<SceneObject> coin;
    if (!m_coinsGO.empty()) {
        coin = m_coinsGO.back();
        m_coinsGO.pop_back();
    } else {
        coin = CoinEffect->Clone(CoinPartent);
        coin->SetLocalScale(1);
        // Attached when the coin is made and not for each flight; a reused coin would otherwise
        // land several times over and enter the pool more than once.
        coin->Get<TweenBezier>()->Finished.Add(
            {this, [this, coin] {
                 coin->SetActive(false);
                 m_coinsGO.push_back(coin);
                 // The gold number is redrawn as the coin lands, not as it starts.
                 Main::Instance->EventBus->FireEvent(EventId::Message_UpdateUI_SmallGame);
                 Main::Instance->EventBus->FireEvent(EventId::Message_UpdateUI_PlayDiglett);
             }});
    }
    const Vec3 start = from.As<Vec3>();
    coin->SetPosition(start);
    const Ref<TweenBezier> flight = coin->Get<TweenBezier>();
    flight->WorldSpace = true;
    flight->p0 = start;
    flight->p3 = CoinEndGo->Position();
    // The bends are in interface units, the ends in world units: unscaled, they swung the coin far off the screen.
    const float unit = CoinPartent->WorldScale().y;
    // With a world scale of 0.01, the first bend lies at (-1.2, 2.6) from the start.
    flight->p1 = start + Vec3(-120, 260, 0) * unit;
    flight->p2 = flight->p3 + Vec3(-60, -200, 0) * unit;
    // The points were changed by hand, so the curve is marked before the coin is shown and its
    // flight restarted.
    flight->Dirty = true;
    coin->SetActive(true);
    flight->Restart();
}

void CommonSmallGameUIWindow::ShowBatter(const Value& count) {
    BatterCount->SetNumber(count.As<int>());
    // The hide of an earlier count is still pending when counts follow quickly, and it would cut
    // the new one short.
    CancelCall("HideBatter");
    // Off and on again, so that the animation begins anew even if the panel is already showing.
    BatterWin->SetActive(false);
    BatterWin->SetActive(true);
    const Ref<Animator> clip = BatterWin->GetInChildren<Animator>();
    // Stays for the length of its animation, or for 1 second if there is none.
    CallLater("HideBatter", clip ? clip->ClipLength() : 1, [this] { HideBatter(); });
}

void CommonSmallGameUIWindow::HideBatter() { BatterWin->SetActive(false); }

void CommonSmallGameUIWindow::GoToShop() {
    // Sent again during the 3-2-1 of an earlier visit, the game waits for this one: the old count would wake it
    // behind the shop.
    StopResumeCountDown();
    // Both flags are set before the offer opens: its window covers this one, and OnDeactive must
    // find the game held already and not put the pause dialog up.
    isGoShop = true;
    m_isGamePause = true;
    countTime = 3;
    Main::Instance->GiftManager->OpenDiamondGift();
}

void CommonSmallGameUIWindow::BackFromShop() {
    isGoShop = false;
    CountDownLabel->Object().SetActive(true);
    // The full number stands for the first second, before the first call lowers it.
    CountDownLabel->SetNumber(countTime);
    CallRepeatedly("StartCountDown", 1, 1, [this] { StartCountDown(); });
}

// From 3 the calls show 2 and then 1; the third reaches 0, hides the label, ends the repetition
// and lets the game go on.
void CommonSmallGameUIWindow::StartCountDown() {
    --countTime;
    if (countTime > 0) return CountDownLabel->SetNumber(countTime);
    CountDownLabel->Object().SetActive(false);
    CancelCall("StartCountDown");
    Main::Instance->EventBus->FireEvent(EventId::Message_Game_Resume);
}

void CommonSmallGameUIWindow::StopResumeCountDown() {
    // Cleared along with the call, or Continue would bring back a label with no count behind it.
    m_countDownHeld = false;
    CancelCall("StartCountDown");
    CountDownLabel->Object().SetActive(false);
}

void MiniGameRankItem::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("RankingIcon", RankingIcon).Add("RankNumber", RankNumber).Add("Name", Name).Add("Score", Score);
}

// The first three ranks get an icon, so rank 2 takes entry 1 of the names, and from rank 4 on the
// number is shown. Both are switched every time because a reused row may have held the other kind.
// A player without a name gets a localized text.
void MiniGameRankItem::Init(const std::string& name, int rank, int score) {
    if (rank >= 1 && rank <= 3) RankingIcon->SetSpriteName(RankIconNames.at(static_cast<std::size_t>(rank) - 1));
    RankingIcon->Object().SetActive(rank < 4);
    RankNumber->Object().SetActive(rank > 3);
    RankNumber->SetNumber(rank);
    Score->SetNumber(score);
    Name->SetText(name.empty() ? Localization::Get("DORVAKIDORVEMI") : name);
}

void MiniGameFingerAnim::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Sprite", Sprite).Optional("mSprite", mSprite);
}

// Without a sprite of its own setting, the one on the same object is watched.
void MiniGameFingerAnim::OnBegin() {
    if (!mSprite) mSprite = Object().Get<engine::Sprite>();
}

// Looks at the current frame name on every tick and shows the second sprite for as long as that
// one frame is up, so the two keep step without a timer. Nothing happens if either is missing.
void MiniGameFingerAnim::Tick() {
    if (Sprite && mSprite) Sprite->SetActive(mSprite->SpriteName() == "xs_img_figer02");
}

}  // namespace tuvo
