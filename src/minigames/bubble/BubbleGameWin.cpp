/*
 * Shows the bubble board and runs its taps, timers and prop purchases, with a grid and a queue of
 * pooled views that mirror the arrays of BubbleControl. A tap asks the rules for the next shooter
 * bubble, launches the loaded view and waits for the throw to end before loading another. When the
 * rules report a burst, the views leave the grid for a popping and a falling list, named delayed
 * calls play and recycle them, and a last check may bring in new rows. Rules move first and views
 * follow, so both sides must make the same moves.
 */
#include "minigames/bubble/BubbleGameWin.h"

#include <algorithm>

#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/PurchaseManager.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "pet/Avatar.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BubbleGameWin);
REGISTER_BEHAVIOUR(JoyStick);

namespace {

constexpr int Game = static_cast<int>(MiniGameManager::Game::Bubble);
constexpr int ThrowerId = 901001;
// While the prop button cannot be used its socket and its ball are black: seen through, each at its own strength, so
// that the ball still stands out as a darker ball in a shaded socket rather than one black blob.
constexpr Color UnusableSocket{0, 0, 0, 0.3f};
constexpr Color UnusableBall{0, 0, 0, 0.6f};

BubbleControl& Rules() { return BubbleControl::Instance(); }
CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
void Fire(int event, const Value& data = {}) { Main::Instance->EventBus->FireEvent(event, data); }

template <typename List>
void Take(List& list, const Ref<BubbleItemView>& view) {
    list.erase(std::remove(list.begin(), list.end(), view), list.end());
}

}  // namespace

void BubbleGameWin::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("PriceLbl", PriceLbl).Add("ZuanShiSpr", ZuanShiSpr).Add("CenterOBj", CenterOBj);
    fields.Add("GuiWinGo", GuiWinGo).Add("PropBtnCollider", PropBtnCollider).Add("sprBG", sprBG);
    fields.Optional("AvatarPlace", AvatarPlace);
    fields.Handler("PropOnClick", this, &BubbleGameWin::PropOnClick);
}

void BubbleGameWin::OnCreate() {
    m_bubbleItemViewContainer = SceneObject::Create("BubbleItemViewPoolContainer", &Object());
    m_bubbleItemViewContainer->SetLocalScale(1);
    m_bubbleItemViewContainer->Layer = LayerNamed("UI");
    // The views are the scene's: they go with it.
    for (int i = 0; i < MAX_BUBBLE_ITEM_COUNT; ++i) {
        const Ref<BubbleItemView> view = MakeView();
        view->Object().SetActive(false);
        m_bubbleItemViewPool.push_back(view);
    }
    // Set before the first views are built, because ProduceBubbleBottom skips its Create calls
    // while BubbleWin is null.
    Rules().BubbleWin = this;
    CreateThrower();
}

Ref<BubbleItemView> BubbleGameWin::MakeView() {
    const Ref<SceneObject> copy = Resources::Instantiate(ItemPath, m_bubbleItemViewContainer);
    copy->SetParent(m_bubbleItemViewContainer, Keep::LocalPose);
    return copy->Get<BubbleItemView>();
}

// A missing figure leaves m_avatar empty, and JoyStick then ends the throw by a timer. Without
// AvatarPlace the figure hangs on this object, 540 units below its origin.
void BubbleGameWin::CreateThrower() {
    const Ref<SceneObject> figure = Avatar::Create(ThrowerId, ThrowerId, false, "UI");
    if (!figure) return;
    m_avatar = figure->Get<Avatar>();
    figure->SetParent(AvatarPlace ? AvatarPlace : Ref<SceneObject>(&Object()), Keep::LocalPose);
    figure->SetLocalEuler({0, 180, 0});
    figure->SetLocalPosition(AvatarPlace ? Vec3(0) : Vec3(0, -540, 0));
    figure->SetLocalScale(300);
    m_avatar->SetMovrixControl("MovrixControl/BubbleControl");
}

void BubbleGameWin::OnRelease() {
    // Another window may have registered itself since, and its pointer must stay.
    if (Rules().BubbleWin == this) Rules().BubbleWin = nullptr;
    Rules().StartFlag = false;
}

// Shows the board that the rules hold now; no new one is dealt here. The price comes last, since
// it needs both the prop count and the game's table.
void BubbleGameWin::OnBegin() {
    m_propNum = Main::Instance->MiniGameManager->GetPropNum(Game);
    InitBubbleItemView();
    m_minigametable = Main::Instance->MiniGameManager->GetMiniTableById(Game);
    BindSlots();
    if (m_minigametable) Board().ResurrectionBaseGold = m_minigametable->RevivePrice;
    ShowPrice();
}

