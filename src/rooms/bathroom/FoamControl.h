#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// A blob of foam that swells up to a size of its own and wobbles.
class Lather : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    Lather(float minScale, float maxScale) : MinScale(minScale), MaxScale(maxScale) {}

    Routine Swell(float speed);
    Routine Wobble(float speed, float angle);
    Routine ScaleTo(Vec3 scale, float speed, float sinkSpeed = 0);

private:
    float MinScale;
    float MaxScale;
};

// Soap foam on the pet's body.
class FoamControl : public Lather {
public:
    FoamControl() : Lather(0.65f, 0.85f) {}

    void Describe(Fields& fields) override;

    bool Isdying = false;

    // Being rubbed again makes it a little larger, some of the time.
    void Rub();
    // One frame of water; `offset` is added to the pause before it runs off.
    void Shower(float offset);
    void Rinse(float offset);

private:
    void OnBegin() override;
    void OnDeactivate() override;

    Routine Appear();
    Routine Grow();
    Routine Disappear(float offset);
    void Vanish();

    bool Isliving = true;
    float DisappearTime = 0.2f;
    bool NeedBubble = true;
    Ref<SceneObject> Bubble;
};

// The bubble that a foam leaves floating.
class BubbleDisappear : public Behaviour {
public:
    void DelayToDestroy() { Object().DestroyAfter(1.6f); }
};

// A hint in the bathroom that would distract from the tutorial.
class BathRoomWashEffect : public Behaviour {
private:
    void OnBegin() override;
};

}  // namespace tuvo
