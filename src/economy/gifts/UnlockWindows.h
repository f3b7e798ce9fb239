#pragma once

#include "economy/widgets/BuyButtons.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Offers one plot, building or land before its level. Arguments: title, text, and the actions for buying, for
// closing (optional) and for an advertisement (optional).
class PetOnceLockWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void LayOut(bool withAds);
    void Run(const Callback& action);
    void CloseBtnClick();
    void CloseIfReachedByLevel();

    Ref<Label> TitleLabel;
    Ref<Label> ContextLabel;
    Ref<Label> ActionBtnLabel;
    Ref<SceneObject> AdsBtnObj;

    Callback OnBuyBtnClicked;
    Callback OnCliseBtnAction;
    Callback OnAdsBtnClicked;
};

// Offers everything in the pet world for diamonds.
class UnLockAllWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void BuyButtonCLick();

    Ref<Label> BuyLabel;
    Ref<Label> PriceLabel;
};

// Sells the outfit that is its argument, and selected in the wardrobe, for money before its level.
class OneLockWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void BuyBtnClick();
    void BuyCallBack(const Value& data);
    void CloseIfOpenByLevel();

    Ref<Label> PriceLabel;
    Ref<Label> TipLabel;
    Ref<Sprite> ItemIcon;

    AddOnPtr m_item;
    // A payment under way is answered by this window, which waits for it.
    bool m_paying = false;
};

// Tells at which level the add-on that is its argument unlocks, and what it costs before that.
class ItemLockedWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void CloseIfOpenByLevel();

    Ref<Label> LockTipLabel;
    Ref<Sprite> ItemIcon;
    Ref<CommonBuyUnlockBtn> BuyBtn;
    AddOnPtr m_item;
};

}  // namespace tuvo
