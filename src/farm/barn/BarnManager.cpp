/*
 * Keeps the stock in two forms: m_BarnData is the record that is saved, and m_BarnItems holds the
 * goods known to the table, with their rows, and is what the counts read. Loading and restoring go
 * through Adopt, which rebuilds the second from the first; later changes go through ChangeCount,
 * which writes both, saves and fires PET_BARN_NUM_CHANGE. Capacity is the id of a table row,
 * raised one step at a time by SetCapacityLevel, either for the player's level or for diamonds.
 */
#include "farm/barn/BarnManager.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Localization.h"
#include "farm/FarmRules.h"
#include "farm/fields/FarmManager.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "progression/tasks/TaskManager.h"
#include "social/FriendMsgController.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr int StarterGoods[] = {994201, 994202, 994206};
constexpr int StarterCount = 3;

const std::map<int, DailyTaskID> SellTasks = {
    {994101, DailyTaskID::SellWheat},    {994102, DailyTaskID::SellCorn},      {994103, DailyTaskID::SellCabbage},
    {994104, DailyTaskID::SellCarrots},  {994105, DailyTaskID::SellPeas},      {994106, DailyTaskID::SellRape},
    {994201, DailyTaskID::SellEgg},      {994202, DailyTaskID::SellMilk},      {994203, DailyTaskID::SellMeet},
    {994204, DailyTaskID::SellMutton},   {994205, DailyTaskID::SellGooseEgg},  {994206, DailyTaskID::SellHoney},
    {994301, DailyTaskID::SellCake},     {994302, DailyTaskID::SellHotDog},    {994303, DailyTaskID::SellBreak},
    {994304, DailyTaskID::SellIceCream}, {994305, DailyTaskID::SellRoastMeat}, {994306, DailyTaskID::SellPopc},
};

const TableDataDict<BarnCapacityTable>& Steps() { return Main::Instance->TableManager->GetTable<BarnCapacityTable>(); }

void Fire(int event, const Value& data = {}) { Main::Instance->EventBus->FireEvent(event, data); }

}  // namespace

void BarnManager::Init() {
    // The stored step must be in place first, because InitBarnLevel climbs from it.
    Adopt(UserPrefs::GetXml(BarnDataKey, BarnData()));
    InitBarnLevel();
    Main::Instance->EventBus->AddListener(EventId::LEVEL_CHANGE, {this, &BarnManager::InitBarnLevel});
}

void BarnManager::SetFromJson(const BarnData& data) {
    // Adopt announces only the counts; the restored capacity may differ too and needs its own
    // event.
    Adopt(data);
    Fire(EventId::PET_BARN_CAPACITY_ADD);
}

// Goods that the table does not know stay in the record, but are neither shown nor counted.
void BarnManager::Adopt(const BarnData& data) {
    m_BarnData = data;
    // Step ids are taken to run without gaps from FirstLevel. With 10 rows the last is 1010, so a
    // stored 1015 becomes 1010 and the later lookups by At find a row.
    m_BarnData.BarnLevel =
        std::clamp(m_BarnData.BarnLevel, BarnData::FirstLevel, BarnData::FirstLevel + Steps().Count() - 1);
    m_BarnItems.clear();
    for (const BarnDataItem& entry : m_BarnData.Items) {
        const BarnItemsTable* row = GetBarnTableById(entry.Id);
        // The first entry of a repeated id wins, which is also the one that ChangeCount finds and
        // updates. A negative count is read as 0.
        if (row && !m_BarnItems.contains(entry.Id)) m_BarnItems[entry.Id] = {entry.Id, std::max(0, entry.Num), row};
    }
    Save();
    Fire(EventId::PET_BARN_NUM_CHANGE);
}

void BarnManager::FirstIn() {
    for (const int id : StarterGoods) AddBarnItems(id, StarterCount);
}

bool BarnManager::AddItems(int id, int num, bool checkFull) {
    // Goods go in whole or not at all: room for 5 takes 5 but refuses 6. Without `checkFull` the
    // total may rise above the capacity.
    if (!checkFull || num <= GetBarnCapacity() - GetAllNum()) return AddBarnItems(id, num);
    OfferRoom();
    return false;
}

