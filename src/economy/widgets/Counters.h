#pragma once

#include "economy/ConsumeType.h"
#include "engine/widgets/Label.h"
#include "ui/buttons/ButtonActionController.h"
#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

// Keeps a label at the player's coins or diamonds for as long as the label lives, or until `HideBalance`.
void ShowBalance(Ref<Label> label, ConsumeType currency);
void HideBalance(Ref<Label> label, ConsumeType currency);

// A balance with a button that opens the shop, and a mark for when an advertisement would give some for free.
class CurrencyContainer : public Behaviour {
protected:
    explicit CurrencyContainer(ConsumeType currency) : m_currency(currency) {}

    void DescribeAs(Fields& fields, std::string_view label, std::string_view addHandler);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    bool IsCoins() const { return m_currency == ConsumeType::Coin; }
    void AddBtnClick();
    void UpdateAdsMark();
    void OnAdsReady(const Value& kind);

    const ConsumeType m_currency;
    Ref<Label> m_label;
    Ref<SceneObject> HasAdsObj;
};

class CoinContainer : public CurrencyContainer {
public:
    CoinContainer() : CurrencyContainer(ConsumeType::Coin) {}
    void Describe(Fields& fields) override { DescribeAs(fields, "CoinLabel", "CoinAddBtnClick"); }
};

class DiamondContainer : public CurrencyContainer {
public:
    DiamondContainer() : CurrencyContainer(ConsumeType::Diamond) {}
    void Describe(Fields& fields) override { DescribeAs(fields, "DiamondLabel", "DiamondAddBtnClick"); }
};

// A balance that is a button as a whole.
template <GameAction Fired, ConsumeType Currency>
class BalanceButton : public ActionButton<Fired> {
public:
    void Describe(Fields& fields) override {
        ActionButton<Fired>::Describe(fields);
        fields.Add("NumLabel", NumLabel);
    }

private:
    void OnBegin() override { ShowBalance(NumLabel, Currency); }

    Ref<Label> NumLabel;
};

class CoinButtonController : public BalanceButton<GameAction::OpenCoinShop, ConsumeType::Coin> {};
class DiamondButtonController : public BalanceButton<GameAction::OpenDiamondWindow, ConsumeType::Diamond> {};

// The main screen's shop button, which shows the coins.
class ShopMenuButtonController : public ActionButton<GameAction::ShowShopMenu, GameActionButtonController> {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override { ShowBalance(CoinLabel, ConsumeType::Coin); }

    Ref<Label> CoinLabel;
};

}  // namespace tuvo
