/*
 * Runs a tile-linking game: the player picks two tiles of one kind, and they clear if a line with
 * at most two bends joins them through empty cells. A tap makes LinkGameItem fire its ID over the
 * event bus; LinkGameWindow collects two picks, looks for a path, scores it and tells both tiles
 * to clear. When its burst ends, a tile fires another event, and the window shuffles the fruit if
 * no pair can be joined. A repeating timer drains the level clock. Game-wide state such as score,
 * gold, IsNextBtn and IsGameOver lives in the shared Board(), whose callback slots drive start,
 * pause, revive and restart.
 */
#include "minigames/link/LinkGame.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "core/Utils.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(LinkGameItem);
REGISTER_BEHAVIOUR(LinkGameWindow);

namespace {

constexpr int Game = static_cast<int>(MiniGameManager::Game::Link);
constexpr float Pitch = 76;
CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
void Fire(int event, const Value& data = {}) { Main::Instance->EventBus->FireEvent(event, data); }
Ref<SceneObject> MakeEffect(int id, SceneObject& parent) {
    const Ref<SceneObject> effect = ResourceMgr::Instantiate(id, RegularResType::Effect, &parent);
    effect->SetLocalPosition({0, 0, -1});
    effect->SetActive(false);
    return effect;
}
// Only the inner 6 by 7 block, 42 cells, ever holds fruit; the ring around it stays empty so that
// lines can run round the outside. Id 9 is column 1, row 1 and counts as inner, while id 8 is
// column 0 and does not.
bool Inner(int id) {
    const int col = id % 8, row = id / 8;
    return col >= 1 && col <= 6 && row >= 1 && row <= 7;
}

}  // namespace

void LinkGameItem::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Background", Background)
        .Add("Select", Select)
        .Add("Btn", Btn)
        .Add("Icon", Icon)
        .Add("Position", Position)
        .Add("Rotation1", Rotation1)
        .Add("m_Animator", m_Animator)
        .Add("FruitName", FruitName);
}

void LinkGameItem::OnCreate() {
    m_effectVertical = MakeEffect(12002, Object());
    m_effectBend = MakeEffect(12001, Object());
    m_effectClear = MakeEffect(12003, Object());
    m_effectInclusive = MakeEffect(12007, Object());
    m_effectError = MakeEffect(12009, Object());
    TouchListener::Of(Btn).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) {
                                            if (pressed) SelectOnClick();
                                        }});
}

// Redraws the tile from FruitTypeState, so set the kind first and call this after. It does nothing
// while IsNextBtn is false, which is the wait between the last match of a level and the next deal.
void LinkGameItem::Init() {
    if (!Board().IsNextBtn) return;
    Object().SetLocalScale(1);
    m_Animator->SetEnabled(false);
    Btn->SetActive(!IsEmpty());
    Background->SetActive(!IsEmpty());
    Icon->Object().SetActive(!IsEmpty());
    Select->SetActive(false);
    // The lookup also runs for an empty tile, so FruitName needs an entry for every FruitType
    // value, Default included; at() throws if the list is too short.
    Icon->SetSpriteName(FruitName.at(static_cast<std::size_t>(FruitTypeState)));
    Position->SetText(Format("{},{}", Column(), Row()));
    m_effectError->SetActive(false);
    if (!IsEmpty() && Rotation1) {
        Icon->Object().SetActive(false);
        Rotation1->Restart();
        // The picture stays hidden for the first half of the turn and appears at its midpoint, as
        // if the tile flipped over.
        CallLater("ShowIcon", Rotation1->Duration / 2, [this] { Icon->Object().SetActive(true); });
    }
}

void LinkGameItem::Reset() {
    // Delayed calls go first: a pop or burst left pending would later blank the tile or fire
    // Message_Again_Level for a board that has been replaced.
    CancelAllCalls();
    m_clearing = false;
    FruitTypeState = FruitType::Default;
    Icon->Object().SetActive(false);
    Select->SetActive(false);
    HidePath();
    m_effectClear->SetActive(false);
    m_effectError->SetActive(false);
    Object().SetLocalScale(1);
}

// For cells of the outer ring. The object itself stays active, because the path effects are its
// children and a line may cross this cell.
void LinkGameItem::SetActiveHide() {
    Btn->SetActive(false);
    Icon->Object().SetActive(false);
    Position->Object().SetActive(false);
    Background->SetActive(false);
}

