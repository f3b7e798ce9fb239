/*
 * Lists the columns of the farm, pasture, park and visitor tables. Each Describe passes its
 * struct's members to Fields in declaration order, under the member's exact spelling. A member
 * added to a struct stays unknown to Fields until it is added here too. Produce materials have
 * their own text form, handled by the FromText and ToText pair.
 */
#include "data/tables/FarmTables.h"

namespace tuvo {

void FarmLandTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Needlv", Needlv).Add("Costtype", Costtype);
    fields.Add("Num", Num);
}

void FarmSeedTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Name", Name).Add("Icon", Icon);
    fields.Add("Costtype", Costtype).Add("Price", Price).Add("Needtime", Needtime);
    fields.Add("FruitId", FruitId).Add("Gain", Gain).Add("UnlockLevel", UnlockLevel);
    fields.Add("Exp", Exp).Add("Primetype", Primetype).Add("Midtype", Midtype);
    // These five are text, unlike the integer Costtype with the same ending.
    fields.Add("Soontype", Soontype).Add("Finaltype", Finaltype).Add("Stolentype", Stolentype);
}

void PastureBuildingTable::Describe(Fields& fields) {
    // The key is "ID" here but "Id" in the land and seed tables, as the members are spelled.
    fields.Add("ID", ID).Add("UnlockLv", UnlockLv).Add("UnlockType", UnlockType);
    fields.Add("UnlockPrice", UnlockPrice);
}

void BarnCapacityTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Needlv", Needlv).Add("Capacity", Capacity);
    fields.Add("Costtype", Costtype).Add("Num", Num);
}

void BarnItemsTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Type", Type).Add("Name", Name);
    fields.Add("Icon", Icon).Add("Sellprice", Sellprice).Add("Realprice", Realprice);
    fields.Add("CanEat", CanEat).Add("eat", eat).Add("RewardIcon", RewardIcon);
}

void KursaaLandlTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Needlv", Needlv).Add("Unlockdiamond", Unlockdiamond);
}

void KursaalFacilityTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Icon", Icon).Add("Name", Name);
    fields.Add("Costtype", Costtype).Add("Num", Num).Add("Level", Level);
    // The header states no unit for BuildTime and CD here, unlike the times of PastureTable.
    fields.Add("BuildTime", BuildTime).Add("Exp", Exp).Add("CD", CD);
}

// "12:3" gives ID 12 and Number 3, while "12" and "12:3:4" fail. The int calls reach the engine's
// overloads through the header's using-declarations, as this overload would otherwise hide them.
// On false, ID may already be written, so the item should not be used.
bool FromText(std::string_view text, PastureTable::PRODUCE_ITEM& item) {
    const std::vector<std::string> parts = Split(text, ':');
    return parts.size() == 2 && FromText(parts[0], item.ID) && FromText(parts[1], item.Number);
}

// Writes the form that FromText reads back.
std::string ToText(const PastureTable::PRODUCE_ITEM& item) { return Format("{}:{}", item.ID, item.Number); }

void PastureTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Name", Name).Add("UnlockLv", UnlockLv);
    fields.Add("Unlockdiamond", Unlockdiamond).Add("BuildType", BuildType).Add("BuildPrice", BuildPrice);
    fields.Add("BuildTime", BuildTime).Add("ProduceID", ProduceID).Add("ProduceIcon", ProduceIcon);
    // ProduceMat starts as three items with ID and Number 0.
    fields.Add("ProduceNum", ProduceNum).Add("ProduceMat", ProduceMat).Add("ProduceTime", ProduceTime);
    fields.Add("Exp", Exp).Add("UnlockBuildingName", UnlockBuildingName).Add("SubBuildingID", SubBuildingID);
}

void SummonTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Name", Name).Add("Num", Num);
    // Kursaal and Subweight start as eight zeros each.
    fields.Add("Kursaal", Kursaal).Add("Subweight", Subweight).Add("ship", ship);
    fields.Add("horse", horse).Add("Sound", Sound);
}

void RoleTaskTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Level", Level).Add("Target", Target);
    fields.Add("TargetNum", TargetNum).Add("RewardType", RewardType).Add("RewardNum", RewardNum);
    // Weight and SumWeight are separate columns; nothing here computes one from the other.
    fields.Add("Weight", Weight).Add("SumWeight", SumWeight);
}

}  // namespace tuvo
