#pragma once

#include "net/BaseService.h"
#include "net/messages/Ranks.h"

namespace tuvo {

// Fetches the main rankings and answers their window from the last reply: zeros and no rows while there is none.
class RankService : public BaseService {
public:
    using Rows = std::vector<Cmd::RankUserInfo>;

    void SendRandData();

    int GetMyLevelRank() const { return m_ranks.myLevelRank; }
    int GetMyEggRank() const { return m_ranks.myEggRank; }
    int GetMyEggCount() const { return m_ranks.myEggNum; }
    int GetMyFlowerRank() const { return m_ranks.myFlowerRank; }
    int GetMyFlowerCount() const { return m_ranks.myFlowerNum; }
    int GetMyFansRank() const { return m_ranks.myFansRank; }
    int GetMyFansCount() const { return m_ranks.myFansNum; }

    Rows GetLevelRankInfo() const;
    Rows GetEggRankInfo() const;
    Rows GetFlowerRankInfo() const;
    Rows GetFansRankInfo() const;

private:
    void RandDataCallBack(const std::string& data, HttpState state);

    Cmd::RankMainInfo m_ranks;
};

}  // namespace tuvo