void LinkGameItem::SelectOnClick() {
    // A matched tile is on its way out and takes no more taps.
    if (IsEmpty() || m_clearing) return;
    if (!LinkGameWindow::m_isGuideOver && ID != 9 && ID != 10) return;
    m_Animator->SetEnabled(true);
    m_Animator->PlayAt("Pop", 0);
    CallLater("Tapped", m_Animator->ClipLength(), [this] {
        m_Animator->SetEnabled(false);
        Object().SetLocalScale(1);
    });
    // The frame goes on before the event is fired, since the window's handler may take it off
    // again when this tap completes a pair.
    Select->SetActive(true);
    Fire(EventId::Message_Fruit_Click, ID);
}

void LinkGameItem::ClearSelect() { Select->SetActive(false); }

void LinkGameItem::SelectError() {
    Utils::PlayParticleSystem(*m_effectError);
    CallLater("Error", std::max(Utils::GetParticleSystemDuration(*m_effectError), 0.f),
              [this] { m_effectError->SetActive(false); });
}

// Clears a matched tile in two steps: the pop clip, then the burst. The kind is kept until the pop
// ends, so the cell still blocks lines during the pop, while m_clearing refuses taps from the
// first moment until the burst is over.
void LinkGameItem::ClearAway() {
    m_clearing = true;
    m_Animator->SetEnabled(true);
    m_Animator->PlayAt("Pop", 0);
    m_effectError->SetActive(false);
    CallLater("Clear", m_Animator->ClipLength(), [this] {
        // Gold is counted here, once per tile, so a gold pair adds 2. The test must come before
        // the kind is reset to Default.
        if (FruitTypeState == FruitType::Gold) {
            ++Board().GoldNumber;
            Fire(EventId::Message_Gold_Fly, Object().Position());
        }
        FruitTypeState = FruitType::Default;
        Utils::PlayParticleSystem(*m_effectClear);
        CallLater("Burst", BurstSeconds(), [this] {
            Icon->Object().SetActive(false);
            Background->SetActive(false);
            m_effectClear->SetActive(false);
            Object().SetLocalScale(1);
            m_Animator->SetEnabled(false);
            m_clearing = false;
            // Fired last, when the tile is empty and no longer clearing, so that a shuffle started
            // by this event may deal a fruit into this cell.
            Fire(EventId::Message_Again_Level);
        });
    });
}

// Shows this cell's piece of the line, turned by angle in degrees. Type 1 adds the bend, type 2
// the straight piece, and 0, used for the two ends, shows only m_effectInclusive.
void LinkGameItem::SetEffectAngle(int type, float angle) {
    m_effectInclusive->SetActive(true);
    m_effectInclusive->SetLocalEuler({0, 0, angle});
    if (type == 1) {
        m_effectBend->SetActive(true);
        m_effectBend->SetLocalEuler({0, 0, angle});
    } else if (type == 2) {
        m_effectVertical->SetActive(true);
        m_effectVertical->SetLocalEuler({0, 0, angle});
    }
    // The line goes with the burst of the two tiles that it joins.
    CallLater("Path", BurstSeconds(), [this] {
        HidePath();
        // ClearAway leaves the button on, so it goes off here for the matched tiles. The picture
        // of a tile still popping must stay until its burst ends. A fruit dealt onto this cell in
        // the meantime is neither empty nor clearing and keeps both.
        if (IsEmpty() || m_clearing) {
            Btn->SetActive(false);
            if (IsEmpty()) Icon->Object().SetActive(false);
        }
    });
}

float LinkGameItem::BurstSeconds() const { return std::max(Utils::GetParticleSystemDuration(*m_effectClear), 0.f); }

void LinkGameItem::HidePath() {
    m_effectVertical->SetActive(false);
    m_effectBend->SetActive(false);
    m_effectInclusive->SetActive(false);
}

void LinkGameWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ItemsGrid", ItemsGrid)
        .Add("ProgressBar", ProgressBar)
        .Add("ProgressBarSlider", ProgressBarSlider)
        .Add("Foreground", Foreground)
        .Add("Timelabel", Timelabel)
        .Add("Buy", Buy)
        .Add("BuyPrice", BuyPrice)
        .Add("PropCount", PropCount)
        .Add("GuideWindow1", GuideWindow1)
        .Add("Fingers1", Fingers1)
        .Add("Fingers2", Fingers2);
    fields.Handler("PropUseBtnPropUseOnClick", this, &LinkGameWindow::PropUseBtnPropUseOnClick);
}

void LinkGameWindow::OnCreate() {
    WindowBase::OnCreate();
    ShowPlayPanels(false);
    GuideWindow1->SetActive(false);
    m_effect12005 = MakeEffect(12005, *ProgressBar);
    m_effect12006 = MakeEffect(12006, *ProgressBar);
}

