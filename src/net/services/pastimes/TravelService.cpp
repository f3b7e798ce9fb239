#include "net/services/pastimes/TravelService.h"

#include "album/travel/TravelManager.h"
#include "core/GameAction.h"
#include "framework/GameLog.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

void TravelService::GetTravelData(bool loadState) {
    IsLoadState = loadState;
    if (HasUserId()) {
        SendData("delivery/init_data", Cmd::InitDeliveryData{UserId()}, {this, &TravelService::OnTravelData});
    } else if (loadState) {
        TravelDataError();
    }
}

void TravelService::Travel() {
    if (HasUserId()) SendData("delivery/travel", Cmd::Travel{UserId()}, {this, &TravelService::OnTravelled});
}

void TravelService::AddEnergy(int num) {
    if (!HasUserId()) return;
    const HttpDoneCallback callback{this, &TravelService::OnEnergyAdded};
    // A second report would be dropped, and the reply confirms only the amount that really went out.
    if (HttpLite::IsPending(callback)) return;
    m_energyInFlight = num;
    SendData("delivery/add_energy", Cmd::AddEnergy{UserId(), num}, callback);
}

void TravelService::GetReward(int reward) {
    if (!HasUserId()) return;
    SendData("delivery/reward", Cmd::DeliveryReward{UserId(), reward}, {this, &TravelService::OnRewarded});
}

void TravelService::OnTravelData(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnDeliveryData>(data, state);
    if (!IsAccepted(reply)) return TravelDataError();

    TravelManager& travel = TravelManager::Instance();
    travel.SetDataList(reply->my_photo_info, reply->total_photo_num);
    travel.SetAddEnergyTime(reply->bonus_energy_time);
    travel.SetCurrentRewardID(reply->reward_id);
    travel.SetEnergy(reply->energy);
    if (IsLoadState) FireWhenAccepted(GameAction::MainToTravel);
}

void TravelService::TravelDataError() {
    if (IsLoadState) return NetWorkError();
    TipsWindow::Show(NetworkErrorText);
}

void TravelService::OnTravelled(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::TakePhoto>(data, state);
    const bool travelled = IsAccepted(reply);
    TravelManager::Instance().TravelCallback(travelled, travelled ? reply->photo_info : std::nullopt);
}

void TravelService::OnEnergyAdded(const std::string& data, HttpState state) {
    if (!IsAccepted(ReadReply<Cmd::ReturnAddEnergy>(data, state))) return GameLog::Warn("No travel energy was added");
    TravelManager::Instance().AddEnergyCallback(true);
}

void TravelService::OnRewarded(const std::string& data, HttpState state) {
    if (!IsAccepted(ReadReply<Cmd::Default_out>(data, state))) return GameLog::Warn("No travel reward was granted");
    TravelManager::Instance().GetRewardSuc();
}

}  // namespace tuvo
