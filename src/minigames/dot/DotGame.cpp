/*
 * Runs a falling-cube matching board: a singleton keeps the grid of shared cube items, while scene
 * views are borrowed from a fixed pool and linked both ways with their items. A press goes from
 * the view to the logic, which collects the connected group of one colour, removes it, lets the
 * columns sink at once and sets a timer for the refill. Touch stays locked until that refill has
 * placed new cubes, tried for a coin and checked that a move exists. The grid must be filled
 * before the views are laid out.
 */
#include "minigames/dot/DotGame.h"

#include <cmath>

#include "core/Main.h"
#include "core/TimerManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/dot/DotWindowControl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CubeObject);
REGISTER_BEHAVIOUR(CubeItemManager);
REGISTER_BEHAVIOUR(CubePoolManager);

namespace {

using Logic = DotGameLogic;
CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }

}  // namespace

std::string_view CubeSprite(CubeType type) {
    static constexpr std::array<std::string_view, 6> names{
        "", "ddx_icon_03", "ddx_icon_02", "ddx_icon_05", "ddx_icon_01", "ddx_icon_04"};
    // The table follows the order of CubeType, so a new colour needs an entry at its own index
    // here as well as a higher ItemTypes. A value past the end makes at() throw.
    return names.at(static_cast<std::size_t>(type));
}

// A pending ReturnWhite is bound to this object, so it has to be cancelled before the object goes.
CubeItem::~CubeItem() { StopTimers(); }

void CubeItem::StopTimers() { TimerManager::StopTimer(Callback{this, &CubeItem::ReturnWhite}); }

void CubeItem::SetItemObject(Ref<CubeObject> cube) {
    m_view = cube;
    // A pooled view still shows the coin state of its last cube, so the sprite is set from this
    // cube's flag.
    if (cube) cube->GoldSprite->Object().SetActive(m_hasGold);
}

void CubeItem::ChangeType(CubeType type) {
    Type = type;
    // ObjectInit reads the type back through the view's Item, so Type is written first. A cube
    // without a view is painted later, when PlaceView gives it one.
    if (m_view) m_view->ObjectInit();
}

void CubeItem::ChangeColor() {
    if (!m_view) return;
    m_view->CubeSprite->Tint = Color::Black();
    TimerManager::StartTimer({this, &CubeItem::ReturnWhite}, 1);
}

void CubeItem::ReturnWhite() {
    if (m_view) m_view->CubeSprite->Tint = Color::White();
}

// The target is local to the column: row 4 lands at -4 * 89 = -356. Callers update Row before the
// call.
void CubeItem::FallDown() {
    if (!m_view) return;
    Tween::LocalMove(m_view->Object(), {0, -static_cast<float>(Row) * Logic::CubeHeigth, 0}, Logic::CubeFallTime);
}

void CubeItem::SetHasGold(bool gold) {
    if (gold != m_hasGold && m_view) m_view->GoldSprite->Object().SetActive(gold);
    m_hasGold = gold;
}

void CubeItem::Eliminate() {
    // The coin is paid first, while m_view still gives the point its flight starts from. Clearing
    // the flag afterwards keeps a second call from paying again.
    if (m_hasGold && !Board().IsGameOver) {
        ++Board().GoldNumber;
        Main::Instance->EventBus->FireEvent(EventId::Message_Gold_Fly, GetObjectWorldPos());
    }
    SetHasGold(false);
    RemoveFlashEffect();
    RemoveBreakEffect();
    StopTimers();
    if (!m_view) return;
    // A fall still running would go on moving the view under its next cube, so it is completed
    // here. The tint is reset by hand because the timer that would whiten it has just been
    // stopped.
    Tween::CompleteAll(m_view->Object());
    m_view->CubeSprite->Tint = Color::White();
    const Ref<CubeObject> view = std::exchange(m_view, nullptr);
    // A free view has no Item, which is how Click knows to ignore it.
    view->Item = nullptr;
    if (const Ref<CubePoolManager> pool = CubePoolManager::Get()) pool->DespawnCube(view);
}