void LinkGameWindow::ShowPlayPanels(bool shown) {
    ProgressBar->SetActive(shown);
    Buy->SetActive(shown);
    ItemsGrid->SetActive(shown);
}

void LinkGameWindow::OnBegin() {
    WindowBase::OnBegin();
    m_minigametable = Main::Instance->MiniGameManager->GetMiniTableById(Game);
    // Dropping the old tiles makes the next StartGame build a new set, as it clones cells only
    // when this list is empty.
    m_gameAllItem.clear();
    EventBus& events = *Main::Instance->EventBus;
    events.AddListener(EventId::Message_UpdateUI_PlayDiglett, {this, &LinkGameWindow::OnUpdateGameUIWindow});
    events.AddListener(EventId::Message_Fruit_Click, {this, &LinkGameWindow::ItemBtnOnClickCall});
    events.AddListener(EventId::Message_Game_Resume, {this, &LinkGameWindow::ResumeGame});
    events.AddListener(EventId::Message_Again_Level, {this, &LinkGameWindow::AgainLevel});
    CommonSmallGameUIDataManager& board = Board();
    board.ClearSlots();
    // The board shows first, so that its tiles are made before they are dealt.
    board.GameStartBtnStartCallBack = {this, [this] {
                                           ShowPlayPanels(true);
                                           StartGame();
                                       }};
    board.GameWindowUIBtnCloseCallBack = {this, [this] {
                                              // Between two levels the close button does not
                                              // pause: the pending NextLevel call would otherwise
                                              // deal a new board in the middle of the pause.
                                              if (!Board().IsNextBtn) return;
                                              if (!m_isGuideOver) GuideWindow1->SetActive(false);
                                              PauseGame();
                                          }};
    board.ExitGameBtnCloseCallBack = {this, [this] {
                                          ResumeGame();
                                          if (!m_isGuideOver) GuideWindow1->SetActive(true);
                                      }};
    board.ExitGameBtnYesCallBack = {this, [this] { m_buyPropCount = 1; }};
    board.ExitGameBtnRestartCallBack = {this, &LinkGameWindow::Restart};
    board.ClearingRestartBtnCallBack = {this, [this] { Restart(); }};
    board.GameOverBtnBuyCallBack = {this, [this] {
                                        // The time-out only forgot the picks and left their frames
                                        // showing, so the revive takes the frames off all tiles
                                        // before the clock restarts with the full time of the
                                        // level.
                                        for (const Ref<LinkGameItem>& tile : m_gameAllItem) tile->ClearSelect();
                                        ResumeGame();
                                        m_gameRemainingTime = m_gameCurrentMaxTime;
                                    }};
    board.GameOverBtnCloseCallBack = {this, [this] {
                                          m_buyPropCount = 1;
                                          for (const Ref<LinkGameItem>& tile : m_gameAllItem) tile->Reset();
                                          ShowPlayPanels(false);
                                      }};
    board.ClearingCloseBtnCallBack = {this, [this] {
                                          m_buyPropCount = 1;
                                          ShowPlayPanels(false);
                                      }};
}

// Undoes OnBegin: each listener is removed with the same object and method it was added with, so a
// listener added there needs its counterpart here.
void LinkGameWindow::OnDeactivate() {
    EventBus& events = *Main::Instance->EventBus;
    events.RemoveListener(EventId::Message_UpdateUI_PlayDiglett, {this, &LinkGameWindow::OnUpdateGameUIWindow});
    events.RemoveListener(EventId::Message_Fruit_Click, {this, &LinkGameWindow::ItemBtnOnClickCall});
    events.RemoveListener(EventId::Message_Game_Resume, {this, &LinkGameWindow::ResumeGame});
    events.RemoveListener(EventId::Message_Again_Level, {this, &LinkGameWindow::AgainLevel});
    Board().ClearSlots();
    TimerManager::StopAllTimerByTarget(this);
    WindowBase::OnDeactivate();
}

// Relies on tiles being stored row by row with ID equal to index. An index past the list throws,
// but a column that is too large quietly lands in the next row, so callers must keep col below
// m_column.
Ref<LinkGameItem> LinkGameWindow::Tile(int col, int row) const {
    return m_gameAllItem.at(static_cast<std::size_t>(row * m_column + col));
}

