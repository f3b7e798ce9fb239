#pragma once

#include "world/states/PetWorldState.h"

namespace tuvo {

class PetWindow;

// The player's own outdoor world.
class PetState : public PetWorldState {
public:
    using PetWorldState::PetWorldState;

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction gameAction, const Value& data) override;
    void OnUpdate() override;
    void OnAppResume() override;

    Ref<PetWindow> Window() const { return m_petWindow; }
    void ShowBannerAds();

    // Starts the celebration of a level that is due. It counts as open until the level window has closed.
    bool TryOpenAutoLevelTree();
    bool IsOpenLevel() const { return isOpenLevelEffect; }
    // While the light of a level-up shows, the world waits for the level-up's window, as the rooms do.
    bool TakesAction(GameAction action) const override;

private:
    void SetOpenLevelUpDone();
    void FMTextureShow();
    void WexinAds();
    void LeaveTo(BaseGameState* state);
    void OpenShop(const Args& page);

    Ref<PetWindow> m_petWindow;
    bool isOpenLevelEffect = false;
};

}  // namespace tuvo