void BubbleGameWin::BindSlots() {
    CommonSmallGameUIDataManager& board = Board();
    // Another game's callbacks must not run on this game's buttons.
    board.ClearSlots();
    board.GameStartBtnStartCallBack = {this, &BubbleGameWin::GameStartBtnStartOnClick};
    board.GameWindowUIBtnCloseCallBack = {this, &BubbleGameWin::GameWindowUIBtnCloseCallBack};
    board.ExitGameBtnRestartCallBack = {this, &BubbleGameWin::ExitGameBtnRestartCallBack};
    board.GameOverBtnBuyCallBack = {this, &BubbleGameWin::GameOverBtnBuyCallBack};
    board.ClearingRestartBtnCallBack = {this, &BubbleGameWin::ClearingRestartBtnCallBack};
    board.ClearingCloseBtnCallBack = {this, &BubbleGameWin::ClearingCloseBtnCallBack};
}

void BubbleGameWin::OnActivate() {
    EventBus& events = *Main::Instance->EventBus;
    events.AddListener(EventId::Message_BUBBLE_GAME, {this, &BubbleGameWin::EventBubblePrepareBottom});
    events.AddListener(EventId::Message_Game_Resume, {this, &BubbleGameWin::RestoreGame});
}

void BubbleGameWin::OnDeactivate() {
    EventBus& events = *Main::Instance->EventBus;
    events.RemoveListener(EventId::Message_BUBBLE_GAME, {this, &BubbleGameWin::EventBubblePrepareBottom});
    events.RemoveListener(EventId::Message_Game_Resume, {this, &BubbleGameWin::RestoreGame});
    Board().ClearSlots();
}

// Owned props are shown as a count, without the diamond icon. Otherwise the price grows by 10 with
// each purchase of the run: an ItemPrice of 50 shows as 70 after two.
void BubbleGameWin::ShowPrice() {
    if (m_propNum >= 1) {
        PriceLbl->SetText(std::to_string(m_propNum) + "个");
        ZuanShiSpr->SetActive(false);
        return;
    }
    const int price = m_minigametable ? m_minigametable->ItemPrice + 10 * itemusecount : 0;
    PriceLbl->SetText(std::to_string(price));
    ZuanShiSpr->SetActive(true);
}

// Tints the ball now in m_propItem, so a replacement ball has to be in place before the call.
void BubbleGameWin::SetPropButton(bool enabled) {
    if (const Ref<engine::Collider> collider = PropBtnCollider->Get<engine::Collider>()) collider->SetEnabled(enabled);
    if (const Ref<engine::Widget> widget = PropBtnCollider->Get<engine::Widget>()) widget->SetTouchable(enabled);
    sprBG->Tint = enabled ? Color::White() : UnusableSocket;
    if (m_propItem) m_propItem->BubbleSpr->Tint = enabled ? Color::White() : UnusableBall;
}

// --- Runs -------------------------------------------------------------------------------------------------------

void BubbleGameWin::GameStartBtnStartOnClick() {
    // A new board has to be dealt before this runs, not after: dealing clears StartFlag and
    // cancels the PushCheck timer, and both are set here.
    IsShoot = true;
    LastTime = static_cast<float>(Clock::RealTime());
    Rules().StartFlag = true;
    GuiWinGo->SetActive(true);
    SetPropButton(true);
    itemusecount = 0;
    ShowPrice();
    CallRepeatedly("PushCheck", PushCheckInterval, PushCheckInterval, [this] { CheckProduceBubbleTop(); });
}

void BubbleGameWin::GameWindowUIBtnCloseCallBack() { GuiWinGo->SetActive(false); }

// The rules deal first, then the views are rebuilt from the result. The deal also empties the
// rules' shooter, so ProduceBubbleBottom makes its bubbles and their views anew. With keepScore a
// revived run goes on from its old totals.
void BubbleGameWin::NewBoard(bool keepScore) {
    if (!keepScore) {
        Rules().BubbleScoreNum = 0;
        Rules().BubbleCoinNum = 0;
    }
    Rules().InitProduceScreenBubble();
    InitBubbleItemView();
}

void BubbleGameWin::ExitGameBtnRestartCallBack() {
    NewBoard(false);
    GameStartBtnStartOnClick();
    IsNewGuid = false;
}

