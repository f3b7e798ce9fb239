/*
 * Binds the column names of the mini-game, photo and travel tables to the members of their row
 * structs, so that the CSV reader can find a member by its header and write the parsed cell into
 * it. A header that finds no entry here stops the load, while an entry without a column leaves the
 * member at its default.
 */
#include "data/tables/PastimeTables.h"

namespace tuvo {

void DadishueffectTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("preposetime", preposetime).Add("hittime", hittime);
    fields.Add("backtime", backtime);
}

void ArphotographTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Name", Name).Add("BoneID", BoneID);
    fields.Add("SkinID", SkinID).Add("SkinID1", SkinID1).Add("SkinID2", SkinID2);
    fields.Add("SkinID3", SkinID3).Add("SkinID4", SkinID4).Add("SkinID5", SkinID5);
    fields.Add("SkinID6", SkinID6).Add("Price", Price);
}

void MinigameTable::Describe(Fields& fields) {
    fields.Add("Id", Id).Add("Name", Name).Add("ColdTime", ColdTime);
    fields.Add("EffectTime", EffectTime).Add("ItemBuyType", ItemBuyType).Add("ItemPrice", ItemPrice);
    fields.Add("ReviveBuyType", ReviveBuyType).Add("RevivePrice", RevivePrice);
}

void PhotoFrameTable::Describe(Fields& fields) { fields.Add("ID", ID).Add("IconID", IconID).Add("PicID", PicID); }

void TravelPhotoTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("RoleType", RoleType).Add("Name", Name);
    fields.Add("Icon", Icon);
}

void TravelRewardTable::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("Reward_ID", Reward_ID).Add("Reward_Num", Reward_Num);
}

}  // namespace tuvo
