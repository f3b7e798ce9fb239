#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
}  // namespace engine

namespace tuvo {

struct GainTipsPara {
    std::string SpriteName;
    int Num = 0;
};

// Floats "+N" tips away from a counter, one after the other.
class GainTips : public Behaviour {
public:
    Vec3 TweenPositionDir{0, 1, 0};
    float Duration = 0.8f;

    void Describe(Fields& fields) override;
    void Play(const GainTipsPara& para);
    // Drops the tips that wait and the one on show.
    void Clear();

private:
    void OnCreate() override;
    void StartNext();
    void OnTipFinished();

    Ref<Sprite> GainSpr;
    Ref<Label> GainLabel;
    Ref<TweenPosition> TweenPos;
    Ref<TweenAlpha> TweenSprAlpha;
    Ref<TweenAlpha> TweenLabelAlpha;
    std::deque<GainTipsPara> mGainTipsQueue;
};

}  // namespace tuvo