// Gives the tile count and seconds for a level counted from 0. Level 0 has 20 tiles and 60
// seconds; level 11 is the first with all 42 inner cells filled. After that each level loses 2
// seconds: level 12 gets 60 - (24 + 20 - 42) = 58, and from level 31 on it stays at 20.
std::pair<int, float> LinkGameWindow::LevelSize(int level) {
    const int n = 20 + 2 * level;
    const int tiles = std::min(n, 42);
    const float time =
        n < 42 ? 60.f : std::max(20.f, 60.f - (2.f * static_cast<float>(level) + 20.f - static_cast<float>(tiles)));
    return {tiles, time};
}

void LinkGameWindow::RefillFree() {
    m_currentUnusedGrid.clear();
    for (int id = 0; id < m_column * m_row; ++id) {
        if (Inner(id)) m_currentUnusedGrid.push_back(id);
    }
}

// Draws a random free cell and removes it, so no cell is dealt twice before the next RefillFree.
// The list must not be empty.
int LinkGameWindow::TakeFree() {
    const int at = Random::Range(0, static_cast<int>(m_currentUnusedGrid.size()));
    const int id = m_currentUnusedGrid[static_cast<std::size_t>(at)];
    m_currentUnusedGrid.erase(m_currentUnusedGrid.begin() + at);
    return id;
}

void LinkGameWindow::StartGame() {
    m_isGuideOver = false;
    Fingers1->SetActive(true);
    Fingers2->SetActive(true);
    GuideWindow1->SetActive(true);
    m_isBuyTime = true;
    m_buyPropCount = 1;
    m_isProgressBarPause = false;
    Board().ResurrectionBaseGold = m_minigametable->RevivePrice;
    ProgressBarSlider->SetAmount(1);
    m_gamePauseStartTime = m_gamePauseEndTime = 0;
    m_currentLevel = 0;
    m_currentGridNum = m_startGridNum;
    m_gameRemainingTime = m_gameMaxTime;
    RefillFree();
    if (m_gameAllItem.empty()) {
        const Ref<SceneObject> made = ResourceMgr::LoadAsset(ItemViewId::LinkItem);
        for (int i = 0; i < m_column * m_row; ++i) {
            const Ref<SceneObject> cell = made->Clone(ItemsGrid);
            cell->SetLocalScale(1);
            const Ref<LinkGameItem> tile = cell->Get<LinkGameItem>();
            // The ID must equal the position in m_gameAllItem: Tile(), the click payload and the
            // guide's fixed cells all index by it.
            tile->ID = i;
            m_gameAllItem.push_back(tile);
        }
    }
    for (const Ref<LinkGameItem>& tile : m_gameAllItem) {
        // Centres the grid on column 3.5 and row 4: column 0 sits at x = -266, column 7 at 266,
        // and row 0 at y = 304. Rows count downwards while y grows upwards.
        const float x = (static_cast<float>(tile->Column()) - 3.5f) * Pitch;
        const float y = (4 - static_cast<float>(tile->Row())) * Pitch;
        tile->Object().SetLocalPosition({x, y, 0});
        if (!Inner(tile->ID)) tile->SetActiveHide();
    }
    StartNextLevelGame();
}

void LinkGameWindow::StartNextLevelGame() {
    if (Board().IsGameOver) return;
    // Must be set before the Init calls below, which return at once while it is false.
    Board().IsNextBtn = true;
    ProgressBarSlider->SetAmount(1);
    m_toNextLevelIng = false;
    const auto [tiles, time] = LevelSize(m_currentLevel);
    ++m_currentLevel;
    m_currentGridNum = tiles;
    m_noClearFurit = tiles;
    m_gameRemainingTime = m_gameCurrentMaxTime = time;
    RefillFree();
    // A tile of the last level still on its way out must not empty a tile of this one.
    for (const Ref<LinkGameItem>& tile : m_gameAllItem) {
        tile->Reset();
        tile->Init();
    }
    // One draw against running sums picks 1, 2, 3 or no gold pairs. Gold replaces ordinary pairs
    // instead of adding to them: 20 tiles with 3 gold pairs leave (20 - 6) / 2 = 7 ordinary ones.
    const float r = Random::Value();
    const int goldPairs = r < m_twoGoldProbability                                                  ? 1
                          : r < m_twoGoldProbability + m_fourGoldProbability                        ? 2
                          : r < m_twoGoldProbability + m_fourGoldProbability + m_sixGoldProbability ? 3
                                                                                                    : 0;
    const int pairs = (tiles - 2 * goldPairs) / 2;
    for (int pair = 0; pair < pairs; ++pair) {
        const auto kind = static_cast<FruitType>(Random::Range(1, 6));
        // While the guide runs, the first pair goes to cells 9 and 10, side by side in the top
        // inner row. Those are the only tiles that accept taps then, so the first match cannot
        // fail. Both cells leave the free list, or a later pair could overwrite them.
        if (pair == 0 && !m_isGuideOver) {
            std::erase(m_currentUnusedGrid, 9);
            std::erase(m_currentUnusedGrid, 10);
            m_gameAllItem[9]->FruitTypeState = m_gameAllItem[10]->FruitTypeState = kind;
            continue;
        }
        m_gameAllItem[static_cast<std::size_t>(TakeFree())]->FruitTypeState = kind;
        m_gameAllItem[static_cast<std::size_t>(TakeFree())]->FruitTypeState = kind;
    }
    for (int pair = 0; pair < goldPairs; ++pair) {
        m_gameAllItem[static_cast<std::size_t>(TakeFree())]->FruitTypeState = FruitType::Gold;
        m_gameAllItem[static_cast<std::size_t>(TakeFree())]->FruitTypeState = FruitType::Gold;
    }
    for (const Ref<LinkGameItem>& tile : m_gameAllItem) {
        tile->Init();
        if (!Inner(tile->ID)) tile->SetActiveHide();
    }
    m_gameStartTime = Clock::RealTime();
    TimerManager::StartTimer({this, &LinkGameWindow::StartTimerProgressBar}, 0.1f, true);
    OnUpdateGameUIWindow();
}

