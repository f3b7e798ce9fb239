/*
 * Holds one compile-time record per table, in the order of TableID, that leads from the table back
 * to its spreadsheet. The strings are views of literals, so they stay valid for the whole run and
 * cost no set-up at start.
 */
#pragma once

#include <string_view>

// Where each table was authored: the workbook, its sheet and the header of the key column. For whoever rebuilds the
// tables from the spreadsheets; the game reads only content/tables.
namespace tuvo {

// The records below fill these members by position. All three have the same type, so reordering
// them would mix up the strings without a compile error.
struct TableSheet {
    std::string_view SheetName;
    std::string_view KeyWords;
    std::string_view DataTablePath;
};

inline constexpr TableSheet ItemTableStruct{"道具表", "道具ID", "/Table/道具表.xls"};
// This record and the next name two sheets of one workbook, so the path alone does not identify a
// table.
inline constexpr TableSheet FarmLandTableStruct{"地块配置", "地块编号", "/Table/农场配置.xls"};
inline constexpr TableSheet FarmSeedTableStruct{"种子配置", "种子ID", "/Table/农场配置.xls"};
inline constexpr TableSheet TipsTableStruct{"提示配置", "提示ID", "/Table/提示配置.xls"};
// The key header is the same as in ItemTableStruct; it has meaning only together with its sheet.
inline constexpr TableSheet DecorationTableStruct{"服装表", "道具ID", "/Table/服装表.xls"};
// Key headers appear as "id", "ID" or Chinese text, so a search for the column has to use the
// string as it stands, case included.
inline constexpr TableSheet FoodTableStruct{"食物表", "id", "/Table/食物表.xls"};
inline constexpr TableSheet FoodTypeTableStruct{"类型表", "类型ID", "/Table/食物表.xls"};
inline constexpr TableSheet RoleLvupTableStruct{"角色升级", "角色等级", "/Table/角色升级表.xls"};
inline constexpr TableSheet DropTableStruct{"主掉落表", "主掉落组id", "/Table/掉落表.xls"};
inline constexpr TableSheet SubdropTableStruct{"子掉落表", "子掉落组ID", "/Table/掉落表.xls"};
inline constexpr TableSheet GoldshopTableStruct{"金币商店表", "编号", "/Table/金币商店表.xls"};
inline constexpr TableSheet DadishueffectTableStruct{"打地鼠特效时间表", "特效ID", "/Table/打地鼠特效时间表.xls"};
// Shares its workbook with PhotoFrameTableStruct, which stands further down because the records
// follow the ids.
inline constexpr TableSheet ArphotographTableStruct{"动作图配置", "ID", "/Table/拍照人物配置表.xls"};
inline constexpr TableSheet MinigameTableStruct{"小游戏", "id", "/Table/小游戏.xls"};
inline constexpr TableSheet SensitiveWordsTableStruct{"敏感词", "ID", "/Table/敏感词.xls"};
inline constexpr TableSheet RandomNameTableStruct{"随机名字", "ID", "/Table/随机名字.xls"};
inline constexpr TableSheet SignInTableStruct{"签到表", "id", "/Table/签到表.xls"};
inline constexpr TableSheet PhotoFrameTableStruct{"相框配置", "ID", "/Table/拍照人物配置表.xls"};
inline constexpr TableSheet PastureBuildingTableStruct{"牧场建筑", "ID", "/Table/牧场建筑.xls"};
inline constexpr TableSheet BarnCapacityTableStruct{"仓库容量配置", "ID", "/Table/仓库配置.xls"};
inline constexpr TableSheet BarnItemsTableStruct{"仓库物品配置", "ID", "/Table/仓库配置.xls"};
// Has the key header of FarmLandTableStruct but another workbook, so the same key number may occur
// in both tables.
inline constexpr TableSheet KursaaLandlTableStruct{"游乐场地", "地块编号", "/Table/游乐设施配置.xls"};
inline constexpr TableSheet KursaalFacilityTableStruct{"游乐设施", "ID", "/Table/游乐设施配置.xls"};
inline constexpr TableSheet PastureTableStruct{"牧场配置", "ID", "/Table/牧场配置.xls"};
inline constexpr TableSheet ConfigTableStruct{"通用配置", "ID", "/Table/通用配置.xls"};
inline constexpr TableSheet SummonTableStruct{"召唤角色", "角色ID", "/Table/召唤角色.xls"};
inline constexpr TableSheet RoleTaskTableStruct{"角色任务", "ID", "/Table/角色任务.xls"};
inline constexpr TableSheet DailyTaskTableStruct{"每日任务", "ID", "/Table/每日任务.xls"};
inline constexpr TableSheet TravelPhotoTableStruct{"相片配置", "相片id", "/Table/去郊游.xls"};
// The key header means the number of photos: a row with id 5 is the reward for five of them.
inline constexpr TableSheet TravelRewardTableStruct{"奖励配置", "照片个数", "/Table/去郊游.xls"};

}  // namespace tuvo
