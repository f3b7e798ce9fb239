#include "net/GameNetwork.h"

#include "core/startup/SceneSwitcher.h"
#include "net/ServiceTime.h"
#include "net/services/ChannelSerivce.h"
#include "net/services/ExchangeService.h"
#include "net/services/InitDataService.h"
#include "net/services/PetService.h"
#include "net/services/ShareService.h"
#include "net/services/SignService.h"
#include "net/services/UserService.h"
#include "net/services/VantrelFMService.h"
#include "net/services/pastimes/MiniGameService.h"
#include "net/services/pastimes/SmallGameService.h"
#include "net/services/pastimes/TravelService.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/FriendSysService.h"
#include "net/services/social/MailService.h"
#include "net/services/social/NewMailService.h"
#include "net/services/social/RankService.h"
#include "net/services/social/VisitService.h"
#include "onlinefarm/FarmService.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr float WaitSeconds = 5;
constexpr int NoticePollSeconds = 6;

}  // namespace

GameNetwork::GameNetwork()
    : Url(ServerUrl),
      NewUrl(ServerUrl),
      VisitService(std::make_unique<tuvo::VisitService>()),
      UserService(std::make_unique<tuvo::UserService>()),
      FarmService(std::make_unique<tuvo::FarmService>()),
      MiniGameService(std::make_unique<tuvo::MiniGameService>()),
      RankService(std::make_unique<tuvo::RankService>()),
      MailSetvice(std::make_unique<tuvo::MailService>()),
      ShareService(std::make_unique<tuvo::ShareService>()),
      SignService(std::make_unique<tuvo::SignService>()),
      PetService(std::make_unique<tuvo::PetService>()),
      FriendMsgService(std::make_unique<tuvo::FriendMsgService>()),
      FriendSysService(std::make_unique<tuvo::FriendSysService>()),
      ChannelSerivce(std::make_unique<tuvo::ChannelSerivce>()),
      ExchangeService(std::make_unique<tuvo::ExchangeService>()),
      InitDataService(std::make_unique<tuvo::InitDataService>()),
      SmallGameService(std::make_unique<tuvo::SmallGameService>()),
      NewMailService(std::make_unique<tuvo::NewMailService>()),
      TravelService(std::make_unique<tuvo::TravelService>()),
      VantrelFMService(std::make_unique<tuvo::VantrelFMService>()) {}

GameNetwork::~GameNetwork() = default;

void GameNetwork::Init() {
    if (HasNet()) {
        NewMailService->GetMailInfo(false);
        ChannelSerivce->GetDollShow();
        InitDataService->InitDatas();
        TravelService->SettleClaimedReward();
        // What a game that ended during a visit took, before the player can take it again.
        PetService->UploadUnansweredSteals();
        FarmService->SendUnansweredOperations();
    }
    RequestMsg();
}

bool GameNetwork::HasNet() const { return Device::Network != Reachability::None; }

void GameNetwork::RequestMsg() {
    const std::int64_t now = ServiceTime::CurUnixTime();
    if (!HasNet() || now - m_requestMsgTime < NoticePollSeconds) return;
    // A new install that the server offers its backup back leaves the notices there until the player has chosen: a
    // theft of a crop of the world that the backup brings back would find no such crop yet, and go unheard.
    if (UserService->IsBackupOffered()) return;
    m_requestMsgTime = now;
    FriendMsgService->RequestMsg(false, false);
}

void GameNetwork::UploadUserInfo() {
    if (!HasNet()) {
        SceneSwitcher::IsNetLoaded = true;
    } else if (UserService->IsBackupOffered()) {
        UserService->FirstInGame();
    } else {
        UserService->UploadUserInfo();
    }
}

void GameNetwork::SetServiceTime(std::string_view text) {
    const auto seconds = ParseLong(text);
    if (!seconds) return;
    ServiceTime::SetToServerTime(*seconds);
    // A server behind the device's clock sets the clock back past the last poll: counted from where it stood, the
    // next poll would wait until the server caught up, for as long as the device had been ahead, and no notice came.
    m_requestMsgTime = std::min(m_requestMsgTime, *seconds);
}

void GameNetwork::OpenWaitWindow(const HttpDoneCallback& callback, bool cancels) {
    m_waitingCallback = callback;
    m_cancelsOnTimeOut = cancels;
    m_waitWindow =
        WindowManager::OpenWindow(WindowType::WaitWin, {WaitSeconds, Callback{this, &GameNetwork::TipCallBack}});
}

bool GameNetwork::WaitWindowIsOpened() const { return m_waitWindow && WindowManager::GetWindow(WindowType::WaitWin); }

void GameNetwork::CloseWaitWindow() {
    if (WaitWindowIsOpened()) m_waitWindow->Close();
}

bool GameNetwork::IsWaitingFor(const HttpDoneCallback& callback) const {
    return WaitWindowIsOpened() && m_waitingCallback == callback;
}

void GameNetwork::CloseWaitWindow(const HttpDoneCallback& answered) {
    if (IsWaitingFor(answered)) CloseWaitWindow();
}

void GameNetwork::CloseWaitAndCancelCallBack() {
    if (!m_waitWindow) return;
    HttpLite::CancelHttpRequest(m_waitingCallback);
    CloseWaitWindow();
}

void GameNetwork::TipCallBack() {
    m_cancelsOnTimeOut ? CloseWaitAndCancelCallBack() : CloseWaitWindow();
    TipsWindow::Show(BaseService::NetworkErrorText);
}

}  // namespace tuvo
