/*
 * Shows the stored farm messages as a scrolling list and lets the player delete them, clear them
 * or visit the sender's farm. FarmMsgWindow::UpdateViews hands records from the store in
 * FarmGameData to a pool of cloned rows, and a row must get its record through SetData before
 * UpdateView draws it. Drawing a message also marks it read, in the record the row shares with the
 * store; the window then collects the marks with TakeMarkedRead and saves once. Deleting a single
 * message bypasses that pass: the row removes its record, saves, shrinks and then hides itself for
 * reuse.
 */
#include "onlinefarm/FarmMsgWindow.h"

#include "core/Main.h"
#include "core/Utils.h"
#include "data/audio/AudioManager.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/TableManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "net/GameNetwork.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmService.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FarmMsgItemView);
REGISTER_BEHAVIOUR(FarmMsgWindow);

namespace {

// Applied to a base edge of 150 in ShowCrops, which makes each fruit icon 150 * 0.32 = 48 units
// wide and high.
constexpr float CellScale = 0.32f;
constexpr float CollapseSeconds = 0.25f;

// The store is written at once, so that a deletion or a read mark outlives a quit.
void SaveStore() { FarmGameData::Instance().Message->Save(); }

}  // namespace

void FarmMsgItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    // Tween may be absent, since OnDeleteBtnClick creates it; Tick therefore checks it for null.
    fields.Add("View", View)
        .Optional("Tween", Tween)
        .Add("Name", Name)
        .Add("Date", Date)
        .Add("Content", Content)
        .Add("Avatar", Avatar)
        .Add("SprNew", SprNew)
        .Add("Type1", Type1)
        .Add("Type2", Type2)
        .Add("Type3", Type3)
        .Add("TableCrops", TableCrops)
        .Add("CropCell", CropCell);
    fields.Handler("OnVisitBtnClick", this, &FarmMsgItemView::OnVisitBtnClick)
        .Handler("OnDeleteBtnClick", this, &FarmMsgItemView::OnDeleteBtnClick);
}

// A null record marks a spare row. The fruits are not recounted then, because UpdateView hides
// such a row before it looks at them.
void FarmMsgItemView::SetData(std::shared_ptr<FarmMessageEntity> data) {
    message = std::move(data);
    if (message) fillDic();
}

// Tallies stolen fruits by seed id with a linear search, which keeps the order of first
// appearance: lands holding crops 3, 5 and 3 give (3, 2), (5, 1). For operations other than a
// steal the list stays empty.
void FarmMsgItemView::fillDic() {
    cropIds.clear();
    if (!message || message->OpType != static_cast<int>(Cmd::FarmOpType::steal)) return;
    for (const LandEntity& land : message->Lands) {
        if (!land.Crop) continue;
        const auto found = std::ranges::find(cropIds, land.Crop->CropId, &std::pair<int, int>::first);
        if (found == cropIds.end()) {
            cropIds.emplace_back(land.Crop->CropId, 1);
        } else {
            ++found->second;
        }
    }
}

void FarmMsgItemView::UpdateView() {
    if (!message) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    View->SetActive(true);
    Name->SetText(message->Name);
    // The game's readings keep the zone's offset of 1970, but the player's own clock shows that of the day.
    const DateTime instant = DateTime::UnixEpoch() + TimeSpan::FromSeconds(Utils::DateTime2Unix(message->Time));
    // A time that was never set is shown as it is, without the shift to the local zone.
    const DateTime shown = message->Time == DateTime::Min() ? message->Time : instant.ToLocal();
    Date->SetText(shown.ToString("MM月dd日   HH:mm"));
    // This must come before Read below, which sets the flag: a fresh message keeps its mark for
    // this showing and loses it at the next update.
    SprNew->SetActive(!message->IsHasRead);
    switch (static_cast<Cmd::FarmOpType>(message->OpType)) {
        case Cmd::FarmOpType::steal:
            Type1->SetActive(false);
            // The background depends on the number of kinds, not of fruits: six kinds still fit
            // Type2 whatever their counts, and the seventh switches to Type3.
            Type2->SetActive(cropIds.size() < 7);
            Type3->SetActive(cropIds.size() > 6);
            Content->SetText("悄悄拿走了你的果实!");
            ShowCrops(true);
            break;
        case Cmd::FarmOpType::helpKillInsects:
        case Cmd::FarmOpType::helpWater:
            Content->SetText(message->OpType == 2 ? "帮你的农场清理害虫啦!" : "帮你的农场浇水啦!");
            Type1->SetActive(true);
            Type2->SetActive(false);
            Type3->SetActive(false);
            ShowCrops(false);
            break;
        default: return Read();
    }
    Read();
}

