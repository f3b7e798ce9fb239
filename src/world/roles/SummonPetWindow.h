#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
}

namespace tuvo {

// Presents a role that has just been summoned, for a few seconds. Argument: its id.
class SummonPetWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    Ref<SceneObject> Stage;
    Ref<Label> NameLabel;
    Ref<SceneObject> m_RoleObj;
};

}  // namespace tuvo