bool BarnManager::AddBarnItems(int id, int num) {
    const BarnItemsTable* row = GetBarnTableById(id);
    if (num < 1 || !row) return false;
    // ChangeCount needs an existing entry, so new goods start at 0.
    if (!m_BarnItems.contains(id)) m_BarnItems[id] = {id, 0, row};
    ChangeCount(id, num);
    return true;
}

bool BarnManager::UseItems(int id, int num) {
    // GetCount answers 0 for goods that were never stored, so the count alone would let a `num` of
    // 0 through to ChangeCount, which needs an entry.
    if (!m_BarnItems.contains(id) || GetCount(id) < num) return false;
    ChangeCount(id, -num);
    return true;
}

void BarnManager::ChangeCount(int id, int change) {
    // The new total is copied into the record instead of adding the change there again: 7 with a
    // change of -3 leaves 4 in both.
    const int count = m_BarnItems.at(id).Num += change;
    const auto entry = std::ranges::find(m_BarnData.Items, id, &BarnDataItem::Id);
    if (entry == m_BarnData.Items.end()) {
        m_BarnData.Items.push_back({id, count});
    } else {
        entry->Num = count;
    }
    Save();
    Fire(EventId::PET_BARN_NUM_CHANGE);
}

void BarnManager::SaleBarnItem(const UIBarnItem::UIBarnParm& parm, bool doubleCoin) {
    if (!UseItems(parm.Id, parm.Num)) return;
    // The row cannot be null here: UseItems succeeded, and only ids with a row enter m_BarnItems.
    // Selling 3 at a price of 20 brings 60 coins, or 120 when doubled.
    Main::Instance->PurchaseManager->BuyCoin(parm.Num * GetBarnTableById(parm.Id)->Sellprice * (doubleCoin ? 2 : 1));
    Fire(EventId::PET_BARN_NUM_CHANGE);
    // `parm` carries the cell's Index, by which BarnWindow finds the cell to lower.
    Fire(EventId::PET_BARN_ITEM_CHANGE, parm);
    Analytics::Report(UmengEvents::ev_cangmai_1069);
    RefreshSellTask(parm.Id, parm.Num);
}

void BarnManager::RefreshSellTask(int id, int num) {
    if (SellTasks.contains(id)) Main::Instance->TaskManager->RefreshTask(SellTasks.at(id), num);
}

std::optional<BarnItem> BarnManager::GetBarnItemById(int id) const {
    const BarnItemsTable* row = GetBarnTableById(id);
    return row ? std::optional(BarnItem{id, GetCount(id), row}) : std::nullopt;
}

int BarnManager::GetCount(int id) const {
    const BarnItem* item = m_BarnItems.Find(id);
    return item ? item->Num : 0;
}

std::optional<BarnItem> BarnManager::GetMaxBarnItem() const {
    std::optional<BarnItem> largest;
    for (const auto& [id, item] : m_BarnItems) {
        // Starting from 0 with a strict comparison, entries that ran out never win and the first
        // stored wins a tie.
        if (item.Num > (largest ? largest->Num : 0)) largest = item;
    }
    return largest;
}

int BarnManager::GetAllNum() const {
    int total = 0;
    for (const auto& [id, item] : m_BarnItems) total += item.Num;
    return total;
}

const TableDataDict<BarnItemsTable>& BarnManager::GetBarnDataTable() {
    return Main::Instance->TableManager->GetTable<BarnItemsTable>();
}

const BarnItemsTable* BarnManager::GetItemTable(const Cmd::FriendMessage& msg) {
    const auto details = Records::FromJson<FriendMsgController::MessageEntity>(msg.jsonExtend);
    if (!details) return nullptr;
    // The same `build_id` field is read as a seed for a farm message and as a building for a
    // pasture one, so each needs its own way to the goods.
    switch (msg.type) {
        case Cmd::FriendMsgType::F_FARM: return GetBarnTableById(FarmManager::GetFruitIdFromSeedId(details->build_id));
        case Cmd::FriendMsgType::F_PASTURE:
            return GetBarnTableById(PastureController::GetProduceID_ByBuilding(details->build_id));
        default: return nullptr;
    }
}

