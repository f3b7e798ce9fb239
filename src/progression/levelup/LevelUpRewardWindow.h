#pragma once

#include "progression/levelup/LevelUpRewardBanner.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Up to three awards side by side; OK flies them to their places. Arguments, both optional: a callback for OK, and
// the awards to show in place of those of the latest level.
class LevelUpRewardWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void OnOk();

    std::vector<Ref<LevelUpRewardBanner>> RewardBanners;
    size_t m_shown = 0;
    Callback m_onOk;
};

}  // namespace tuvo
