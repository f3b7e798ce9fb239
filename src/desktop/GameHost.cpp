#include "desktop/GameHost.h"

#include <atomic>

#include "core/startup/AppStar.h"
#include "data/downloads/DownloadManager.h"
#include "data/downloads/DownloadMgr.h"
#include "desktop/native/NativeSheet.h"
#include "desktop/native/NativeStandIn.h"
#include "engine/core/Build.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Fonts.h"
#include "net/GameNetwork.h"
#include "platform/WebPages.h"
#include "server/GameServer.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr const char* UserIdKey = "UserManager.UserId";
// What a server elsewhere is given, as the game closes, to take the last reports; one that is silent keeps the
// window no longer.
constexpr std::chrono::seconds ExitGrace{3};

// Read on the server's threads.
std::atomic<std::int64_t> deviceClockLeadTicks;

std::string TextOf(KeyValueStore::Trouble trouble) {
    switch (trouble) {
        case KeyValueStore::Trouble::Restored: return "存档读不出来了，已换回上次启动时的存档。";
        case KeyValueStore::Trouble::StartedAfresh: return "存档读不出来了，只好从头开始。";
        case KeyValueStore::Trouble::CannotSave: return "游戏无法保存：磁盘已满或不能写入。";
    }
    return {};
}

// The terminal has heard of it already; the player hears of it on the main display, one message at a time.
void TellStoreTroubles() {
    static std::vector<KeyValueStore::Trouble> waiting;
    std::ranges::move(KeyValueStore::Instance().TakeTroubles(), std::back_inserter(waiting));
    if (waiting.empty() || AppStar::Instance || WindowManager::GetCurrentWindow() != WindowType::MainNormalWin) return;
    if (!TipsWindow::Show(TextOf(waiting.front()))) return;
    if (waiting.front() != KeyValueStore::Trouble::CannotSave) KeyValueStore::Instance().Told();
    waiting.erase(waiting.begin());
}

[[maybe_unused]] const bool registered = Frame::AddSystem(Frame::Phase::Input, &TellStoreTroubles);

}  // namespace

GameHost::GameHost(const HostOptions& options) {
    Log::SetVerbose(options.Verbose);
    for (const std::string& pair : options.Settings) {
        const std::size_t equals = pair.find('=');
        Settings::Set(pair.substr(0, equals), pair.substr(equals + 1));
    }
    Resources::SetFolder(ContentFolder());
    Fonts::Open();

    std::error_code error;
    std::filesystem::create_directories(options.DataFolder, error);
    if (error) throw std::runtime_error(Format("cannot make {}: {}", options.DataFolder.string(), error.message()));
    Device::DataFolder = std::filesystem::absolute(options.DataFolder);
    KeyValueStore::Instance().Open(Device::DataFolder);
    ConnectServer(options);
}

GameHost::~GameHost() {
    if (m_started) Frame::Exit();
    DownloadManager::Instance().StopAll();
    DownloadMgr::ForceToQuit();
    // The last backups are on their way.
    if (m_server) {
        AwaitServer();
    } else if (m_started) {
        HttpLite::WaitForExchanges(ExitGrace);
    }
    KeyValueStore::Instance().Close();
}

std::filesystem::path GameHost::ContentFolder() { return std::filesystem::path(Build::SourceFolder) / "content"; }

void GameHost::ConnectServer(const HostOptions& options) {
    if (!options.ServerUrl.empty()) {
        GameNetwork::ServerUrl = options.ServerUrl + (options.ServerUrl.ends_with('/') ? "" : "/");
        return;
    }
    // This server refuses an id that is no positive number. Without one, the game logs in again.
    KeyValueStore& store = KeyValueStore::Instance();
    if (ParseInt(store.GetString(UserIdKey)).value_or(0) <= 0) store.DeleteKey(UserIdKey);
    const std::filesystem::path serverFolder =
        options.ServerDataFolder.empty() ? std::filesystem::path(Device::DataFolder) : options.ServerDataFolder;
    GameServer::Options server{
        .DataFolder = absolute(serverFolder),
        .ContentFolder = ContentFolder(),
        .UnixTime =
            [] {
                return ((Clock::UtcNow() - DateTime::UnixEpoch()).Ticks - deviceClockLeadTicks) /
                       TimeSpan::TicksPerSecond;
            },
        .Seed = options.ServerSeed,
        .TokenWord = WebPages::TokenWord(),
        .KeepsMessages = options.KeepRequests,
    };
    try {
        m_server = std::make_unique<GameServer>(server);
    } catch (const std::runtime_error& error) {
        // On a full or read-only disk the game plays on unsaved, and the outdoor world opens only with a server.
        Log::Warning(Format("The server keeps nothing in this run: {}", error.what()));
        server.DataFolder.clear();
        m_server = std::make_unique<GameServer>(server);
    }
    GameNetwork::ServerUrl = m_server->Url();
}

void GameHost::SetDeviceClockLead(TimeSpan lead) { deviceClockLeadTicks = lead.Ticks; }

void GameHost::AwaitServer() const {
    if (!m_started) return;
    if (!m_server || !m_server->IsAnySilent()) return HttpLite::WaitForExchanges();
    // A path that is silent holds its requests; the others are answered as ever.
    const bool allSilent = m_server->GetHealth() == GameServer::Health::Silent;
    const std::string base = m_server->Url();
    const auto isHeld = [&](const std::string& url) {
        if (!url.starts_with(base)) return allSilent;
        const std::string path = url.substr(base.size());
        return m_server->GetHealth(path.substr(0, path.find('?'))) == GameServer::Health::Silent;
    };
    HttpLite::WaitForExchanges(isHeld);
    // A held request is waited for until it has come, so that whether the server has it does not hang on how soon a
    // busy machine runs the thread that sends it. Each either comes and is held or ends.
    if (!HttpLite::ClientPassesOn()) return;
    const auto isHeldHere = [&](const std::string& url) { return url.starts_with(base) && isHeld(url); };
    while (HttpLite::CountUnended(isHeldHere) > m_server->HeldCount()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void GameHost::StartGame() {
    m_started = true;
    NativeStandIn::Install();
    Scenes::Load("StartUp");
}

void GameHost::SetPaused(bool paused) {
    if (paused == Frame::IsPaused()) return;
    Frame::SetFocused(!paused && !NativeSheet::CoversTheGame());
    Frame::SetPaused(paused);
}

}  // namespace tuvo
