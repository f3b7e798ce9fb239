/*
 * Gives the configuration tables their numbers, which serve both as resource ids at registration
 * and as keys of the loaded tables. Values must stay unique, or one table would replace another.
 */
#pragma once

namespace tuvo {

// A new value takes effect once a row struct names it as its Table and that struct joins the list
// in TableAllLoad.cpp.
enum class TableID {
    ItemTableID = 30001,
    FarmLandTableID = 30002,
    FarmSeedTableID = 30003,
    TipsTableID = 30004,
    DecorationTableID = 30005,
    FoodTableID = 30006,
    FoodTypeTableID = 30007,
    RoleLvupTableID = 30008,
    DropTableID = 30009,
    SubdropTableID = 30010,
    GoldshopTableID = 30011,
    DadishueffectTableID = 30012,
    ArphotographTableID = 30013,
    MinigameTableID = 30014,
    SensitiveWordsTableID = 30015,
    RandomNameTableID = 30016,
    SignInTableID = 30017,
    PhotoFrameTableID = 30018,
    PastureBuildingTableID = 30019,
    BarnCapacityTableID = 30020,
    BarnItemsTableID = 30021,
    KursaaLandlTableID = 30022,
    KursaalFacilityTableID = 30023,
    PastureTableID = 30024,
    ConfigTableID = 30025,
    SummonTableID = 30026,
    RoleTaskTableID = 30027,
    DailyTaskTableID = 30028,
    TravelPhotoTableID = 30029,
    TravelRewardTableID = 30030,
};

}  // namespace tuvo
