#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "minigames/bubble/BubbleGameWin.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "support/GameFixture.h"

namespace tuvo {

class BubbleTest : public GameFixture {
protected:
    void TearDown() override {
        Rules().Draw = BubbleControl().Draw;
        GameFixture::TearDown();
    }
    void Enter() {
        NewGame();
        Play("tap MiniGameBtn; until window 3009; drag 500,600 100,600; drag 500,600 100,600; until visible BubbleBtn");
        Play("tap BubbleBtn; until scene MiniGameBubble; until visible GameStartWin");
        Game = Scenes::FindFirst<BubbleGameWin>();
        ASSERT_TRUE(Game);
    }
    void Start() {
        Enter();
        Play("tap StartBtn; wait 0.1");
    }
    // A board drawn as text, row 0 plain: '.' empty, '1'-'5' colours, 'C' coin. The shooter and the queue hold
    // `colour`.
    void Lay(const std::vector<std::string>& rows, int colour) {
        BubbleControl& rules = Rules();
        const bool started = rules.StartFlag;
        rules.Draw = [colour](int min, int max) { return min == 1 && max == 5 ? colour : max == 100 ? 100 : min; };
        rules.ClearBubbleData();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                if (rows[r][c] == '.') continue;
                const int type = rows[r][c] == 'C' ? BubbleBase::Coin : rows[r][c] - '0';
                rules.BubbleArray[r][c] = std::make_shared<BubbleBase>(type, r, c, r % 2 == 1, BState::Finish);
                rules.CurrentRowCount = r;
            }
        }
        rules.AdvancleBubble(3);
        Game->InitBubbleItemView();
        // The run goes on at once on the new board.
        if (started) Game->GameStartBtnStartOnClick();
        Game->IsNewGuid = true;
    }
    static BubbleControl& Rules() { return BubbleControl::Instance(); }
    static CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
    float BoardY(int row, int column) const { return Game->BoardView(row, column)->Object().LocalPosition().y; }
    // Straight up from the shooter.
    void ShootUp() { Play("tap 320,300"); }
    // A shot of `colour` comes to rest in row 0 at `column` this very frame.
    void Settle(int colour, int column) {
        const Ref<BubbleItemView> view = Game->FindBubbleItemView();
        view->Init(std::make_shared<BubbleBase>(colour, 0, 0, false, BState::Move), Game.Get());
        view->BubbleMoveFinish(view->CellPosition(0, column, false), false, 0, column);
    }
    // Every bubble of the board just below the line, where the run ends.
    static void PushBoardOverTheLine() {
        for (const Ref<BubbleItemView>& view : Scenes::FindAll<BubbleItemView>()) {
            if (view->InItsCell() && view->Bubble()->Row() >= 0) {
                const Vec3 at = view->Object().LocalPosition();
                view->Object().SetLocalPosition({at.x, BubbleItemView::OverLineY - 1, at.z});
            }
        }
    }

    Ref<BubbleGameWin> Game;
};

TEST_F(BubbleTest, EnteringBuildsEveryViewAndLeavesNoOtherGamesSlots) {
    // What another game left behind must not run on this game's buttons.
    Board().ExitGameBtnCloseCallBack = [] {};
    Enter();
    EXPECT_FALSE(Board().ExitGameBtnCloseCallBack);
    EXPECT_TRUE(Board().GameStartBtnStartCallBack);
    int shown = 0;
    for (int r = 0; r < BubbleControl::MaxRow; ++r) {
        for (int c = 0; c < BubbleControl::MaxColumn; ++c) {
            const BubblePtr& bubble = Rules().BubbleArray[r][c];
            ASSERT_EQ(bubble != nullptr, Game->BoardView(r, c) != nullptr) << r << "," << c;
            if (!bubble) continue;
            EXPECT_EQ(Game->BoardView(r, c)->Bubble(), bubble);
            ++shown;
        }
    }
    for (int k = 0; k < BubbleControl::AdvanceRow; ++k)
        EXPECT_EQ(Game->QueueView(k, 0)->Bubble(), Rules().ForwardArray[k][0]);
    EXPECT_GE(shown, 28);
    EXPECT_EQ(Game->EmissionItem()->Bubble(), Rules().EmissionBubble);
    // Every view of the board, the queue and the shooter came from the hundred made at the start.
    EXPECT_LT(Game->PoolSize(), 100u - 28u - 21u - 3u + 1u);
    Play("expect visible PropBtn; expect text \"1个\"");
    // Past the hundred the pool makes more.
    while (Game->PoolSize() > 0) Game->FindBubbleItemView();
    EXPECT_TRUE(Game->FindBubbleItemView());
}

