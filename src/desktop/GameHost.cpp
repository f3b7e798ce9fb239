#include "desktop/GameHost.h"

#include "data/downloads/DownloadManager.h"
#include "data/downloads/DownloadMgr.h"
#include "desktop/native/NativeStandIn.h"
#include "engine/core/Build.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Fonts.h"
#include "net/GameNetwork.h"
#include "server/GameServer.h"

namespace tuvo {

static constexpr const char* UserIdKey = "UserManager.UserId";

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
    if (m_server) AwaitServer();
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
    GameServer::Options server{
        .DataFolder = Device::DataFolder,
        .ContentFolder = ContentFolder(),
        .UnixTime = [] { return (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond; },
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

void GameHost::AwaitServer() const {
    const bool isSilent = m_server && m_server->GetHealth() == GameServer::Health::Silent;
    if (m_started && !isSilent) HttpLite::WaitForExchanges();
}

void GameHost::StartGame() {
    m_started = true;
    NativeStandIn::Install();
    Scenes::Load("StartUp");
}

void GameHost::SetPaused(bool paused) {
    if (paused == Frame::IsPaused()) return;
    Frame::SetFocused(!paused);
    Frame::SetPaused(paused);
}

}  // namespace tuvo
