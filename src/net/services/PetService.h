#pragma once

#include "net/BaseService.h"
#include "net/messages/PetWorld.h"

namespace tuvo {

// Backs the outdoor world up on the way in and out, and reports what was taken from a visited one.
class PetService : public BaseService {
public:
    // The reply opens the outdoor world; without one in eight seconds the curtain lifts again.
    void UploadPetInfo();
    void UploadPetInfoExit();
    void UploadPetOp(int visitedId);

    Cmd::UploadPetInfo GetUploadPetInfo() const;

private:
    void GetIn_CallBack(const std::string& data, HttpState state);

    void TimeOut();
};

}  // namespace tuvo
