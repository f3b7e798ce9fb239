#pragma once

#include "core/GameAction.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Shows the profile that the server holds. The current game state decides what restoring it, or not, means.
class BackUserInfoWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void BackBtnClick();
    void CancelBtnClick();
    void Choose(GameAction action, const std::string& analyticsEvent);

    Ref<Label> NameLabel;
    Ref<Label> LevelLabel;
    Ref<Label> CoinLabel;
    Ref<Label> DiamondLabel;
    Ref<Sprite> HeadSprite;
};

}  // namespace tuvo