// The loaded ball is noted before NewBoard recycles its view. It is loaded again after the start,
// which enables the prop button that LoadPropBall must turn off. No prop or diamonds are taken
// this second time.
void BubbleGameWin::GameOverBtnBuyCallBack() {
    // A prop ball paid for and loaded, but not yet thrown when the run reached the line, is still loaded after it.
    const bool propLoaded =
        m_emissionItem && m_emissionItem->Bubble() && m_emissionItem->Bubble()->BubbleType() == BubbleBase::PropBall;
    NewBoard(true);
    GameStartBtnStartOnClick();
    GuiWinGo->SetActive(false);
    IsNewGuid = true;
    if (propLoaded) LoadPropBall();
}

void BubbleGameWin::ClearingRestartBtnCallBack() {
    ExitGameBtnRestartCallBack();
    IsNewGuid = false;
}

// Leaves a fresh board that does not run, since dealing it has cleared StartFlag.
void BubbleGameWin::ClearingCloseBtnCallBack() {
    NewBoard(false);
    IsNewGuid = false;
}

void BubbleGameWin::PauseGame() { Rules().StartFlag = false; }

void BubbleGameWin::RestoreGame() { Rules().StartFlag = true; }

// The StartFlag test makes a repeated call return at once. IsGameOver is set before the event so
// that listeners find it, and DestroyBubble leaves the counters alone from then on.
void BubbleGameWin::OverBubbleGame() {
    if (!Rules().StartFlag) return;
    Rules().StartFlag = false;
    OverProduceBubbleTop();
    // Everything stands still at the end, the shots on their way too: landing behind the game-over panel, one would
    // burst bubbles and send coins to a counter that no longer counts, for points that only a revive would show.
    for (const Ref<BubbleItemView>& shot : m_flyingList) shot->SetVelocity(Vec2(0));
    Board().IsGameOver = true;
    Fire(EventId::Message_UpdateUI_SmallGame);
}

// --- Aim, shots and the prop ball ---------------------------------------------------------------------------------

std::optional<std::string> BubbleGameWin::ThrowFor(float angle) {
    // Degrees from the loaded bubble's right: 45 throws to the right, 80 to 100 straight up, 120
    // to the left. Angles within 30 degrees of either side, limits included, give no throw.
    if (angle <= 30 || angle >= 150) return std::nullopt;
    if (angle < 80) return "BubbleRight";
    if (angle > 100) return "BubbleLeft";
    return "BubbleUp";
}

// Turns a tap into a shot. The first tap of a board also hides the guide and may still shoot. A
// tap is dropped while a refill slides, while the last throw is unfinished or with nothing loaded.
// The refusals after IsShoot is cleared set it again, or the shooter would stay locked.
void BubbleGameWin::JoyStick(Vec3 screenPos) {
    if (!Rules().StartFlag) return;
    if (!IsNewGuid) {
        IsNewGuid = true;
        GuiWinGo->SetActive(false);
    }
    if (m_isProduce || !IsShoot || !m_emissionItem) return;
    IsShoot = false;
    const Ref<Camera> camera = TouchRouter::CameraOf(Object());
    if (!camera) {
        IsShoot = true;
        return;
    }
    const Vec3 point = camera->ScreenToWorld(screenPos);
    const SceneObject& loaded = m_emissionItem->Object();
    const Vec3 from = loaded.Position();
    const Vec2 d{point.x - from.x, point.y - from.y};
    const Vec3 right3 = loaded.Right();
    const Vec2 right = glm::normalize(Vec2(right3.x, right3.y));
    const float length = glm::length(d);
    // Rounding can push the dot product just past 1, where acos has no result, hence the clamp. A
    // tap exactly on the bubble has no direction; angle 0 makes ThrowFor refuse it.
    const float angle = length > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(right, d / length), -1.f, 1.f))) : 0.f;
    const std::optional<std::string> throwName = ThrowFor(angle);
    // The angle does not tell above from below: with right at (1, 0), offsets (1, 1) and (1, -1)
    // both give 45 degrees, so the height is tested too.
    if (!throwName || point.y < from.y) {
        IsShoot = true;
        return;
    }
    SetPropButton(false);
    // Calls back RefreshPrepareBubble, which makes the loaded view m_curBubbItem for the Launch
    // below. The rules are then one bubble ahead of the views until the throw ends.
    Rules().ProduceBubbleBottom();
    m_throwPending = true;
    if (m_avatar) {
        m_avatar->PlayAnimation(*throwName);
    } else {
        CallLater("Throw", 0.5f, [this] { EventBubblePrepareBottom(); });
    }
    Launch(m_curBubbItem, point);
}

