#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
}

namespace tuvo {

// Rests the pet a little for a video, and shows how long the next one is away.
class SleepAdsButtonController : public TouchBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void OnActivate() override { UpdateCoolLabel(); }
    void OnDeactivate() override { CancelAllCalls(); }

    void UpdateCoolLabel();

    Ref<Label> CoolLabel;
};

}  // namespace tuvo