TEST_F(BubbleTest, AStraightShotSettlesUnderAPairOfItsColourBurstsThemAndDropsWhatHungThere) {
    Start();
    Lay({"11122.11", "....3..."}, 2);
    const Ref<BubbleItemView> shot = Game->EmissionItem();
    ShootUp();
    EXPECT_EQ(Game->FlyingCount(), 1u);
    Play("wait 0.8");
    EXPECT_EQ(shot->Bubble()->BubbleState(), BState::Finish);
    EXPECT_EQ(Rules().BubbleScoreNum, 60);
    EXPECT_EQ(Board().ScoreNumber, 60);
    EXPECT_EQ(Game->FallingCount(), 1u);
    EXPECT_EQ(Rules().At(0, 3), nullptr);
    EXPECT_EQ(Rules().At(1, 4), nullptr);
    Play("expect text \"60\"; wait 1");
    EXPECT_EQ(Game->FallingCount(), 0u);
    // Only row 0 is left: three fresh rows slide in above it and it moves down to row 3.
    EXPECT_TRUE(Game->m_isProduce);
    Play("wait 1.2");
    EXPECT_FALSE(Game->m_isProduce);
    ASSERT_TRUE(Game->BoardView(3, 0));
    const float drift =
        BoardY(0, 0) - Game->BoardView(0, 0)->CellPosition(0, 0, Rules().BubbleArray[0][0]->IsIdentitation()).y;
    for (int r = 0; r <= 3; ++r) {
        const BubbleItemView& view = *Game->BoardView(r, 0);
        const float cell = view.CellPosition(r, 0, view.Bubble()->IsIdentitation()).y;
        EXPECT_NEAR(view.Object().LocalPosition().y - cell, drift, 8) << r;
    }
    EXPECT_NEAR(Game->QueueView(0, 0)->Object().LocalPosition().y, BoardY(0, 0) + 69, 1);
}

TEST_F(BubbleTest, ABankShotBouncesOffTheWallAndKeepsItsSpeed) {
    Start();
    Lay({"11111111"}, 2);
    // Up and to the left, into the wall well below the board.
    Play("tap 40,700; wait 0.15");
    ASSERT_EQ(Game->FlyingCount(), 1u);
    Play("wait 0.25");
    const BubbleItemView* shot = nullptr;
    for (const Ref<BubbleItemView>& view : Scenes::FindAll<BubbleItemView>()) {
        if (view->Bubble() && view->Bubble()->BubbleState() == BState::Move) shot = view.Get();
    }
    ASSERT_TRUE(shot);
    const Vec2 v = shot->RigidBody2->Velocity;
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0);
    EXPECT_NEAR(glm::length(v), shot->BubbleMoveSpeed, 1e-3f);
}

TEST_F(BubbleTest, TapsOutsideTheConeOrBelowTheShooterThrowNothing) {
    struct Case {
        float angle;
        const char* throwName;
    };
    for (const Case& c : std::vector<Case>{{30, ""},
                                           {30.5f, "BubbleRight"},
                                           {79.9f, "BubbleRight"},
                                           {80, "BubbleUp"},
                                           {90, "BubbleUp"},
                                           {100, "BubbleUp"},
                                           {100.1f, "BubbleLeft"},
                                           {149.9f, "BubbleLeft"},
                                           {150, ""}}) {
        EXPECT_EQ(BubbleGameWin::ThrowFor(c.angle).value_or(""), c.throwName) << c.angle;
    }
    Start();
    // Beside the shooter: the first touch dismisses the hint all the same. Below it, in screen pixels from the bottom.
    Play("tap 620,880");
    Game->JoyStick({320, 100, 0});
    EXPECT_TRUE(Game->IsNewGuid);
    EXPECT_TRUE(Game->IsShoot);
    EXPECT_EQ(Game->FlyingCount(), 0u);
    Play("expect not visible GuiWinGo");
}

