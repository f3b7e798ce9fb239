#include "onlinefarm/FarmService.h"

#include "core/GameAction.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "net/TakenOnce.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmMessage.h"
#include "onlinefarm/FarmMsgWindow.h"
#include "pet/MainGameLogic.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

Cmd::CropInfo CropInfoOf(const Crop& crop) {
    Cmd::CropInfo info{.id = crop.Table.Id, .plantTime = FarmService::TimeText(crop.SowTime)};
    for (const CropBuff buff : crop.States) info.states.push_back(Cmd::CropBuff(buff));
    return info;
}

FarmGameControler* Window() { return FarmGameData::Instance().Window(); }

}  // namespace

DateTime FarmService::DateTimeNowAtService() const {
    const float since = static_cast<float>(Clock::RealTime()) - _realTimeSinceReqServiceTime;
    return _lastReqServiceTime.AddSeconds(since);
}

DateTime FarmService::Now() { return Main::Instance->GameNetwork->FarmService->DateTimeNowAtService(); }

std::string FarmService::TimeText(DateTime local) { return ToText(Utils::DateTime2Unix(local)); }

std::optional<DateTime> FarmService::ParseTime(const Cmd::Text& text) {
    const std::optional<std::int64_t> seconds = ParseLong(text.value_or(""));
    if (!seconds) return std::nullopt;
    // A reading without a zone, so that the stored record gives back the very same tick.
    DateTime time = Utils::Unix2DateTime(*seconds);
    time.Kind = DateKind::Unspecified;
    return time;
}

void FarmService::SetClock(const std::optional<DateTime>& time) {
    _lastReqServiceTime = *time;
    _realTimeSinceReqServiceTime = static_cast<float>(Clock::RealTime());
    FarmGameData::Instance().KeepSowingsNotAfterNow();
}

Cmd::FarmInfo FarmService::CreateFarmInfo() const {
    Cmd::FarmInfo info{.mac = UserId()};
    const auto& lands = FarmGameData::Instance().Lands;
    for (int i = 0; i < std::ssize(lands); ++i) {
        Cmd::LandInfo& land = info.lands.emplace_back(Cmd::LandInfo{.id = i, .isHasCrop = lands[i]->Crops != nullptr});
        if (const Crop* crop = lands[i]->Crops.get()) {
            land.crop = CropInfoOf(*crop);
            land.crop->stolenTimes = crop->StolenTimes;
        }
    }
    return info;
}

void FarmService::RequestToInFarm() {
    SendData(URL_UPLOAD_FARM_DATA, CreateFarmInfo(), {this, &FarmService::OnEnterReply});
}

void FarmService::OnEnterReply(const std::string& data, HttpState state) {
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) GameLog::Warn("UploadFarmInfo Fail!");
    const auto reply = ReadReply<Cmd::FarmServiceTime>(data, state);
    const std::optional<DateTime> time = reply ? ParseTime(reply->time) : std::nullopt;
    if (!HasData(reply) || !time) return NetWorkError();
    SetClock(time);
    FireWhenAccepted(GameAction::OpenFarmGame);
    CloseWaitWindow();
    GetFarmMessage();
}

// The farm as it is now follows a backup still on its way, so that what was done meanwhile is on the server too.
void FarmService::UploadFarmData() {
    SendCopyInTurn(URL_UPLOAD_FARM_DATA, CreateFarmInfo(), {this, &FarmService::OnUploadReply});
}

void FarmService::OnUploadReply(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::FarmServiceTime>(data, state);
    const std::optional<DateTime> time = reply ? ParseTime(reply->time) : std::nullopt;
    if (!time) return;
    SetClock(time);
    GetFarmMessage();
}

void FarmService::StartUploadTimer() {
    const TimerCallBack upload{this, &FarmService::UploadFarmData};
    TimerManager::StopTimer(upload);
    TimerManager::StartTimer(upload, SELF_FARM_DATA_UPLOAD_PER_TIME, true);
}

void FarmService::StopUploadTimer() { TimerManager::StopTimer(TimerCallBack{this, &FarmService::UploadFarmData}); }

