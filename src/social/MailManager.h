#pragma once

#include "framework/Singleton.h"
#include "net/messages/Mail.h"

namespace tuvo {

// The player's mailbox.
// TODO(social): store the mails and open their window. Until then it is always empty.
class MailManager : public Singleton<MailManager> {
public:
    // Fetches the mails and opens the mailbox.
    void GetMailInfo() {}
    void SetMailList(const std::vector<Cmd::EmailInfo>&) {}
    bool HasNewMail() const { return false; }
};

}  // namespace tuvo
