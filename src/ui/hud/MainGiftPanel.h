#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The tray of gift offers, which grows out of the gift button and shrinks back on a tap beside it.
class MainGiftPanel : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    void OnActivate() override;
    void ScaleTray(float scale, bool closing);
    void OnScaled();

    Ref<SceneObject> m_tray;
    Ref<SceneObject> Click;
    bool m_moving = false;
    bool isHide = false;
};

}  // namespace tuvo