void FarmService::WantUploadFarmData() {
    if (++OpCount < SELF_FARM_DATA_UPLOAD_PER_COUNT) return;
    OpCount = 0;
    UploadFarmData();
    StartUploadTimer();
}

void FarmService::VisitOthersFarm(int visitId) {
    MainGameLogic& pet = *Main::Instance->MainGameLogic;
    if (!pet.CanVisitFarm()) {
        if (FarmGameControler* window = Window()) window->ShowShouldSleep();
        return;
    }
    const Cmd::VisitFarmInfo request{.mac = UserId(), .visitId = ToText(visitId)};
    SendData(URL_VISIT_FARM, request, {this, &FarmService::OnVisitReply}, InForeground);
}

void FarmService::OnVisitReply(const std::string& data, HttpState state) {
    GameLog::Info("farm_visit ended in state {0}", static_cast<int>(state));
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) return;
    CloseWaitWindow();
    const auto reply = ReadReply<Cmd::ReturnFarmInfo>(data, state);
    if (!reply) return;
    if (reply->status == Cmd::Status::FAILURE) {
        if (FarmGameControler* window = Window()) window->ShowTips(reply->info.value_or(""));
        return;
    }
    if (reply->status != Cmd::Status::MESSAGE) return;
    ClearVisitInfo();
    FillVisitData(*reply);
    FireWhenAccepted(GameAction::VisitFarmReturn);
    Main::Instance->MainGameLogic->ChangeSleepyMeterByFarm();
}

void FarmService::FillVisitData(const Cmd::ReturnFarmInfo& reply) {
    VisitUser = reply.userinfo.value_or(Cmd::FarmUserInfo{});
    // Every place keeps its own land: a reply with gaps, repeats or strangers fills only the places it names.
    std::vector<std::unique_ptr<Crop>> crops(FarmGameData::LAND_COUNT);
    std::vector<bool> placed(FarmGameData::LAND_COUNT);
    for (const Cmd::LandInfo& land : reply.message ? reply.message->lands : std::vector<Cmd::LandInfo>{}) {
        if (land.id < 0 || land.id >= FarmGameData::LAND_COUNT || placed[land.id]) continue;
        placed[land.id] = true;
        if (!land.isHasCrop || !land.crop) continue;
        const std::optional<DateTime> sown = ParseTime(land.crop->plantTime);
        if (!sown) continue;
        std::vector<CropBuff> states;
        for (const Cmd::CropBuff buff : land.crop->states) states.push_back(CropBuff(buff));
        crops[land.id] = Crop::Rebuild(land.crop->id, FarmMode::Visit, *sown, *sown, states, land.crop->stealable,
                                       land.crop->stolenTimes);
    }
    // What this player did here before and the server has not answered yet is done: the crop it took from is not
    // offered again, nor the trouble it treated.
    for (const Cmd::FarmOpInfo& op : UnansweredOperations.KeptAt(VisitUser->visitId)) {
        if (!op.land || !op.land->crop || op.land->id < 0 || op.land->id >= FarmGameData::LAND_COUNT) continue;
        Crop* crop = crops[op.land->id].get();
        if (!crop || crop->Table.Id != op.land->crop->id ||
            FarmService::TimeText(crop->SowTime) != op.land->crop->plantTime) {
            continue;
        }
        if (op.opType == Cmd::FarmOpType::steal) crop->ForbidSteal();
        if (op.opType == Cmd::FarmOpType::helpWater) crop->Remove(CropBuff::Thirsty);
        if (op.opType == Cmd::FarmOpType::helpKillInsects) crop->Remove(CropBuff::Insects);
    }
    VisitLands.emplace();
    for (int place = 0; place < FarmGameData::LAND_COUNT; ++place) {
        VisitLands->push_back(std::make_shared<Land>(place + 1, FarmMode::Visit, false, std::move(crops[place])));
    }
}

