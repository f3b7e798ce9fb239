#pragma once

#include "engine/tween/Tweener.h"
#include "framework/Prelude.h"

namespace tuvo {

// A cubic curve from p0 to p3.
struct Bezier {
    Vec3 p0{0}, p1{0}, p2{0}, p3{0};

    Vec3 GetPointAtTime(float t) const;
};

// Moves its object along a curve. Changed points take effect once `Dirty` is set.
class TweenBezier : public Tweener {
public:
    Vec3 p0{0}, p1{0}, p2{0}, p3{0};
    bool WorldSpace = false;
    bool Dirty = true;
    bool UpdateBezierPreFrame = false;

    void Describe(Fields& fields) override;

    void SetStartToCurrentValue() { p0 = Position(); }
    void SetEndToCurrentValue() { p3 = Position(); }
    void SetCurrentValueToStart() { SetPosition(p0); }
    void SetCurrentValueToEnd() { SetPosition(p3); }

private:
    void OnUpdate(float progress) override;
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    Bezier bezier;
};

}  // namespace tuvo
