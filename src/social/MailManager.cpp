#include "social/MailManager.h"

#include <sstream>

#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/social/NewMailService.h"

namespace tuvo {

void NewMailItemInfo::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("State", State).Add("MailType", MailType).Add("Title", Title).Add("Content", Content);
    fields.Add("IsRead", IsRead).Add("SendTime", SendTime).Add("ExpireTime", ExpireTime).Add("SendID", SendID);
    fields.Add("ReceiverID", ReceiverID).Add("RewardInfos", RewardInfos);
}

void NewMailDict::Describe(Fields& fields) { fields.Add("MailItemInfos", MailItemInfos); }

MailManager::MailManager() { Reload(); }

void MailManager::Reload() {
    localMailDict = UserPrefs::GetXml<NewMailDict>(MailKey, {});
    std::erase(localMailDict.MailItemInfos, nullptr);
    if (Main::Instance) Main::Instance->EventBus->FireEvent(EventId::NEW_MAIL, HasNewMail());
}

void MailManager::GetMailInfo() { Main::Instance->GameNetwork->NewMailService->GetMailInfo(true); }

namespace {

// Ids are remembered a day past their mail's expiry, for the server's clock may be behind the phone's.
constexpr int64_t TakenSlack = 86'400;
constexpr std::size_t MostTaken = 200;

struct TakenMail {
    std::string Id;
    int64_t Until = 0;  // 0: for good
};

std::vector<TakenMail> ReadTaken() {
    std::vector<TakenMail> taken;
    std::istringstream lines(UserPrefs::GetString(MailManager::TakenKey));
    TakenMail mail;
    while (lines >> mail.Id >> mail.Until) taken.push_back(mail);
    return taken;
}

void StoreTaken(const std::vector<TakenMail>& taken) {
    std::string text;
    for (const TakenMail& mail : taken) text += Format("{} {}\n", mail.Id, mail.Until);
    UserPrefs::SetString(MailManager::TakenKey, text);
}

}  // namespace

void MailManager::SetMailList(const std::vector<Cmd::EmailInfo>& list) {
    auto& mails = localMailDict.MailItemInfos;
    // The server hands a mail out again at every ask until it expires, as it cannot know that an answer arrived: each
    // id is taken once, also after the player has deleted its mail.
    std::vector<TakenMail> taken = ReadTaken();
    const int64_t now = ServiceTime::CurUnixTime();
    std::erase_if(taken, [now](const TakenMail& mail) { return mail.Until != 0 && mail.Until <= now; });
    for (const Cmd::EmailInfo& received : list) {
        // A mail that the box holds already, read and paid perhaps, is not taken a second time.
        const std::string id = received.mail_id.value_or("");
        if (!id.empty() && std::ranges::find(mails, id, &NewMailItemInfo::ID) != mails.end()) continue;
        if (!id.empty() && std::ranges::find(taken, id, &TakenMail::Id) != taken.end()) continue;
        if (!id.empty() && id.find_first_of(" \t\r\n") == std::string::npos) {
            const auto expires = ParseLong(received.expire_time.value_or(""));
            taken.push_back({id, expires ? *expires + TakenSlack : 0});
        }
        auto mail = std::make_shared<NewMailItemInfo>();
        mail->ID = id;
        mail->SendTime = received.send_time.value_or("");
        mail->ExpireTime = received.expire_time.value_or("");
        mail->MailType = received.type;
        mail->SendID = received.send_id;
        mail->ReceiverID = received.receiver_id;
        mail->Title = received.title.value_or("");
        mail->Content = received.content.value_or("");
        // A mail only gives: a count below one would take from the player.
        std::ranges::copy_if(received.bonusExtra, std::back_inserter(mail->RewardInfos),
                             [](const Cmd::Bonus& bonus) { return bonus.num >= 1; });
        mails.push_back(std::move(mail));
    }
    // The box keeps the newest fifty.
    while (mails.size() > MostMails) mails.erase(mails.begin());
    if (taken.size() > MostTaken) taken.erase(taken.begin(), taken.end() - MostTaken);
    StoreTaken(taken);
    Store();
    Main::Instance->EventBus->FireEvent(EventId::NEW_MAIL, HasNewMail());
}

bool MailManager::HasNewMail() const {
    return std::ranges::any_of(localMailDict.MailItemInfos, [](const Mail& mail) { return !mail->IsRead; });
}

void MailManager::RemoveMail(const Mail& info) {
    std::erase(localMailDict.MailItemInfos, info);
    Store();
}

void MailManager::RemoveMailById(const std::string& id) {
    const auto& mails = localMailDict.MailItemInfos;
    const auto found = std::ranges::find(mails, id, &NewMailItemInfo::ID);
    if (found != mails.end()) RemoveMail(Mail(*found));
}

void MailManager::SaveMailData() {
    Main::Instance->EventBus->FireEvent(EventId::NEW_MAIL, HasNewMail());
    Store();
}

void MailManager::Store() {
    UserPrefs::SetXml(MailKey, localMailDict);
    UserPrefs::Save();
}

}  // namespace tuvo