int BarnManager::GetBarnCapacity() const { return Steps().At(m_BarnData.BarnLevel).Capacity; }

bool BarnManager::IsOnLastStep() const { return !Steps().Contains(m_BarnData.BarnLevel + 1); }

const BarnCapacityTable& BarnManager::GetNextCapacityTable() const {
    return Steps().At(m_BarnData.BarnLevel + (IsOnLastStep() ? 0 : 1));
}

// Runs at the start and on level changes. A step is left while its Needlv is below the player's
// level: at level 8, a step with Needlv 7 is passed and one with 8 is kept. The loop only climbs,
// so steps bought ahead of the level stay.
void BarnManager::InitBarnLevel() {
    while (!IsOnLastStep() && Steps().At(m_BarnData.BarnLevel).Needlv < FarmRules::PlayerLevel()) SetCapacityLevel();
    // The room that a level-up brings while it is offered for diamonds is no longer offered.
    if (m_offeredStep != 0 && m_BarnData.BarnLevel >= m_offeredStep) {
        m_offeredStep = 0;
        // The player may have closed the offer already, so the window can be null.
        if (const Ref<WindowBase> offer = WindowManager::GetWindow(WindowType::PetConsumeWindow)) offer->Close();
    }
}

void BarnManager::SetCapacityLevel() {
    // Callers check IsOnLastStep first; past the last row, GetBarnCapacity would look up a step
    // that does not exist.
    ++m_BarnData.BarnLevel;
    Save();
    Fire(EventId::PET_BARN_CAPACITY_ADD);
}

void BarnManager::UpgradeCapacity() {
    // A level-up may have brought the last step while the offer was open.
    if (!IsOnLastStep()) {
        // Read before the step is raised, since afterwards GetNextCapacityTable names the
        // following step and its price.
        const int price = GetNextCapacityTable().Num;
        // When the diamonds do not suffice, Pay opens the shop and the closing event below is not
        // sent.
        if (!FarmRules::Pay(ConsumeType::Diamond, price)) return;
        Main::Instance->SDKManager->UmengBuy(FarmRules::BarnStepItem, 1, price);
        SetCapacityLevel();
    }
    Fire(EventId::PET_COMMON_CONSUME_WINDOW_CLOSE);
}

void BarnManager::OfferRoom() {
    if (IsOnLastStep()) {
        TipsWindow::Show("仓库已满，请点击出售部分食物！", Callback(this, &BarnManager::FullTipsCallBack));
        return;
    }
    const BarnCapacityTable& next = GetNextCapacityTable();
    // InitBarnLevel compares against this and resets it to 0, so the callback below captures its
    // own copy of the id.
    m_offeredStep = next.ID;
    // A level-up while the offer stands may bring its step for nothing; the step after has a price never shown.
    const Callback buy{this, [this, offered = next.ID] {
                           if (m_BarnData.BarnLevel >= offered) return Fire(EventId::PET_COMMON_CONSUME_WINDOW_CLOSE);
                           UpgradeCapacity();
                       }};
    WindowManager::OpenWindow(
        WindowType::PetConsumeWindow,
        {Localization::Get("BARN_EXPAND_TIPS"), ToText(next.Capacity), ConsumeType::Diamond, next.Num, buy});
}

void BarnManager::FullTipsCallBack() {
    const std::optional<BarnItem> largest = GetMaxBarnItem();
    // BarnWindow takes the id as its first argument and opens the sale panel on those goods at
    // once.
    WindowManager::OpenWindow(WindowType::BarnWindow, largest ? Args{largest->Id} : Args());
}

void BarnManager::Save() {
    UserPrefs::SetXml(BarnDataKey, m_BarnData);
    UserPrefs::Save();
}

}  // namespace tuvo
