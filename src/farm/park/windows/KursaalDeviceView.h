#pragma once

#include "farm/park/ParkBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

class ParkShopWindow;

// One ride's card in the shop, with the one button that fits its status.
class KursaalDeviceCard : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // A card without a ride hides.
    void Init(ParkBasePtr device, Ref<ParkShopWindow> shop);
    void Show();

private:
    Ref<Sprite> DeviceIcon;
    Ref<Sprite> BackgrondSpr;
    Ref<Label> NameLbl;
    Ref<SceneObject> PutBtn;
    Ref<SceneObject> UsingBtn;
    Ref<SceneObject> MoneyBtn;
    Ref<Sprite> MoneyTypeSpr;
    Ref<Label> MoneyNum;
    Ref<SceneObject> LockGo;
    Ref<Label> LockLevelLbl;
    ParkBasePtr m_device;
    Ref<ParkShopWindow> m_shop;
};

// A row of the shop: two cards side by side.
class KursaalDeviceView : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Add("Cards", Cards); }

    void Init(ParkBasePtr first, ParkBasePtr second, Ref<ParkShopWindow> shop);
    void ShowDeviceView();

private:
    std::vector<Ref<KursaalDeviceCard>> Cards;
};

}  // namespace tuvo
