#include "net/services/pastimes/TravelService.h"

#include "album/travel/TravelManager.h"
#include "core/GameAction.h"
#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/GameLog.h"
#include "net/AskId.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

void TravelService::GetTravelData(bool loadState) {
    const HttpDoneCallback callback{this, &TravelService::OnTravelData};
    // A request on its way answers this one too, and the way in that waits under the curtain for its answer still
    // goes in: the wait for free energy, running out as the way in is under way, asks for the data as well.
    if (HttpLite::IsPending(callback)) {
        IsLoadState = IsLoadState || loadState;
        return;
    }
    IsLoadState = loadState;
    if (HasUserId()) {
        SendData("delivery/init_data", Cmd::InitDeliveryData{UserId()}, callback);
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
    const HttpDoneCallback callback{this, &TravelService::OnRewarded};
    // A second claim would be dropped while the first is on its way; its answer is for the reward that went out.
    if (HttpLite::IsPending(callback)) return;
    // On the disk before the server can grant it, so that a kill in between cannot lose a granted reward.
    KeyValueStore& store = KeyValueStore::Instance();
    const std::string ask = NewAskId();
    store.SetInt(ClaimedRewardKey, reward);
    store.SetString(ClaimAskKey, ask);
    store.Commit();
    m_claimed = reward;
    SendData("delivery/reward", Cmd::DeliveryReward{UserId(), reward, ask}, callback);
}

void TravelService::OnTravelData(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnDeliveryData>(data, state);
    if (!IsAccepted(reply)) return TravelDataError();

    Settle(reply->reward_id);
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
    // A refusal may also answer a second claim of a reward granted once already: the server's record settles it.
    if (!IsAccepted(ReadReply<Cmd::Default_out>(data, state))) return GameLog::Warn("No travel reward was granted");
    // Cleared in the same commit as the reward's goods.
    KeyValueStore::Instance().DeleteKey(ClaimedRewardKey);
    KeyValueStore::Instance().DeleteKey(ClaimAskKey);
    TravelManager::Instance().GetRewardSuc(m_claimed);
}

void TravelService::SettleClaimedReward() {
    if (HasUserId() && KeyValueStore::Instance().GetInt(ClaimedRewardKey) > 0) {
        SendData("delivery/init_data", Cmd::InitDeliveryData{UserId()}, {this, &TravelService::OnClaimChecked});
    }
}

void TravelService::OnClaimChecked(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnDeliveryData>(data, state);
    if (IsAccepted(reply)) Settle(reply->reward_id);
}

void TravelService::Settle(int granted) {
    KeyValueStore& store = KeyValueStore::Instance();
    const int claimed = store.GetInt(ClaimedRewardKey);
    if (claimed <= 0 || HttpLite::IsPending({this, &TravelService::OnRewarded}) ||
        HttpLite::IsPending({this, &TravelService::OnClaimAskedAgain})) {
        return;
    }
    // Granted, the reward may have gone to the account's other device, which claimed it too: the claim asked again
    // under its own name tells whether it was this one's. A claim kept without a name is taken to be.
    const std::string ask = store.GetString(ClaimAskKey);
    if (granted >= claimed && !ask.empty() && HasUserId()) {
        return SendData("delivery/reward", Cmd::DeliveryReward{UserId(), claimed, ask},
                        {this, &TravelService::OnClaimAskedAgain});
    }
    PayClaimed(granted >= claimed);
}

void TravelService::OnClaimAskedAgain(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::Default_out>(data, state);
    // Unanswered, the claim waits for the next settling.
    if (!reply) return;
    PayClaimed(IsAccepted(reply));
}

void TravelService::PayClaimed(bool granted) {
    KeyValueStore& store = KeyValueStore::Instance();
    const int claimed = store.GetInt(ClaimedRewardKey);
    store.DeleteKey(ClaimedRewardKey);
    store.DeleteKey(ClaimAskKey);
    if (granted) {
        for (const TravelRewardTable& row : Main::Instance->TableManager->GetTable<TravelRewardTable>()) {
            if (row.ID == claimed) Main::Instance->PurchaseManager->GetRewardItem(row.Reward_ID, row.Reward_Num);
        }
    }
    store.Save();
}

}  // namespace tuvo
