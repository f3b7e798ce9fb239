#pragma once

#include <atomic>
#include <thread>

#include "data/downloads/ProgressPanel.h"

namespace tuvo {

// Unpacks the bundles that the application's package carries (the setting "package.file"), as soon as it is shown,
// and then starts the game.
class UnzipInnerResourceWin : public ProgressPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnBegin() override;
    void Tick() override;

    void CopyArchive(const std::string& package);
    void ExtractArchive();

    HandlerCall UnzipFinished;
    std::atomic<double> m_statePercent = 0;
    std::atomic<bool> m_finished = false;
    std::jthread m_worker;
};

}  // namespace tuvo