void CubeItem::AddFlashEffect() {
    if (!m_view || m_flash) return;
    // The flash hangs under the view and so moves with it. When the pool has none left, m_flash
    // stays null and the cube goes without.
    if (const Ref<CubePoolManager> pool = CubePoolManager::Get()) m_flash = pool->GetFlashEffect(&m_view->Object());
    if (m_flash) m_flash->SetActive(true);
}

void CubeItem::RemoveFlashEffect() {
    if (!m_flash) return;
    if (const Ref<CubePoolManager> pool = CubePoolManager::Get()) pool->DespawnFlashEffect(m_flash);
    m_flash = nullptr;
}

void CubeItem::AddBreakEffect() {
    if (!m_view) return;
    if (const Ref<CubePoolManager> pool = CubePoolManager::Get()) m_break = pool->GetBreakEffect(GetObjectWorldPos());
    if (!m_break) return;
    // A lent effect can still be active from its last use, since DespawnBreakEffect leaves it on;
    // switching it off and on starts it anew.
    m_break->SetActive(false);
    m_break->SetActive(true);
}

void CubeItem::RemoveBreakEffect() {
    if (!m_break) return;
    if (const Ref<CubePoolManager> pool = CubePoolManager::Get()) pool->DespawnBreakEffect(m_break);
    m_break = nullptr;
}

Vec3 CubeItem::GetObjectWorldPos() const { return m_view ? m_view->Object().Position() : Vec3(0); }

void DotGameLogic::CreateAllItem() {
    for (int row = 0; row < ItemRow; ++row) {
        for (int col = 0; col < ItemCol; ++col) ItemArray[row][col] = CreateRandomCube(row, col);
    }
}

CubePtr DotGameLogic::CreateRandomCube(int row, int col) {
    auto cube = std::make_shared<CubeItem>();
    // The draw starts at 1 to leave out CubeType::None.
    cube->Type = static_cast<CubeType>(Random::Range(1, ItemTypes + 1));
    cube->Row = cube->InitRow = row;
    cube->Col = cube->InitCol = col;
    return cube;
}

CubePtr DotGameLogic::GetCubeItem(int row, int col) const {
    if (row < 0 || row >= ItemRow || col < 0 || col >= ItemCol) {
        Log::Error("取方块对象时超过数组范围");
        return nullptr;
    }
    return ItemArray[row][col];
}

std::vector<CubePtr> DotGameLogic::GetFourDirItems(const CubePtr& item) const {
    std::vector<CubePtr> found;
    const std::array<std::pair<int, int>, 4> steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const auto& [dr, dc] : steps) {
        const int row = item->Row + dr, col = item->Col + dc;
        // Edge cells are normal here, so they are skipped quietly instead of going through
        // GetCubeItem, which logs an error. A corner has two neighbours at most, an inner cell
        // four.
        if (row < 0 || row >= ItemRow || col < 0 || col >= ItemCol) continue;
        if (ItemArray[row][col]) found.push_back(ItemArray[row][col]);
    }
    return found;
}

int DotGameLogic::SameNeighbours(const CubePtr& item) const {
    int same = 0;
    for (const CubePtr& next : GetFourDirItems(item)) same += item->Compare(next);
    return same;
}

void DotGameLogic::ClearQueued() {
    for (auto& row : ItemArray) {
        for (const CubePtr& cube : row) {
            if (cube) cube->Queued = false;
        }
    }
}

// A breadth-first search in which group is both the result and the queue: from A with a matching B
// beside it and C below B, it grows to A, B, C. A cube is marked when added, so it can't enter
// twice. The marks must be clear around the start cube beforehand, and they stay set afterwards.
// The loop uses an index because push_back may move the storage.
std::vector<CubePtr> DotGameLogic::GetSameCubes(const CubePtr& item) const {
    std::vector<CubePtr> group{item};
    item->Queued = true;
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const CubePtr& near : GetFourDirItems(group[next])) {
            if (near->Queued || !item->Compare(near)) continue;
            near->Queued = true;
            group.push_back(near);
        }
    }
    return group;
}