TEST_F(BubbleTest, ALandingFollowsTheAngleOfTheTouchAndNeedsAFreeCell) {
    struct Angle {
        float dx, dy, t;
    };
    for (const Angle& a :
         std::vector<Angle>{{1, 0, 0}, {0, 1, 90}, {0, -1, -90}, {-1, 0, 180}, {-1, -1, -135}, {1, 1, 45}}) {
        EXPECT_NEAR(BubbleItemView::TouchAngle(a.dx, a.dy), a.t, 1e-3f) << a.dx << "," << a.dy;
    }
    Start();
    Lay({"11111111", "1......."}, 2);
    const BubbleItemView& touched = *Game->BoardView(0, 3);
    BubbleItemView& shot = *Game->EmissionItem();
    const auto landingAt = [&](Vec2 offset) {
        const Vec3 at = touched.Object().LocalPosition();
        shot.Object().SetLocalPosition({at.x + offset.x, at.y + offset.y, 0});
        return shot.FindLanding(touched);
    };
    // Straight from below: the lower right cell, the lower left needs an angle below -90.
    const auto below = landingAt({0, -70});
    ASSERT_TRUE(below);
    EXPECT_EQ(std::pair(below->Row, below->Column), std::pair(1, 3));
    EXPECT_TRUE(below->IsIdentitation);
    // Straight from above a bubble of row 1 no rule fits.
    const BubbleItemView& lower = *Game->BoardView(1, 0);
    const Vec3 l = lower.Object().LocalPosition();
    shot.Object().SetLocalPosition({l.x, l.y + 70, 0});
    EXPECT_FALSE(shot.FindLanding(lower));
    // From the left of column 0: there is no column -1.
    const BubbleItemView& edge = *Game->BoardView(0, 0);
    const Vec3 e = edge.Object().LocalPosition();
    shot.Object().SetLocalPosition({e.x - 70, e.y - 5, 0});
    EXPECT_FALSE(shot.FindLanding(edge));
    Rules().BubbleArray[1][3] = std::make_shared<BubbleBase>(1, 1, 3, true, BState::Finish);
    EXPECT_FALSE(landingAt({0, -70}));
}

TEST_F(BubbleTest, EachSideOfABubbleTakesTheShotsOfItsOwnAnglesAndTheEdgesSendThemBelow) {
    struct Case {
        int row, column;
        float angle;
        // The cell and where it lies across from the touched bubble; a row of -1 for none.
        int toRow, toColumn;
        float dx;
    };
    const std::vector<Case> cases{
        {2, 3, 0, 2, 4, 78},
        {2, 3, 29.9f, 2, 4, 78},
        {2, 3, 30.1f, 1, 3, 39},
        {2, 3, 89.9f, 1, 3, 39},
        {2, 3, 90, -1, 0, 0},
        {2, 3, 90.1f, 1, 2, -39},
        {2, 3, 149.9f, 1, 2, -39},
        {2, 3, 150.1f, 2, 2, -78},
        {2, 3, -150.1f, 2, 2, -78},
        {2, 3, -149.9f, 3, 2, -39},
        {2, 3, -90.1f, 3, 2, -39},
        {2, 3, -90, 3, 3, 39},
        {2, 3, -30.1f, 3, 3, 39},
        {2, 3, -29.9f, 2, 4, 78},
        // An indented row leans right: its upper and lower cells are its own column and the next.
        {1, 3, 60, 0, 4, 39},
        {1, 3, 120, 0, 3, -39},
        {1, 3, -60, 2, 4, 39},
        {1, 3, -120, 2, 3, -39},
        // The last column of an indented row is no cell, nor is anything left of column 0.
        {1, 6, 0, -1, 0, 0},
        {2, 0, -170, -1, 0, 0},
        // Below the corners of a plain row the shot goes into the indented row's first or last cell.
        {2, 7, -60, 3, 6, -39},
        {2, 0, -120, 3, 0, 39},
        // Below the first bubble of an indented row, coming from the left too.
        {1, 0, -170, 2, 0, -39},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{},{} at {}", c.row, c.column, c.angle));
        std::vector<std::string> board(c.row + 1, "........");
        board[c.row][c.column] = '1';
        Lay(board, 2);
        const BubbleItemView& touched = *Game->BoardView(c.row, c.column);
        BubbleItemView& shot = *Game->EmissionItem();
        const Vec3 at = touched.Object().LocalPosition();
        const float t = glm::radians(c.angle);
        shot.Object().SetLocalPosition({at.x + 70 * std::cos(t), at.y + 70 * std::sin(t), 0});
        const std::optional<BubbleLanding> landing = shot.FindLanding(touched);
        if (c.toRow < 0) {
            EXPECT_FALSE(landing);
            continue;
        }
        ASSERT_TRUE(landing);
        EXPECT_EQ(std::pair(landing->Row, landing->Column), std::pair(c.toRow, c.toColumn));
        EXPECT_EQ(landing->IsIdentitation, (c.toRow % 2 == 1));
        EXPECT_NEAR(landing->Position.x - at.x, c.dx, 0.01f);
        EXPECT_NEAR(landing->Position.y - at.y, 69.f * static_cast<float>(c.row - c.toRow), 0.01f);
    }
}

