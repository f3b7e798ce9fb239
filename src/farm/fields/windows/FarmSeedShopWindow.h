#pragma once

#include "ui/WindowBase.h"

namespace engine {
class TweenPosition;
}

namespace tuvo {

class FarmSeedItemView;

// The seeds, sliding in over the upper half of the screen. It stays open while plot after plot is sown.
class FarmSeedShopWindow : public WindowBase {
public:
    // With the seed's id.
    Event<int> OnSeedItemClick;
    Event<int> OnAdsSeedItemClick;
    Event<> OnExitFromSeedShop;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void UpdateViews();
    void AnimateAndClose();

private:
    void OnCreate() override;
    void UpdateLocks();

    Ref<SceneObject> SeedViewTable;
    Ref<SceneObject> SeedTemplate;
    Ref<TweenPosition> TweenShowUp;
    std::vector<Ref<FarmSeedItemView>> mSeedItemViews;
    bool m_leaving = false;
};

}  // namespace tuvo