void DotGameLogic::ItemIsClicked(const CubePtr& item) {
    if (!item) return;
    ClearQueued();
    // item can be the view's own Item field, which Eliminate sets to null. Everything after this
    // line works on group, whose shared pointers also keep the cubes alive.
    const std::vector<CubePtr> group = GetSameCubes(item);
    const Ref<DotWindowControl> window = DotWindowControl::Instance;
    if (group.size() >= 3) {
        // The combo is counted before the score is taken, so the first group of a streak already
        // earns one combo step.
        if (window) window->AddCombo(true);
        CancelMaxItems();
        // FillCubeDown unlocks touch again; until then the board has holes.
        if (const Ref<CubeItemManager> views = CubeItemManager::Get()) views->CanTouch = false;
        // The effects need the positions of the views, which DoEliminateCubes gives away. The pool
        // holds 20, so in a larger group the cubes beyond that vanish without one.
        for (const CubePtr& cube : group) cube->AddBreakEffect();
        DoEliminateCubes(group);
        if (window) {
            window->ResetPointOutTime();
            window->CloseNewBeeGuide();
        }
        return;
    }
    if (window) window->combocount = 0;
    for (const CubePtr& cube : group) {
        cube->Queued = false;
        cube->ChangeColor();
    }
}

void DotGameLogic::DoEliminateCubes(const std::vector<CubePtr>& group) {
    for (const CubePtr& cube : group) {
        ItemArray[cube->Row][cube->Col] = nullptr;
        cube->Eliminate();
    }
    DoMoveCubeDown();
    // The wait equals CubeFallTime, 0.2 seconds, so the new cubes arrive about when the old ones
    // have landed.
    TimerManager::StartTimer({this, &DotGameLogic::FillCubeDown}, WaitExpTime);
    CaculateScore(group);
}

// Each column is packed from the bottom up. With rows 5 and 6 empty, row 6 takes the cube of row
// 4, row 5 that of row 3, and so on until row 2 takes row 0; rows 0 and 1 stay empty for the
// refill. Returns whether a cube moved.
bool DotGameLogic::DoMoveCubeDown() {
    bool moved = false;
    for (int col = 0; col < ItemCol; ++col) {
        for (int row = ItemRow - 1; row >= 1; --row) {
            if (ItemArray[row][col]) continue;
            int above = row - 1;
            while (above >= 0 && !ItemArray[above][col]) --above;
            // Nothing is left above this gap, so the rest of the column is empty too.
            if (above < 0) break;
            CubePtr cube = std::exchange(ItemArray[above][col], nullptr);
            cube->Row = row;
            ItemArray[row][col] = cube;
            cube->FallDown();
            moved = true;
        }
    }
    return moved;
}

void DotGameLogic::FillCubeDown() {
    const Ref<CubeItemManager> views = CubeItemManager::Get();
    for (int col = 0; col < ItemCol; ++col) {
        int n = 1;
        for (int row = 0; row < ItemRow; ++row) {
            if (ItemArray[row][col]) continue;
            // n starts at 1 and rises before use, so the first new cube of a column starts 2 * 89
            // = 178 above the top row and the next one 267.
            ++n;
            // The cell is filled before the view is made, because PlaceView reads the cube from
            // ItemArray.
            ItemArray[row][col] = CreateRandomCube(row, col);
            if (views) views->CreateFallDownCubeItem(row, col, n);
        }
    }
    if (DotWindowControl::Instance) DotWindowControl::Instance->RandomToGetCoin();
    // This comes after the coin, which may recolour cubes and break up a group, so the check sees
    // the final colours.
    CheckGameAvailable();
    if (views) views->CanTouch = true;
}

// A cube with two matching neighbours belongs to a group of at least three, and a connected group
// of three or more has such a cube. The test therefore finds removable groups without a search and
// without touching the Queued marks.
CubePtr DotGameLogic::GetCanClickCube() const {
    for (const auto& row : ItemArray) {
        for (const CubePtr& cube : row) {
            if (cube && SameNeighbours(cube) >= 2) return cube;
        }
    }
    return nullptr;
}

bool DotGameLogic::HasCanClickCube() const { return GetCanClickCube() != nullptr; }