// Each tick takes off the real time since the previous tick, so a late tick loses nothing. During
// the guide the clock stands still, but m_gameStartTime keeps moving, so the wait is not charged
// once the guide ends.
void LinkGameWindow::StartTimerProgressBar() {
    const double now = Clock::RealTime();
    if (!m_isProgressBarPause && m_isGuideOver) {
        // The timer was stopped during a pause and m_gameStartTime is stale. Moving it to now
        // makes this tick charge zero instead of the whole pause.
        if (m_gamePauseTime != 0) {
            m_gameStartTime = now;
            m_gamePauseTime = 0;
        }
        const auto elapsed = static_cast<float>(now - m_gameStartTime);
        m_gameRemainingTime = std::max(0.f, m_gameRemainingTime - elapsed);
        ProgressBarSlider->SetAmount(m_gameRemainingTime / m_gameCurrentMaxTime);
        OnUpdateGameUIWindow();
        if (m_gameRemainingTime <= 0) {
            ForgetSelections();
            m_gameRemainingTime = 0;
            PauseGame();
            Board().IsGameOver = true;
            Fire(EventId::Message_UpdateUI_SmallGame);
            CancelCall("NextLevel");
        }
        m_effect12006->SetActive(m_gameRemainingTime > 0 && m_gameRemainingTime <= m_effect12006Time);
    }
    m_gameStartTime = now;
}

void LinkGameWindow::OnUpdateGameUIWindow() {
    Foreground->SetActive(m_gameRemainingTime > 0);
    const int left = static_cast<int>(m_gameRemainingTime);
    Timelabel->SetText(Format("{:02}:{:02}", left / 60, left % 60));
    const int owned = Main::Instance->MiniGameManager->GetPropNum(Game);
    // The price grows with each purchase in a run: with an ItemPrice of 20 the player pays 20,
    // then 40, then 60. The price shows only when no prop is owned.
    BuyPrice->SetNumber(m_minigametable->ItemPrice * m_buyPropCount);
    BuyPrice->Object().Parent()->SetActive(owned < 1);
    PropCount->SetText(Format("{}个", owned));
    PropCount->Object().SetActive(owned > 0);
}

void LinkGameWindow::ForgetSelections() {
    m_firstSelect = nullptr;
    m_secondSelect = nullptr;
}

// Tests only the cells strictly between the two points, so neighbours and a point with itself
// pass. Ends are not looked at, and corner cells must be checked by the caller. Points that share
// neither row nor column give false.
bool LinkGameWindow::Clear(int x1, int y1, int x2, int y2) const {
    if (x1 == x2) {
        for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y) {
            if (!Empty(x1, y)) return false;
        }
        return true;
    }
    if (y1 == y2) {
        for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x) {
            if (!Empty(x, y1)) return false;
        }
        return true;
    }
    return false;
}

// Fills m_paths with every tile from the first corner to the last, in order. Consecutive corners
// must share a row or column, or the stepping would miss its target. Each leg stops short of its
// end, which the next leg adds; the final tile is added after the loop.
void LinkGameWindow::Route(std::initializer_list<std::pair<int, int>> corners) {
    m_paths.clear();
    std::vector<std::pair<int, int>> points(corners);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        auto [x, y] = points[i];
        const auto [ex, ey] = points[i + 1];
        const int dx = (ex > x) - (ex < x), dy = (ey > y) - (ey < y);
        while (x != ex || y != ey) {
            if (m_paths.empty() || m_paths.back() != Tile(x, y)) m_paths.push_back(Tile(x, y));
            x += dx;
            y += dy;
        }
    }
    m_paths.push_back(Tile(points.back().first, points.back().second));
}

