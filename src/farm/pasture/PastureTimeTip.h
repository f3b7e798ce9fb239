#pragma once

#include "farm/pasture/PastureData.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

struct PastureTable;

// How long a construction or a production still takes, what it uses, and the button that ends it for diamonds.
class PastureTimeTip : public Behaviour {
public:
    // The speed-up button was pressed.
    Event<> SpeedUpClicked;

    void Describe(Fields& fields) override;

    void Show(int guid);
    void Hide() { Object().SetActive(false); }
    // Hides the tip at zero.
    void UpdateTime(TimeSpan remaining);
    // The diamonds paid; nothing on a visit, or when there were too few.
    std::optional<int> BuySpeedUp();

private:
    void ShowMaterials(const PastureTable& building);

    Ref<SceneObject> ProduceTip;
    Ref<Sprite> TimeTipIcon;
    Ref<Label> TimeTipTime;
    Ref<Label> TimeTipNum;
    Ref<Label> TimeTipBtnBuySpeedUpNum;
    std::vector<Ref<Sprite>> ProduceTipItemIcons;
    std::vector<Ref<Label>> ProduceTipItemNums;
    // Each follows the material of its place.
    std::vector<Ref<SceneObject>> ProduceTipItemAdd;
    int m_guid = 0;
    int m_price = 0;
};

}  // namespace tuvo
