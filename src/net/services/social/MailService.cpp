/*
 * Fetches news and merges it into a mail list stored in UserPrefs. Two callbacks share the request
 * and Keep: one opens the mail window and clears the new-mail flag, the other works in the
 * background and only raises the flag.
 */
#include "net/services/social/MailService.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr size_t MaxMails = 50;

MailItemInfo ToMail(const Cmd::NewsInfo& entry) {
    MailItemInfo mail;
    mail.Id = entry.id;
    mail.Content = entry.content.value_or("");
    // Only an entry with a reward starts as unread.
    mail.IsRead = entry.type != Cmd::NewsType::NEWS_REWARD;
    // The two lists run in parallel: the count at an index belongs to the id at the same index.
    for (const Cmd::NewsReward& reward : entry.lists) {
        mail.RewardIds.push_back(reward.id);
        mail.RewardCounts.push_back(reward.num);
    }
    return mail;
}

}  // namespace

void MailItemInfo::Describe(Fields& fields) {
    fields.Add("Id", Id)
        .Add("Content", Content)
        .Add("IsRead", IsRead)
        .Add("RewardIds", RewardIds)
        .Add("RewardCounts", RewardCounts);
}

void MailDict::Describe(Fields& fields) { fields.Add("MailItemInfos", MailItemInfos); }

void MailService::SendMailSystemData() { Request({this, &MailService::OnNewsOpened}, InForeground); }

void MailService::FirstEnterMail() {
    if (HasUserId()) Request({this, &MailService::OnNewsChecked}, InBackground);
}

void MailService::ClearAllMail() {
    m_mailDict.MailItemInfos.clear();
    Save();
}

void MailService::Request(const HttpDoneCallback& callback, SendOptions options) {
    SendData("home_sms", Cmd::GetNews{UserId(), "0"}, callback, options);
}

void MailService::OnNewsOpened(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnNewsList>(data, state);
    // Any readable reply is stored, even one not accepted, and before the window opens, so that
    // the window finds the new entries.
    if (reply) Keep(reply->lists);
    if (!IsAccepted(reply)) return;
    WindowManager::OpenWindow(WindowType::MailWin);
    SetHasNewMail(false);
    CloseWaitWindow();
}

void MailService::OnNewsChecked(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ReturnNewsList>(data, state);
    if (reply) Keep(reply->lists);
    if (IsAccepted(reply) && !reply->lists.empty()) SetHasNewMail(true);
}

void MailService::Keep(const std::vector<Cmd::NewsInfo>& news) {
    // Reads the stored list first; otherwise the save below would overwrite earlier mails with
    // just this reply's.
    m_mailDict = UserPrefs::GetXml(MailServicePrefs, tuvo::MailDict());
    std::vector<MailItemInfo>& mails = m_mailDict.MailItemInfos;
    for (const Cmd::NewsInfo& entry : news) mails.push_back(ToMail(entry));
    // New entries go to the end, so the front is dropped: 48 stored and 5 new make 53, and the
    // first 3 go.
    if (mails.size() > MaxMails) mails.erase(mails.begin(), mails.end() - MaxMails);
    Save();
}

void MailService::Save() {
    UserPrefs::SetXml(MailServicePrefs, m_mailDict);
    UserPrefs::SaveDelayed();
}

void MailService::SetHasNewMail(bool value) {
    // Set before the event, so that a listener reading the flag sees the new value.
    HasNewMail = value;
    Main::Instance->EventBus->FireEvent(EventId::NEW_MAIL, value);
}

}  // namespace tuvo