TEST_F(BubbleTest, TwoFingersAtOnceThrowOneBubbleAndAShotThroughTheTopRowSettlesInItUnderTheWaitingRow) {
    Start();
    Lay({"111..111"}, 2);
    const Ref<BubbleItemView> shot = Game->EmissionItem();
    Play("hold 320,300 330,300; release; wait 0.1");
    EXPECT_EQ(Game->FlyingCount(), 1u);
    Play("wait 0.9");
    EXPECT_EQ(Game->FlyingCount(), 0u);
    // The second finger skipped no bubble: the one loaded now is the one that was next.
    EXPECT_EQ(Game->EmissionItem()->Bubble(), Rules().EmissionBubble);
    // Straight up through the gap it meets the first waiting row from below, and takes the cell of row 0 under it.
    ASSERT_EQ(Rules().At(0, 4), shot->Bubble());
    EXPECT_FALSE(shot->Bubble()->IsIdentitation());
    EXPECT_TRUE(Rules().ForwardArray[0][0]->IsIdentitation());
    EXPECT_EQ(Game->BoardView(0, 4), shot);
    EXPECT_NEAR(shot->Object().LocalPosition().x, shot->CellPosition(0, 4, false).x, 0.01f);
    EXPECT_NEAR(BoardY(0, 4), BoardY(0, 0), 1);
}

TEST_F(BubbleTest, ShotsIgnoreShotsAndGoBackToThePoolWhenTheyCannotSettleOrTheBoardIsNew) {
    Start();
    Lay({"11111111", "1111111.", "11111111"}, 2);
    const std::size_t idle = Game->PoolSize();
    const Ref<BubbleItemView> shot = Game->EmissionItem();
    ShootUp();
    const Vec2 flying = shot->RigidBody2->Velocity;
    // The next bubble is no board bubble; nor is one that has already burst.
    shot->OnTouchEnter(*Game->PropItem()->CircleCollider2);
    EXPECT_EQ(shot->RigidBody2->Velocity, flying);
    // Touching the second waiting row would put it above the board.
    shot->OnTouchEnter(*Game->QueueView(1, 2)->CircleCollider2);
    EXPECT_EQ(Game->FlyingCount(), 0u);
    EXPECT_FALSE(shot->Bubble());
    EXPECT_EQ(Game->PoolSize(), idle + 1);

    Play("wait 1");
    const Ref<BubbleItemView> second = Game->EmissionItem();
    ShootUp();
    ASSERT_EQ(Game->FlyingCount(), 1u);
    Board().ExitGameBtnRestartCallBack();
    EXPECT_EQ(Game->FlyingCount(), 0u);
    EXPECT_NE(second->Bubble() ? second->Bubble()->BubbleState() : BState::Prop, BState::Move);
    // The end of the old throw loads nothing on the new board.
    const Ref<BubbleItemView> loaded = Game->EmissionItem();
    Main::Instance->EventBus->FireEvent(EventId::Message_BUBBLE_GAME);
    EXPECT_EQ(Game->EmissionItem(), loaded);
}

