// The wallet's pictures and names of reward items.

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "economy/SDKProduct.h"

namespace tuvo {
namespace {

using namespace ItemId;
using Texts = OrderedMap<int, std::string>;

// GetRewardIcon looks here before any table, so an entry overrides whatever picture a table row
// holds for the same id. The list is separate from FixedCountIcons: CowCostume is "icon_sj25" here
// and "ktdbbx_nnyf" there, so a new item may need an entry in both.
const Texts FixedIcons = {
    {SDKProduct::GiftjidiPet, "icon_03"},
    {9101407, "yanweifu"},
    {9101412, "feixingyuan"},
    {9101418, "jingchafu"},
    {9101419, "xuedi"},
    {9101433, "laohu"},
    {9101434, "tongzhijun"},
    {9101435, "xiaokonglong"},
    {9101437, "qie"},
    {CowCostume, "icon_sj25"},
    {9101439, "wushi"},
    {VipBalloon, "reqiqiu"},
    {VipParasol, "xiuxiancanzhuo"},
    {EnergyPotion, "icon_sj01"},
    {HealingPotion, "icon_sj02"},
    {HungerPotion, "icon_sj03"},
};

// Consulted first by GetRewardIconByNum. Week cards and the AR products get their picture only
// from here, as GetRewardIcon has no entry for them.
const Texts FixedCountIcons = {
    {SDKProduct::ARBig, "dorvaki_01"},
    {SDKProduct::ARTwo, "dorvemi_01"},
    {SDKProduct::ARTenvi, "tenvik_01"},
    {SDKProduct::GiftWeekDiamond, "button34_zszk"},
    {SDKProduct::GiftWeekGold, "button33_jbzk"},
    {SDKProduct::Dog, "icon_22"},
    {Coin, "icon_jb02"},
    {Experience, "icon_03"},
    {Diamond, "icon_zs02"},
    {Battery, "dianchi"},
    {Flower, "icon_11"},
    {Egg, "icon_12"},
    {CowCostume, "ktdbbx_nnyf"},
    {LandPlot, "pet_tudi"},
};

// Does two jobs: it supplies the names that GetRewardName returns first, and its keys make
// ShowRewardName answer true, except for Dog. Adding an entry therefore changes both.
const Texts FixedNames = {
    {SDKProduct::ARBig, "Dorvaki"},  {SDKProduct::ARTwo, "Dorvemi"},
    {SDKProduct::ARTenvi, "Tenvik"}, {SDKProduct::GiftjidiPet, "解锁建筑"},
    {SDKProduct::Dog, "旺财"},       {VipBalloon, "热气球"},
    {VipParasol, "遮阳伞"},
};

bool IsWeekCard(int id) { return id == SDKProduct::GiftWeekDiamond || id == SDKProduct::GiftWeekGold; }

template <class Row>
std::string Cell(int id, std::string Row::*column) {
    // An id without a row gives an empty string, which callers pass on as "no picture" or "no
    // name".
    const Row* row = Main::Instance->TableManager->GetTableData<Row>(id);
    return row ? row->*column : "";
}

std::string CategoryIcon(int id) {
    // The picture is that of the item's category, so all items of one category look alike here. An
    // id that the manager does not find gives an empty string.
    const auto iconOf = [](const auto& item) { return item ? item->Category->NameIcon : ""; };
    return IsOutfit(id) ? iconOf(Main::Instance->WardrobeItemManager->FindItem(id))
                        : iconOf(Main::Instance->RoomItemManager->FindItem(id));
}

}  // namespace

std::string PurchaseManager::GetMoneyIcon(int type) {
    switch (static_cast<ConsumeType>(type)) {
        case ConsumeType::Coin: return "icon_01";
        case ConsumeType::Diamond: return "icon_02";
        default: return "";
    }
}

// The first matching kind decides, so the order of the tests matters if an id fits more than one.
// Barn items read the RewardIcon column here, but Icon in GetRewardIconByNum.
std::string PurchaseManager::GetRewardIcon(int id) {
    if (const std::string* icon = FixedIcons.Find(id)) return *icon;
    if (IsCurrency(id)) return Cell(id, &ItemTable::Icon);
    if (IsFood(id)) return Cell(id, &FoodTable::Icon);
    if (IsOutfit(id) || IsFurniture(id)) return CategoryIcon(id);
    return IsBarnItem(id) ? Cell(id, &BarnItemsTable::RewardIcon) : "";
}

std::string PurchaseManager::GetRewardIconByNum(int id) {
    if (const std::string* icon = FixedCountIcons.Find(id)) return *icon;
    // Covers 700006 to 700009 only. Diamond500, 700008, reads its own row of GoldshopTable, while
    // GiftWeekDiamond, 700020, lies outside and was already answered by the fixed list.
    if (SDKProduct::IsDiamondPack(id)) return Cell(id, &GoldshopTable::icon);
    if (IsCurrency(id)) return Cell(id, &ItemTable::Icon);
    if (IsFood(id)) return Cell(id, &FoodTable::Icon);
    if (IsOutfit(id) || IsFurniture(id)) return CategoryIcon(id);
    if (IsBarnItem(id)) return Cell(id, &BarnItemsTable::Icon);
    if (IsParkFacility(id)) return Cell(id, &KursaalFacilityTable::Icon);
    return IsPastureBuilding(id) ? Cell(id, &PastureTable::ProduceIcon) : "";
}

std::string PurchaseManager::GetRewardName(int id) {
    if (const std::string* name = FixedNames.Find(id)) return *name;
    // The lookup relies on both week cards staying in the catalogue.
    if (IsWeekCard(id)) return SDKProduct::Products.at(id).Name;
    if (IsFood(id)) return Cell(id, &FoodTable::Name);
    if (IsOutfit(id)) return Cell(id, &DecorationTable::Name);
    if (IsBarnItem(id)) return Cell(id, &BarnItemsTable::Name);
    return IsCurrency(id) ? Cell(id, &ItemTable::Name) : "";
}

// Narrower than GetRewardName: food, for instance, has a name there, but being food does not make
// this true.
bool PurchaseManager::ShowRewardName(int id) {
    return IsOutfit(id) || IsWeekCard(id) || (FixedNames.contains(id) && id != SDKProduct::Dog);
}

}  // namespace tuvo
