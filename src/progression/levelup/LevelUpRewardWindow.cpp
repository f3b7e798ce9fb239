/*
 * Lays out the awards of one popup and, on OK, closes it, runs the caller's callback and then
 * starts the banners' flights. OnOpen decides how many rows are in use, and OnOk relies on that
 * count.
 */
#include "progression/levelup/LevelUpRewardWindow.h"

#include "core/Main.h"
#include "pet/CurrentScene.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/rewards/RewardOverlay.h"
#include "world/manager/PetTouchController.h"

namespace tuvo {
namespace {

struct Layout {
    float Spacing;
    float Scale;
};

// By the number of awards.
constexpr std::array<Layout, 3> Layouts{{{0, 1}, {260, 0.9f}, {180, 0.8f}}};

}  // namespace

REGISTER_BEHAVIOUR(LevelUpRewardWindow);

void LevelUpRewardWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("RewardBanners", RewardBanners);
    fields.Handler("OnOk", this, &LevelUpRewardWindow::OnOk);
}

void LevelUpRewardWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (IsOutdoors() && PetTouchController::Instance) PetTouchController::Instance->ExpandToMax();
    m_onOk = args[0].Is<Callback>() ? args[0].As<Callback>() : nullptr;

    const auto awards = args[1].Or(Main::Instance->LevelUpHelper->curAwards);
    // Awards beyond the third are not shown, as there are layouts for at most three.
    m_shown = std::min(awards.size(), Layouts.size());
    for (size_t i = 0; i < RewardBanners.size(); ++i) {
        SceneObject& row = RewardBanners[i]->Object();
        row.SetActive(i < m_shown);
        if (i >= m_shown) continue;
        const Layout layout = Layouts[m_shown - 1];
        RewardBanners[i]->ChangeInfo(awards[i].Id, awards[i].Num, awards[i].Name);
        // Centres the row around x = 0: two awards stand at -130 and 130, three at -180, 0 and
        // 180.
        row.SetLocalPosition({(i - (m_shown - 1) / 2.0f) * layout.Spacing, 70, 0});
        row.SetLocalScale(layout.Scale);
    }
}

void LevelUpRewardWindow::OnOk() {
    // Callback and count are taken out before closing, so a reopening of the window from the
    // callback cannot change them here.
    const Callback onOk = std::exchange(m_onOk, nullptr);
    const size_t shown = m_shown;
    CloseWithSound();
    onOk();
    for (size_t i = 0; i < shown; ++i) RewardBanners[i]->ShowAnim();
}

}  // namespace tuvo
