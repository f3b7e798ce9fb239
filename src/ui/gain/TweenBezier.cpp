/*
 * Moves an object along a cubic curve as the tween progresses. OnUpdate samples a private copy of
 * the four points, taken again when Dirty is set or, with UpdateBezierPreFrame, at each update.
 */
#include "ui/gain/TweenBezier.h"

namespace tuvo {

Vec3 Bezier::GetPointAtTime(float t) const {
    const Vec3 c = 3.f * (p1 - p0);
    const Vec3 b = 3.f * (p0 - 2.f * p1 + p2);
    const Vec3 a = p3 - p0 + 3.f * (p1 - p2);
    // At t = 0 only p0 remains; at t = 1 the terms add up to p3.
    return ((a * t + b) * t + c) * t + p0;
}

REGISTER_BEHAVIOUR(TweenBezier);

void TweenBezier::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields.Add("p0", p0).Add("p1", p1).Add("p2", p2).Add("p3", p3);
    fields.Add("WorldSpace", WorldSpace).Add("UpdateBezierPreFrame", UpdateBezierPreFrame);
}

void TweenBezier::OnUpdate(float progress) {
    if (std::exchange(Dirty, false) || UpdateBezierPreFrame) bezier = {p0, p1, p2, p3};
    SetPosition(bezier.GetPointAtTime(progress));
}

Vec3 TweenBezier::Position() const { return WorldSpace ? Object().Position() : Object().LocalPosition(); }

void TweenBezier::SetPosition(Vec3 position) {
    if (WorldSpace) return Object().SetPosition(position);
    Object().SetLocalPosition(position);
}

}  // namespace tuvo