TEST_F(BubbleTest, ThePropBallIsFreeFirstThenCostsItsPricePlusTenAUse) {
    Start();
    Lay({"11111111", "1111111.", "11111111", "1111111."}, 2);
    ShootUp();
    Play("wait 1; tap PropBtn");
    EXPECT_EQ(Game->EmissionItem()->Bubble()->BubbleType(), BubbleBase::PropBall);
    Play("expect text \"10\"; expect visible ZuanShiSpr; expect diamonds = 100");
    ShootUp();
    Play("wait 1; tap PropBtn; expect diamonds = 90; expect text \"20\"");
    ShootUp();
    Play("wait 1; tap PropBtn; expect diamonds = 70; expect text \"30\"");
    ShootUp();
    // Exactly the price is enough.
    Play("wait 1; set diamonds 30; tap PropBtn; expect diamonds = 0; expect text \"40\"");
    ShootUp();
    Play("wait 1; set diamonds 5; tap PropBtn");
    EXPECT_FALSE(Rules().StartFlag);
    // The game's own pause stops the board, not time: its checks go on, and so does the speed-up.
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(Game->IsCallPending("PushCheck"));
    EXPECT_NE(Game->EmissionItem()->Bubble()->BubbleType(), BubbleBase::PropBall);
    Play("expect diamonds = 5");
    Main::Instance->EventBus->FireEvent(EventId::Message_Game_Resume);
    EXPECT_TRUE(Rules().StartFlag);
    // A new start counts the uses afresh.
    Board().ExitGameBtnRestartCallBack();
    Play("expect text \"10\"");
}

// Black, as the other games dim what cannot be used, but seen through, so that the ball stands out in its socket.
TEST_F(BubbleTest, ThePropButtonIsBlackUntilTheThrowIsOver) {
    Start();
    Lay({"11111111", "1111111.", "11111111", "1111111."}, 2);
    Play("wait 1; tap PropBtn");
    const Color socket = Game->sprBG->Tint, ball = Game->PropItem()->BubbleSpr->Tint;
    EXPECT_EQ(Vec3(socket.r, socket.g, socket.b), Vec3(0));
    EXPECT_EQ(Vec3(ball.r, ball.g, ball.b), Vec3(0));
    EXPECT_GT(ball.a, socket.a);
    Play("expect not touchable PropBtn");
    ShootUp();
    Play("wait 1; expect touchable PropBtn");
    EXPECT_EQ(Game->sprBG->Tint, Color::White());
    EXPECT_EQ(Game->PropItem()->BubbleSpr->Tint, Color::White());
}

TEST_F(BubbleTest, ThePropBallPiercesTheBoardAndVanishesAtTheQueueOrAfterAWall) {
    Start();
    Lay({"11111111", "2222222.", "33333333"}, 4);
    ShootUp();
    Play("wait 1; tap PropBtn");
    const Ref<BubbleItemView> ball = Game->EmissionItem();
    ShootUp();
    Play("wait 1");
    // Straight through the three rows, bursting what it touched, for nothing but coins.
    EXPECT_EQ(Rules().At(2, 3), nullptr);
    EXPECT_EQ(Rules().At(0, 3), nullptr);
    EXPECT_TRUE(Rules().At(0, 0));
    EXPECT_FALSE(ball->Bubble());
    EXPECT_EQ(Rules().BubbleScoreNum, 0);

    // Into the wall: gone 0.2 s later; and a ball recycled before then does not take back its reused view.
    Play("wait 1; tap PropBtn");
    const Ref<BubbleItemView> second = Game->EmissionItem();
    Play("tap 40,700; wait 0.4");
    ASSERT_TRUE(second->IsCallPending("DestrBall"));
    Game->RecycleBubbleItemView(second);
    const Ref<BubbleItemView> reused = Game->FindBubbleItemView();
    ASSERT_EQ(reused, second);
    reused->Init(Rules().BubbleArray[0][0], Game.Get());
    Play("wait 0.3");
    EXPECT_TRUE(reused->Bubble());
}

