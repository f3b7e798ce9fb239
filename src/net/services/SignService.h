#pragma once

#include "net/BaseService.h"

namespace tuvo {

// The daily sign-in, whose record the server keeps. Replies go to SignControl.
class SignService : public BaseService {
public:
    // Asks for the record.
    void LoginSign();
    void TrySign();

private:
    void GetIn_Callback(const std::string& data, HttpState state);
    void TrySign_Callback(const std::string& data, HttpState state);
};

}  // namespace tuvo
