#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The picture-book button on the terrace. The pages ship with the game, so it goes straight in.
class PaintButtonController : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void PaintBtnClick();

protected:
    void OnCreate() override;
};

}  // namespace tuvo
