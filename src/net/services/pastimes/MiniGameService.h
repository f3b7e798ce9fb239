#pragma once

#include "net/BaseService.h"
#include "net/messages/Ranks.h"

namespace tuvo {

// Sends the best score of the current mini-game and fetches that game's ranking.
class MiniGameService : public BaseService {
public:
    // `id` is a Cmd::RankType: the game's number plus 3.
    void SendMiniGameRankData(int id);
    int GetMiniGameMyRank() const { return m_ranking.myGameRank; }
    std::vector<Cmd::RankUserInfo> GetMiniGameRankInfo() const;

private:
    void MiniGameRankInfoCallBack(const std::string& data, HttpState state);

    Cmd::RankMiniGameInfo m_ranking;
};

}  // namespace tuvo
