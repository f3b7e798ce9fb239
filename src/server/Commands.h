#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "net/messages/Account.h"
#include "net/messages/PetWorld.h"
#include "server/GiftCodes.h"
#include "server/PlayerStore.h"

namespace tuvo {

// What the server answers to each command of the game. Not thread-safe.
class Commands {
public:
    Commands(PlayerStore& players, GiftCodes codes);
    Commands(const Commands&) = delete;

    // The encoded reply, or nothing for an unknown path. A malformed body throws ProtocolError and changes nothing.
    std::optional<std::string> Answer(const std::string& path, const std::string& body, int64_t now);

    // Somebody opened the link that a player shared at the given time.
    void CountShareVisit(const std::string& mac, const std::string& timestamp, int64_t now);

private:
    struct Caller {
        int32_t Id;
        int64_t Now;
    };

    template <class Request, class Handler>
    void On(const char* path, Handler handler);
    template <class Request, class Reply>
    void Always(const char* path, Reply reply);
    void AddAccountCommands();
    void AddPendingCommands();

    Cmd::ReturnUserBak BackUpAccount(Caller caller, const Cmd::SetUserBak& request);
    Cmd::ReturnShareBak ReportShares(Caller caller, const Cmd::SetUserBak& request);
    Cmd::ReturnSignin SignIn(Caller caller, const Cmd::SetSignin& request);
    Cmd::ResultExchange RedeemCode(Caller caller, const Cmd::ExchangeSend& request);
    Cmd::ReturnPetInfo BackUpPetWorld(Caller caller, const Cmd::UploadPetInfo& request);

    PlayerStore& m_players;
    GiftCodes m_codes;
    std::map<std::string, std::function<std::string(const std::string& body, int64_t now)>> m_handlers;
};

}  // namespace tuvo