// Tries a straight line, then one bend, then two, and stores the tiles of the line in m_paths on
// success. Both ends are expected to hold fruit, so the two-bend search cannot pick an end cell as
// a corner.
bool LinkGameWindow::GetPath(int sx, int sy, int ex, int ey) {
    m_turnPoint1 = m_turnPoint2 = {0, 0};
    if ((sy == ey && Clear(sx, sy, ex, ey)) || (sx == ex && Clear(sx, sy, ex, ey))) {
        Route({{sx, sy}, {ex, ey}});
        return true;
    }
    if (Empty(sx, ey) && Clear(sx, sy, sx, ey) && Clear(sx, ey, ex, ey)) {
        m_turnPoint1 = {sx, ey};
        Route({{sx, sy}, {sx, ey}, {ex, ey}});
        return true;
    }
    if (Empty(ex, sy) && Clear(sx, sy, ex, sy) && Clear(ex, sy, ex, ey)) {
        m_turnPoint1 = {ex, sy};
        Route({{sx, sy}, {ex, sy}, {ex, ey}});
        return true;
    }
    // Among two-bend routes the one whose first leg is shortest wins; on a tie the earlier find
    // stays, columns before rows. Joining (1,1) to (3,1) around a fruit at (2,1), with row 0 free,
    // gives corners (1,0) and (3,0). Row 2 is just as near and does not replace it.
    int best = 1000;
    std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> chosen;
    for (int x = 0; x < m_column; ++x) {
        if (Empty(x, sy) && Empty(x, ey) && Clear(sx, sy, x, sy) && Clear(x, sy, x, ey) && Clear(x, ey, ex, ey) &&
            std::abs(sx - x) < best) {
            best = std::abs(sx - x);
            chosen = {{x, sy}, {x, ey}};
        }
    }
    for (int y = 0; y < m_row; ++y) {
        if (Empty(sx, y) && Empty(ex, y) && Clear(sx, sy, sx, y) && Clear(sx, y, ex, y) && Clear(ex, y, ex, ey) &&
            std::abs(sy - y) < best) {
            best = std::abs(sy - y);
            chosen = {{sx, y}, {ex, y}};
        }
    }
    if (!chosen) return false;
    m_turnPoint1 = chosen->first;
    m_turnPoint2 = chosen->second;
    Route({{sx, sy}, chosen->first, chosen->second, {ex, ey}});
    return true;
}

void LinkGameWindow::SetVerticalClearEffectAngle() {
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        const Ref<LinkGameItem>& cell = m_paths[i];
        // The directions to the cell's neighbours on the line: right, up, left, down.
        std::array<bool, 4> near{};
        // For the first cell i - 1 wraps round to the largest size_t, which the bounds check below
        // skips along with the index past the end.
        for (const std::size_t j : {i - 1, i + 1}) {
            if (j >= m_paths.size()) continue;
            const int dx = m_paths[j]->Column() - cell->Column(), dy = m_paths[j]->Row() - cell->Row();
            near[dx > 0 ? 0 : dy < 0 ? 1 : dx < 0 ? 2 : 3] = true;
        }
        const bool end = i == 0 || i + 1 == m_paths.size();
        cell->Inclusive = end ? 1 : 0;
        if (end) {
            const int dir = near[0] ? 0 : near[1] ? 1 : near[2] ? 2 : 3;
            cell->SetEffectAngle(0, 90.f * static_cast<float>(dir));
        } else if ((near[0] || near[2]) && (near[1] || near[3])) {
            // For the path (1,1), (1,0), (2,0), (3,0), (3,1) the first cell points up and gets 90.
            // The bend at (1,0) has neighbours right and down, which gives 270, and (2,0) lies
            // straight across and gets 0.
            const float angle = near[0] && near[1]   ? 0.f
                                : near[2] && near[1] ? 90.f
                                : near[2] && near[3] ? 180.f
                                                     : 270.f;
            cell->SetEffectAngle(1, angle);
        } else {
            cell->SetEffectAngle(2, near[0] ? 0.f : 90.f);
        }
    }
}

