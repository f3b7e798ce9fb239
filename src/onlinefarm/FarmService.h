#pragma once

#include "net/BaseService.h"
#include "net/UnansweredReport.h"
#include "net/messages/OnlineFarm.h"
#include "onlinefarm/FarmModel.h"

namespace tuvo {

// The online farm's client of the game server: it backs the own farm up, keeps the farm's clock, fetches the farm
// messages, and loads and reports a visit to another farm.
class FarmService : public BaseService {
public:
    static constexpr const char* URL_UPLOAD_FARM_DATA = "farm_bak";
    static constexpr const char* URL_VISIT_FARM = "farm_visit";
    static constexpr const char* URL_VISIT_OPERATION = "farm_op";
    static constexpr const char* URL_FARM_MESSAGE = "farm_sms";
    static constexpr float SELF_FARM_DATA_UPLOAD_PER_TIME = 30;
    static constexpr int SELF_FARM_DATA_UPLOAD_PER_COUNT = 5;

    std::optional<Cmd::FarmUserInfo> VisitUser;
    std::optional<std::vector<std::shared_ptr<Land>>> VisitLands;
    std::vector<Cmd::FarmOpInfo> VisitOpInfoList;
    // What was done on visited farms and not answered yet, this run's or a run's that ended first.
    UnansweredReport<Cmd::FarmOpInfoList> UnansweredOperations{"FarmService.UnansweredOperations"};

    // The farm's clock: the last server time plus the real time since it came. The device's clock plays no part.
    DateTime DateTimeNowAtService() const;
    static DateTime Now();
    // Whole Unix seconds, as the server writes them.
    static std::string TimeText(DateTime local);
    static std::optional<DateTime> ParseTime(const Cmd::Text& text);

    void RequestToInFarm();
    void UploadFarmData();
    void StartUploadTimer();
    void StopUploadTimer();
    void WantUploadFarmData();
    void VisitOthersFarm(int visitId);
    void AddVisitOpInfo(Cmd::FarmOpType op, int landId);
    // On the visit and close buttons of a visited farm, and when the game is paused or quits there.
    void SendVisitOpInfo();
    // As the game starts.
    void SendUnansweredOperations();
    void ClearVisitInfo();
    void GetFarmMessage();
    bool IsVisiting() const { return VisitLands.has_value(); }

private:
    Cmd::FarmInfo CreateFarmInfo() const;
    void FillVisitData(const Cmd::ReturnFarmInfo& reply);
    void SetClock(const std::optional<DateTime>& time);
    // False when the transport would drop it, as one is still on its way.
    bool SendOperations(const Cmd::FarmOpInfoList& operations);

    void OnEnterReply(const std::string& data, HttpState state);
    void OnUploadReply(const std::string& data, HttpState state);
    void OnVisitReply(const std::string& data, HttpState state);
    void OnOperationReply(const std::string& data, HttpState state);
    void OnMessageReply(const std::string& data, HttpState state);

    DateTime _lastReqServiceTime;
    float _realTimeSinceReqServiceTime = 0;
    int OpCount = 0;
    std::optional<Cmd::FarmOpInfoList> m_operationsSent;
};

}  // namespace tuvo
