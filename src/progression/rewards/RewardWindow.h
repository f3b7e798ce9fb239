#pragma once

#include "engine/widgets/layout/ScrollView.h"
#include "progression/rewards/RewardItem.h"
#include "progression/rewards/RewardWinControl.h"
#include "progression/rewards/UnlockCard.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Shows what RewardWinControl has gathered: a level's number or a list of items, above the cards of what is unlocked.
// Arguments: the layout, and whether to animate it.
class RewardWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void SetLayout(RewardLayout layout, int cards);
    void FitFrame(int cards);
    void SetItems();
    void SetCards(const std::vector<UnlockCard::Unlock>& unlocks);
    Routine PlayAnim();
    void OnCloseClick();

    Ref<SceneObject> UpgradePart, SystemPart, LockPart, LvEffect;
    Ref<Label> LabelLevel, Tips;
    // Takes the touches while the animation runs.
    Ref<SceneObject> Mask;

    // The header and the items stand higher when there are cards; the cards get the room that the items leave.
    Ref<SceneObject> TopGo, MiddleGo;
    std::vector<Vec2> TopPlaces, MiddlePlaces, BelowPlaces;
    Ref<Widget> BelowWidget;

    // With nothing unlocked the frame closes in around the level and its items, where it stood tall and empty: its top
    // at BareTop, BareHeight high and a line higher for each row of items.
    Ref<Widget> Dialog;
    float BareTop = 0, BareHeight = 0;
    std::optional<std::pair<Vec2, Vec3>> m_fullFrame;

    Ref<SceneObject> ItemTable, RewardItemPref;
    Ref<ScrollView> CardScrollView;
    Ref<SceneObject> CardGrid, CardCellPref;
};

}  // namespace tuvo