TEST_F(BubbleTest, AtTheLineTheRunEndsAndAReviveKeepsTheScoreOnADriftingBoard) {
    Start();
    Lay({"11122111", "1.....1.", "11....11"}, 2);
    ShootUp();
    Play("wait 0.9");
    ASSERT_EQ(Board().ScoreNumber, 60);
    PushBoardOverTheLine();
    Play("wait 0.1");
    EXPECT_TRUE(Board().IsGameOver);
    EXPECT_FALSE(Rules().StartFlag);
    Play("until visible GameOverWin; tap ReviveBtn; expect diamonds = 90; wait 0.1");
    EXPECT_EQ(Board().ScoreNumber, 60);
    EXPECT_EQ(Rules().BubbleScoreNum, 60);
    EXPECT_TRUE(Game->IsNewGuid);
    Play("expect not visible GuiWinGo");
    const float before = BoardY(0, 0);
    Play("wait 1");
    EXPECT_LT(BoardY(0, 0), before);
}

TEST_F(BubbleTest, AShotStillOnItsWayWhenTheRunEndsStopsThereAndBurstsNothing) {
    Start();
    Lay({"11C22.11", "....3..."}, 2);
    const Ref<BubbleItemView> shot = Game->EmissionItem();
    ShootUp();
    Play("wait 0.1");
    ASSERT_EQ(Game->FlyingCount(), 1u);
    // The board reaches the line while the shot flies up to the pair beside the coin.
    Game->OverBubbleGame();
    const Vec3 stopped = shot->Object().LocalPosition();
    Play("wait 1");
    EXPECT_EQ(shot->Object().LocalPosition(), stopped);
    EXPECT_EQ(shot->Bubble()->BubbleState(), BState::Move);
    EXPECT_TRUE(Rules().At(0, 3));
    EXPECT_TRUE(Rules().At(0, 2));
    EXPECT_EQ(Rules().BubbleScoreNum, 0);
    EXPECT_EQ(Rules().BubbleCoinNum, 0);
    // The revive's board goes on from the score that the panel showed.
    Play("until visible GameOverWin; tap ReviveBtn; wait 0.1");
    EXPECT_EQ(Game->FlyingCount(), 0u);
    EXPECT_EQ(Rules().BubbleScoreNum, 0);
}

TEST_F(BubbleTest, APropBallLoadedButNotThrownWhenTheRunEndsIsStillLoadedAfterTheRevive) {
    Start();
    Lay({"11111111", "1111111.", "11111111", "1111111."}, 2);
    Play("tap PropBtn");
    ASSERT_EQ(Game->EmissionItem()->Bubble()->BubbleType(), BubbleBase::PropBall);
    PushBoardOverTheLine();
    Play("wait 0.1; until visible GameOverWin; tap ReviveBtn; expect diamonds = 90; wait 0.1");
    EXPECT_EQ(Game->EmissionItem()->Bubble()->BubbleType(), BubbleBase::PropBall);
    EXPECT_EQ(Rules().PropBubble, Game->PropItem()->Bubble());
    Play("expect not touchable PropBtn; expect text \"10\"");
    const Ref<BubbleItemView> ball = Game->EmissionItem();
    ShootUp();
    Play("wait 0.3");
    EXPECT_EQ(ball->Bubble() ? ball->Bubble()->BubbleState() : BState::Finish, BState::Move);
}

TEST_F(BubbleTest, AnIdleBoardStandsStillUntilTheFirstTouchThenLastsAboutAMinute) {
    Start();
    const float before = BoardY(0, 0);
    Play("wait 2");
    EXPECT_EQ(BoardY(0, 0), before);
    const BubbleItemView& view = *Game->BoardView(0, 0);
    EXPECT_EQ(view.DriftSpeed(0), view.VerticalSpeedMin);
    EXPECT_EQ(view.DriftSpeed(1000), view.VerticalSpeedMax);
    Game->IsNewGuid = true;
    int seconds = 0;
    while (!Board().IsGameOver && seconds < 120) {
        Play("wait 1");
        ++seconds;
    }
    EXPECT_GE(seconds, 45);
    EXPECT_LE(seconds, 90);
}