// The view comes by value, because clearing m_curBubbItem would otherwise empty the argument as
// well. Once in m_flyingList it can be stopped by OverBubbleGame and recycled with the board.
void BubbleGameWin::Launch(Ref<BubbleItemView> view, Vec3 target) {
    if (!view) return;
    if (view == m_emissionItem) m_emissionItem = nullptr;
    if (view == m_propItem) m_propItem = nullptr;
    m_curBubbItem = nullptr;
    m_flyingList.push_back(view);
    view->BubbleShoot(target);
}

void BubbleGameWin::EventBubblePrepareBottom() {
    // Only the end of a throw of this board loads the next bubble.
    if (!m_throwPending) return;
    m_throwPending = false;
    // The rules moved this bubble into the shooter at the tap; its view follows now, and the
    // bubble drawn then gets its own view as the prepared one.
    m_emissionItem = m_prepareItem;
    m_prepareItem = nullptr;
    if (m_emissionItem) m_emissionItem->SetBubbleInfo();
    CreatePrepareBubble();
    SetPropButton(true);
    IsShoot = true;
}

// Loads a prop ball, paid with an owned prop or, failing that, with diamonds. It does nothing
// until a first tap has hidden the guide.
void BubbleGameWin::PropOnClick() {
    // A run that reached the line waits for its revive offer, which deals a new board without the ball.
    if (!IsNewGuid || !m_propItem || Board().IsGameOver) return;
    MiniGameManager& records = *Main::Instance->MiniGameManager;
    m_propNum = records.GetPropNum(Game);
    const bool free = m_propNum >= 1;
    if (!free) {
        ZuanShiSpr->SetActive(true);
        const int price = (m_minigametable ? m_minigametable->ItemPrice : 0) + 10 * itemusecount;
        // Too few diamonds stop the run and send the player to the shop; nothing is charged or
        // loaded, and RestoreGame sets the run going again on the resume event.
        if (Main::Instance->UserManager->GetDiamond() < price) {
            Rules().StartFlag = false;
            Fire(EventId::Message_Go_Shop);
            return;
        }
        // A negative amount takes diamonds away. The count goes up after the charge, so the first
        // ball costs ItemPrice and the second 10 more.
        Main::Instance->PurchaseManager->BuyDiamond(-price);
        ++itemusecount;
        ShowPrice();
    } else {
        if (!records.UseProp(Game)) return;
        ZuanShiSpr->SetActive(false);
        m_propNum = records.GetPropNum(Game);
        PriceLbl->SetText(std::to_string(m_propNum) + "个");
    }
    LoadPropBall();
    // The last owned prop is gone, so the button changes from the count to the diamond price.
    if (free && m_propNum == 0) ShowPrice();
}

// Replaces the loaded bubble, which is given up. NewPropBubble must precede CreatePropBubble, or
// the new view on the button would show the ball just loaded. The button goes off last so that the
// new ball is darkened too.
void BubbleGameWin::LoadPropBall() {
    RecycleBubbleItemView(m_emissionItem);
    m_emissionItem = m_propItem;
    m_emissionItem->Bubble()->SetBubbleState(BState::Emission);
    m_emissionItem->SetBubbleInfo();
    Rules().NewPropBubble();
    CreatePropBubble();
    SetPropButton(false);
}

// --- The view pool ------------------------------------------------------------------------------------------------

Ref<BubbleItemView> BubbleGameWin::FindBubbleItemView() {
    Ref<BubbleItemView> view;
    // An empty pool is made up for by a new view, which is later recycled like the others, so
    // MAX_BUBBLE_ITEM_COUNT is a starting size and not a limit.
    if (m_bubbleItemViewPool.empty()) {
        view = MakeView();
    } else {
        view = m_bubbleItemViewPool.back();
        m_bubbleItemViewPool.pop_back();
    }
    view->Object().SetActive(true);
    view->Object().SetParent(&Object(), Keep::LocalPose);
    return view;
}

// Clears the grids, shooter slots and lists that can hold the view. A new member that keeps views
// has to be added here, or it would go on pointing at a pooled one.
void BubbleGameWin::Forget(const Ref<BubbleItemView>& view) {
    for (auto& row : m_bubbleGOArry) std::replace(row.begin(), row.end(), view, Ref<BubbleItemView>());
    for (auto& row : m_forwardGoArr) std::replace(row.begin(), row.end(), view, Ref<BubbleItemView>());
    for (Ref<BubbleItemView>* slot : {&m_emissionItem, &m_prepareItem, &m_propItem, &m_curBubbItem}) {
        if (*slot == view) *slot = nullptr;
    }
    Take(m_normalList, view);
    Take(m_sequenList, view);
    Take(m_flyingList, view);
}

