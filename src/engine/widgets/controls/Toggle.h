#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// A check box, or with a group one of several tabs. Shows its child "On" or its child "Off".
class Toggle : public TouchBehaviour {
public:
    Event<bool> Changed;
    HandlerCall Change;  // change="OnTab"; the handler may take the new state
    // Of the siblings with the same group other than 0, one is on.
    int Group = 0;

    void Describe(Fields& fields) override;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);

    void OnClick() override;

private:
    void OnCreate() override;
    void Show();

    bool m_on = false;
    Ref<SceneObject> m_onLook;
    Ref<SceneObject> m_offLook;
};

}  // namespace engine
