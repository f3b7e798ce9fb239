/*
 * Draws the marker of one slot from the flags given to Show, passes taps on to the slot with the
 * same guid, and runs a time tip of its own. Init has to store the guid before taps can find their
 * slot. The tip's button buys the speed-up directly here, without the usage report that the tip
 * window adds.
 */
#include "farm/pasture/PastureUIItem.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "farm/barn/BarnManager.h"
#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureItem.h"
#include "world/manager/PetTouchHandler.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PastureUIItem);

void PastureUIItem::Describe(Fields& fields) {
    fields.Add("AddSpr", AddSpr).Add("Unlock", Unlock).Add("StateIcon", StateIcon).Add("Icon", Icon);
    fields.Add("Label", FeedLabel).Add("Effect23005", Effect23005).Add("ProduceIcon", ProduceIcon);
    fields.Add("TimeTip", TimeTip).Add("Touch", Touch);
}

void PastureUIItem::OnCreate() {
    Touch->AddClickListener({this, &PastureUIItem::OnClick});
    TimeTip->SpeedUpClicked.Add({this, [this] { TimeTip->BuySpeedUp(); }});
    for (const Ref<Sprite>& icon : ProduceIcon) {
        // Each icon switches itself off when its movement ends, so it does not stay lying at the
        // target.
        icon->Object().Get<TweenPosition>()->Finished.Add([icon] { icon->Object().SetActive(false); });
    }
}

void PastureUIItem::Init(int guid) { m_guid = guid; }

void PastureUIItem::OnClick() const {
    // A guid without a slot makes the tap do nothing.
    if (const auto slot = PastureController::Instance->GetPastureItemByGUID(m_guid)) slot->BtnOnClick();
}

void PastureUIItem::Show(const Parts& parts) {
    AddSpr->SetActive(parts.Add);
    Unlock->SetActive(parts.Lock);
    StateIcon->SetActive(parts.Bubble);
    Icon->Object().SetActive(parts.Product);
    Icon->SetSpriteName(parts.ProductIcon);
    FeedLabel->SetActive(parts.Label);
}

void PastureUIItem::PlayEffect23005() {
    // Switched off first because activating an object that is already active would not start the
    // effect again.
    Effect23005->SetActive(false);
    Effect23005->SetActive(true);
}

void PastureUIItem::ProduceEffect(const PastureTable& building) {
    for (std::size_t place = 0; place < std::min(ProduceIcon.size(), building.ProduceMat.size()); ++place) {
        const BarnItemsTable* material = BarnManager::GetBarnTableById(building.ProduceMat[place].ID);
        // A material without a table row hides its icon, so none is left over from an earlier
        // production.
        ProduceIcon[place]->Object().SetActive(material);
        if (!material) continue;
        ProduceIcon[place]->SetSpriteName(material->Icon);
        ProduceIcon[place]->Object().Get<TweenPosition>()->Restart();
    }
}

void PastureUIItem::SetPastureUIItemTimeTip(int guid) {
    Unlock->SetActive(false);
    TimeTip->Show(guid);
}

}  // namespace tuvo