void DotGameLogic::CheckGameAvailable() {
    if (HasCanClickCube()) return;
    const int row = Random::Range(0, ItemRow - 1);
    const int col = Random::Range(0, ItemCol - 1);
    const CubePtr& cell = ItemArray[row][col];
    if (!cell) return;
    const std::vector<CubePtr> near = GetFourDirItems(cell);
    // A cell of this board has at least two neighbours, even in a corner, so on a full board two
    // recoloured ones make a group of three with it.
    for (std::size_t i = 0; i < 2 && i < near.size(); ++i) near[i]->ChangeType(cell->Type);
}

void DotGameLogic::AddRandomCoin() {
    bool any = false;
    // The scan uses the same bounds as the draw below. Without a cell that is free of gold, that
    // loop would never end.
    for (int row = 0; row < ItemRow - 1 && !any; ++row) {
        for (int col = 0; col < ItemCol - 1 && !any; ++col)
            any = ItemArray[row][col] && !ItemArray[row][col]->HasGold();
    }
    if (!any) return;
    CubePtr cube;
    while (!cube) {
        const CubePtr& drawn = ItemArray[Random::Range(0, ItemRow - 1)][Random::Range(0, ItemCol - 1)];
        if (drawn && !drawn->HasGold()) cube = drawn;
    }
    cube->SetHasGold(true);
    // The coin has to be within reach of a tap: unless its cube already sits in a removable group
    // by this test, two neighbours take its colour.
    if (SameNeighbours(cube) >= 2) return;
    const std::vector<CubePtr> near = GetFourDirItems(cube);
    for (std::size_t i = 0; i < 2 && i < near.size(); ++i) near[i]->ChangeType(cube->Type);
    if (DotWindowControl::Instance) DotWindowControl::Instance->OpenGetGoldEffect(cube->GetObjectWorldPos());
}

int DotGameLogic::GroupScore(int cubes, int combo) {
    // The whole division makes the bonus rise in steps of three cubes: 3 cubes give 30, 5 give 50,
    // and 6 give 2^0.8 * 60, cut to 104. A combo of 2 adds 100.
    const float part = std::pow(static_cast<float>(cubes / 3), 0.8f) * static_cast<float>(cubes) * 10.f;
    return static_cast<int>(part) + combo * 50;
}

void DotGameLogic::CaculateScore(const std::vector<CubePtr>& group) const {
    const int combo = DotWindowControl::Instance ? DotWindowControl::Instance->combocount : 0;
    Board().ScoreNumber += GroupScore(static_cast<int>(group.size()), combo);
    Main::Instance->EventBus->FireEvent(EventId::Message_UpdateUI_SmallGame);
}

std::vector<CubePtr> DotGameLogic::GetMaxList() {
    // Marks left by an earlier scan or tap would hide groups from this one.
    ClearQueued();
    std::vector<CubePtr> best;
    for (const auto& row : ItemArray) {
        for (const CubePtr& cube : row) {
            if (!cube || cube->Queued) continue;
            std::vector<CubePtr> group = GetSameCubes(cube);
            // Only a larger group replaces the best one, so on a tie the first in reading order
            // wins. The marks left by GetSameCubes keep a group from being searched again.
            if (group.size() >= 2 && group.size() > best.size()) best = std::move(group);
        }
    }
    return best;
}

void DotGameLogic::ShowMaxItems() {
    // The list is kept so that CancelMaxItems can take the flashes back from these same cubes,
    // even after some have changed colour.
    CurAnimItems = GetMaxList();
    for (const CubePtr& cube : CurAnimItems) cube->AddFlashEffect();
}

void DotGameLogic::CancelMaxItems() {
    for (const CubePtr& cube : CurAnimItems) cube->RemoveFlashEffect();
    CurAnimItems.clear();
}

void DotGameLogic::StopTimer() { TimerManager::StopTimer(Callback{this, &DotGameLogic::FillCubeDown}); }

// No coin is paid and no view is returned here; ResetAllCubes does the returning. Timers are
// stopped one by one because another holder may keep a cube alive.
void DotGameLogic::Drop() {
    StopTimer();
    CurAnimItems.clear();
    for (auto& row : ItemArray) {
        for (CubePtr& cube : row) {
            if (cube) cube->StopTimers();
            cube = nullptr;
        }
    }
}

