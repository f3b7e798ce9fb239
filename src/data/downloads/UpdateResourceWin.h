#pragma once

#include "data/downloads/ProgressPanel.h"

namespace tuvo {

// Runs the resource update and shows its progress once a second.
class UpdateResourceWin : public ProgressPanel {
public:
    void Describe(Fields& fields) override;

    // `data` is the version list.
    void Init(const std::string& data);
    void UpdateInfo();

private:
    void OnAppExit() override;

    Ref<Label> SpeedLabel;
    Ref<Label> TotalSizeLabel;
    std::int64_t m_lastAlreadyRecvedLen = 0;
};

}  // namespace tuvo
