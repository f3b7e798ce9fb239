#pragma once

#include <deque>

#include "net/BaseService.h"
#include "net/messages/Social.h"
#include "social/VisitController.h"

namespace tuvo {

// Visits to other players, and the eggs and flowers left there.
class VisitService : public BaseService {
public:
    enum class Gift { Egg, Flower };

    // Type 0 visits `id`, 1 a random player, 2 a random pet world. A visit to a pet world passes over those with
    // nothing to take, a few times, and then gives up.
    void NewVisit(int id, int type, VisitController::VType visitType);
    // Asks once more for a random pet world.
    void VisitComputer();
    // The older visit, to the rooms alone.
    void Visit(int id, int type);
    // Counts the gift at once, whatever the server will say.
    void SenndGift(Gift gift);
    bool CanSteal(const Cmd::ReturnOtherInfo& reply) const;

    std::optional<Cmd::ReturnOtherInfo> OtherInfo;
    std::optional<Cmd::ReturnVisitUserInfo> ReturnVisitUser;
    std::optional<Cmd::VisitUserInfo> VisitUser;
    // Gifts that the server has not confirmed yet. They are stored with the gift itself, so that a game killed
    // before the answer still finds them.
    int SendEggs = 0;
    int SendFlowers = 0;
    static constexpr const char* SendEggsKey = "VisitService.SendEggs";
    static constexpr const char* SendFlowersKey = "VisitService.SendFlowers";
    // The gifts that have left, or are about to, and have not been answered, one a line.
    static constexpr const char* UnansweredGiftsKey = "VisitService.UnansweredGifts";
    // The unconfirmed gifts, of this process or of one that ended before its answers, go back to the player's stock,
    // but for those that left unanswered: the server may have them, and they are asked again until it answers.
    void ReturnUnconfirmed();

private:
    void AskForHome(int id, int type, VisitController::VType visitType);
    void VisitNewCallBack(const std::string& data, HttpState state);
    void VisitCallBack(const std::string& data, HttpState state);
    void GiftCallBack(const std::string& data, HttpState state);
    void SendNextGift();
    void KeepUnconfirmed() const;
    void KeepUnanswered() const;
    void ReadUnanswered();

    VisitController::VType m_visitType = VisitController::VType::Normal;
    int m_worldsPassedOver = 0;
    struct GiftToSend {
        Cmd::GiveGift Gift;
        // Asked again: it left before, and the server may have it.
        bool Again = false;
    };
    // Gifts given while the one before is still on its way, which the transport would drop as a repeat of it.
    std::deque<GiftToSend> m_giftsToSend;
    std::optional<Cmd::GiveGift> m_giftOnItsWay;
    // Gifts that left and were not answered, to be asked again under their own names when the visit ends.
    std::deque<Cmd::GiveGift> m_unanswered;
    bool m_unansweredRead = false;
};

}  // namespace tuvo
