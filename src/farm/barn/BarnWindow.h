#pragma once

#include "farm/barn/UIBarnItem.h"
#include "ui/WindowBase.h"

namespace tuvo {

class BarnSalePanel;

// The barn's goods in cells of up to 99. Its one optional argument is the id of the goods to offer for sale at once.
class BarnWindow : public WindowBase {
public:
    static constexpr int CellCapacity = 99;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    UIBarnItem& ShowCell(int index);
    void Listen(bool listen);
    void OfferForSale(const UIBarnItem::UIBarnParm& cell);
    void UIBarnItemClick(const Value& cell);
    void UIBarnItemChange(const Value& sale);
    void ChangeCapacityLabel();

    Ref<SceneObject> BarnUITable;
    Ref<SceneObject> OriginalUIItem;
    Ref<Label> CapacityLabel;
    Ref<Sprite> CapacityBar;
    Ref<SceneObject> EmptyNote;
    Ref<BarnSalePanel> SalePanel;
    std::vector<Ref<UIBarnItem>> UIITems;
};

}  // namespace tuvo