void CubeObject::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("CubeSprite", CubeSprite).Add("GoldSprite", GoldSprite);
}

void CubeObject::OnBegin() {
    TouchListener::Of(&Object()).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) {
                                                  // The tap counts on touch down; the release is
                                                  // ignored.
                                                  if (pressed) Click();
                                              }});
}

void CubeObject::Click() {
    const Ref<CubeItemManager> views = CubeItemManager::Get();
    if (views && views->CanTouch && Item) DotGameLogic::Instance().ItemIsClicked(Item);
}

void CubeObject::ObjectInit() {
    // The namespace is spelled out because the member CubeSprite hides the function of that name.
    if (Item) CubeSprite->SetSpriteName(tuvo::CubeSprite(Item->Type));
}

void CubeItemManager::InitCubeItems() {
    // The columns are found or made once and then reused by later games.
    if (ColArray.empty()) {
        for (int col = 0; col < DotGameLogic::ItemCol; ++col) {
            const std::string name = Format("Col{}", col);
            Ref<SceneObject> column = Object().Find(name);
            if (!column) {
                column = SceneObject::Create(name, &Object());
                column->SetLocalScale(1);
            }
            ColArray.push_back(column);
        }
    }
    for (int col = 0; col < DotGameLogic::ItemCol; ++col) {
        ColArray[static_cast<std::size_t>(col)]->SetLocalPosition(
            {static_cast<float>(col) * DotGameLogic::CubeWidth, 0, 0});
        for (int row = 0; row < DotGameLogic::ItemRow; ++row) CreateCubeItem(row, col, false);
    }
    DotGameLogic::Instance().CheckGameAvailable();
}

Ref<CubeObject> CubeItemManager::PlaceView(int row, int col, float startY) {
    const CubePtr& cube = DotGameLogic::Instance().ItemArray[row][col];
    if (!cube) return nullptr;
    const Ref<CubePoolManager> pool = CubePoolManager::Get();
    const Ref<CubeObject> view = pool ? pool->GetCube(ColArray.at(static_cast<std::size_t>(cube->InitCol))) : nullptr;
    // With the pool empty the cube stays on the board without a view, and its methods check for
    // that.
    if (!view) return nullptr;
    view->Object().SetLocalPosition({0, startY, 0});
    view->Object().SetActive(true);
    // Both ends of the link are set before ObjectInit, which picks the picture through Item.
    view->Item = cube;
    cube->SetItemObject(view);
    view->ObjectInit();
    view->CubeSprite->Tint = Color::White();
    return view;
}

void CubeItemManager::CreateCubeItem(int row, int col, bool /*anim*/) {
    PlaceView(row, col, -static_cast<float>(row) * DotGameLogic::CubeHeigth);
}

void CubeItemManager::CreateFallDownCubeItem(int row, int col, int falldownrow) {
    if (PlaceView(row, col, static_cast<float>(falldownrow) * DotGameLogic::CubeHeigth)) {
        DotGameLogic::Instance().ItemArray[row][col]->FallDown();
    }
}

Vec3 CubeItemManager::GetCubePosition(int row, int col) {
    if (row < 0 || row >= DotGameLogic::ItemRow || col < 0 || col >= DotGameLogic::ItemCol) {
        Log::Error("GetCubePosition 的row或者col超出范围");
        return Vec3(0);
    }
    // Row 2, column 3 gives (261, -178, 0).
    return {static_cast<float>(col) * DotGameLogic::CubeWidth, -static_cast<float>(row) * DotGameLogic::CubeHeigth, 0};
}

