#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "framework/Prelude.h"

namespace tuvo {

// A stream of tumbling coins from a point to a counter.
class CoinsAnimation : public Behaviour {
public:
    static inline Ref<CoinsAnimation> Instance;

    void Describe(Fields& fields) override;

    // `type` picks the template. Answers the seconds that one coin flies, or 0 when there is no instance. A second
    // flight replaces the callback of the first.
    static float Play(int type, Vec3 source, int count, Callback finish);

private:
    struct Coin {
        Ref<SceneObject> Object;
        Vec3 RotateSpeed;
        float mMoveTime = 0;
    };

    void OnBegin() override { Instance = this; }

    Routine Fly(int type, Vec3 source, int count, float flyTime);
    Coin Spawn(int type);
    void Move(std::vector<Coin>& coins, Vec3 source, float flyTime) const;

    std::vector<Ref<SceneObject>> Templates;
    float mRate = 0.25f;  // seconds between two coins
    float mMoveSpeed = 2;
    Ease mMoveSpeedCurve = Ease::OutQuad;
    float mRotateSpeed = 3;
    // When set, the stream's start sticks to the scene while the main camera moves.
    Ref<Camera> uiCamera;
    Ref<SceneObject> TargetPos;

    Callback m_finish;
};

}  // namespace tuvo
