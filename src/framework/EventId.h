#pragma once

namespace tuvo {

// The named ids of the event bus, with the payload of those that carry one. The bus takes any other int as well.
struct EventId {
    enum : int {
        APP_RESUME = 1,
        APP_PAUSE = 2,    // bool: the game is quitting
        NEW_SESSION = 3,  // TimeSpan: the length of the session that ended
        ADDONS_CHANGE = 4,
        COIN_CHANGE = 5,
        LEVEL_CHANGE = 6,
        XP_CHANGE = 7,
        Message_Delete = 8,
        Message_Draw = 9,
        Message_ShowAwardShowView = 10,
        Message_UpdateUI_PlayDiglett = 20,
        Message_GuideEnd_StartGame = 21,
        Message_UpdateUI_SmallGame = 100,
        Message_Gold_Fly = 101,     // Vector3: where the flight starts
        Message_Fruit_Click = 102,  // int: the tile
        Message_Go_Shop = 103,
        Message_Game_Resume = 104,
        Message_Show_BatterCount = 105,  // int: the combo count
        Message_Show_RankWin = 106,
        Message_Again_Level = 107,
        DIAMOND_CHANGE = 200,
        Message_BUBBLE_GAME = 300,
        SDK_PAY = 400,    // SDKManager::PayBackData
        SDK_SHARE = 401,  // std::string: "ok" on success
        SLEEPING = 402,
        WAKE_UP = 403,
        NEW_MAIL = 404,  // bool: there is unread mail
        STATE_LOAD_DONE = 405,
        PET_BARN_ITEM_CLICK = 500,   // UIBarnItem::UIBarnParm
        PET_BARN_ITEM_CHANGE = 501,  // UIBarnItem::UIBarnParm
        PET_BARN_NUM_CHANGE = 502,
        PET_BARN_CAPACITY_ADD = 503,
        PET_COMMON_CONSUME_WINDOW_CLOSE = 504,
        PET_MOVE_CAMERA = 505,
        PET_CLICK_OBJECT = 506,  // the tapped collider, or nothing
        PET_GAIN_ITEM = 507,
        FOOD_STOCK_CHANGE = 509,
        PET_PASTURE_OPENTIMETIP = 556,
        PET_PASTURE_UNLOCKTIP = 557,
        PET_PASTURE_BUYBUILDINGTIP = 558,
        PET_PASTURE_STARTPRODUCE = 559,
        PET_PASTURE_UPDATETIME = 560,
        PET_PASTURE_RESOURCELACK = 561,
        PET_PASTURE_OPENTIMEWINDOW = 562,
        PET_PASTURE_OPENDOGTIP = 563,
        PET_ROLE_ARRIVED = 564,  // int: the facility
        PET_ROLE_STARTMOVE = 565,
        PRK_ROLE_KUSSA = 566,
        PET_ROLE_RACEEND = 567,    // bool: the player's racer won
        FRIEND_RECEIVE_MSG = 600,  // bool: there are new messages
        CLOSE_LEVEL_WINDOW = 601,
        VISTI_ADD_FRIEND = 701,  // Cmd::Status
        ADS_HIDE_BANNER = 801,
        ADS_IOS_DONE = 802,
        VISIT_EGG_CHANGE = 803,
        VISIT_FLOWER_CHANGE = 804,
        WEEK_GIFT_STATE_CHANGE = 805,
        WARDROBE_GIFT_CHANGE = 806,
        GUIDE_DONE_SHOW_FINGER = 807,  // bool
        MOON_STONR_NUM_CHANGE = 808,
        KATE_DAY_REWARD_GET = 809,
        WASH_TEETH_DONE = 810,        // bool
        DAY_TASK_STATE_CHANGE = 811,  // bool: show the red dot
        CHANGE_ROLE = 812,
        KATE_OPEN_BOX = 813,  // bool: open (true) or reset the chest
        CHANGE_ROLE_NOT = 814,
        PLAY_XP_EFFECT = 815,  // MainXpStar
        REQUEST_FANS_SUC = 816,
        PUT_DOG_SUC = 817,
        PASTE_CONTENT = 818,  // std::string
        GIFT_WIN_CLOSE = 819,
        Level_Up_unlocak_farm = 820,
        Level_Up_unlocak_pet = 821,
        Ads_Is_Ready = 822,  // AdsManager::IosAdsType
        Buy_All_Role_Suc = 823,
        Pet_Once_Lock_Window_Close = 824,
        Pet_Diamond_Unlock_Pet = 825,   // int: the land
        Pet_Diamond_Unlock_Park = 826,  // int: the land
        Pet_Diamond_Unlock_All = 827,
        Pet_Zhuanpan_energy_change = 828,
        Gotoleyuan_finish = 830,
        Start_Download = 840,  // bool
        Can_Update_Resource = 841,
        Exit_Game_Click = 850,
        Main_New_Phone = 860,  // bool: there is unread feedback
        Travel_Energy_Change = 870,
        Travel_Reward_Change = 871,
        Pet_Hide_FM_Btn = 880,
        Pet_Hide_RewardTag = 881,
        NEW_DAY = 890,  // a later calendar day of the game's clock has begun while the game runs
        Channel_Info_Done = 901,
    };
};

}  // namespace tuvo
