#pragma once

#include "farm/park/LandBase.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
}

namespace tuvo {

// A small panel over a scaffold that ends the construction for diamonds.
// Arguments: the `LandBasePtr`, a `Callback` for when it is paid, the land's position in the world.
class KursaaAccelerateWin : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    static int PriceOf(TimeSpan left);

private:
    void Tick() override;

    void AccelerateOnClick();

    Ref<Label> JewelLbl;
    Ref<Label> TimeLbl;
    Ref<SceneObject> AccelerateTrans;
    LandBasePtr m_landBase;
    Callback AccelerateAction;
};

}  // namespace tuvo
