#pragma once

#include "farm/park/LandBase.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace tuvo {

enum class GameAction;
class KursaalDeviceView;

// The rides, to buy or to place on the land that is its argument. Every choice closes it.
class ParkShopWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void UpdateDeviceView();
    void Buy(const ParkBasePtr& device);
    void Put(const ParkBasePtr& device);

private:
    void OnCreate() override;

    void BuyDeviceCondition(const ParkBasePtr& device);
    void LeaveFor(GameAction action);

    Ref<Label> GoldLbl;
    Ref<Label> JewelLbl;
    Ref<SceneObject> GridTrans;
    Ref<ScrollView> scrollView;
    LandBasePtr m_land;
    std::vector<Ref<KursaalDeviceView>> KursaalDeviceList;
};

}  // namespace tuvo
