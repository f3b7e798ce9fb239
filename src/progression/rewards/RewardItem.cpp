/*
 * Fills one pooled row of the reward window with an icon and a count, where food is a prop drawn
 * smaller.
 */
#include "progression/rewards/RewardItem.h"

#include "economy/PurchaseManager.h"
#include "ui/helpers/WindowAtlasManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RewardItem);

void RewardItem::Describe(Fields& fields) { fields.Add("Icon", Icon).Add("LabelItemNum", LabelItemNum); }

void RewardItem::ShowProp(int id, int num) {
    Icon->Atlas = WindowAtlasManager::Instance->GetByItemId(id);
    Icon->SetSpriteName(PurchaseManager::GetRewardIcon(id));
    // Rows are reused, so one that last showed food would otherwise stay at 0.8.
    Icon->Object().SetLocalScale(1);
    LabelItemNum->SetNumber(num);
}

void RewardItem::ShowFood(int id, int num) {
    ShowProp(id, num);
    Icon->Object().SetLocalScale(0.8f);
}

}  // namespace tuvo
