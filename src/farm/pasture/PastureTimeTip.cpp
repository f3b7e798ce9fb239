/*
 * Fills a tip with the time left on a slot's construction or production, the materials of the
 * production and a diamond price for finishing at once. Show reads the slot and its table row,
 * then hands the remaining time to UpdateTime, which later calls can repeat to refresh the clock
 * and the price. BuySpeedUp charges the price last stored there, so Show has to come first. The
 * button itself raises SpeedUpClicked, and the tip's owner decides whether to call BuySpeedUp.
 */
#include "farm/pasture/PastureTimeTip.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmRules.h"
#include "farm/barn/BarnManager.h"
#include "farm/pasture/PastureController.h"
#include "net/ServiceTime.h"
#include "ui/helpers/ClockText.h"
#include "world/manager/PetManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PastureTimeTip);

void PastureTimeTip::Describe(Fields& fields) {
    fields.Add("ProduceTip", ProduceTip).Add("TimeTipIcon", TimeTipIcon).Add("TimeTipTime", TimeTipTime);
    fields.Add("TimeTipNum", TimeTipNum).Add("TimeTipBtnBuySpeedUpNum", TimeTipBtnBuySpeedUpNum);
    fields.Add("ProduceTipItemIcons", ProduceTipItemIcons).Add("ProduceTipItemNums", ProduceTipItemNums);
    fields.Add("ProduceTipItemAdd", ProduceTipItemAdd);
    fields.Handler("BtnBuySpeedUpOnClick", [this](const Args&) { SpeedUpClicked(); });
}

void PastureTimeTip::Show(int guid) {
    m_guid = guid;
    const PastureItemData slot = PastureController::Instance->GetPastureItemData_ByGUID(guid);
    const PastureTable& row = Main::Instance->TableManager->GetRow<PastureTable>(PastureController::BuildingIdOf(guid));
    const bool building = slot.State == PastureItemState::Building;

    Object().SetActive(true);
    ProduceTip->SetActive(!building);
    TimeTipIcon->SetSpriteName(building ? "icon_09" : row.ProduceIcon);
    TimeTipNum->Object().SetActive(!building);
    TimeTipNum->SetText(Format("X{}", row.ProduceNum));
    ShowMaterials(row);
    UpdateTime(building ? ServiceTime::MatureRemain(slot.BuildingStartTime, row.BuildTime)
                        : ServiceTime::MatureRemain(slot.ProduceStartTime, row.ProduceTime));
}

void PastureTimeTip::ShowMaterials(const PastureTable& building) {
    const auto isUsed = [&](std::size_t place) {
        // The smaller size is the bound, so asking about the place after the last icon gives false
        // instead of reading past either list.
        return place < std::min(building.ProduceMat.size(), ProduceTipItemIcons.size()) &&
               building.ProduceMat[place].ID > 0;
    };
    for (std::size_t place = 0; place < ProduceTipItemIcons.size(); ++place) {
        ProduceTipItemIcons[place]->Object().SetActive(isUsed(place));
        ProduceTipItemNums.at(place)->Object().SetActive(isUsed(place));
        // Needs a used place on both sides: with materials in places 0 and 1 of three, place 0
        // alone shows this object.
        ProduceTipItemAdd.at(place)->SetActive(isUsed(place) && isUsed(place + 1));
        if (!isUsed(place)) continue;

        const auto [id, number] = building.ProduceMat[place];
        const int held = Main::Instance->BarnManager->GetCount(id);
        ProduceTipItemIcons[place]->SetSpriteName(BarnManager::GetBarnDataTable().At(id).Icon);
        // Holding 3 of 5 gives "[ff4707]3/5[-]"; holding 5 or more takes the other colour code.
        ProduceTipItemNums[place]->SetText(Format("{}{}/{}[-]", held < number ? "[ff4707]" : "[7D5025]", held, number));
    }
}

void PastureTimeTip::UpdateTime(TimeSpan remaining) {
    // Show activates the object before it calls this, so a slot whose time has already run out is
    // hidden again here.
    if (remaining <= TimeSpan()) return Hide();
    m_price = Main::Instance->PetManager->GetDiamondSpeedUp(remaining);
    TimeTipTime->SetText(ClockText(remaining));
    TimeTipBtnBuySpeedUpNum->SetNumber(m_price);
}

std::optional<int> PastureTimeTip::BuySpeedUp() {
    PastureController& pasture = *PastureController::Instance;
    // The visit is tested first, so on a visit the payment is not even attempted.
    if (pasture.VisitMode() || !FarmRules::Pay(ConsumeType::Diamond, m_price)) return std::nullopt;
    Hide();
    pasture.PastureItemCompleteImmediately(m_guid);
    return m_price;
}

}  // namespace tuvo
