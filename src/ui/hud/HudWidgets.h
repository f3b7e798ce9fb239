#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

namespace tuvo {

// A small button that pops in and out after a delay. Its parent's widget takes touches only while it is in.
class MainMiniBtnController : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ToggleBtn(bool enable);

private:
    void OnCreate() override;
    void PlayAnim();

    float InDeltaTime = 0;
    float OutDeltaTime = 0;
    bool m_enable = false;
};

// Shows a picture a moment after it begins.
class ShowVipTexture : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnBegin() override;

    Ref<SceneObject> viptexture;
};

// Keeps its sprite as full as another, so that an overlay can recolour a gauge.
class SameFill : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void LateTick() override;

    Ref<Sprite> Source;
};

}  // namespace tuvo