// Cells are pooled: with two cells present and five kinds to show, Crop2 to Crop4 are cloned, and
// a later message with fewer kinds hides the surplus.
void FarmMsgItemView::ShowCrops(bool show) {
    TableCrops->SetActive(show);
    if (!show) return;
    const std::vector<Ref<SceneObject>> before = TableCrops->Children();
    for (int cell = static_cast<int>(before.size()); cell < std::ssize(cropIds); ++cell) {
        const Ref<SceneObject> copy = CropCell->Clone(TableCrops);
        copy->Name = Format("Crop{0}", cell);
    }
    // The children are read again because the clones made above are not in the earlier list.
    const std::vector<Ref<SceneObject>> cells = TableCrops->Children();
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const bool used = cell < std::ssize(cropIds);
        cells[cell]->SetActive(used);
        if (!used) continue;
        const auto& [seed, count] = cropIds[cell];
        const auto* row = Main::Instance->TableManager->GetTableData<FarmSeedTable>(seed);
        if (const Ref<Sprite> icon = cells[cell]->Get<Sprite>()) {
            icon->SetSpriteName(row ? "icon/" + row->Icon : "");
            icon->SetSize(Vec2(150 * CellScale));
        }
        if (const Ref<SceneObject> label = cells[cell]->Find("Label")) label->Get<Label>()->SetNumber(count);
    }
    if (const Ref<Grid> grid = TableCrops->Get<Grid>()) grid->Reposition();
}

// Only the change from unread to read raises m_markedRead, so showing old messages again causes no
// write.
void FarmMsgItemView::Read() {
    if (!message || message->IsHasRead) return;
    message->IsHasRead = true;
    m_markedRead = true;
}

bool FarmMsgItemView::TakeMarkedRead() { return std::exchange(m_markedRead, false); }

// The window closes before the request is made, so it is gone even if VisitOthersFarm refuses
// because the pet cannot visit now.
void FarmMsgItemView::OnVisitBtnClick() {
    if (!message) return;
    AudioManager::PlayClick();
    WindowManager::CloseCurrentWindow();
    Main::Instance->GameNetwork->FarmService->VisitOthersFarm(message->VisitId);
}

void FarmMsgItemView::OnDeleteBtnClick() {
    if (!message) return;
    AudioManager::PlaySound(AudioEnum::FARM_HARVEST);
    FarmGameData::Instance().Message->Delete(*message);
    SaveStore();
    const Ref<SceneObject> background = Background();
    const float height = background ? background->Get<Widget>()->Size().y : 0;
    // Dropping the record makes further clicks on this row do nothing while it shrinks, and lets
    // UpdateView hide the row at the end. The store's Delete needs the record, so it has to run
    // first.
    message.reset();
    View->SetActive(false);
    // The row shrinks from the height of its background to nothing, and the rows below move up with it.
    Widget& row = *Object().Get<Widget>();
    // Kept before the row is resized, since OnCollapsed restores it for the next message this row
    // carries.
    mShownSize = row.Size();
    row.SetSize({mShownSize.x, height});
    Tween = TweenSize::Begin(Object(), CollapseSeconds, {mShownSize.x, 0});
    Tween->Finished.Add({this, &FarmMsgItemView::OnCollapsed});
}

// With none of the three active the result is null, and the deleted row starts its collapse from
// height 0.
Ref<SceneObject> FarmMsgItemView::Background() const {
    for (const Ref<SceneObject>& type : {Type1, Type2, Type3}) {
        if (type->ActiveSelf()) return type;
    }
    return nullptr;
}