// Handles one tap. The first pick is only remembered, and tapping the same tile again changes
// nothing. The second pick ends the attempt either way: a match clears both tiles, a miss plays
// the error effect, and both picks are forgotten.
void LinkGameWindow::ItemBtnOnClickCall(const Value& payload) {
    if (payload.Empty() || m_gameRemainingTime <= 0) return;
    const int id = payload.As<int>();
    if (!m_isGuideOver && id != 9 && id != 10) return;
    const Ref<LinkGameItem> tile = m_gameAllItem.at(static_cast<std::size_t>(id));
    if (tile->IsClearing()) return;
    if (!m_firstSelect) {
        m_firstSelect = tile;
        if (id == 9) Fingers1->SetActive(false);
        if (id == 10) Fingers2->SetActive(false);
        return;
    }
    if (m_firstSelect == tile) return;
    m_secondSelect = tile;
    m_paths.clear();
    const Ref<LinkGameItem> first = m_firstSelect, second = m_secondSelect;
    const bool match = first->FruitTypeState == second->FruitTypeState &&
                       GetPath(first->Column(), first->Row(), second->Column(), second->Row());
    if (match) {
        SetVerticalClearEffectAngle();
        if (!m_isGuideOver) {
            GuideWindow1->SetActive(false);
            m_isGuideOver = true;
        }
        const double now = Clock::RealTime();
        double elapsed = now - m_lastBatterTime;
        // Paused time does not count against a combo. With the last match at 10, a pause from 11
        // to 15 and this match at 16, elapsed is (11 - 10) + (16 - 15) = 2 and not 6.
        if (m_gamePauseStartTime > m_lastBatterTime) {
            elapsed = (m_gamePauseStartTime - m_lastBatterTime) + (now - m_gamePauseEndTime);
            m_gamePauseStartTime = m_gamePauseEndTime = 0;
        }
        m_batterCount = elapsed < m_batterIntervalTime ? m_batterCount + 1 : 1;
        m_lastBatterTime = now;
        // From the second quick match on, a fixed bonus comes on top of the normal score; it does
        // not grow with the count.
        if (m_batterCount > 1) {
            Board().ScoreNumber += m_linkClearBase;
            Fire(EventId::Message_UpdateUI_SmallGame);
            Fire(EventId::Message_Show_BatterCount, m_batterCount);
        }
        Board().ScoreNumber += m_linkClearScore;
        Fire(EventId::Message_UpdateUI_SmallGame);
        m_noClearFurit -= 2;
        first->ClearAway();
        second->ClearAway();
        // The count drops at the match, not at the burst, so the level ends while the last pair is
        // still popping. The clock stops at once, and the second's delay leaves time for the
        // animation.
        if (m_noClearFurit <= 0) {
            Board().IsNextBtn = false;
            m_toNextLevelIng = true;
            TimerManager::StopTimer(Callback{this, &LinkGameWindow::StartTimerProgressBar});
            CallLater("NextLevel", 1, [this] { StartNextLevelGame(); });
        }
    } else {
        first->SelectError();
        second->SelectError();
    }
    first->ClearSelect();
    second->ClearSelect();
    ForgetSelections();
}

// Reports whether some pair of equal fruit can be joined now. GetPath overwrites m_paths, so the
// list is saved and put back on both ways out; the turn points are not restored.
bool LinkGameWindow::IsHasClear() const {
    auto* self = const_cast<LinkGameWindow*>(this);
    const auto saved = m_paths;
    for (const Ref<LinkGameItem>& a : m_gameAllItem) {
        if (a->IsEmpty()) continue;
        for (const Ref<LinkGameItem>& b : m_gameAllItem) {
            if (a == b || b->IsEmpty() || a->FruitTypeState != b->FruitTypeState) continue;
            if (self->GetPath(a->Column(), a->Row(), b->Column(), b->Row())) {
                self->m_paths = saved;
                return true;
            }
        }
    }
    self->m_paths = saved;
    return false;
}

void LinkGameWindow::AgainLevel() {
    if (IsHasClear()) return;
    // The fruit move and lose their frames: a tile picked before would pair with whatever lands in its cell.
    ForgetSelections();
    // Lifts all resting fruit off the board and deals the same kinds to random cells, so pairs
    // stay complete. There is always room, as each fruit frees the cell it leaves. On a cleared
    // board the list is empty and nothing is dealt.
    std::vector<FruitType> kinds;
    for (const Ref<LinkGameItem>& tile : m_gameAllItem) {
        if (tile->IsEmpty() || tile->IsClearing()) continue;
        kinds.push_back(tile->FruitTypeState);
        tile->FruitTypeState = FruitType::Default;
        tile->Init();
    }
    RefillFree();
    // A tile still bursting hides its picture when the burst ends, so a fruit dealt onto it would be lost from view.
    std::erase_if(m_currentUnusedGrid,
                  [this](int id) { return m_gameAllItem[static_cast<std::size_t>(id)]->IsClearing(); });
    for (const FruitType kind : kinds) {
        const Ref<LinkGameItem>& tile = m_gameAllItem[static_cast<std::size_t>(TakeFree())];
        tile->FruitTypeState = kind;
        tile->Init();
    }
}