// The board creeps as far in a second on a slow device as on a fast one.
TEST_F(BubbleTest, TheBoardCreepsAsFastAtAnyFrameRate) {
    Start();
    Game->IsNewGuid = true;
    std::map<int, float> crept;
    for (const int rate : {30, 8, 60}) {
        const float before = BoardY(0, 0);
        Play(Format("rate {}; wait 1", rate));
        crept[rate] = before - BoardY(0, 0);
    }
    EXPECT_GT(crept[30], 0);
    EXPECT_NEAR(crept[8], crept[30], crept[30] * 0.05f);
    EXPECT_NEAR(crept[60], crept[30], crept[30] * 0.05f);
}

TEST_F(BubbleTest, QueueRowsFindTheirHeightWhenTheTopLeftBubbleHasBurst) {
    Start();
    Lay({"1......."}, 2);
    Game->CheckScreeBubble();
    ASSERT_TRUE(Game->m_isProduce);
    // A shot bursts the top left bubble while the rows slide in.
    const BubblePtr corner = Rules().BubbleArray[0][0];
    Rules().BubbleArray[0][0] = nullptr;
    Game->RecycleBubbleItemView(Game->BoardView(0, 0));
    Play("wait 1.2");
    EXPECT_FALSE(Game->m_isProduce);
    EXPECT_NEAR(Game->QueueView(0, 0)->Object().LocalPosition().y, BoardY(0, 1) + 69, 1);
}

TEST_F(BubbleTest, RefilledRowsComeToRestInTheirCellsAndAShotSettledMeanwhileSlidesWithThem) {
    Start();
    // Only rows 0 and 1 are left: they and two new rows slide two rows down, and no further.
    Lay({"11111111", "2222222."}, 3);
    Play("wait 0.5");
    const auto offset = [this](int row, int column) {
        const BubbleItemView& view = *Game->BoardView(row, column);
        return BoardY(row, column) - view.CellPosition(row, column, view.Bubble()->IsIdentitation()).y;
    };
    const float before = offset(0, 0);
    Game->CheckScreeBubble();
    Play("wait 1");
    ASSERT_FALSE(Game->m_isProduce);
    for (int r = 0; r <= 3; ++r) EXPECT_NEAR(offset(r, 0), before, 3) << r;

    // An emptied board: three rows slide in while the next shot flies up to them, and it settles under the lowest.
    Rules().Draw = [n = 0](int min, int max) mutable {
        return max == 100 ? 100 : min == 1 && max == 5 ? 1 + n++ % 4 : min;
    };
    Rules().ClearBubbleData();
    Rules().AdvancleBubble(3);
    Rules().Draw = [](int min, int max) { return max == 100 ? 100 : min == 1 && max == 5 ? 5 : min; };
    Game->InitBubbleItemView();
    Game->GameStartBtnStartOnClick();
    Game->IsNewGuid = true;
    Game->CheckScreeBubble();
    const Ref<BubbleItemView> shot = Game->EmissionItem();
    ShootUp();
    Play("wait 1.5");
    ASSERT_EQ(shot->Bubble()->BubbleState(), BState::Finish);
    const int row = shot->Bubble()->Row(), column = shot->Bubble()->Column();
    ASSERT_EQ(row, 3);
    EXPECT_NEAR(offset(row, column), offset(2, column), 1);
}

