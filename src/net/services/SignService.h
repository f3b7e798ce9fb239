#pragma once

#include "net/BaseService.h"
#include "net/messages/Account.h"

namespace tuvo {

// The daily sign-in, whose record the server keeps. Replies go to SignControl.
class SignService : public BaseService {
public:
    // Asks for the record.
    void LoginSign();
    void TrySign(const Cmd::SigninInfo& step);
    // A sign-in is on its way.
    bool IsSigning();
    // Tells the player that the sign-in did not go through. The sign-in has no wait of its own, so the wait window
    // and the curtain that may be up belong to another request, which goes on.
    static void SignInFailed();

private:
    void GetIn_Callback(const std::string& data, HttpState state);
    void TrySign_Callback(const std::string& data, HttpState state);
};

}  // namespace tuvo
