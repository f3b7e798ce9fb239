/*
 * Picks a mini-program that has not paid today, sends the player there and pays on the return.
 * GoWechatApp remembers the id and listens for the resume event, whose handler stops listening and
 * calls GetReward. The time of the last reward is kept per app id in the preferences, which are
 * read afresh for each question.
 */
#include "platform/promotions/WechatAdsManager.h"

#include "core/Main.h"
#include "core/Utils.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "net/messages/Common.h"
#include "platform/SDKManager.h"
#include "progression/rewards/ExRewardWindow.h"

namespace tuvo {
namespace {

constexpr int RewardDiamonds = 50;

struct AdsState {
    std::string appid;
    std::int64_t seetime = 0;  // of the last reward

    void Describe(Fields& fields) { fields.Add("appid", appid).Add("seetime", seetime); }
};

struct AdsStateList {
    std::vector<AdsState> list;

    void Describe(Fields& fields) { fields.Add("list", list); }

    // Finds the entry or appends a new one with time 0. The reference holds until the list grows
    // again.
    AdsState& Of(const std::string& id) {
        const auto found = std::ranges::find(list, id, &AdsState::appid);
        return found != list.end() ? *found : list.emplace_back(id);
    }
};

AdsStateList LoadStates() { return UserPrefs::GetXml(WechatAdsManager::GetRewardDayKey, AdsStateList()); }

}  // namespace

void WechatDataList::Describe(Fields& fields) {
    fields.Add("app_id", app_id).Add("icon", icon).Add("user_name", user_name);
}
void WechatInitData::Describe(Fields& fields) { fields.Add("data", data); }

// False until SetInitData has been called, whatever the platform switch says.
bool WechatAdsManager::CanShowAds() const { return initData && Main::Instance->SDKManager->isShowWechatAds(); }

bool WechatAdsManager::IsShowedToday(const std::string& id) const {
    // For an unknown id, Of appends to a temporary list that is never stored, so asking leaves no
    // trace. Its time of 0 stands for a day in 1970.
    return !ServiceTime::IsNewDaySince(Utils::Unix2DateTime(LoadStates().Of(id).seetime));
}

std::optional<WechatDataList> WechatAdsManager::GetOneData() const {
    if (!CanShowAds() || initData->data.empty()) {
        Log::Info("canot show ads or initdata is null.");
        return std::nullopt;
    }
    // The order of the list is the order of preference: if the first app has paid today, the
    // second is offered.
    for (const WechatDataList& app : initData->data) {
        if (IsShowedToday(app.app_id)) continue;
        Log::Info("get one data " + app.app_id);
        return app;
    }
    return std::nullopt;
}

void WechatAdsManager::GoWechatApp(const std::string& appId, const std::string& userName) {
    // The resume handler takes no argument, so the id has to be kept here for GetReward.
    currentAppId = appId;
    Main::Instance->EventBus->AddListener(EventId::APP_RESUME, {this, &WechatAdsManager::WechatAppBack});
    Main::Instance->SDKManager->GoWechatApp(appId, userName);
}

void WechatAdsManager::WechatAppBack() {
    // Removed before paying, so later resumes do not pay again for the same visit.
    Main::Instance->EventBus->RemoveListener(EventId::APP_RESUME, {this, &WechatAdsManager::WechatAppBack});
    GetReward();
}

void WechatAdsManager::GetReward() {
    AdsStateList stateList = LoadStates();
    stateList.Of(currentAppId).seetime = ServiceTime::CurUnixTime();
    UserPrefs::SetXml(GetRewardDayKey, stateList);
    Main::Instance->PurchaseManager->BuyDiamond(RewardDiamonds);
    ExRewardWindow::Show({std::vector<Cmd::ExchangeItem>{{ItemId::Diamond, RewardDiamonds}}});
    Main::Instance->EventBus->FireEvent(EventId::Pet_Hide_RewardTag);
}

}  // namespace tuvo
