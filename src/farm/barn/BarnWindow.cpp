/*
 * Lays the goods out in cells of at most CellCapacity and keeps them in step with sales while the
 * window is open. OnOpen fills the cells and then starts listening. A click on a cell opens the
 * sale panel for it, and the finished sale comes back as an event that lowers the cell with the
 * same Index. Cells are created on demand and reused at the next opening, while the total is read
 * from BarnManager at each change.
 */
#include "farm/barn/BarnWindow.h"

#include "core/Main.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmRules.h"
#include "farm/barn/BarnManager.h"
#include "farm/barn/BarnSalePanel.h"
#include "framework/EventBus.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BarnWindow);

void BarnWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("BarnUITable", BarnUITable).Add("OriginalUIItem", OriginalUIItem).Add("SalePanel", SalePanel);
    fields.Add("CapacityLabel", CapacityLabel).Add("CapacityBar", CapacityBar).Add("EmptyNote", EmptyNote);
}

void BarnWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    ChangeCapacityLabel();
    SalePanel->Object().SetActive(false);
    // Cells remain from the last opening; if the stock has shrunk, those not filled again must not
    // show.
    for (const Ref<UIBarnItem>& cell : UIITems) cell->Object().SetActive(false);

    int index = 0;
    for (const auto& [id, item] : Main::Instance->BarnManager->GetBarnItems()) {
        // If a cell held 50, 120 pieces would fill cells of 50, 50 and 20. Goods that ran out get
        // no cell.
        for (int left = item.Num; left > 0; left -= CellCapacity, ++index) {
            const int count = std::min(left, CellCapacity);
            ShowCell(index).Init(id, item.Table->Name, count, index, item.Table->Icon);
            // `left` equals the full count only at the first cell of the goods, so the panel is
            // offered once even when they fill several.
            if (id == args[0].Or(0) && left == item.Num) OfferForSale({id, count, index});
        }
    }
    Listen(true);
}

void BarnWindow::OnClose() {
    WindowBase::OnClose();
    Listen(false);
}

UIBarnItem& BarnWindow::ShowCell(int index) {
    // OnOpen counts up from 0 without gaps, so one new cell is enough to reach `index`.
    if (index == std::ssize(UIITems)) {
        const Ref<SceneObject> cell = OriginalUIItem->Clone(BarnUITable);
        cell->Name = Format("Item_{}", index);
        UIITems.push_back(cell->Get<UIBarnItem>());
    }
    UIITems[index]->Object().SetActive(true);
    return *UIITems[index];
}

void BarnWindow::Listen(bool listen) {
    FarmRules::Listen(listen, EventId::PET_BARN_ITEM_CLICK, {this, &BarnWindow::UIBarnItemClick});
    FarmRules::Listen(listen, EventId::PET_BARN_ITEM_CHANGE, {this, &BarnWindow::UIBarnItemChange});
    FarmRules::Listen(listen, EventId::PET_BARN_NUM_CHANGE, {this, &BarnWindow::ChangeCapacityLabel});
    FarmRules::Listen(listen, EventId::PET_BARN_CAPACITY_ADD, {this, &BarnWindow::ChangeCapacityLabel});
}

void BarnWindow::OfferForSale(const UIBarnItem::UIBarnParm& cell) {
    SalePanel->Init(cell);
    SalePanel->Object().SetActive(true);
}

// The cell has clicked already: a second click in the same frame only made the one tap louder.
void BarnWindow::UIBarnItemClick(const Value& cell) { OfferForSale(cell.As<UIBarnItem::UIBarnParm>()); }

void BarnWindow::UIBarnItemChange(const Value& sale) {
    const auto sold = sale.As<UIBarnItem::UIBarnParm>();
    // The Index comes with the event, so one that matches no cell is ignored.
    if (sold.Index < 0 || sold.Index >= std::ssize(UIITems)) return;
    UIBarnItem& cell = *UIITems[sold.Index];
    cell.ChangeNum(cell.GetNum() - sold.Num);
    // An emptied cell is hidden but keeps its place in UIITems, so the Index of the others stays
    // valid.
    cell.Object().SetActive(cell.GetNum() > 0);
}

void BarnWindow::ChangeCapacityLabel() {
    const BarnManager& barn = *Main::Instance->BarnManager;
    CapacityLabel->SetText(Format("{}/{}", barn.GetAllNum(), barn.GetBarnCapacity()));
    // Without the cast, whole-number division would give 0 until the barn is full. Goods added
    // without a check for room can exceed the capacity: 120 of 100 gives 1.2, held at 1.
    CapacityBar->FillAmount = Clamp01(static_cast<float>(barn.GetAllNum()) / barn.GetBarnCapacity());
    EmptyNote->SetActive(barn.GetAllNum() == 0);
}

}  // namespace tuvo
