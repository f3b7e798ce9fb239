/*
 * Unpacks in two steps on a worker thread: the bundle archive out of the package, then the bundles
 * out of that archive. The worker touches the panel only through two atomics, which Tick reads to
 * show progress and to start the game.
 */
#include "data/downloads/UnzipInnerResourceWin.h"

#include "data/files/FileTools.h"
#include "data/files/ZipUtils.h"

namespace tuvo {

REGISTER_BEHAVIOUR(UnzipInnerResourceWin);

void UnzipInnerResourceWin::Describe(Fields& fields) {
    ProgressPanel::Describe(fields);
    fields.Add("UnzipFinished", UnzipFinished);
}

void UnzipInnerResourceWin::OnBegin() {
    m_worker = std::jthread([this, package = Settings::Get("package.file")] {
        CopyArchive(package);
        ExtractArchive();
    });
}

void UnzipInnerResourceWin::Tick() {
    ShowUnzipping(m_statePercent);
    // The exchange takes the flag back, so the game is started once.
    if (!m_finished.exchange(false)) return;
    Resources::Instantiate("GameMain");
    UnzipFinished();
}

// A copy from an earlier start may still be there, so a failure here is not the end.
void UnzipInnerResourceWin::CopyArchive(const std::string& package) {
    bool found = false;
    // Accepts one file in all. The exchange stands last so that `found` is set only by an entry
    // that passed both other tests.
    const auto isFirstBundleFile = [&](const std::string& name) {
        return FileTools::GetFullDirectory(name).find("assets/Assetbundles") != name.npos &&
               !FileTools::GetFullName(name).starts_with('.') && !std::exchange(found, true);
    };
    try {
        ZipUtils::Extract(
            package, Device::DataFolder, [this](double done) { m_statePercent = done; }, isFirstBundleFile);
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
}

void UnzipInnerResourceWin::ExtractArchive() {
    // The copy may have left the fraction at 1.
    m_statePercent = 0;
    try {
        ZipUtils::Extract(Device::DataFolder + "/assets/Assetbundles/Assetbundles.zip",
                          Device::DataFolder + "/Assetbundles", [this](double done) { m_statePercent = done; });
        m_finished = true;
    } catch (const std::exception& error) {
        Log::Error(Format("unzip error: e={}", error.what()));
    }
}

}  // namespace tuvo
