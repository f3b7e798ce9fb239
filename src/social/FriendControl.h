#pragma once

#include "framework/Singleton.h"
#include "net/messages/Social.h"
#include "social/FriendMsgController.h"

namespace tuvo {

class FindFriendWindow;
class FollowWindow;
class FriendMainWindow;

// One friend or fan.
struct FriendBaseData {
    int ID = 0;
    std::string Name;
    int Icon = 0;
    int Level = 0;
    double Exp = 0;
    bool IsVip = false;
    // From 1 in the ranked friend list; 0 for a fan.
    int Ranking = 0;
    // Built in: offers no delete.
    bool IsNpc = false;
    bool CanSteal = false;
    std::optional<std::vector<FriendMsgController::ChallengeItemEntity>> GameScore;

    static FriendBaseData From(const Cmd::FriendInfo& info);
    // The score of the fruit-throwing game, 0 without one.
    int FruitScore() const;
};

// Experience as the server writes it; anything that is no finite number counts as none.
double ReadExp(std::string_view exp);

// The player's side of the social graph: whom they follow, who follows them, and the one request of each kind that
// waits for the server.
class FriendControl : public Singleton<FriendControl> {
public:
    static constexpr int PageNum = 20;
    static constexpr std::array<const char*, 3> RangkingArray{"icon_dj01", "icon_dj02", "icon_dj03"};

    // What a friend-list reply does once the list is fresh.
    enum OpenState { OpenFriends = 1, VisitRandom = 2, ShowPetWorldMessages = 3, OpenChallenges = 4 };

    // Empty, as at the start of a run.
    void Clear();

    void RequetAddFriend(const Cmd::FriendInfo& info);
    void RequetAddFollow(const FriendMsgController::Notice& info);
    void RequestAddAllFollow();
    void RequestDeleteFriend(const FriendBaseData& data);
    void RequestSearchFriend(const std::string& id);
    void RequestNextPageFans();
    bool IsFriend(int id) const;

    void InitData(const std::vector<Cmd::FriendInfo>& friendList, int egg, int flower, int fans, int openState);
    void InitFansInfo(const Cmd::ReturnFansList& fansList);
    // A page that did not come is asked for again when the last loaded fan next comes into view.
    void FansPageFailed();
    void ResponseAddFriend();
    void ResponseDeleteFriend();
    void ResponseSearchFriend(const Cmd::ReturnFriendInfo& info);

    void GetFriendInfoRank();
    // Negative when `left` goes first.
    static int CompareData(const FriendBaseData* left, const FriendBaseData* right);

    const std::optional<Cmd::FriendInfo>& SerarchFriendData() const { return m_serarchFriendData; }
    int MyEggNum() const { return myEggNum; }
    int MyFlowerNum() const { return myFlowerNum; }
    int MyFansNum() const { return myFansNum; }

    std::vector<FriendBaseData> FriendInfo;
    std::vector<FriendBaseData> FansInfo;

    // Each window puts itself here when it opens.
    Ref<FriendMainWindow> FriendMainWin;
    Ref<FollowWindow> FollowWin;
    Ref<FindFriendWindow> FindFriendWin;

private:
    void Append(const FriendBaseData& data);
    static Cmd::FriendInfo InfoOf(const Cmd::FriendMessage& msg);

    int myEggNum = 0;
    int myFlowerNum = 0;
    int myFansNum = 0;
    std::optional<FriendBaseData> m_addFriendData;
    FriendMsgController::Notice m_followMessage;
    std::vector<FriendBaseData> m_followList;
    std::optional<FriendBaseData> m_deleteFriendData;
    std::optional<Cmd::FriendInfo> m_serarchFriendData;
    int m_currentPage = 0;
    int m_totalFans = 0;
    int m_currentOffset = 0;
    bool m_isRequestFans = false;
};

}  // namespace tuvo
