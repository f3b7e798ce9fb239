/*
 * Holds the catalogue of products sold for real money, and answers from it what a product costs
 * and which product a pay code stands for. The price lookup goes by product id, whereas the code
 * lookup walks the catalogue from the top and stops at the first match. The order of the entries
 * is therefore part of the behaviour, not just layout.
 */
#include "economy/SDKProduct.h"

namespace tuvo {
namespace {

// Added to the number of a plain code to form its discount code: "101" becomes "301".
constexpr int DiscountCodeOffset = 200;

// For GiftVip, whose plain code is "104", both "1041" (a "1" appended) and "304" match. Diamond50
// is not promoted, so of the variants of "101" only "301" does. Each plain code must be a decimal
// number, because std::stoi throws on anything else.
bool IsVariantOf(std::string_view code, int id, const std::string& plainCode) {
    const bool promoted = id == SDKProduct::GiftVip || id == SDKProduct::GiftGrow || id == SDKProduct::GiftGunGun;
    return (promoted && code == plainCode + "1") || code == std::to_string(std::stoi(plainCode) + DiscountCodeOffset);
}

}  // namespace

// The values are positional and follow the field order of ProductData. ARBig and ARTwo both have
// the code "110"; as ARBig stands first, "110" and "310" lead to ARBig.
const OrderedMap<int, SDKProduct::ProductData> SDKProduct::Products = {
    {Diamond50, {"101", "Morsk0001", 5.0, "250钻石", 250, "1075", 6, "pet", "icon_zs01", "", false}},
    {Diamond150, {"102", "Morsk0002", 15.0, "1000钻石", 1000, "1076", 18, "pet", "icon_zs02", "", false}},
    {EngryPotion, {"105", "Morsk0011", 1.0, "能量果汁", 1, "1084", 1, "pet", "game_energyPotion", "", false}},
    {HungerPotion, {"106", "", 1.0, "饥饿果汁", 1, "1086", 1, "pet", "game_hungerPotion", "", false}},
    {HealingPotion, {"107", "", 2.0, "复原果汁", 1, "1085", 2, "pet", "game_healingPotion", "", false}},
    {GiftNew, {"108", "Morsk0006", 0.1, "新手大礼包", 1, "1078", 1, "common", "button27_z", "", true}},
    {GiftGunGun, {"113", "Morsk0014", 30.0, "鲜花滚滚来", 1, "", 30, "common", "xhggl", "", true}},
    {GiftShuai, {"114", "Morsk0015", 20.0, "就是那么帅", 1, "", 18, "common", "jsnms", "", true}},
    {ARBig, {"110", "Morsk0008", 5.0, "AR拍照", 1, "1080", 6, "common", "tvkpz", "", true}},
    {ARTwo, {"110", "Morsk0009", 5.0, "AR拍照", 1, "1081", 6, "common", "tvkpz", "", true}},
    {Diamond10000, {"1000", "Morsk0004", 0.0, "10000钻石", 10000, "", 98, "pet", "icon_zs05", "", false}},
    {Dog, {"115", "Morsk", 1.0, "1元领养", 1, "", 1, "pet", "button33_g", "旺财", true}},
    {GiftMonth, {"116", "Morsk", 10.0, "VIP会员礼包", 1, "", 10, "common", "cwyklb-icon", "", false}},
    {GiftAllRole, {"118", "Morsk", 2.0, "一键召唤", 1, "", 2, "pet", "yjzh_icon", "一键召唤", true}},
    {Giftjidi,
     {"120", "Morsk", 15.0, "Dorvaki包月畅玩礼包", 1, "", 15, "pet", "yjzh_icon", "Dorvaki包月畅玩礼包", false}},
    {GiftjidiPet,
     {"122", "Morsk", 25.0, "我的DorvakiDorvemi乐园畅玩包", 1, "", 25, "pet", "yjzh_icon",
      "我的DorvakiDorvemi乐园畅玩包", false}},
    {BuyPaint, {"121", "Morsk0018", 15.0, "解锁绘本", 1, "", 6, "pet", "yjzh_icon", "解锁绘本", false}},
    {GiftEnergy, {"123", "Morsk0022", 10.0, "20点能量", 1, "1131", 6, "pet", "yjzh_icon", "20点能量", false}},
    {GiftVip, {"104", "Morsk0005", 30.0, "至尊VIP", 1, "1079", 30, "common", "button26_z", "", true}},
    {Diamond500, {"103", "Morsk0003", 30.0, "2500钻石", 2500, "1077", 30, "pet", "icon_zs03", "", false}},
    {GiftGrow, {"109", "Morsk0007", 18.0, "成长大礼包", 1, "1083", 18, "common", "czdlb_icon", "", false}},
    {GiftWeekDiamond, {"111", "Morsk0016", 30.0, "钻石周卡", 1, "", 30, "common", "zszk_icon", "", true}},
    {GiftWeekGold, {"112", "Morsk0017", 30.0, "金币周卡", 1, "", 30, "common", "jbzk_icon", "", true}},
    {ARTenvi, {"119", "Morsk0010", 5.0, "Tenvik", 1, "1082", 6, "common", "tvkpz", "Tenvik", true}},
    {BuyAnyCloth, {"117", "Morsk0021", 10.0, "一键拥有", 1, "", 10, "pet", "cwyklb-icon", "", false}},
    // Doubles the coins of every mini-game round from the one it is bought on.
    {DoubleCoin, {"124", "Morsk0023", 30.0, "至尊金币翻倍", 1, "", 30, "pet", "icon_jb03", "", true}},
};

// The id must be in the catalogue; there is no fallback text for an unknown one.
std::string SDKProduct::PriceText(int id) { return Format("{}元", Products.at(id).Price); }

int SDKProduct::GetProductIDByAndriodKey(std::string_view code) {
    // Each product is tested for its plain code and its variants before the next one is looked at,
    // so a new code must not equal a variant of an earlier product.
    for (const auto& [id, product] : Products) {
        if (code == product.Key_ForAndroid || IsVariantOf(code, id, product.Key_ForAndroid)) return id;
    }
    return 0;
}

}  // namespace tuvo
