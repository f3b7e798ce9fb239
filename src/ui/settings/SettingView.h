#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace tuvo {

class SoundToggle;

// A drawer with the level and one switch for both sound and music.
class SettingView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Show(bool open);

private:
    void OnBegin() override;
    void OnOpenClick();
    void OnCloseClick();
    void SoundOnOff(bool enable);

    Ref<Widget> CloseCollider;
    Ref<SceneObject> OpenCollider;
    Ref<SceneObject> Content;
    Ref<SceneObject> Arrow;
    Ref<Label> LabelLevel;
    Ref<SoundToggle> mSoundToogle;
    bool mIsOpened = false;
};

}  // namespace tuvo
