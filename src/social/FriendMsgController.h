#pragma once

#include "framework/Prelude.h"
#include "net/messages/Social.h"

namespace tuvo {

// The kept notices, in the order they were kept.
struct FriendMsgEntry {
    std::vector<Cmd::FriendMessage> msgList;

    void Describe(Fields& fields) { fields.Add("msgList", msgList); }
};

// What friends have done to the player: gifts, steals, follows and challenges. Every notice lives in one of four
// lists and in the stored record; windows hold the same objects and remove them by identity.
class FriendMsgController {
public:
    using Notice = std::shared_ptr<Cmd::FriendMessage>;
    using Notices = std::vector<Notice>;

    static constexpr const char* MsgListKey = "FriendMsgController.msglist";
    // The notices taken, which the server hands out again for a while.
    static constexpr const char* TakenKey = "FriendMsgController.taken";
    static constexpr std::size_t MostOthers = 51;
    static constexpr std::size_t MostChallenges = 21;

    // The JSON details of a steal from the farm or the pasture.
    struct MessageEntity {
        int land_id = 0;
        int build_id = 0;
        std::string plant_time;
        bool is_vip = false;

        void Describe(Fields& fields) {
            fields.Add("land_id", land_id).Add("build_id", build_id).Add("plant_time", plant_time);
            fields.Optional("is_vip", is_vip);
        }
    };
    // A challenger's score, and the scores of a friend's games.
    struct ChallengeItemEntity {
        int type = 0;
        int score = 0;

        void Describe(Fields& fields) { fields.Add("type", type).Add("score", score); }
    };
    struct ChallengeEntity {
        std::vector<ChallengeItemEntity> list;

        void Describe(Fields& fields) { fields.Add("list", list); }
    };
    struct ChallengeResultItemEntity {
        int type = 0;
        int my_score = 0;
        int friend_score = 0;

        void Describe(Fields& fields) {
            fields.Add("type", type).Add("my_score", my_score).Add("friend_score", friend_score);
        }
    };

    void Init();
    // One polled batch. A notice taken before, which the server hands out again in case its answer was lost, is no
    // news.
    void DealMsg(const std::vector<Cmd::FriendMessage>& list);

    void AddOtherMsg(Notice msg);
    void AddFollowMsg(Notice msg);
    void AddChallengeMsg(Notice msg);
    void AddChallengeResultMsg(Notice msg);
    void SaveList();

    // The live lists.
    const Notices& GetMsgList() const { return m_OtherMsg; }
    const Notices& GetFollowMsgs() const { return m_followMsg; }
    const Notices& GetChallengeMsgs() const { return m_challengeMsg; }
    const Notices& GetResultMsgs() const { return m_challengeResultMsg; }
    bool HasFruitChallengeMsg() const { return !m_challengeMsg.empty(); }
    bool HasFruitResultMsg() const { return !m_challengeResultMsg.empty(); }

    // Each saves.
    void RemoveOtherMsg(const Notice& msg);
    void RemoveFollowMsg(const Notice& msg);
    void RemoveChallenge(const Notice& msg);
    void RemoveFollowMsgById(int id);
    void ClearOtherMsgList();
    void ClearFollowMsg();
    void RemoveAllChallenge();
    void RemoveAllResult();
    // Only these results: one that came in after they were shown has not been seen yet.
    void RemoveResults(const Notices& shown);
    // Only these other notices, for the same reason.
    void RemoveOthers(const Notices& shown);

private:
    void Add(Notices& list, std::size_t most, Notice msg);
    void Remove(Notices& list, const Notice& msg);
    void Clear(Notices& list);
    Notices& ListOf(Cmd::FriendMsgType type);
    bool AcceptSteal(const Cmd::FriendMessage& msg) const;

    Notices m_OtherMsg;
    Notices m_followMsg;
    Notices m_challengeMsg;
    Notices m_challengeResultMsg;
    // Every kept notice, the same objects as in the lists.
    Notices msgEntry;
};

}  // namespace tuvo
