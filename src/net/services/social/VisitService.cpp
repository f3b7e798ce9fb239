#include "net/services/social/VisitService.h"

#include "core/GameAction.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/services/PetService.h"
#include "pet/MainGameLogic.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr int RandomPetWorld = 2;
constexpr float AskAgainSeconds = 0.2f;
// A server that offers only worlds in which the game sees nothing to take would keep the curtain down for ever.
constexpr int MostWorldsPassedOver = 10;

VisitController& Visits() { return *Main::Instance->VisitController; }

bool AnyBuild(const std::vector<Cmd::PetLandInfo>& lands, bool (*test)(const Cmd::PetBuildInfo&)) {
    return std::ranges::any_of(lands, [test](const Cmd::PetLandInfo& land) { return land.build && test(*land.build); });
}

}  // namespace

void VisitService::NewVisit(int id, int type, VisitController::VType visitType) {
    m_worldsPassedOver = 0;
    AskForHome(id, type, visitType);
}

void VisitService::VisitComputer() { AskForHome(-1, RandomPetWorld, VisitController::VType::Pet); }

void VisitService::AskForHome(int id, int type, VisitController::VType visitType) {
    m_visitType = visitType;
    SendDataNew("pet_visit", Cmd::GetVisitUserInfo{UserId(), std::max(id, 0), std::max(type, 0)},
                {this, &VisitService::VisitNewCallBack});
}

void VisitService::Visit(int id, int type) {
    if (!Main::Instance->MainGameLogic->CanVisitUser()) {
        WindowManager::OpenWindow(WindowType::HungryTipWindow);
        return;
    }
    SendData("visit", Cmd::GetVisitUserInfo{UserId(), std::max(id, 0), std::max(type, 0)},
             {this, &VisitService::VisitCallBack}, InForeground);
}

void VisitService::SenndGift(Gift gift) {
    Cmd::VisitUserInfo& host = Visits().UserInfo.value();
    if (gift == Gift::Flower) {
        ++host.flowerNum;
        Visits().UseFlower();
        ++SendFlowers;
    } else {
        ++host.eggNum;
        Visits().UseEgg();
        ++SendEggs;
    }
    KeepUnconfirmed();
    Visits().OnVisitChange();

    const Cmd::GiftType type = gift == Gift::Flower ? Cmd::GiftType::GIFT_FLOWER : Cmd::GiftType::GIFT_EGG;
    m_giftsToSend.push_back(Cmd::GiveGift{UserId(), host.id, type});
    SendNextGift();
}

// One gift at a time: the next goes once the one before has been answered.
void VisitService::SendNextGift() {
    const HttpDoneCallback callback{this, &VisitService::GiftCallBack};
    if (m_giftsToSend.empty() || HttpLite::IsPending(callback)) return;
    m_giftOnItsWay = m_giftsToSend.front().type;
    SendData("visit_gift", m_giftsToSend.front(), callback);
    m_giftsToSend.pop_front();
}

bool VisitService::CanSteal(const Cmd::ReturnOtherInfo& reply) const {
    return reply.petInfo && (AnyBuild(reply.petInfo->pastureInfo, PastureController::CanSteal) ||
                             AnyBuild(reply.petInfo->farmInfo, FarmManager::CanSteal));
}

void VisitService::VisitNewCallBack(const std::string& data, HttpState state) {
    auto reply = ReadReply<Cmd::ReturnOtherInfo>(data, state);
    if (reply) OtherInfo = reply;
    if (!HasData(reply) || !reply->userInfo || !reply->petInfo) return NetWorkError();
    Main::Instance->GameNetwork->PetService->ShowUnansweredSteals(reply->userInfo->id, *reply->petInfo);

    if (m_visitType == VisitController::VType::Pet && !CanSteal(*reply)) {
        if (++m_worldsPassedOver > MostWorldsPassedOver) return NetWorkError();
        return TimerManager::StartTimer({this, &VisitService::VisitComputer}, AskAgainSeconds);
    }
    // The kind of visit changes only with the host: a refused one leaves the player where they are.
    const VisitController::VType before = std::exchange(Visits().VisitType, m_visitType);
    if (!Visits().InitVisitDate(*reply)) {
        Visits().VisitType = before;
        return NetWorkError();
    }
    FireWhenAccepted(GameAction::OpenVisit);
}

void VisitService::VisitCallBack(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnVisitUserInfo>(data, state);
    if (reply) ReturnVisitUser = reply;
    if (!HasData(reply)) return ShowNetworkTip();
    VisitUser = reply->message;
    CloseWaitWindow();
}

void VisitService::GiftCallBack(const std::string& data, HttpState state) {
    // The answered request is forgotten only after this call, so the next gift leaves in a later frame.
    if (!m_giftsToSend.empty()) TimerManager::StartTimer({this, &VisitService::SendNextGift}, 0);
    // The answer is to the gift on its way, one at a time, whatever kind the reply names.
    const std::optional<Cmd::GiftType> answered = std::exchange(m_giftOnItsWay, std::nullopt);
    const auto reply = ReadReply<Cmd::ReturnGiveGift>(data, state);
    if (!IsAccepted(reply) || !answered) return;
    if (*answered == Cmd::GiftType::GIFT_EGG && SendEggs > 0) --SendEggs;
    if (*answered == Cmd::GiftType::GIFT_FLOWER && SendFlowers > 0) --SendFlowers;
    KeepUnconfirmed();
}

void VisitService::KeepUnconfirmed() const {
    UserPrefs::SetInt(SendEggsKey, SendEggs);
    UserPrefs::SetInt(SendFlowersKey, SendFlowers);
}

void VisitService::ReturnUnconfirmed() {
    // What has not left yet is given back with the rest, and so never leaves. The gift on its way stays counted
    // until its answer, which may yet confirm it: given back now, it would be both with the friend and in the stock.
    m_giftsToSend.clear();
    const int eggOnItsWay = m_giftOnItsWay == Cmd::GiftType::GIFT_EGG ? 1 : 0;
    const int flowerOnItsWay = m_giftOnItsWay == Cmd::GiftType::GIFT_FLOWER ? 1 : 0;
    UserManager& user = *Main::Instance->UserManager;
    const int eggs = std::max(std::exchange(SendEggs, eggOnItsWay), UserPrefs::GetInt(SendEggsKey)) - eggOnItsWay;
    const int flowers =
        std::max(std::exchange(SendFlowers, flowerOnItsWay), UserPrefs::GetInt(SendFlowersKey)) - flowerOnItsWay;
    if (eggs >= 1) user.SetEgg(user.GetEgg() + eggs);
    if (flowers >= 1) user.SetFlower(user.GetFlower() + flowers);
    KeepUnconfirmed();
    // The visit window stays open on the way to another of the host's rooms, and counts what came back.
    if (const auto& events = Main::Instance->EventBus) {
        if (eggs >= 1) events->FireEvent(EventId::VISIT_EGG_CHANGE);
        if (flowers >= 1) events->FireEvent(EventId::VISIT_FLOWER_CHANGE);
    }
}

}  // namespace tuvo
