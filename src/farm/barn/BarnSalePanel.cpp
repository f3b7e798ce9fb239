/*
 * Lets the player choose how many goods of one cell to sell and then sells them, at double price
 * if an advertisement was watched. Init must run first: it sets the row that the texts read and
 * the cell whose Id and Index the sale carries. Changes of the amount go through ChangeNum, which
 * keeps the labels equal to saleNum, and both prices end in SaleItem.
 */
#include "farm/barn/BarnSalePanel.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "farm/barn/BarnManager.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BarnSalePanel);

void BarnSalePanel::Describe(Fields& fields) {
    fields.Add("NumLabel", NumLabel).Add("TitleLabel", TitleLabel).Add("PriceLabel", PriceLabel).Add("Sprite", Icon);
    fields.Handler("AddBtnClick", this, &BarnSalePanel::AddBtnClick);
    fields.Handler("ReduceBtnClick", this, &BarnSalePanel::ReduceBtnClick);
    fields.Handler("SaleBtnClick", this, &BarnSalePanel::SaleBtnClick);
    fields.Handler("CloseBtnClick", this, &BarnSalePanel::CloseBtnClick);
}

void BarnSalePanel::Init(const UIBarnItem::UIBarnParm& cell) {
    m_parm = cell;
    m_goods = &BarnManager::GetBarnDataTable().At(cell.Id);
    Icon->SetSpriteName(m_goods->Icon);
    // Half is rounded up: 5 proposes 3, and a single piece proposes 1 instead of 0.
    ChangeNum((cell.Num + 1) / 2);
}

void BarnSalePanel::ChangeNum(int num) {
    saleNum = num;
    TitleLabel->SetText(Format("出售 {0} 个{1}", num, m_goods->Name));
    NumLabel->SetNumber(num);
    PriceLabel->SetText(Format("获得{}", m_goods->Sellprice * num));
}

// The limit is this cell's count, not the whole stock of the goods.
void BarnSalePanel::AddNum(int num) { ChangeNum(std::min(m_parm.Num, saleNum + num)); }

void BarnSalePanel::ReduceNum(int num) {
    // At 1 nothing happens, so the button, which takes one at a time, stops there.
    if (saleNum > 1) ChangeNum(std::max(0, saleNum - num));
}

void BarnSalePanel::AddBtnClick() {
    AudioManager::PlayClick();
    AddNum(1);
}

void BarnSalePanel::ReduceBtnClick() {
    AudioManager::PlayClick();
    ReduceNum(1);
}

void BarnSalePanel::CloseBtnClick() {
    AudioManager::PlayClick();
    Object().SetActive(false);
}

void BarnSalePanel::SaleBtnClick() {
    AudioManager::PlayClick();
    // With no advertisement to offer, the sale goes through at once at the plain price.
    if (!Main::Instance->AdsManager->CanShowPetAds(enumPetAds::BarnSell)) return SaleItem(false);
    Analytics::Report(UmengEvents::ev_shuangbeijinbianniu_show);
    // The first callback starts the advertisement, the second sells at the plain price.
    WindowManager::OpenWindow(WindowType::AdsWindow,
                              {"观看广告获取2倍金币！", Callback(this, &BarnSalePanel::AdsCallBack),
                               Callback(this, [this] { SaleItem(false); })});
}

void BarnSalePanel::AdsCallBack() {
    Analytics::Report(UmengEvents::ev_shuangbeijinbianniu_click);
    const auto watched = [this](const Value&) {
        Analytics::Report(UmengEvents::ev_shuangbeijinbianniu_get);
        SaleItem(true);
    };
    // The goods stay in the barn until `watched` is called.
    Main::Instance->AdsManager->ShowPetAds(enumPetAds::BarnSell, {this, watched});
}

void BarnSalePanel::SaleItem(bool doubled) {
    AudioManager::PlaySound(AudioEnum::GET_COIN);
    // The amount is the chosen one, while Index stays that of the cell, so that the window lowers
    // the right one.
    Main::Instance->BarnManager->SaleBarnItem({m_parm.Id, saleNum, m_parm.Index}, doubled);
    Object().SetActive(false);
}

}  // namespace tuvo