// Takes the view by value, since Forget empties the slot the caller passed, as with m_emissionItem
// in LoadPropBall. Null and already pooled views are ignored; pooled twice, one view would be
// handed out for two bubbles.
void BubbleGameWin::RecycleBubbleItemView(Ref<BubbleItemView> itemView) {
    if (!itemView || std::ranges::find(m_bubbleItemViewPool, itemView) != m_bubbleItemViewPool.end()) return;
    // A view belongs to one place only; once back in the pool it belongs to none.
    Forget(itemView);
    for (const Ref<SceneObject>& effect : {itemView->BubbleEffect, itemView->BombEffect, itemView->TrailEffect}) {
        effect->SetActive(false);
    }
    itemView->Object().SetParent(m_bubbleItemViewContainer, Keep::LocalPose);
    itemView->BubbleSpr->Tint = Color::White();
    itemView->Clear();
    itemView->Object().SetActive(false);
    m_bubbleItemViewPool.push_back(itemView);
}

// --- Building the views -------------------------------------------------------------------------------------------

void BubbleGameWin::InitBubbleItemView() {
    ClearBubbleItemView();
    BubbleControl& rules = Rules();
    for (int r = 0; r < rules.RowNum; ++r) {
        for (int c = 0; c < BubbleControl::MaxColumn; ++c) {
            if (!rules.BubbleArray[r][c]) continue;
            const Ref<BubbleItemView> view = FindBubbleItemView();
            view->Init(rules.BubbleArray[r][c], this);
            m_bubbleGOArry[r][c] = view;
        }
    }
    AdvancleBubbleItem(3);
    rules.ProduceBubbleBottom();
    m_isProduce = false;
}

void BubbleGameWin::ClearBubbleItemView() {
    OverProduceBubbleTop();
    for (auto& row : m_forwardGoArr) {
        for (Ref<BubbleItemView>& view : row) RecycleBubbleItemView(std::exchange(view, nullptr));
    }
    for (auto& row : m_bubbleGOArry) {
        for (Ref<BubbleItemView>& view : row) RecycleBubbleItemView(std::exchange(view, nullptr));
    }
    // Loops over a copy, because recycling takes the view out of the list being walked.
    for (const Ref<BubbleItemView>& view : std::vector(m_normalList)) RecycleBubbleItemView(view);
    m_normalList.clear();
    for (const Ref<BubbleItemView>& view : std::vector(m_sequenList)) RecycleBubbleItemView(view);
    m_sequenList.clear();
    // Shots still flying, or stopped with nowhere to go, belong to the old board.
    for (const Ref<BubbleItemView>& view : std::vector(m_flyingList)) RecycleBubbleItemView(view);
    m_flyingList.clear();
    IsShoot = true;
    IsNewGuid = false;
    m_throwPending = false;
    for (Ref<BubbleItemView>* slot : {&m_prepareItem, &m_emissionItem, &m_propItem}) {
        RecycleBubbleItemView(std::exchange(*slot, nullptr));
    }
    m_curBubbItem = nullptr;
    // These calls belong to the old board; left pending, they would pop, refill or reload on the
    // new one.
    for (const char* call : {"RecycleNormal", "RecycleSequence", "DelayDestroy", "CheckScree", "ResetForward", "Throw"})
        CancelCall(call);
}

void BubbleGameWin::CreatePropBubble() {
    m_propItem = FindBubbleItemView();
    m_propItem->Init(Rules().PropBubble, this);
}

void BubbleGameWin::CreateEmissionBubble() {
    m_emissionItem = FindBubbleItemView();
    m_emissionItem->Init(Rules().EmissionBubble, this);
}

void BubbleGameWin::CreatePrepareBubble() {
    m_prepareItem = FindBubbleItemView();
    m_prepareItem->Init(Rules().PrepareBubble, this);
}

// Picks the view to launch and enables its collider. The next prepared view is made later, when
// the throw ends.
void BubbleGameWin::RefreshPrepareBubble() {
    m_curBubbItem = m_emissionItem;
    if (m_curBubbItem) m_curBubbItem->SetColliderEnabled(true);
}

Ref<BubbleItemView> BubbleGameWin::BoardView(int row, int column) const {
    return BubbleControl::OnBoard(row, column) ? m_bubbleGOArry[row][column] : nullptr;
}

Ref<BubbleItemView> BubbleGameWin::QueueView(int k, int column) const { return m_forwardGoArr.at(k).at(column); }

// --- Rows coming in -----------------------------------------------------------------------------------------------

void BubbleGameWin::CheckProduceBubbleTop() {
    // A queue row has a bubble in column 0 whether indented or not, so this view stands for the
    // row. Once it has come down to VerticalStartY, the row joins the board and a new one is
    // queued.
    const Ref<BubbleItemView>& first = m_forwardGoArr[0][0];
    if (first && first->Object().LocalPosition().y <= first->VerticalStartY) Rules().ProduceBubbleTop(0);
}

