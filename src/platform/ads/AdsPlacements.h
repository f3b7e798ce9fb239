/*
 * Holds the strings that are passed to the SDK manager and, for banners and first-way videos,
 * compared with the names in its reports. AdsManager inherits them, so they can be used as its own
 * members. Many also form the tail of a stored key in AdsRule::Named, so a changed spelling would
 * lose the saved views and cool-downs along with the native match.
 */
#pragma once

namespace tuvo {

// The names by which the native layer knows the places where advertisements appear.
struct AdsPlacements {
    using Name = const char*;

    // Videos that are counted by their name.
    static constexpr Name GoldAdsString = "shipingguanggao4";
    // The digits are not in the order of AdsRewardType: gold has 4 and diamond 3. The names ending
    // in 1 and 2 belong to TopHead and TravelBottom in the rule table.
    static constexpr Name DiamondAdsString = "shipingguanggao3";
    // From here to ZaiXianJiangLi each name has an AndroidAdsType spelt the same, and the rule
    // table joins the two. Without an entry there, CanShowNewAds refuses the kind.
    static constexpr Name TiaoGuoShuiMian = "tiaoguoshuimian";
    static constexpr Name ShuaYaJiangLi = "shuayajiangli";
    static constexpr Name XianHuaJiDan = "xianhuajidan";
    static constexpr Name LingQuFuZhuang = "lingqufuzhuang";
    static constexpr Name JieSuoTuDi = "jiesuotudi";
    static constexpr Name JieSuoZhongZi = "jiesuozhongzi";
    static constexpr Name LiKeChengShu = "likechengshu";
    static constexpr Name PaoBuJiangLi = "paobujiangli";
    static constexpr Name ZhuanPanNengLiang = "zhuanpannengliang";
    static constexpr Name XYZPShuangBeiJiangLi = "xyzpshuangbeijiangli";
    static constexpr Name ZhaoHuanHuoBan = "zhaohuanhuoban";
    static constexpr Name LingYangWangCai = "lingyangwangcai";
    static constexpr Name JieSuoHuaBen = "jiesuohuaben";
    static constexpr Name MianFeiBaiBaoXiang = "mianfeibaibaoxiang";
    static constexpr Name ZaiXianJiangLi = "zaixianjiangli";

    // Banners.
    static constexpr Name Banner_Room = "banner_room";
    static constexpr Name Banner_Wardrobe = "banner_wardrobe";
    static constexpr Name Banner_Friend_Room = "banner_friend_room";
    static constexpr Name Banner_Friend_Pet = "banner_friend_pet";
    static constexpr Name Banner_Pet = "banner_pet";
    // Differs from the pet offer's "wanchengrenwu" by its last digit alone.
    static constexpr Name Native_Task = "wanchengrenwu2";

    // For `ShowIosAds`.
    static constexpr Name IOS_ADS_REWARD = "reward";
    static constexpr Name IOS_ADS_HOME = "Family";
    static constexpr Name IOS_ADS_FlowerEgg = "Flowersandeggs";
    static constexpr Name IOS_ADS_Farm = "farm";
    static constexpr Name IOS_ADS_FriendsHome = "Friendshome";
    static constexpr Name IOS_ADS_Diamond = "DiamondMall";
    static constexpr Name IOS_ADS_Gold = "Goldcoinmall";
    static constexpr Name IOS_ADS_FriendsFarm = "haoyounongchang";
    static constexpr Name IOS_ADS_ENERGY = "Syrup";
    static constexpr Name IOS_ADS_STAR = "sellthings";
    static constexpr Name IOS_ADS_BARN = "task";
    static constexpr Name IOS_ADS_TASK = "experience";
    // OfPlacement gives this name the rest of MianFeiBaiBaoXiang, 120 seconds, without a cap.
    static constexpr Name IOS_ADS_KATE = "Treasurechest";
    static constexpr Name IOS_ADS_SLEEP = "light";
    // Rests as long as LingYangWangCai, whose configured value is multiplied by 60: a value of 5
    // gives 300 seconds.
    static constexpr Name IOS_ADS_DOG = "wangcai";
    static constexpr Name IOS_ADS_DAYS = "meirimainfei";
    // Rests like ZhaoHuanHuoBan, for 600 seconds.
    static constexpr Name IOS_ADS_ZHAO = "zhaohuan";
    static constexpr Name IOS_ADS_PAINT = "huabenjiesuo";
    static constexpr Name IOS_ADS_CLOUD = "yunduo";
    static constexpr Name IOS_ADS_CHANGE = "qiehuan";
    static constexpr Name IOS_ADS_HUNGRY = "chufang";
    static constexpr Name IOS_ADS_CLOTHS = "shiyijian";
    static constexpr Name IOS_ADS_TRAVEL = "qujiaoyou";
    static constexpr Name IOS_ADS_BANNER = "banner";
    // The same string as PaoBuJiangLi, so whatever is stored by name is shared by both. The same
    // holds for JSTD, JSZZ, LKCS, ZPSB and ZAIXIAN below and their first-way videos.
    static constexpr Name IOS_ADS_RUN = "paobujiangli";
    static constexpr Name IOS_ADS_TOPHEAD = "zhuxuanfu";
    static constexpr Name IOS_ADS_JSTD = "jiesuotudi";
    static constexpr Name IOS_ADS_JSZZ = "jiesuozhongzi";
    static constexpr Name IOS_ADS_LKCS = "likechengshu";
    static constexpr Name IOS_ADS_ZPSB = "xyzpshuangbeijiangli";
    static constexpr Name IOS_ADS_ZAIXIAN = "zaixianjiangli";
    static constexpr Name IOS_ADS_ZHUAN = "zhuanpan";
};

}  // namespace tuvo
