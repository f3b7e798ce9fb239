#pragma once

#include "framework/Prelude.h"

namespace engine {
class Material;
class ModelRenderer;
}  // namespace engine

namespace tuvo {

// The pulse that all highlights of a scene share.
class ObjectHighlightGlobalData : public Behaviour {
public:
    static inline Ref<ObjectHighlightGlobalData> Instance;

    std::vector<Vec2> PulseCurve;  // seconds and strength

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Instance = this; }
};

// Lets a thing that can be tapped light up once, shortly after its room is entered.
class ObjectHighlightController : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void RunHighlightEffect();
    // For good.
    void ForceStopRunningEffect();

private:
    void OnBegin() override;
    void Tick() override;

    void Stop();

    Ref<ModelRenderer> RendererToAnim;
    float BrightnessFactor = 0.5f;
    float TimeDelay = 0.5f;

    std::vector<Vec2> pulseCurve;
    std::shared_ptr<Material> BrightnessMaterial, OriginalMaterial;
    float AnimationTime = 0;
    bool CanRun = true;
    bool IsRunning = false;
};

}  // namespace tuvo