void BubbleGameWin::OverProduceBubbleTop() { CancelCall("PushCheck"); }

// Repeats on the views the moves that ProduceBubbleTop made on the bubbles; the two switches must
// stay in step, or a cell's view would show another cell's bubble.
void BubbleGameWin::ProduceBubbleItemTop(int status) {
    const auto boardFrom = [this](int to, int from) {
        for (int c = 0; c < BubbleControl::MaxColumn; ++c)
            m_bubbleGOArry[to][c] = std::exchange(m_bubbleGOArry[from][c], nullptr);
    };
    const auto queueTo = [this](int to, int k) {
        for (int c = 0; c < BubbleControl::MaxColumn; ++c)
            m_bubbleGOArry[to][c] = std::exchange(m_forwardGoArr[k][c], nullptr);
    };
    const auto refillMotion = [this](int rows) {
        // The rules have already set CurrentRowCount to 3 for the refills that use this, so four
        // rows slide. m_isProduce then blocks shots until ResetForwardPosInfo.
        for (int r = 0; r <= Rules().CurrentRowCount; ++r) {
            for (const Ref<BubbleItemView>& view : m_bubbleGOArry[r]) {
                if (view) view->SlideRows(rows);
            }
        }
        m_isProduce = true;
    };
    switch (status) {
        // No slide here: the queue row has already come down to its place, so just the grid
        // positions change.
        case 0:
            for (Ref<BubbleItemView>& view : m_bubbleGOArry[BubbleControl::MaxRow - 1]) {
                RecycleBubbleItemView(std::exchange(view, nullptr));
            }
            for (int r = BubbleControl::MaxRow - 2; r >= 0; --r) boardFrom(r + 1, r);
            queueTo(0, 0);
            AdvancleBubbleItem(0);
            return;
        case 1:
            boardFrom(3, 0);
            for (int k = 0; k < BubbleControl::AdvanceRow; ++k) queueTo(2 - k, k);
            refillMotion(3);
            AdvancleBubbleItem(1);
            return;
        case 2:
            boardFrom(3, 1);
            boardFrom(2, 0);
            queueTo(1, 0);
            queueTo(0, 1);
            refillMotion(2);
            AdvancleBubbleItem(2);
            return;
        case 3:
            for (int a = 0; a < BubbleControl::AdvanceRow; ++a) {
                for (int c = 0; c < BubbleControl::MaxColumn; ++c) {
                    const Ref<BubbleItemView> view = std::exchange(m_forwardGoArr[a][c], nullptr);
                    m_bubbleGOArry[2 - a][c] = view;
                    if (!view) continue;
                    view->SetBubbleInfo();
                    const Vec3 at = view->Object().LocalPosition();
                    // Stacks the rows above VerticalStartY before they slide three rows: the one
                    // from queue row 0 starts one distance above it, the one from queue row 2
                    // three.
                    const float lifted = view->VerticalStartY + view->VerticalDistance * static_cast<float>(a + 1);
                    view->Object().SetLocalPosition({at.x, lifted, at.z});
                    view->SlideRows(3);
                }
            }
            m_isProduce = false;
            AdvancleBubbleItem(3);
            return;
        default: return;
    }
}

void BubbleGameWin::MakeQueueRow(int k) {
    const BubbleControl& rules = Rules();
    for (int c = 0; c < BubbleControl::MaxColumn; ++c) {
        m_forwardGoArr[k][c] = nullptr;
        const BubblePtr& bubble = rules.ForwardArray[k][c];
        if (!bubble || (c == BubbleControl::MaxColumn - 1 && bubble->IsIdentitation())) break;
        const Ref<BubbleItemView> view = FindBubbleItemView();
        view->Init(bubble, this);
        m_forwardGoArr[k][c] = view;
    }
}

