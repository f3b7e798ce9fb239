#pragma once

#include "net/messages/OnlineFarm.h"
#include "onlinefarm/FarmModel.h"

namespace tuvo {

// What a visitor did on the own farm, as it is kept.
struct FarmMessageEntity {
    int VisitId = 0;
    std::string Name;
    double Exp = 0;
    std::string Avatar;
    DateTime Time;
    int OpType = 0;  // 1 watered, 2 cleared of insects, 3 stolen from
    std::vector<LandEntity> Lands;
    bool IsHasRead = false;

    void Describe(Fields& fields);
};

struct FarmMessageEntityList {
    std::vector<std::shared_ptr<FarmMessageEntity>> Data;  // oldest first

    void Describe(Fields& fields);
};

// The farm messages: stored, and applied to the own lands as they arrive.
class FarmMessage {
public:
    static constexpr const char* PrefPath = "FarmMessage.MessageEntity";
    // The messages taken, which the server hands out again for a while, and how many of them are remembered.
    static constexpr const char* TakenKey = "FarmMessage.taken";
    static constexpr std::size_t MostTaken = 400;

    std::optional<FarmMessageEntityList> Messages;

    void Load();
    void Save() const;
    // Keeps the message and applies it to the own land that still carries the same crop. The caller saves.
    void Add(const Cmd::FarmMsgItemInfo& message);
    bool Delete(const FarmMessageEntity& message);
    void DeleteAll();
    bool HasUnread() const;
    const std::vector<std::shared_ptr<FarmMessageEntity>>& List() const;

private:
    static void DealLand(Cmd::FarmOpType opType, const Cmd::LandInfo& land);
};

}  // namespace tuvo
