#pragma once

#include "framework/Prelude.h"

namespace engine {
class CenterOnChild;
class Panel;
}  // namespace engine

namespace tuvo {

class RoleSelectWindow;

// The wheel of birth years. Each item is named after its year.
class SelectYearCtrl : public Behaviour {
public:
    static constexpr int FirstShown = 83;

    void Describe(Fields& fields) override;

    void ButtonClick(Ref<SceneObject> button);
    void ConfirmClick();
    void CenterOn(Ref<SceneObject> item);

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> Years;
    Ref<CenterOnChild> Scrollview;
    Ref<SceneObject> NextButton, BackButton;
    Ref<RoleSelectWindow> Window;

    Ref<SceneObject> curobj;
    int curyear = 0;  // until an item has been centred
};

// Swells a year as it nears the middle of the wheel.
class SelectYearAutoScale : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnBegin() override;
    void Tick() override;

    float maxScale = 1.3f;
    float minScale = 0.7f;
    float ItemWeight = 64;
    Ref<Panel> m_panel;
};

}  // namespace tuvo
