#pragma once

#include "framework/Singleton.h"
#include "net/messages/Mail.h"

namespace tuvo {

// One kept mail.
struct NewMailItemInfo {
    std::string ID;
    int State = 0;
    Cmd::EmailType MailType = Cmd::EmailType::GENERAL_MAIL;
    std::string Title;
    std::string Content;
    // Opened, or its rewards taken.
    bool IsRead = false;
    std::string SendTime;
    std::string ExpireTime;
    int SendID = 0;
    int ReceiverID = 0;
    std::vector<Cmd::Bonus> RewardInfos;

    void Describe(Fields& fields);
};

struct NewMailDict {
    std::vector<std::shared_ptr<NewMailItemInfo>> MailItemInfos;

    void Describe(Fields& fields);
};

// The player's mailbox on the phone: the latest fifty mails, oldest first.
class MailManager : public Singleton<MailManager> {
public:
    using Mail = std::shared_ptr<NewMailItemInfo>;

    static constexpr const char* MailKey = "MailManager.MailKey";
    // The server's ids of the mails taken into the box, kept after the mails are deleted.
    static constexpr const char* TakenKey = "MailManager.TakenKey";
    static constexpr std::size_t MostMails = 50;

    MailManager();

    // Fetches the mails and opens the mailbox.
    void GetMailInfo();
    void SetMailList(const std::vector<Cmd::EmailInfo>& list);
    bool HasNewMail() const;
    void RemoveMail(const Mail& info);
    void RemoveMailById(const std::string& id);
    // Tells the buttons, and stores.
    void SaveMailData();
    const std::vector<Mail>& GetMailList() const { return localMailDict.MailItemInfos; }
    // Read again from the store, as at the start.
    void Reload();

private:
    void Store();

    NewMailDict localMailDict;
};

}  // namespace tuvo
