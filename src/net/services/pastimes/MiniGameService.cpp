/*
 * Sends the current mini-game's top score and takes the ranking that comes back. The reply
 * replaces m_ranking, from which the getters read, then updates the local records, and only an
 * accepted one closes the wait window and announces the ranking by an event.
 */
#include "net/services/pastimes/MiniGameService.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/MiniGameManager.h"

namespace tuvo {

void MiniGameService::SendMiniGameRankData(int id) {
    const int score = Main::Instance->MiniGameManager->GetTopScore(
        static_cast<int>(CommonSmallGameUIDataManager::Instance().GameType));
    // The score follows the current GameType and the list asked for follows the id, so both must
    // mean the same game: number 2 goes with id 5.
    SendData("sort_mini", Cmd::GetRankMiniGameInfo{UserId(), static_cast<Cmd::RankType>(id), score},
             {this, &MiniGameService::MiniGameRankInfoCallBack}, InForeground);
}

std::vector<Cmd::RankUserInfo> MiniGameService::GetMiniGameRankInfo() const {
    std::vector<Cmd::RankUserInfo> rows;
    if (!m_ranking.gameRankInfo) return rows;
    for (const Cmd::RankUserInfo& row : m_ranking.gameRankInfo->lists) rows.push_back({row.rank, row.name, row.value});
    return rows;
}

void MiniGameService::MiniGameRankInfoCallBack(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnRankMiniGameInfo>(data, state);
    if (!reply) return;
    // A reply without a message empties the ranking but leaves the local records alone.
    m_ranking = reply->message.value_or(Cmd::RankMiniGameInfo());
    if (!reply->message) return;

    MiniGameManager& records = *Main::Instance->MiniGameManager;
    const int game = static_cast<int>(CommonSmallGameUIDataManager::Instance().GameType);
    // Rank 0 means unranked, which says nothing of the local place; nor does a place below the first.
    if (m_ranking.myGameRank > 0) records.SaveTopRank(game, m_ranking.myGameRank);
    records.SaveTopScore(game, m_ranking.myGameNum);

    if (!IsAccepted(reply)) return;
    CloseWaitWindow();
    Main::Instance->EventBus->FireEvent(EventId::Message_Show_RankWin);
}

}  // namespace tuvo
