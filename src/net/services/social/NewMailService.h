#pragma once

#include "net/BaseService.h"

namespace tuvo {

// Fetches the mailbox.
class NewMailService : public BaseService {
public:
    // With `askNet` the player waits for it and the mailbox opens; without, a failure is silent.
    void GetMailInfo(bool askNet);

private:
    void FirstMailCallBack(const std::string& data, HttpState state);

    bool m_askNet = false;
};

}  // namespace tuvo
