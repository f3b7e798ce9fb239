#pragma once

#include "net/HttpLite.h"

namespace tuvo {

class ChannelSerivce;
class ExchangeService;
class FarmService;
class FriendMsgService;
class FriendSysService;
class InitDataService;
class MailService;
class MiniGameService;
class NewMailService;
class PetService;
class RankService;
class ShareService;
class SignService;
class SmallGameService;
class TravelService;
class UserService;
class VantrelFMService;
class VisitService;
class WindowBase;

// The connection to the game server: its address, one client for each of its features, and the wait window that
// all waiting requests share.
class GameNetwork {
public:
    // Plain HTTP, ending in "/". The host sets it before the game starts.
    static inline std::string ServerUrl = "http://127.0.0.1:8460/";

    GameNetwork();
    ~GameNetwork();

    // Sends the start-up requests.
    void Init();

    // Whether the device has a network, not whether the server answers.
    bool HasNet() const;
    // Polls friend notifications, at most once in six seconds.
    void RequestMsg();
    void UploadUserInfo();
    // Ignores a text that is no whole number.
    void SetServiceTime(std::string_view text);

    // After five seconds the window shows the network tip and, unless told otherwise, cancels the requests of this
    // callback.
    void OpenWaitWindow(const HttpDoneCallback& callback, bool cancels = true);
    bool WaitWindowIsOpened() const;
    bool IsWaitingFor(const HttpDoneCallback& callback) const;
    void CloseWaitWindow();
    // Only while the window waits for that callback: one reply must not end the wait for another.
    void CloseWaitWindow(const HttpDoneCallback& answered);
    void CloseWaitAndCancelCallBack();

    std::string Url;
    std::string NewUrl;

    const std::unique_ptr<tuvo::VisitService> VisitService;
    const std::unique_ptr<tuvo::UserService> UserService;
    const std::unique_ptr<tuvo::FarmService> FarmService;
    const std::unique_ptr<tuvo::MiniGameService> MiniGameService;
    const std::unique_ptr<tuvo::RankService> RankService;
    const std::unique_ptr<tuvo::MailService> MailSetvice;
    const std::unique_ptr<tuvo::ShareService> ShareService;
    const std::unique_ptr<tuvo::SignService> SignService;
    const std::unique_ptr<tuvo::PetService> PetService;
    const std::unique_ptr<tuvo::FriendMsgService> FriendMsgService;
    const std::unique_ptr<tuvo::FriendSysService> FriendSysService;
    const std::unique_ptr<tuvo::ChannelSerivce> ChannelSerivce;
    const std::unique_ptr<tuvo::ExchangeService> ExchangeService;
    const std::unique_ptr<tuvo::InitDataService> InitDataService;
    const std::unique_ptr<tuvo::SmallGameService> SmallGameService;
    const std::unique_ptr<tuvo::NewMailService> NewMailService;
    const std::unique_ptr<tuvo::TravelService> TravelService;
    const std::unique_ptr<tuvo::VantrelFMService> VantrelFMService;

private:
    void TipCallBack();

    Ref<WindowBase> m_waitWindow;
    HttpDoneCallback m_waitingCallback;
    bool m_cancelsOnTimeOut = true;
    std::int64_t m_requestMsgTime = 0;
};

}  // namespace tuvo