void LinkGameWindow::PauseGame() {
    m_effect12006->SetActive(false);
    m_isProgressBarPause = true;
    // Two marks for two users: m_gamePauseTime tells the clock tick to skip the pause, and
    // m_gamePauseStartTime lets the combo check subtract it.
    m_gamePauseTime = m_gamePauseStartTime = Clock::RealTime();
    TimerManager::StopTimer(Callback{this, &LinkGameWindow::StartTimerProgressBar});
}

void LinkGameWindow::ResumeGame() {
    m_gamePauseEndTime = Clock::RealTime();
    m_isProgressBarPause = false;
    TimerManager::StartTimer({this, &LinkGameWindow::StartTimerProgressBar}, 0.1f, true);
    m_isBuyTime = true;
    // During the guide a picked tile stays picked through a pause, since its pointing finger is
    // already hidden.
    if (!m_isGuideOver) return;
    if (m_firstSelect) m_firstSelect->ClearSelect();
    if (m_secondSelect) m_secondSelect->ClearSelect();
    ForgetSelections();
}

void LinkGameWindow::Restart() {
    // A next level still pending would deal again over the restarted game and move it on a level.
    CancelCall("NextLevel");
    m_buyPropCount = 1;
    for (const Ref<LinkGameItem>& tile : m_gameAllItem) tile->Reset();
    ShowPlayPanels(true);
    m_isBuyTime = true;
    // A restart from the pause dialog or the payout runs the clock again.
    m_isProgressBarPause = false;
    m_currentLevel = 0;
    m_currentGridNum = m_startGridNum;
    m_gameRemainingTime = m_gameMaxTime;
    m_currentUnusedGrid.clear();
    ForgetSelections();
    m_isGuideOver = false;
    GuideWindow1->SetActive(true);
    Fingers1->SetActive(true);
    Fingers2->SetActive(true);
    RefillFree();
    StartNextLevelGame();
}

// Adds time for an owned prop if there is one, otherwise for diamonds. With too few diamonds it
// pauses the game and fires Message_Go_Shop; m_isBuyTime then blocks further presses until
// ResumeGame.
void LinkGameWindow::PropUseBtnPropUseOnClick() {
    // A round whose clock has run out waits for its revive offer: time added then would be paid for and lost.
    if (m_toNextLevelIng || !m_isGuideOver || !m_isBuyTime || Board().IsGameOver) return;
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    if (records.GetPropNum(Game) >= 1) {
        AddTime();
        records.UseProp(Game);
        OnUpdateGameUIWindow();
        return;
    }
    const int price = m_minigametable->ItemPrice * m_buyPropCount;
    if (Main::Instance->UserManager->GetDiamond() < price) {
        PauseGame();
        Fire(EventId::Message_Go_Shop);
        m_isBuyTime = false;
        return;
    }
    AddTime();
    Main::Instance->PurchaseManager->BuyDiamond(-price);
    ++m_buyPropCount;
    OnUpdateGameUIWindow();
}

// Adds the time at once and blocks another use until the effect has finished repeating. The first
// play happens here and the timer does the rest: with m_effect12005Time at 3 and d at 1,
// m_effectRepeats is 2, which makes three plays in all.
void LinkGameWindow::AddTime() {
    m_isBuyTime = false;
    m_gameRemainingTime += m_gameBuyTime;
    Utils::PlayParticleSystem(*m_effect12005);
    // The lower bound keeps the division below and the timer interval away from zero.
    const float d = std::max(Utils::GetParticleSystemDuration(*m_effect12005), 0.05f);
    m_effectRepeats = static_cast<int>(m_effect12005Time / d) - 1;
    TimerManager::StartTimer({this, &LinkGameWindow::TimeEffectRepeat}, d, true);
}

// Plays before it counts, so even a repeat count of zero or less gives one more play, after which
// buying is allowed again and the timer stops.
void LinkGameWindow::TimeEffectRepeat() {
    Utils::PlayParticleSystem(*m_effect12005);
    if (--m_effectRepeats > 0) return;
    m_isBuyTime = true;
    TimerManager::StopTimer(Callback{this, &LinkGameWindow::TimeEffectRepeat});
}

}  // namespace tuvo
