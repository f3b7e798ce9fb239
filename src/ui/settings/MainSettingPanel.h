#pragma once

#include "framework/Prelude.h"

namespace engine {
class Widget;
}

namespace tuvo {

// The strip of minor buttons that slides out of the main display's menu button, showing them one by one.
class MainSettingPanel : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void RemoveShareButton();
    void Slide(bool closing);
    void OnSlid();
    void ShowButtons(int count);

    Ref<Widget> m_strip;
    Ref<SceneObject> Click;
    std::vector<Ref<SceneObject>> ListBtn;
    int m_shownButtons = 0;
    bool m_sliding = false;
    bool isHide = false;
};

}  // namespace tuvo