TEST_F(BubbleTest, RowsSlidingInWhenThePropSendsThePlayerToTheShopAreInPlaceOnTheWayBack) {
    Start();
    ShootUp();
    Play("wait 1; tap PropBtn; wait 0.1");
    ShootUp();
    Play("wait 1.5");
    Lay({}, 2);
    Game->CheckScreeBubble();
    // The shop stops the board, not the refill's wait.
    Play("wait 0.2; set diamonds 0; tap PropBtn; until window 3002; wait 2; tap GoldShopWindow/CloseBtn; wait 4");
    ASSERT_TRUE(Rules().StartFlag);
    for (int r = 0; r <= 2; ++r) {
        const BubbleItemView& view = *Game->BoardView(r, 0);
        // Give or take the drift since.
        EXPECT_NEAR(BoardY(r, 0), view.CellPosition(r, 0, view.Bubble()->IsIdentitation()).y, 15) << r;
    }
    EXPECT_NEAR(Game->QueueView(0, 0)->Object().LocalPosition().y, BoardY(0, 0) + 69, 1);
}

TEST_F(BubbleTest, ABurstJustBeforeTheLastOnesPopsAreClearedStillPopsAndItsCoinFlies) {
    Start();
    Lay({"11...22C", "5555555."}, 4);
    Settle(1, 2);
    // The first burst's views go back 0.3 s after it, the second's pops were to start 0.1 s after it.
    Play("wait 0.22");
    Settle(2, 4);
    ASSERT_EQ(Rules().BubbleScoreNum, 220);
    // The coin's flight brings the counters up to date.
    Play("wait 2; expect text \"220\"");
}

TEST_F(BubbleTest, ACoinSendsOneCoinToTheCounterWhateverBurstsSoonAfterIt) {
    Start();
    const auto flights = std::make_shared<int>(0);
    Main::Instance->EventBus->AddListener(EventId::Message_Gold_Fly, [flights](const Value&) { ++*flights; });
    // The prop ball meets the coin first and bursts four more bubbles on its way up, a frame or two apart.
    Lay({"22222222", "4444444.", "111C1111", "5555555."}, 3);
    Play("tap PropBtn; tap 320,300; wait 1.5");
    ASSERT_EQ(Rules().BubbleCoinNum, 1);
    EXPECT_EQ(*flights, 1);
    // A group with a coin, and another group a moment later.
    Lay({"11...22C", "5555555."}, 4);
    Settle(2, 4);
    Play("wait 0.15");
    Settle(1, 2);
    Play("wait 2");
    EXPECT_EQ(Rules().BubbleCoinNum, 2);
    EXPECT_EQ(*flights, 2);
}

TEST_F(BubbleTest, CoinsThatOnlyFellShowOnTheCountersAtOnceWithThePointsOfTheirBurst) {
    Start();
    // The pair and the shot burst; the bubble under them and the coin under that fall, and no coin flies.
    Lay({"11......", "4.......", "C......."}, 2);
    const Ref<BubbleItemView> view = Game->FindBubbleItemView();
    view->Init(std::make_shared<BubbleBase>(1, 0, 0, false, BState::Move), Game.Get());
    view->BubbleMoveFinish(view->CellPosition(0, 2, false), false, 0, 2);
    ASSERT_EQ(Rules().BubbleScoreNum, 100);
    ASSERT_EQ(Rules().BubbleCoinNum, 1);
    Play("wait 0.1; expect text \"100\"");
    EXPECT_EQ(Board().GoldNumber, 1);
}

TEST_F(BubbleTest, TheViewsAndTheBoardsLinkGoWithTheScene) {
    Start();
    const Ref<BubbleItemView> view = Game->EmissionItem();
    Play("tap PauseBtn; until visible ExitGameWin; tap QuitBtn; until state Terrace");
    EXPECT_FALSE(view);
    EXPECT_EQ(Rules().BubbleWin, nullptr);
    EXPECT_FALSE(Board().GameStartBtnStartCallBack);
}

TEST_F(BubbleTest, ThePropPressedAsTheRunEndsAtTheLineIsNotTaken) {
    Start();
    Lay({"11111111", "1111111.", "11111111", "1111111."}, 2);
    PushBoardOverTheLine();
    Play("wait 0.1");
    ASSERT_TRUE(Board().IsGameOver);
    // The revive deals a new board, which would not keep the prop ball either.
    Play("tap PropBtn; until visible GameOverWin; expect text \"1个\"");
    EXPECT_NE(Game->EmissionItem()->Bubble()->BubbleType(), BubbleBase::PropBall);
}

}  // namespace tuvo