void BubbleGameWin::AdvancleBubbleItem(int status) {
    const auto moveRow = [this](int to, int from) {
        for (int c = 0; c < BubbleControl::MaxColumn; ++c)
            m_forwardGoArr[to][c] = std::exchange(m_forwardGoArr[from][c], nullptr);
    };
    const auto placeRow = [this](int k, float y) {
        for (const Ref<BubbleItemView>& view : m_forwardGoArr[k]) {
            if (!view) continue;
            const Vec3 at = view->Object().LocalPosition();
            view->Object().SetLocalPosition({at.x, y, at.z});
        }
    };
    const auto heightOf = [this](int k, float otherwise) {
        for (const Ref<BubbleItemView>& view : m_forwardGoArr[k]) {
            if (view) return view->Object().LocalPosition().y;
        }
        return otherwise;
    };
    switch (status) {
        case 0: {
            const Ref<BubbleItemView>& any = m_forwardGoArr[2][0];
            // Read before the rows move on, as the new row has to sit one distance above the old
            // top row.
            const float h = heightOf(2, any ? any->VerticalStartY : 0);
            moveRow(0, 1);
            moveRow(1, 2);
            MakeQueueRow(2);
            if (const Ref<BubbleItemView>& first = m_forwardGoArr[2][0]) placeRow(2, h + first->VerticalDistance);
            return;
        }
        case 2: {
            moveRow(0, 2);
            const float h = heightOf(0, 0);
            MakeQueueRow(1);
            MakeQueueRow(2);
            // The kept row sets the height: at 400 with a distance of 80, the new rows go to 480
            // and 560.
            if (const Ref<BubbleItemView>& first = m_forwardGoArr[1][0]) {
                placeRow(1, h + first->VerticalDistance);
                placeRow(2, h + first->VerticalDistance * 2);
            }
            return;
        }
        default:
            for (int k = 0; k < BubbleControl::AdvanceRow; ++k) MakeQueueRow(k);
            return;
    }
}

// --- Bursts, falls and refills ------------------------------------------------------------------------------------

void BubbleGameWin::FillBubbleItem(BubbleItemView& item) {
    const Ref<BubbleItemView> view(&item);
    // From here the shot belongs to the board. Its bubble must already carry a cell on the board,
    // which serves as the index, and DestroyBubble looks for the view there.
    Take(m_flyingList, view);
    const BubblePtr& bubble = item.Bubble();
    m_bubbleGOArry[bubble->Row()][bubble->Column()] = view;
}

// Cells in BubbleSameType pop, those in SequenseNodeList fall. After game over the counters stay
// as they are, but the views are still cleared. A delayed burst pops after 0.1 s, another at once,
// and recycling is due at 0.3 s.
void BubbleGameWin::DestroyBubble(bool isDelay) {
    BubbleControl& rules = Rules();
    CommonSmallGameUIDataManager& board = Board();
    if (!board.IsGameOver) {
        board.ScoreNumber = rules.BubbleScoreNum;
        // With new coins the flying coins refresh the counters when they land. Coins that only fell do not fly, and
        // nothing else would show them, nor the points of their step, until some later burst.
        bool coinFlies = false;
        // Must run before the views leave the grid below, since it looks them up there.
        for (int i = 0; i < rules.Count && !coinFlies; ++i) {
            const Node n = rules.BubbleSameType[i];
            const Ref<BubbleItemView>& view = m_bubbleGOArry[n.RowNum][n.ColumnNum];
            coinFlies = view && view->Bubble() && view->Bubble()->BubbleType() == BubbleBase::Coin;
        }
        const bool refresh = rules.BubbleCoinNum == board.GoldNumber || !coinFlies;
        board.GoldNumber = rules.BubbleCoinNum;
        if (refresh) Fire(EventId::Message_UpdateUI_SmallGame);
    }
    for (int i = 0; i < rules.Count; ++i) {
        const Node n = rules.BubbleSameType[i];
        if (Ref<BubbleItemView> view = std::exchange(m_bubbleGOArry[n.RowNum][n.ColumnNum], nullptr)) {
            m_normalList.push_back(view);
        }
    }
    for (const Node& n : rules.SequenseNodeList) {
        if (Ref<BubbleItemView> view = std::exchange(m_bubbleGOArry[n.RowNum][n.ColumnNum], nullptr)) {
            view->SetColliderEnabled(false);
            m_sequenList.push_back(view);
        }
    }
    // Recycling set by an earlier step would take the newly falling views away with the old ones.
    if (!rules.SequenseNodeList.empty()) CancelCall("RecycleSequence");
    if (!IsCallPending("RecycleNormal")) CallLater("RecycleNormal", 0.3f, [this] { RecycleNormalBubble(); });
    if (!isDelay) return DelayDestroyBubble();
    if (!IsCallPending("DelayDestroy")) CallLater("DelayDestroy", 0.1f, [this] { DelayDestroyBubble(); });
}

