#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

// One item of the reward window, with its count.
class RewardItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ShowProp(int id, int num);
    void ShowFood(int id, int num);

private:
    Ref<Sprite> Icon;
    Ref<Label> LabelItemNum;
};

}  // namespace tuvo
