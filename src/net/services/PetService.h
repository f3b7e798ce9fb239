#pragma once

#include "net/BaseService.h"
#include "net/UnansweredReport.h"
#include "net/messages/PetWorld.h"

namespace tuvo {

// Backs the outdoor world up on the way in and out, and reports what was taken from a visited one.
class PetService : public BaseService {
public:
    // The reply opens the outdoor world; without one in eight seconds the curtain lifts again.
    void UploadPetInfo();
    void UploadPetInfoExit();
    // The steals of the visit to `visitedId`. Sent on every way out of that world, quitting the game included.
    void UploadPetOp(int visitedId);
    // Steals that a game ended before the server answered, as it starts again.
    void UploadUnansweredSteals();

    // What this player took from `visitedId`'s world and the server has not answered yet shows as taken in `world`,
    // as it will once the server has heard of it: otherwise the same crop or product is offered, and paid, again.
    void ShowUnansweredSteals(int visitedId, Cmd::PetInfo& world) const;
    // The land that `steal` took from shows as taken in `world` while it holds the same crop or production.
    static void ShowStolen(const Cmd::PetOpInfo& steal, Cmd::PetInfo& world);

    UnansweredReport<Cmd::PetOpList> UnansweredSteals{"PetService.UnansweredSteals"};

    Cmd::UploadPetInfo GetUploadPetInfo() const;

private:
    void GetIn_CallBack(const std::string& data, HttpState state);

    void TimeOut();

    void SendSteals(const Cmd::PetOpList& steals);
    void OnStealsAnswered(const std::string& data, HttpState state);

    std::optional<Cmd::PetOpList> m_stealsSent;
};

}  // namespace tuvo
