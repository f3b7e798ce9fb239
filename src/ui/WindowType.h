/*
 * Numbers the kinds of window and pairs such numbers with the paths of their templates.
 * WindowManager takes these numbers to register, open and find windows, so callers need not know a
 * path. WindowPaths gives the pairs as a span, which views the entries without owning them. The
 * values are written out, so adding or moving an enumerator leaves the other numbers as they are.
 */
#pragma once

#include <span>
#include <string_view>

namespace tuvo {

enum class WindowType {
    // Lies outside the range of the real windows and stands for no window, as in the default of
    // WindowManager::FirstWindow.
    None = -1,
    MainNormalWin = 3000,
    WardrobeWin = 3001,
    GoldShop = 3002,
    FoodShopWin = 3003,
    FarmGameControler = 3004,
    LevelUpWin = 3005,
    RoomEditWin = 3006,
    VisitWin = 3007,
    WaitWin = 3008,
    MiniGameWindow = 3009,
    NameWin = 3010,
    FarmMailWin = 3011,
    SettingWin = 3012,
    RewardWin = 3013,
    XpBoosterTipWin = 3100,
    ItemLockedWindow = 3101,
    RankWin = 3102,
    MailWin = 3103,
    ARPhotographWin = 3104,
    ARSelectCharacterWin = 3105,
    LoadingWindow = 3201,
    CommonSmallGameWindow = 3202,
    WashWindow = 3203,
    // Has the same value as WashWindow, so the two names compare equal and cannot both be case
    // labels of one switch. Of two paths registered for 3203, the first serves both names.
    PlayDiglettWindow = 3203,
    BackUserInfoWindow = 3204,
    RoleSelectWindow = 3205,
    CommonConfirmWindow = 3300,
    TipsWindow = 3301,
    ShareWindow = 3302,
    StoneShopWindow = 3303,
    HungryTipWindow = 3304,
    SignWindow = 3305,
    StateLoadWindow = 3306,
    GiftWindow = 3307,
    PetWindow = 3308,
    BarnWindow = 3309,
    PetConsumeWindow = 3310,
    ParkShopWindow = 3401,
    KursaaBuildWin = 3402,
    PastureTipWindow = 3403,
    KursaaAccelerateWin = 3404,
    FarmSeedShopWindow = 3501,
    FarmDetailWindow = 3502,
    VisitPetWin = 3503,
    PetAlwaysTopWindow = 3504,
    FriendMainWindow = 3601,
    NotifyWin = 3602,
    FollowWindow = 3603,
    FindFriendWindow = 3604,
    FlyCharacterWin = 3605,
    PotionWindow = 3701,
    PetTaskWindow = 3702,
    NewcomerPackageWindow = 3703,
    ParrotSpeakWin = 3801,
    ExchangeWin = 3802,
    DollWin = 3803,
    ExRewardWin = 3804,
    AdsWindow = 3805,
    VisitAwardWindow = 3806,
    DayRewardWindow = 3807,
    KateBoxWindow = 3808,
    DailyTaskWindow = 3809,
    CompleteTaskWindow = 3810,
    SummonPetWindow = 3811,
    FourThreeWindow = 3812,
    RaceWindow = 3813,
    ThrowFruitWindow = 3900,
    FromChallengeWindow = 3901,
    ToChallengeWindow = 3902,
    GameDoneWindow = 3903,
    ChallengeResultWindow = 3904,
    LevelUpRewardWindow = 3905,
    MailInfoWindow = 3906,
    ZhuanPanWindow = 3907,
    OneLockWindow = 3908,
    PetOnceLockWindow = 3909,
    MainRoomWindow = 3910,
    UnLockAllWindow = 3911,
    DrawingWindow = 3912,
    AbcStudyWindow = 3913,
    WinterBoxWindow = 3914,
    TravelWindow = 4000,
    RadioAdsWindow = 5000,
};

// Where a window's template is: "UI/Common/TipsWindow.ui" is content/ui/common/TipsWindow.xml.
struct WindowPath {
    WindowType Type;
    // A view, not a copy: the characters must outlive the entry, as those of a string literal do.
    std::string_view Path;
};

// In the order of registration: of two entries with one id, the first holds.
std::span<const WindowPath> WindowPaths();

}  // namespace tuvo
