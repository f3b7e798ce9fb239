#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "net/messages/Account.h"
#include "net/messages/Mail.h"
#include "net/messages/MiniGames.h"
#include "net/messages/OnlineFarm.h"
#include "net/messages/PetWorld.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "net/messages/Travel.h"
#include "server/BuiltInPlayers.h"
#include "server/Database.h"
#include "server/GiftCodes.h"
#include "server/PastimeStore.h"
#include "server/PlayerStore.h"
#include "server/ServerTables.h"
#include "server/SocialStore.h"

namespace tuvo {

// What the server answers to each command of the game. Each command is one transaction: it is stored whole or not
// at all. Not thread-safe.
class Commands {
public:
    // Reads the gift codes, the tables and the built-in players from the content folder.
    Commands(Database& database, const std::filesystem::path& contentFolder, int64_t now, unsigned seed = 0);
    Commands(const Commands&) = delete;

    // The encoded reply, or nothing for an unknown path. A malformed body throws ProtocolError and changes nothing.
    std::optional<std::string> Answer(const std::string& path, const std::string& body, int64_t now);

    // Somebody opened the link that a player shared at the given time.
    void CountShareVisit(const std::string& mac, const std::string& timestamp, int64_t now);

private:
    // Travel energy of a newcomer, and what it is topped up to every 24 hours.
    static constexpr int TravelEnergy = 5;

    struct Caller {
        int32_t Id;
        int64_t Now;
    };

    template <class Request, class Handler>
    void On(const char* path, Handler handler);
    template <class Request, class Reply>
    void Always(const char* path, Reply reply);
    void AddAccountCommands();
    void AddSocialCommands();
    void AddPastimeCommands();
    void AddFarmCommands();

    Cmd::ReturnUserBak BackUpAccount(Caller caller, const Cmd::SetUserBak& request);
    Cmd::ReturnShareBak ReportShares(Caller caller, const Cmd::SetUserBak& request);
    Cmd::ReturnSignin SignIn(Caller caller, const Cmd::SetSignin& request);
    Cmd::ResultExchange RedeemCode(Caller caller, const Cmd::ExchangeSend& request);
    Cmd::ReturnPetInfo BackUpPetWorld(Caller caller, const Cmd::UploadPetInfo& request);

    // Friends, notices and mail.
    void Welcome(int32_t newcomer, int64_t now);
    Cmd::ReturnFriendList ListFriends(Caller caller, const Cmd::GetFriendList& request);
    Cmd::Default_out Follow(Caller caller, const Cmd::FollowFriend& request);
    Cmd::Default_out FollowAll(Caller caller, const Cmd::FollowFriends& request);
    Cmd::Default_out Unfollow(Caller caller, const Cmd::UnfollowFriend& request);
    std::string Search(const std::string& body, int64_t now);
    Cmd::ReturnFansList ListFans(Caller caller, const Cmd::GetFansList& request);
    Cmd::FriendMsgInfo TakeNotices(Caller caller, const Cmd::RequestFriendMsg& request);
    Cmd::ReturnEmailList TakeMails(Caller caller, const Cmd::GetEmail& request);

    // Visits, gifts and steals.
    Cmd::ReturnOtherInfo VisitWorld(Caller caller, const Cmd::GetVisitUserInfo& request);
    Cmd::ReturnVisitUserInfo VisitRooms(Caller caller, const Cmd::GetVisitUserInfo& request);
    Cmd::ReturnGiveGift GiveGift(Caller caller, const Cmd::GiveGift& request);
    Cmd::Default_out Steal(Caller caller, const Cmd::PetOpList& request);
    std::optional<int32_t> PickHost(Caller caller, const Cmd::GetVisitUserInfo& request);

    // Ranks, challenges and travel.
    Cmd::ReturnRankMainInfo RankHomes(Caller caller, const Cmd::GetRankMainInfo& request);
    Cmd::ReturnRankMiniGameInfo RankGame(Caller caller, const Cmd::GetRankMiniGameInfo& request);
    Cmd::Default_out UploadResult(Caller caller, const Cmd::UploadGameResult& request);
    Cmd::Default_out StartChallenge(Caller caller, const Cmd::StartGameChallenge& request);
    Cmd::ReturnDeliveryData TravelData(Caller caller, const Cmd::InitDeliveryData& request);
    Cmd::TakePhoto GoTravelling(Caller caller, const Cmd::Travel& request);
    Cmd::ReturnAddEnergy AddEnergy(Caller caller, const Cmd::AddEnergy& request);
    Cmd::Default_out ClaimReward(Caller caller, const Cmd::DeliveryReward& request);

    // The online farm.
    Cmd::FarmServiceTime BackUpFarm(Caller caller, const Cmd::FarmInfo& request);
    Cmd::ReturnFarmInfo VisitFarm(Caller caller, const Cmd::VisitFarmInfo& request);
    Cmd::NormalBoolRet WorkFarm(Caller caller, const Cmd::FarmOpInfoList& request);
    Cmd::FarmMessageInfo TakeFarmMessages(Caller caller, const Cmd::FarmMessageReqInfo& request);
    std::optional<Cmd::FarmInfo> FarmOf(int32_t owner, int64_t now);
    void HelpNow(int32_t owner, int64_t now);

    // What others see of a player; defaults for one who never uploaded.
    Cmd::UserInfo Profile(int32_t player);
    Cmd::FriendInfo FriendOf(int32_t player);
    Cmd::VisitUserInfo HostOf(int32_t player);
    Cmd::FarmUserInfo FarmerOf(int32_t player);
    Cmd::PetInfo WorldOf(int32_t player, int64_t now);
    // Ripe, or ripened at once, and not taken yet.
    bool CanBeTaken(const Cmd::PetLandInfo& land, Cmd::PetOpType area, int64_t now) const;
    bool HasSomethingToTake(const Cmd::PetInfo& world, int64_t now) const;
    // Ripe on the online farm, which counts growing times in minutes.
    bool IsRipe(const Cmd::CropInfo& crop, int64_t now) const;
    void Notify(int32_t player, int32_t sender, Cmd::FriendMsgType type, int64_t now, std::string json = {},
                int64_t delay = 0);

    Database& m_database;
    PlayerStore m_players;
    SocialStore m_social;
    PastimeStore m_pastimes;
    GiftCodes m_codes;
    ServerTables m_tables;
    BuiltInPlayers m_builtIns;
    std::mt19937 m_random;
    std::map<std::string, std::function<std::string(const std::string& body, int64_t now)>> m_handlers;
};

}  // namespace tuvo
