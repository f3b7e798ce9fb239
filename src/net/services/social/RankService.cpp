/*
 * Asks the server for the main rankings, keeps the reply in m_ranks for the getters, and opens the
 * ranking window once that reply is accepted.
 */
#include "net/services/social/RankService.h"

#include "ui/WindowManager.h"

namespace tuvo {
namespace {

RankService::Rows RowsOf(const std::optional<Cmd::RankInfo>& ranking, Cmd::RankType type) {
    // A list whose own type differs from the one asked for counts as absent, and gives no rows.
    return ranking && ranking->type == type ? ranking->lists : RankService::Rows();
}

}  // namespace

void RankService::SendRandData() {
    // Cleared before asking, so the getters can't answer from an earlier reply meanwhile.
    m_ranks = {};
    SendData("sort_home", Cmd::GetRankMainInfo{UserId()}, {this, &RankService::RandDataCallBack}, InForeground);
}

// Every failure is left to the wait window's time-out.
void RankService::RandDataCallBack(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnRankMainInfo>(data, state);
    // Stored before the acceptance check; a reply without a message leaves default values.
    if (reply) m_ranks = reply->message.value_or(Cmd::RankMainInfo());
    if (!IsAccepted(reply)) return;
    CloseWaitWindow();
    WindowManager::OpenWindow(WindowType::RankWin);
}

RankService::Rows RankService::GetLevelRankInfo() const {
    return RowsOf(m_ranks.levelRankInfo, Cmd::RankType::RANK_LEVEL);
}

RankService::Rows RankService::GetEggRankInfo() const { return RowsOf(m_ranks.eggRankInfo, Cmd::RankType::RANK_EGG); }

RankService::Rows RankService::GetFlowerRankInfo() const {
    return RowsOf(m_ranks.flowerRankInfo, Cmd::RankType::RANK_FLOWER);
}

RankService::Rows RankService::GetFansRankInfo() const {
    return RowsOf(m_ranks.fansRankInfo, Cmd::RankType::RANK_FANS);
}

}  // namespace tuvo