// Plays the pops and starts the falls; a sprite still active marks a view that has not popped. The
// refill check follows 0.4 s later.
void BubbleGameWin::DelayDestroyBubble() {
    for (const Ref<BubbleItemView>& view : m_normalList) {
        // What popped in an earlier burst that is still on its way out has shown its effect and sent its coin.
        if (!view->BubbleSpr->Object().ActiveSelf()) continue;
        const bool bomb = view->Bubble() && view->Bubble()->BubbleType() == BubbleBase::Bomb;
        view->BubbleSpr->Object().SetActive(false);
        (bomb ? view->BombEffect : view->BubbleEffect)->SetActive(true);
        if (view->Bubble() && view->Bubble()->BubbleType() == BubbleBase::Coin) {
            Fire(EventId::Message_Gold_Fly, view->Object().Position());
        }
    }
    for (const Ref<BubbleItemView>& view : m_sequenList) view->VerticalType = BubbeVerticalType::Sequence;
    if (!IsCallPending("CheckScree")) CallLater("CheckScree", 0.4f, [this] { CheckScreeBubble(); });
}

// For example, a burst at 0 s sets recycling for 0.3 s. One at 0.25 s pops at 0.35 s, so its
// sprites are still active at that deadline and it waits until 0.6 s.
void BubbleGameWin::RecycleNormalBubble() {
    // A burst that came just before this deadline has not played yet: its pops and coins wait for their own turn.
    bool waiting = false;
    for (const Ref<BubbleItemView>& view : std::vector(m_normalList)) {
        if (view->BubbleSpr->Object().ActiveSelf()) {
            waiting = true;
        } else {
            RecycleBubbleItemView(view);
        }
    }
    if (waiting) CallLater("RecycleNormal", 0.3f, [this] { RecycleNormalBubble(); });
}

void BubbleGameWin::DestroySequency() {
    for (const Ref<BubbleItemView>& view : m_sequenList) view->Object().SetActive(false);
    if (!IsCallPending("RecycleSequence")) CallLater("RecycleSequence", 0.3f, [this] { RecycleSequenceBubble(); });
}

void BubbleGameWin::RecycleSequenceBubble() {
    for (const Ref<BubbleItemView>& view : std::vector(m_sequenList)) RecycleBubbleItemView(view);
    m_sequenList.clear();
}

// Refills when fewer than three rows are left. The status is then 1, 2 or 3, never the 0 that
// PushCheck uses for a plain push. Two sliding rows get 0.8 s, three get 1 s, before positions are
// fixed.
void BubbleGameWin::CheckScreeBubble() {
    const int status = Rules().CheckAllRemove();
    if (status > 3) return;
    Rules().ProduceBubbleTop(status);
    const float wait = status == 2 ? 0.8f : 1.0f;
    CallLater("ResetForward", wait, [this] { ResetForwardPosInfo(); });
}

// Ends a refill: stops the board rows, sets the queue at exact distances above them and lets the
// player shoot again.
void BubbleGameWin::ResetForwardPosInfo() {
    const BubbleControl& rules = Rules();
    for (int r = 0; r <= rules.CurrentRowCount; ++r) {
        for (const Ref<BubbleItemView>& view : m_bubbleGOArry[r]) {
            if (!view) continue;
            view->EndSlide();
            view->SetVelocity(Vec2(0));
        }
    }
    // Row 0 gives the height; a shot may have burst any of it, so any view on the board will do.
    std::optional<float> h;
    float distance = 0, start = 0;
    for (int r = 0; r < BubbleControl::MaxRow && !h; ++r) {
        for (const Ref<BubbleItemView>& view : m_bubbleGOArry[r]) {
            if (!view) continue;
            // Works back to the height of row 0: a view in row 2 at 240 with a distance of 80
            // gives 400, and the queue rows go to 480, 560 and 640. With no view on the board,
            // VerticalStartY stands in.
            h = view->Object().LocalPosition().y + view->VerticalDistance * static_cast<float>(r);
            break;
        }
    }
    for (int k = 0; k < BubbleControl::AdvanceRow; ++k) {
        for (int c = 0; c < BubbleControl::MaxColumn; ++c) {
            const Ref<BubbleItemView>& view = m_forwardGoArr[k][c];
            if (!view || !rules.ForwardArray[k][c]) continue;
            distance = view->VerticalDistance;
            start = view->VerticalStartY;
            const Vec3 at = view->Object().LocalPosition();
            view->Object().SetLocalPosition({at.x, h.value_or(start) + distance * static_cast<float>(k + 1), 0});
        }
    }
    m_isProduce = false;
}

void JoyStick::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("BubbleWin", BubbleWin);
    fields.Handler("OnClick", this, &JoyStick::OnClick);
}

void JoyStick::OnClick() {
    const Vec2 at = TouchRouter::LastPosition();
    BubbleWin->JoyStick({at.x, at.y, 0});
}

}  // namespace tuvo
