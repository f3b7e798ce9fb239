#pragma once

#include "farm/barn/UIBarnItem.h"

namespace tuvo {

struct BarnItemsTable;

// Sells part of one cell of the barn, for twice the coins after an advertisement.
class BarnSalePanel : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Proposes half of the cell.
    void Init(const UIBarnItem::UIBarnParm& cell);
    void AddNum(int num);
    void ReduceNum(int num);

private:
    void ChangeNum(int num);
    void AddBtnClick();
    void ReduceBtnClick();
    void SaleBtnClick();
    void CloseBtnClick();
    void AdsCallBack();
    void SaleItem(bool doubled);

    Ref<Label> NumLabel;
    Ref<Label> TitleLabel;
    Ref<Label> PriceLabel;
    Ref<Sprite> Icon;
    UIBarnItem::UIBarnParm m_parm;
    const BarnItemsTable* m_goods = nullptr;
    int saleNum = 0;
};

}  // namespace tuvo