void FarmService::AddVisitOpInfo(Cmd::FarmOpType op, int landId) {
    GameLog::Info("AddVisitOpInfo = {0} : {1}", ToText(op), landId);
    if (!VisitLands || landId < 0 || landId >= std::ssize(*VisitLands)) return;
    const Land& land = *(*VisitLands)[landId];
    Cmd::LandInfo info{.id = landId, .isHasCrop = land.Crops != nullptr};
    if (land.Crops) {
        info.crop = CropInfoOf(*land.Crops);
        info.crop->stealable = land.Crops->StealAble();
    }
    VisitOpInfoList.push_back({.land = info, .opType = op});
    // Stored with the coins it paid, so that the owner hears of it even if this game ends on the visited farm.
    if (VisitUser) UnansweredOperations.Add(VisitUser->visitId, VisitOpInfoList.back());
}

void FarmService::SendVisitOpInfo() {
    if (VisitOpInfoList.empty() || !VisitUser) return;
    // A report still under way makes the transport drop this one: keep the operations for the next.
    if (SendOperations({UserId(), VisitUser->visitId, VisitOpInfoList})) VisitOpInfoList.clear();
}

void FarmService::SendUnansweredOperations() {
    std::optional<Cmd::FarmOpInfoList> operations = UnansweredOperations.Kept();
    if (!operations) return;
    operations->mac = UserId();
    SendOperations(*operations);
}

bool FarmService::SendOperations(const Cmd::FarmOpInfoList& operations) {
    const HttpDoneCallback callback{this, &FarmService::OnOperationReply};
    if (HttpLite::IsPending(callback)) return false;
    m_operationsSent = operations;
    SendData(URL_VISIT_OPERATION, operations, callback);
    return true;
}

void FarmService::OnOperationReply(const std::string& data, HttpState state) {
    const std::optional<Cmd::FarmOpInfoList> sent = std::exchange(m_operationsSent, std::nullopt);
    if (!ReadReply<Cmd::NormalBoolRet>(data, state) || !sent) return;
    UnansweredOperations.Answered(*sent);
    // What was held back while this report was under way goes now, not at the next start, which a later visit would
    // leave it no part of; the farm on show reports its own when it is left. The answered request is forgotten only
    // after this call, so the next leaves in a later frame.
    const std::optional<Cmd::FarmOpInfoList> kept = UnansweredOperations.Kept();
    const bool onShow = VisitUser && kept && VisitUser->visitId == kept->visitId && !VisitOpInfoList.empty();
    if (kept && !onShow) TimerManager::StartTimer({this, &FarmService::SendUnansweredOperations}, 0);
}

void FarmService::ClearVisitInfo() {
    VisitUser.reset();
    VisitLands.reset();
    VisitOpInfoList.clear();
    // What is still unanswered goes before the next farm's first act puts it out of the store: a report held back
    // by one under way, or one that failed while the server was out of reach.
    if (UnansweredOperations.Kept()) SendUnansweredOperations();
}

void FarmService::GetFarmMessage() {
    SendData(URL_FARM_MESSAGE, Cmd::FarmMessageReqInfo{UserId(), true}, {this, &FarmService::OnMessageReply});
}

void FarmService::OnMessageReply(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::FarmMessageInfo>(data, state);
    if (!reply || reply->lists.empty()) return;
    // The server hands a message out again for a while, in case its answer was lost: each is taken once.
    const auto fresh = TakenOnce(FarmMessage::TakenKey, FarmMessage::MostTaken).TakeNew(reply->lists);
    if (fresh.empty()) return;
    FarmMessage& messages = *FarmGameData::Instance().Message;
    for (const Cmd::FarmMsgItemInfo& message : fresh) messages.Add(message);
    messages.Save();
    // A list that is open shows them at once, and they are read there; otherwise the button glows for them.
    if (const Ref<FarmMsgWindow> list = WindowManager::GetWindow(WindowType::FarmMailWin).As<FarmMsgWindow>();
        list && !list->Closed) {
        return list->UpdateViews();
    }
    if (FarmGameControler* window = Window()) window->ShowMsgEffect(true);
}

}  // namespace tuvo
