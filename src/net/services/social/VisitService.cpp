#include "net/services/social/VisitService.h"

#include <sstream>

#include "core/GameAction.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "engine/storage/KeyValueStore.h"
#include "farm/fields/FarmManager.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/AskId.h"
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

// A gift kept unanswered is its giver, host, kind and name, between tabs.
std::vector<Cmd::GiveGift> ReadGifts(const std::string& text) {
    std::vector<Cmd::GiveGift> gifts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string mac, host, type, ask;
        if (!std::getline(fields, mac, '\t') || !std::getline(fields, host, '\t') ||
            !std::getline(fields, type, '\t') || !std::getline(fields, ask) || ask.empty()) {
            continue;
        }
        if (type != "1" && type != "2") continue;
        try {
            gifts.push_back({mac, std::stoi(host), static_cast<Cmd::GiftType>(std::stoi(type)), ask, {}});
        } catch (const std::exception&) {
        }
    }
    return gifts;
}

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
    ReadUnanswered();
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
    const Cmd::GiftType type = gift == Gift::Flower ? Cmd::GiftType::GIFT_FLOWER : Cmd::GiftType::GIFT_EGG;
    m_giftsToSend.push_back({Cmd::GiveGift{UserId(), host.id, type, NewAskId()}});
    KeepUnconfirmed();
    // On the disk before it can leave: killed after the server counted it, the game still knows that it gave it.
    KeepUnanswered();
    KeyValueStore::Instance().Commit();
    Visits().OnVisitChange();
    SendNextGift();
}

// One gift at a time: the next goes once the one before has been answered.
void VisitService::SendNextGift() {
    const HttpDoneCallback callback{this, &VisitService::GiftCallBack};
    if (m_giftsToSend.empty() || HttpLite::IsPending(callback)) return;
    m_giftOnItsWay = m_giftsToSend.front().Gift;
    m_giftsToSend.pop_front();
    SendData("visit_gift", *m_giftOnItsWay, callback);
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
    const std::optional<Cmd::GiveGift> answered = std::exchange(m_giftOnItsWay, std::nullopt);
    if (!answered) return;
    const auto reply = ReadReply<Cmd::ReturnGiveGift>(data, state);
    // Unanswered, the server may have it or not: it is asked again, under the same name, and stays counted.
    if (!reply) {
        if (!answered->ask.empty()) m_unanswered.push_back(*answered);
        return;
    }
    KeepUnanswered();
    if (!IsAccepted(reply)) return;
    if (answered->type == Cmd::GiftType::GIFT_EGG && SendEggs > 0) --SendEggs;
    if (answered->type == Cmd::GiftType::GIFT_FLOWER && SendFlowers > 0) --SendFlowers;
    KeepUnconfirmed();
}

void VisitService::KeepUnconfirmed() const {
    UserPrefs::SetInt(SendEggsKey, SendEggs);
    UserPrefs::SetInt(SendFlowersKey, SendFlowers);
}

void VisitService::KeepUnanswered() const {
    std::string text;
    const auto keep = [&text](const Cmd::GiveGift& gift) {
        const std::string mac = gift.mac.value_or("");
        if (gift.ask.empty() || mac.find_first_of("\t\n") != std::string::npos) return;
        text += mac + '\t' + std::to_string(gift.visitId) + '\t' + std::to_string(static_cast<int>(gift.type)) + '\t' +
                gift.ask + '\n';
    };
    if (m_giftOnItsWay) keep(*m_giftOnItsWay);
    std::ranges::for_each(m_unanswered, keep);
    for (const GiftToSend& queued : m_giftsToSend) keep(queued.Gift);
    UserPrefs::SetString(UnansweredGiftsKey, text);
}

// Once a run: what a game that closed before its answers left on the disk.
void VisitService::ReadUnanswered() {
    if (std::exchange(m_unansweredRead, true)) return;
    std::ranges::copy(ReadGifts(UserPrefs::GetString(UnansweredGiftsKey)), std::back_inserter(m_unanswered));
}

void VisitService::ReturnUnconfirmed() {
    // What has not left yet is given back with the rest, and so never leaves. The gift on its way stays counted
    // until its answer, which may yet confirm it: given back now, it would be both with the friend and in the stock.
    // So do those that left unanswered, here or before the game last closed, which are asked again.
    ReadUnanswered();
    std::erase_if(m_giftsToSend, [](const GiftToSend& queued) { return !queued.Again; });
    int eggOnItsWay = 0, flowerOnItsWay = 0;
    const auto count = [&](const Cmd::GiveGift& gift) {
        (gift.type == Cmd::GiftType::GIFT_EGG ? eggOnItsWay : flowerOnItsWay) += 1;
    };
    if (m_giftOnItsWay) count(*m_giftOnItsWay);
    std::ranges::for_each(m_unanswered, count);
    for (const GiftToSend& queued : m_giftsToSend) count(queued.Gift);
    UserManager& user = *Main::Instance->UserManager;
    const int eggs = std::max(std::exchange(SendEggs, eggOnItsWay), UserPrefs::GetInt(SendEggsKey)) - eggOnItsWay;
    const int flowers =
        std::max(std::exchange(SendFlowers, flowerOnItsWay), UserPrefs::GetInt(SendFlowersKey)) - flowerOnItsWay;
    if (eggs >= 1) user.SetEgg(user.GetEgg() + eggs);
    if (flowers >= 1) user.SetFlower(user.GetFlower() + flowers);
    KeepUnconfirmed();
    for (Cmd::GiveGift& gift : std::exchange(m_unanswered, {})) m_giftsToSend.push_back({std::move(gift), true});
    KeepUnanswered();
    SendNextGift();
    // The visit window stays open on the way to another of the host's rooms, and counts what came back.
    if (const auto& events = Main::Instance->EventBus) {
        if (eggs >= 1) events->FireEvent(EventId::VISIT_EGG_CHANGE);
        if (flowers >= 1) events->FireEvent(EventId::VISIT_FLOWER_CHANGE);
    }
}

}  // namespace tuvo