void CubeItemManager::ResetAllCubes() {
    if (ColArray.empty()) return;
    const Ref<CubePoolManager> pool = CubePoolManager::Get();
    // The free list is emptied and then rebuilt from the views found under the columns. Free ones
    // wait there inactive, so the search has to include hidden objects.
    if (pool) pool->ClearCubes();
    DotGameLogic& logic = DotGameLogic::Instance();
    // A pending refill would drop cubes onto the cleared board. It would also have unlocked touch,
    // so the next game has to set CanTouch itself.
    logic.StopTimer();
    logic.CurAnimItems.clear();
    for (const Ref<SceneObject>& column : ColArray) {
        for (const Ref<CubeObject>& view : column->GetAllInChildren<CubeObject>(Hidden::Include)) {
            if (view->Item) {
                // With its coin taken away first, a cube cleared by a reset pays nothing.
                view->Item->SetHasGold(false);
                view->Item->Eliminate();
            } else if (pool) {
                pool->DespawnCube(view);
            }
        }
    }
    for (auto& row : logic.ItemArray) {
        for (CubePtr& cube : row) {
            if (cube) cube->StopTimers();
            cube = nullptr;
        }
    }
}

void CubePoolManager::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Cube", Cube).Add("FlashEffect", FlashEffect).Add("BreakEffect", BreakEffect);
}

void CubePoolManager::OnCreate() {
    const auto make = [this](const Ref<SceneObject>& from) {
        const Ref<SceneObject> made = from->Clone(&Object());
        made->SetLocalPosition(Vec3(0));
        made->SetActive(false);
        return made;
    };
    if (m_cubes.empty()) {
        // 49 views cover the 7 by 7 cells, so a full board leaves the free list empty.
        for (int i = 0; i < 49; ++i) m_cubes.push_back(make(Cube)->Get<CubeObject>());
    }
    if (m_flashes.empty()) {
        for (int i = 0; i < 20; ++i) m_flashes.push_back(make(FlashEffect));
    }
    if (m_breaks.empty()) {
        for (int i = 0; i < 20; ++i) m_breaks.push_back(make(BreakEffect));
    }
}

Ref<CubeObject> CubePoolManager::GetCube(Ref<SceneObject> parent) {
    if (m_cubes.empty()) {
        Log::Error("没有可用的Cube了！！！！！！");
        return nullptr;
    }
    const Ref<CubeObject> cube = m_cubes.front();
    m_cubes.erase(m_cubes.begin());
    cube->Object().SetParent(parent, Keep::LocalPose);
    cube->Object().SetLocalEuler(Vec3(0));
    cube->Object().SetLocalScale(1);
    return cube;
}

void CubePoolManager::DespawnCube(Ref<CubeObject> cube) {
    cube->Object().SetActive(false);
    // The view stays under its column, where ResetAllCubes looks for it. Listing it twice would
    // lend one view to two cubes.
    if (std::find(m_cubes.begin(), m_cubes.end(), cube) == m_cubes.end()) m_cubes.push_back(cube);
}

Ref<SceneObject> CubePoolManager::GetFlashEffect(Ref<SceneObject> parent) {
    if (m_flashes.empty()) return nullptr;
    const Ref<SceneObject> effect = m_flashes.front();
    m_flashes.erase(m_flashes.begin());
    effect->SetParent(parent, Keep::LocalPose);
    effect->SetLocalPosition(Vec3(0));
    effect->SetLocalEuler(Vec3(0));
    effect->SetLocalScale(1);
    return effect;
}

void CubePoolManager::DespawnFlashEffect(Ref<SceneObject> effect) {
    // The flash leaves the cube's view, which will be lent to another cube.
    effect->SetParent(&Object(), Keep::LocalPose);
    effect->SetActive(false);
    m_flashes.push_back(effect);
}

Ref<SceneObject> CubePoolManager::GetBreakEffect(Vec3 position) {
    if (m_breaks.empty()) return nullptr;
    const Ref<SceneObject> effect = m_breaks.front();
    m_breaks.erase(m_breaks.begin());
    effect->SetPosition(position);
    effect->SetLocalEuler(Vec3(0));
    effect->SetLocalScale(1);
    return effect;
}

// The effect isn't switched off: Eliminate returns it in the same tap that started it, and it
// plays on. Going to the back of the list, it is reused last.
void CubePoolManager::DespawnBreakEffect(Ref<SceneObject> effect) { m_breaks.push_back(effect); }

}  // namespace tuvo
