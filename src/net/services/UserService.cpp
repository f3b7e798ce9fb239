#include "net/services/UserService.h"

#include <functional>

#include "album/PaintWindow.h"
#include "album/photo/ARDataControl.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "core/startup/SceneSwitcher.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomEditController.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "economy/GiftManager.h"
#include "economy/PetOnceLockManager.h"
#include "economy/SDKProduct.h"
#include "engine/storage/Records.h"
#include "farm/barn/BarnManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/park/ParkControl.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/messages/BakGiftInfo.h"
#include "net/messages/BakPetInfo.h"
#include "net/messages/JsonSerialization.h"
#include "net/services/ChannelSerivce.h"
#include "net/services/ShareService.h"
#include "net/services/social/NewMailService.h"
#include "onlinefarm/FarmGameData.h"
#include "pet/MainGameLogic.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/tasks/TaskManager.h"
#include "rooms/foodshop/FoodShopData.h"
#include "social/VisitController.h"

namespace tuvo {
namespace {

constexpr const char* Path = "user_bak";

template <class T>
T FromJson(const std::string& json) {
    std::optional<T> record = Records::FromJson<T>(json);
    if (!record) throw std::runtime_error("unreadable " + TypeName(typeid(T)));
    return std::move(*record);
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Records::ToJson(JsonSerialization<T>{list});
}

// Nothing for an empty text.
template <class T>
std::optional<std::vector<T>> ListFromJson(const Cmd::Text& json) {
    if (!json || json->empty()) return std::nullopt;
    return FromJson<JsonSerialization<T>>(*json).Data;
}

// What every reply of the backup command brings, whatever its status.
void TakeServerFacts(const Cmd::ReturnUserBak& reply) {
    Main::Instance->GameNetwork->SetServiceTime(reply.time);
    Main::Instance->TaskManager->DataInit();
    Main::Instance->UserManager->SetShareID(reply.id);
    Main::Instance->GameNetwork->ShareService->RequestShareData();
}

void RestorePart(const char* part, const std::function<void()>& restore) {
    try {
        restore();
    } catch (const std::exception& error) {
        GameLog::Warn(error, "The backup's {0} was not restored", part);
    }
}

void RebuildFromStock() {
    Main::Instance->AddOnManager->Init();
    Main::Instance->WardrobeItemManager->Setup();
    Main::Instance->RoomItemManager->Setup();
    Main::Instance->WardrobeEditController->Init();
    Main::Instance->RoomEditController->Init();
}

}  // namespace

void UserService::UploadUserInfo() {
    // Asking for a missing id starts the platform's login.
    if (UserId().empty()) return;
    if (Main::Instance->UserManager->GetUserRole() == UserManager::Role::None) return;
    // A player at level 1 may be a new install to which the server is about to offer its backup back: the upload
    // waits, so as not to overwrite that backup.
    // TODO(social): so a player at level 1 shows to others under the default name: no other request carries the
    // name, and the account backup alone would take everything else along. Nor, after the first start, does such a
    // player take the server's clock before going out into their world, whose upload's answer brings it: with the
    // device's clock far off, friends' notices read as old as the clock is wrong, and no other answer carries the time.
    if (Main::Instance->MainGameLogic->Level() <= 1) return;
    // Nor does it overwrite a copy that the server has yet to offer, or that the player has yet to answer.
    if (IsBackupOffered()) return;
    SceneSwitcher::IsNetLoaded = true;
    SentUserInfo();
}

void UserService::SentUserInfo() {
    const HttpDoneCallback callback{this, &UserService::UserCallBack};
    // A second upload while one is on its way would be dropped as the same request, and the server would keep the
    // account of before it, such as a name just changed: it goes once the first is answered, with all that is new.
    if (HttpLite::IsPending(callback)) {
        m_uploadAgain = true;
        return;
    }
    SendData(Path, Cmd::SetUserBak{UserId(), CollectUserInfo()}, callback);
}

void UserService::FirstInGame() {
    if (!HasUserId()) return;
    // Until the server has answered, each start asks again: a new install that found the server down would otherwise
    // never see its copy, and overwrite it at level 2.
    UserPrefs::SetInt(BackupOfferedKey, 1);
    UserPrefs::SetInt(BeginningKey, 1);
    UserPrefs::Save();
    SendData(Path, Cmd::SetUserBak{UserId()}, {this, &UserService::FisrtCallBack});
}

bool UserService::HasBegun() const { return UserPrefs::GetInt(BeginningKey) != 1; }

void UserService::AfterBeginning(bool waits, std::function<void(bool begun, bool waited)> then) {
    if (HasBegun()) return then(true, waits);
    m_afterBeginning.push_back({std::move(then), waits});
    FirstInGame();
    // Past the wait's time-out the player is told that it failed, and what they asked for is not done for them.
    if (waits) Main::Instance->GameNetwork->OpenWaitWindow({this, &UserService::FisrtCallBack}, false);
}

void UserService::Began(bool answered) {
    GameNetwork& network = *Main::Instance->GameNetwork;
    const HttpDoneCallback callback{this, &UserService::FisrtCallBack};
    const bool waited = network.IsWaitingFor(callback);
    for (const AfterAnswer& after : std::exchange(m_afterBeginning, {})) after.Then(answered, after.Waits && waited);
    // A wait that nothing took over ends here.
    if (!network.IsWaitingFor(callback)) return;
    if (answered) return network.CloseWaitWindow();
    ShowNetworkTip();
}

Cmd::UserInfo UserService::CollectUserInfo() const {
    const UserManager& user = *Main::Instance->UserManager;
    const AddOnStock stock = user.LoadAddOnStock();
    Cmd::UserInfo info;
    info.name = user.GetName();
    info.exp = ToText(user.GetXP());
    info.coin = user.GetCoin();
    info.diamond = user.GetDiamond();
    info.itemUserInfo = ListToJson(stock.EnabledItems);
    info.itemUserBought = ListToJson(stock.BoughtItems);
    info.isDoubleCoin = user.IsDoubleCoin();
    info.eggUser = user.GetEgg();
    info.flowerUser = user.GetFlower();
    // The online farm's seeds were bought with coins, and the server keeps only its lands.
    const FarmGameData& farm = FarmGameData::Instance();
    info.farmUserInfo = farm.Bag ? ListToJson(farm.Bag->GetEntity()) : "";
    info.foodUserInfo = ListToJson(FoodShopData::Instance().Entity.value_or(FoodShopEntity()).Data);
    info.userRole = static_cast<int>(user.GetUserRole());
    info.userHead = user.GetUserHead();
    info.isFirstShare = user.IsFirstShare();
    info.extra = user.GetAge();
    info.vip = Main::Instance->GiftManager->IsVip();
    info.petInfo = GetPetJson();
    info.photoUserBought = ListToJson(ARDataControl::Instance().BoughtRoles());
    info.isBuyPaint = !PaintWindow::Locked();
    const GiftManager& gifts = *Main::Instance->GiftManager;
    info.giftUserInfo = Records::ToJson(BakGiftInfo{gifts.GetGiftBoughts(), gifts.GetPaidDates()});
    return info;
}

std::string UserService::GetPetJson() const {
    return Records::ToJson(BakPetInfo{
        .BarnInfo = Main::Instance->BarnManager->GetBarnJson(),
        .FarmInfo = Main::Instance->FarmManager->GetForceOpen(),
        .PastureInfo = PastureController::GetPastureBought(),
        .ParkInfo = ParkControl::Instance().GetParkBought(),
        .IsAllUnLock = PetOnceLockManager::Instance().IsAllUnlock(),
        .PastureUnLock = PastureController::GetPastureUnlocked(),
        .ParkLandOpen = ParkControl::Instance().GetLandOpen(),
        .FarmGameOpen = FarmGameData::Instance().ForceOpenPlaces(),
    });
}

void UserService::SetBakPetInfo(const std::string& json) {
    const auto world = FromJson<BakPetInfo>(json);
    Main::Instance->BarnManager->SetFromJson(world.BarnInfo);
    Main::Instance->FarmManager->SetForceOpen(world.FarmInfo);
    PastureController::SetPastureBought(world.PastureInfo, world.IsAllUnLock, world.PastureUnLock);
    ParkControl::Instance().SetParkBought(world.ParkInfo, world.IsAllUnLock);
    ParkControl::Instance().SetLandOpen(world.ParkLandOpen);
    FarmGameData::Instance().ForceOpen(world.FarmGameOpen);
}

void UserService::UserCallBack(const std::string& data, HttpState state) {
    // The answered request is forgotten only after this call, so the next upload waits for the next frame.
    if (std::exchange(m_uploadAgain, false)) TimerManager::StartTimer({this, &UserService::UploadUserInfo}, 0);
    const auto reply = ReadReply<Cmd::ReturnUserBak>(data, state);
    if (!reply) return;
    TakeServerFacts(*reply);
    Main::Instance->VisitController->GiveEggFlower();
}

void UserService::FisrtCallBack(const std::string& data, HttpState state) {
    SceneSwitcher::IsNetLoaded = true;
    const auto reply = ReadReply<Cmd::ReturnUserBak>(data, state);
    if (!reply) return Began(false);
    UserPrefs::Remove(BeginningKey);
    TakeServerFacts(*reply);
    Main::Instance->UserManager->SetCreateTime(ServiceTime::CurTime());
    Main::Instance->GameNetwork->ChannelSerivce->GetDollShow();
    Main::Instance->VisitController->GiveEggFlower();
    Main::Instance->GameNetwork->NewMailService->GetMailInfo(false);

    if (IsAccepted(reply) && reply->message) {
        SeriveUserInfo = *reply->message;
        AskReplaceUserInfo = true;
    } else {
        ForgetBackupOffer();
    }
    Began(true);
}

bool UserService::IsBackupOffered() const { return UserPrefs::GetInt(BackupOfferedKey) == 1; }

void UserService::ForgetBackupOffer() {
    UserPrefs::Remove(BackupOfferedKey);
    UserPrefs::Save();
}

// Each part of the copy comes back on its own: one that cannot be read keeps what the device has, and the others still
// come back. The level and the belongings are then brought in line with whatever was restored, so that the levels
// that the copy's experience passes are not played again, with their rewards, at the next level check.
void UserService::BackUserInfo() {
    const Cmd::UserInfo& copy = SeriveUserInfo;
    UserManager& user = *Main::Instance->UserManager;
    // An upload now would overwrite the backup with what is left of the local account.
    RestorePart("name", [&] { user.SaveName(copy.name.value_or(""), false, false); });
    RestorePart("experience",
                [&] { Main::Instance->MainGameLogic->SetXP(ParseDouble(copy.exp.value_or("")).value()); });
    RestorePart("coins", [&] {
        user.Coin = copy.coin;
        user.SaveCoin();
        Main::Instance->EventBus->FireEvent(EventId::COIN_CHANGE);
    });
    RestorePart("diamonds", [&] {
        user.Diamond = copy.diamond;
        user.SaveDiamond();
        Main::Instance->EventBus->FireEvent(EventId::DIAMOND_CHANGE);
    });
    RestorePart("eggs", [&] { user.SetEgg(copy.eggUser); });
    RestorePart("flowers", [&] { user.SetFlower(copy.flowerUser); });
    RestorePart("seed bag", [&] {
        if (const auto seeds = ListFromJson<SeedEntity>(copy.farmUserInfo))
            FarmGameData::Instance().LoadSeedBag(*seeds);
    });
    RestorePart("food", [&] {
        if (const auto foods = ListFromJson<FoodEntity>(copy.foodUserInfo)) FoodShopData::Instance().Load(*foods);
    });
    RestorePart("role", [&] { user.ChangeRole(static_cast<UserManager::Role>(copy.userRole)); });
    RestorePart("head", [&] { user.ChangeUserHead(copy.userHead); });
    RestorePart("double coins", [&] { user.SetDoubleCoin(copy.isDoubleCoin); });
    RestorePart("first share", [&] { user.SetFirstShare(copy.isFirstShare); });
    RestorePart("creation time", [&] { user.SetCreateTime(copy.reg_time); });
    // The VIP package was paid for: without its mark, its corner of the outdoor world would close again and it would
    // be offered for sale once more.
    RestorePart("VIP", [&] {
        if (copy.vip) Main::Instance->GiftManager->RestoreBought(SDKProduct::GiftVip);
    });
    RestorePart("bought add-ons", [&] {
        if (const auto bought = ListFromJson<int>(copy.itemUserBought)) user.ChangeAddOnBought(*bought);
    });
    RestorePart("enabled add-ons", [&] {
        if (const auto enabled = ListFromJson<int>(copy.itemUserInfo)) user.ChangeAddOnEnabled(*enabled);
    });
    RestorePart("outdoor world", [&] {
        if (!copy.petInfo.empty()) SetBakPetInfo(copy.petInfo);
    });
    // Bought with money or diamonds, so they come back as the add-ons do; a copy of an older game has neither.
    RestorePart("camera characters", [&] {
        for (const int id : ListFromJson<int>(copy.photoUserBought).value_or(std::vector<int>()))
            ARDataControl::Instance().UpdateBuyStatus(id);
    });
    RestorePart("picture book", [&] {
        if (copy.isBuyPaint) PaintWindow::BuyPaintSuc();
    });
    RestorePart("packages", [&] {
        if (copy.giftUserInfo.empty()) return;
        const auto paid = FromJson<BakGiftInfo>(copy.giftUserInfo);
        GiftManager& gifts = *Main::Instance->GiftManager;
        for (const std::string& id : paid.Bought) {
            if (const auto product = ParseInt(id)) gifts.RestoreBought(*product);
        }
        gifts.RestorePaidDates(paid.Dates);
    });
    RestorePart("level and belongings", [] {
        Main::Instance->LevelUpHelper->ChangeCurrentLevel(Main::Instance->MainGameLogic->Level(), false);
        RebuildFromStock();
    });
}

}  // namespace tuvo
