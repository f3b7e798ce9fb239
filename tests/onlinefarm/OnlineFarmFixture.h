#pragma once

#include "core/Main.h"
#include "core/Utils.h"
#include "net/GameNetwork.h"
#include "net/messages/Protocol.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmMessage.h"
#include "onlinefarm/FarmService.h"
#include "onlinefarm/LandView.h"
#include "support/PreparedReplies.h"

namespace tuvo {

// The running game with a server of prepared replies, which fails where it has none.
class OnlineFarmFixture : public PreparedRepliesFixture {
protected:
    static constexpr int Wheat = 994001, Corn = 994002, Carrot = 994004;

    void Start() {
        Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
        // Backups are answered with the time of the day, as the server does.
        TakeRequests([](const std::string& path, const std::optional<std::string>& prepared) {
            if (path == "farm_bak" && prepared && prepared->empty()) {
                return std::optional(Protocol::ProtoBufSerialize(
                    Cmd::FarmServiceTime{.status = Cmd::Status::MESSAGE, .time = ToText(ServerTime())}));
            }
            return prepared;
        });
        Prepare("farm_bak", std::string());
        Prepare("farm_sms", Cmd::FarmMessageInfo{.status = Cmd::Status::MESSAGE});
        Prepare("farm_op", Cmd::NormalBoolRet{.status = Cmd::Status::SUCCESS});
        // A backup's reply sets the farm's clock, as the way in does.
        Service().UploadFarmData();
        Wait(0.2);
        ForgetRequests();
    }
    // By the banner button, as a player does.
    void Enter() { Play("tap FarmGameBtnRef; until window 3004 within 5; wait 0.5"); }

    static std::int64_t ServerTime() {
        return (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    }
    static FarmGameData& Farm() { return FarmGameData::Instance(); }
    static FarmService& Service() { return *Main::Instance->GameNetwork->FarmService; }
    static FarmGameControler& Window() { return *Farm().Window(); }
    static Land& Own(int place) { return *Farm().Lands.at(place); }
    static LandView& ViewOf(int place) { return *Window().Views().at(place); }
    static std::string Ago(int minutes) { return ToText(Utils::DateTime2Unix(FarmService::Now()) - minutes * 60); }

    // A crop on an own land, sown this many minutes ago on the farm clock.
    static void Sow(int place, int seed, int minutesAgo, std::vector<CropBuff> states = {}) {
        const DateTime sown = FarmService::Now().AddMinutes(-minutesAgo);
        Own(place).Crops =
            Crop::Rebuild(seed, FarmMode::Self, DateTime{sown.Ticks - sown.Ticks % TimeSpan::TicksPerSecond},
                          FarmService::Now().AddMinutes(10), states, false, 0);
        Farm().Save(false);
    }
    static Cmd::LandInfo CropLand(int id, int seed, const std::string& plantTime,
                                  std::vector<Cmd::CropBuff> states = {}, bool stealable = true, int stolenTimes = 0) {
        return {.id = id, .isHasCrop = true, .crop = Cmd::CropInfo{seed, plantTime, states, stealable, stolenTimes}};
    }
    static Cmd::ReturnFarmInfo Neighbour(int id, std::vector<Cmd::LandInfo> lands) {
        return {.status = Cmd::Status::MESSAGE,
                .userinfo = Cmd::FarmUserInfo{.visitId = id, .name = "小兔", .exp = "2000"},
                .message = Cmd::FarmInfo{.mac = ToText(id), .lands = std::move(lands)}};
    }
    // Lands on show as the player sees them: where to tap one.
    std::string At(int place) { return Format("Farm/Land/Land{0}", place); }
};

}  // namespace tuvo