void FarmMsgItemView::Tick() {
    if (!Tween || !Tween->Enabled()) return;
    if (const Ref<Grid> table = Object().Parent() ? Object().Parent()->Get<Grid>() : nullptr) table->Reposition();
}

// The row has normally no message by now, so UpdateView hides it before its full size returns. If
// UpdateViews gave it a new record during the collapse, it is shown again instead.
void FarmMsgItemView::OnCollapsed() {
    UpdateView();
    Object().Get<Widget>()->SetSize(mShownSize);
    if (const Ref<Grid> table = Object().Parent() ? Object().Parent()->Get<Grid>() : nullptr) table->Reposition();
    // The last message deleted by hand leaves the list as empty as clearing all does.
    if (const Ref<FarmMsgWindow> window = Object().GetInParents<FarmMsgWindow>()) window->ShowEmptyTip();
}

void FarmMsgWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("MessageTable", MessageTable).Add("ScrollView", ScrollView).Add("EmptyTip", EmptyTip);
    fields.Handler("OnClearAllBtnClick", this, &FarmMsgWindow::OnClearAllBtnClick);
}

void FarmMsgWindow::OnCreate() {
    WindowBase::OnCreate();
    mItemTemplate = ResourceMgr::LoadAsset(ItemViewId::FarmMailItem);
}

// Puts out the glow that FarmService::OnMessageReply lights when messages arrive while the list is
// closed.
void FarmMsgWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (FarmGameControler* farm = FarmGameData::Instance().Window()) farm->ShowMsgEffect(false);
}

void FarmMsgWindow::OnClose() {
    WindowBase::OnClose();
    SaveStore();
}

void FarmMsgWindow::OnActive() {
    WindowBase::OnActive();
    UpdateViews();
    if (!mFirst) ScrollView->ResetPosition();
    mFirst = false;
}

std::vector<Ref<FarmMsgItemView>> FarmMsgWindow::Rows() const {
    std::vector<Ref<FarmMsgItemView>> rows;
    for (const Ref<SceneObject>& child : MessageTable->Children()) {
        if (const Ref<FarmMsgItemView> row = child->Get<FarmMsgItemView>()) rows.push_back(row);
    }
    return rows;
}

// Also called by FarmService::OnMessageReply while the list is open. Rows are added when records
// outnumber them and are never destroyed here.
void FarmMsgWindow::UpdateViews() {
    const auto& records = FarmGameData::Instance().Message->List();
    const int n = static_cast<int>(records.size());
    for (int r = static_cast<int>(Rows().size()); r < n; ++r) {
        mItemTemplate->Clone(MessageTable)->Name = Format("Item_{0}", r);
    }
    const std::vector<Ref<FarmMsgItemView>> rows = Rows();
    const int m = static_cast<int>(rows.size());
    // The newest stands first. The rows shown are marked read and the store is written once for them all:
    // written for each row, the time to open grew with the square of the list.
    bool marked = false;
    for (int i = 0; i < m; ++i) {
        // Records fill the rows from the last child backwards: with three records and five rows,
        // records 0, 1 and 2 go to rows 4, 3 and 2, while rows 1 and 0 get null and hide.
        const Ref<FarmMsgItemView>& row = rows[m - 1 - i];
        row->Object().SetActive(true);
        row->SetData(i < n ? records[i] : nullptr);
        row->UpdateView();
        // The call stands left of the || so that it runs for every row. The other way round, the
        // first marked row would short-circuit the rest and leave their flags set for a later
        // pass.
        marked = row->TakeMarkedRead() || marked;
    }
    if (marked) SaveStore();
    if (const Ref<Grid> grid = MessageTable->Get<Grid>()) grid->Reposition();
    ShowEmptyTip();
}

void FarmMsgWindow::ShowEmptyTip() { EmptyTip->SetActive(FarmGameData::Instance().Message->List().empty()); }

void FarmMsgWindow::OnClearAllBtnClick() {
    FarmMessage& store = *FarmGameData::Instance().Message;
    store.DeleteAll();
    store.Save();
    // With the store empty, each row receives null and hides, and the empty note appears.
    UpdateViews();
}

}  // namespace tuvo
