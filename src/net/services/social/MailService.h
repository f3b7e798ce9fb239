#pragma once

#include "net/BaseService.h"
#include "net/messages/Mail.h"

namespace tuvo {

struct MailItemInfo {
    int Id = 0;
    std::string Content;
    bool IsRead = false;
    std::vector<int> RewardIds;
    std::vector<int> RewardCounts;

    void Describe(Fields& fields);
};

struct MailDict {
    std::vector<MailItemInfo> MailItemInfos;

    void Describe(Fields& fields);
};

// The older news mail. It keeps the latest fifty entries on the device.
class MailService : public BaseService {
public:
    static constexpr const char* MailServicePrefs = "MailService.Info";

    // Opens the mailbox when the news are there.
    void SendMailSystemData();
    // Only announces that there are news.
    void FirstEnterMail();
    void ClearAllMail();

    const tuvo::MailDict& MailDict() const { return m_mailDict; }
    int MailCount() const { return static_cast<int>(m_mailDict.MailItemInfos.size()); }
    // The news keep no local ids and no read marks of their own.
    std::optional<MailItemInfo> GetMailByLocalID(int) const { return std::nullopt; }
    void LoadDataToLocal() {}
    void ClearReaded() {}
    void DeleteMailByLocalID(int) {}
    void SetMailIsReadStateByLocalID(int, bool) {}

    bool HasNewMail = false;

private:
    void OnNewsOpened(const std::string& data, HttpState state);
    void OnNewsChecked(const std::string& data, HttpState state);

    void Request(const HttpDoneCallback& callback, SendOptions options);
    void Keep(const std::vector<Cmd::NewsInfo>& news);
    void Save();
    void SetHasNewMail(bool value);

    tuvo::MailDict m_mailDict;
};

}  // namespace tuvo
