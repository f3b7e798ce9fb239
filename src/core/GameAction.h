/*
 * Numbers the actions that buttons, touches and server answers send to the current game state, and
 * lists their names for lookup as text. An action carries no behaviour of its own: each state
 * picks the ones it answers in OnAction, and the base state ignores the rest. The enum and the
 * name list below it must be kept in step by hand.
 */
#pragma once

#include <string_view>

namespace tuvo {

// What the player means by a press or a touch. The current game state decides what comes of it.
// Templates give an action by name or by number, so neither ever changes.
enum class GameAction {
    // Zero, so a value-initialised GameAction means no action.
    None = 0,
    Close = 1,
    // Where it leads is up to the state: the travel window's close button fires it, and the travel
    // state answers by changing to the terrace state.
    BackButton = 2,
    OpenTeethCleaning = 3,
    OpenShowerScene = 4,
    OpenTerrace = 5,
    OpenKitchen = 6,
    OpenBathroom = 7,
    OpenBedroom = 8,
    OpenWardrobe = 9,
    OpenFoodShop = 10,
    OpenCoinShop = 11,
    OpenLevelTree = 12,
    SelectCategory = 13,
    Next = 14,
    Previous = 15,
    OpenFarmGame = 16,
    ShowShopMenu = 17,
    PokeHead = 18,
    SwipeBody = 19,
    PokeBody = 20,
    PokeLeftArm = 21,
    PokeRightArm = 22,
    PokeLeftFoot = 23,
    PokeRightFoot = 24,
    ToggleAddOn = 25,
    BuyItem = 26,
    ShowXPBoosterPopup = 27,
    BuyLockedItem = 28,
    ShowerPokeBody = 29,
    GoPee = 30,
    PickUpFood = 31,
    ReleaseFood = 32,
    CloseFoodShop = 33,
    OpenRoomEdit = 34,
    SwitchLight = 35,
    OpenTop = 36,
    OpenMsg = 37,
    OpenVisit = 38,
    ChangeVisitRoom = 39,
    GetEgg = 40,
    GetFlower = 41,
    SearchVisit = 42,
    OpenMiniGame = 43,
    OpenMiniGameWindow = 44,
    OpenAR = 45,
    GoCleanTeeth = 46,
    RequireFarmServiceTime = 47,
    VisitFarmReturn = 48,
    RoleSelectDone = 49,
    // In the travel state this starts an advertisement, and the gift box is awarded only from its
    // callback.
    VisitAward = 50,
    OpenShareWindow = 51,
    OpenSettingWindow = 52,
    OpenDiamondWindow = 53,
    CloseLevelUp = 54,
    TouchWashLeftHead = 55,
    TouchWashRightHead = 56,
    RequireSignInInfo = 57,
    MainShow = 58,
    MainOpenPet = 59,
    OpenFriendWindow = 60,
    RequirePetInfo = 61,
    VisitPetHouseChange = 62,
    OpenPotionWindow = 63,
    FriendVisit = 64,
    OpenVipGift = 65,
    OpenNewGift = 66,
    OpenDuiWindow = 67,
    OpenDollWindow = 68,
    OpenMonthGift = 69,
    OpenGunGift = 70,
    OpenShuaiGift = 71,
    OpenWechatWindow = 72,
    OpenTaskWindow = 73,
    ChangeRole = 74,
    OpenActivityWindow = 75,
    GoToWant = 76,
    OpenFourThreeWindow = 77,
    CallPhone = 78,
    StartFruitGame = 79,
    EndFruitGame = 80,
    OpenEnergyWindow = 81,
    ZhuanPanVisitPet = 82,
    ZhuanPanVisitRoom = 83,
    OpenRoleSelect = 84,
    RoleSelectToMain = 85,
    RoleSelectToPaint = 86,
    OpenUnLockAll = 87,
    RoleSelectToAbc = 88,
    OpenPetJidiGift = 89,
    MainShowGift = 90,
    FMH5 = 91,
    RadioAds = 92,
    EnergyKitchenAds = 93,
    MainToTravel = 94,
    RequireTravelData = 95,
    // Comes with the photo id as its data, as a number or as text. The travel state reads anything
    // else as 0, meaning no photo.
    OpenPhotoByID = 96,
    OpenTopHeadAds = 97,
    WechatAds = 98,
    SignIn = 99,
    ShuaYaJiangLi = 100,
    XianHuaJiDan = 101,
    LingQuFuZhuang = 102,
    Online = 103,
    YinSi = 104,
    // The values run from 0 to 105 without a gap. A new action takes 106 here and goes to the end
    // of the name list as well.
    KeFu = 105,
};

// The unnamed parameter is never read; its type alone picks this overload, so other enums can have
// an EnumNames of their own.
constexpr std::string_view EnumNames(GameAction) {
    // Names stand in the order of the values, so the first is 0 and the last is 105. The pieces
    // join into one string, and the space that ends each line but the last is needed: without it
    // OpenBedroom and OpenWardrobe would become a single name, and the later names would no longer
    // line up with their values.
    return "None Close BackButton OpenTeethCleaning OpenShowerScene OpenTerrace OpenKitchen OpenBathroom OpenBedroom "
           "OpenWardrobe OpenFoodShop OpenCoinShop OpenLevelTree SelectCategory Next Previous OpenFarmGame "
           "ShowShopMenu PokeHead SwipeBody PokeBody PokeLeftArm PokeRightArm PokeLeftFoot PokeRightFoot ToggleAddOn "
           "BuyItem ShowXPBoosterPopup BuyLockedItem ShowerPokeBody GoPee PickUpFood ReleaseFood CloseFoodShop "
           "OpenRoomEdit SwitchLight OpenTop OpenMsg OpenVisit ChangeVisitRoom GetEgg GetFlower SearchVisit "
           "OpenMiniGame OpenMiniGameWindow OpenAR GoCleanTeeth RequireFarmServiceTime VisitFarmReturn "
           "RoleSelectDone VisitAward OpenShareWindow OpenSettingWindow OpenDiamondWindow CloseLevelUp "
           "TouchWashLeftHead TouchWashRightHead RequireSignInInfo MainShow MainOpenPet OpenFriendWindow "
           "RequirePetInfo VisitPetHouseChange OpenPotionWindow FriendVisit OpenVipGift OpenNewGift OpenDuiWindow "
           "OpenDollWindow OpenMonthGift OpenGunGift OpenShuaiGift OpenWechatWindow OpenTaskWindow ChangeRole "
           "OpenActivityWindow GoToWant OpenFourThreeWindow CallPhone StartFruitGame EndFruitGame OpenEnergyWindow "
           "ZhuanPanVisitPet ZhuanPanVisitRoom OpenRoleSelect RoleSelectToMain RoleSelectToPaint OpenUnLockAll "
           "RoleSelectToAbc OpenPetJidiGift MainShowGift FMH5 RadioAds EnergyKitchenAds MainToTravel "
           "RequireTravelData OpenPhotoByID OpenTopHeadAds WechatAds SignIn ShuaYaJiangLi XianHuaJiDan "
           "LingQuFuZhuang Online YinSi KeFu";
}

}  // namespace tuvo
