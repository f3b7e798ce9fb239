/*
 * Plays the opening under the logo, then has SceneSwitcher bring up the loading screen for "Main".
 * OnCreate claims the shared instance and OnBegin starts the sequence. The update check is a
 * separate chain of requests: the version number first, then the resource list, which is handed to
 * the update window. When the resources are new enough, that chain leads back to the start
 * sequence.
 */
#include "core/startup/AppStar.h"

#include "core/GameStateManager.h"
#include "core/startup/GameMain.h"
#include "core/startup/SceneSwitcher.h"
#include "data/audio/AudioManager.h"
#include "data/downloads/DownloadMgr.h"
#include "data/downloads/UpdateResourceWin.h"
#include "engine/render/Graphics.h"
#include "framework/KivoLogHandler.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"

namespace tuvo {
namespace {

constexpr float LogoSeconds = 4.7f;
constexpr double LogoFrameWork = 0.02;  // seconds

std::string UpdateUrl(const std::string& file) {
    return Settings::Get("update.url", GameNetwork::ServerUrl) + "dorvaki/" + file;
}

}  // namespace

REGISTER_BEHAVIOUR(AppStar);

void AppStar::Describe(Fields& fields) {
    fields.Add("Logo", Logo).Add("CopyRight", CopyRight);
    fields.Add("UpdateResourceWindow", UpdateResourceWindow).Add("UnzipInnerResourceWin", UnzipInnerResourceWin);
    fields.Handler("UnzipFinished", this, &AppStar::UnzipFinished);
}

void AppStar::OnCreate() {
    // The newest copy wins here: the earlier one is destroyed before Instance is pointed at this
    // one.
    if (Instance) Instance->Object().DestroyNow();
    Instance = this;
    Object().KeepAcrossScenes();
    KivoLogHandler::RegisterMe();
}

void AppStar::OnBegin() {
    Resources::Instantiate("GameMain");
    StartRoutine(StartSequence());
}

Routine AppStar::StartSequence() {
    CopyRight->SetActive(false);
    Logo->SetActive(true);
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
    AudioManager::PlaySound(AudioEnum::GAMESTART);
    // Runs beside the wait below, so the preparation does not lengthen the logo's 4.7 seconds, and
    // the sequence does not wait for it either.
    StartRoutine(PrepareDrawing());
    co_await Seconds(LogoSeconds);
    SceneSwitcher::SwitchToSceneAsync("Main");
    co_await NextFrame();
    GameStateManager::BlockUpdatesOnStart = false;
}

// The logo stands still, so its frames may run long.
Routine AppStar::PrepareDrawing() {
    // Waiting comes before working, so the logo gets a frame before the first slice of
    // preparation.
    do {
        co_await NextFrame();
    } while (Graphics::Prepare(LogoFrameWork));
}

void AppStar::CheckIfUpdate() {
    HttpLite::HttpRequest(UpdateUrl("Version.txt"), {this, &AppStar::CheckUpdateResponse});
}

// An answer that names no version must not keep the player from the game.
void AppStar::CheckUpdateResponse(const std::string& data, HttpState state) {
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) return;
    // With version 100 on the device, an answer of 100 starts the game and 101 asks for the
    // resource list.
    if (GameMain::StaResourceVer() >= ParseInt(data).value_or(0)) return StartRoutine(StartSequence());
    HttpLite::HttpRequest(UpdateUrl("VerResource.XML"), {this, &AppStar::EnterUpdateResource});
}

void AppStar::EnterUpdateResource(const std::string& data, HttpState state) {
    if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) return;
    UnzipInnerResourceWin->SetActive(false);
    UpdateResourceWindow->Object().SetActive(true);
    UpdateResourceWindow->Init(data);
}

void AppStar::UnzipFinished() {
    UserPrefs::SetString("unzipInnerResVer", "1.4.0");
    StartRoutine(StartSequence());
}

// This class records the new version only here, so until the update has finished a further check
// still finds the resources old.
void AppStar::UpdateFinished() { GameMain::SetStaResourceVer(DownloadMgr::StaResVer); }

}  // namespace tuvo
