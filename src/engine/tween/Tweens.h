#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

// The tweeners that content can put on an object: <TweenScale From="1" To="1.1" Duration="0.4" Style="PingPong"/>.
namespace engine {

class TweenPosition : public ValueTweener<TweenPosition, Vec3> {
public:
    // Makes From and To count from where the object stood when the tween first ran, so it suits anchored widgets.
    bool Relative = false;

    void Describe(Fields& fields) override;
    Vec3 Value() const { return Object().LocalPosition() - m_origin.value_or(Vec3(0)); }
    void SetValue(Vec3 position);

private:
    std::optional<Vec3> m_origin;
};

// A scale that content may write as one number.
struct Scale : Vec3 {
    Scale(Vec3 scale = Vec3(1)) : Vec3(scale) {}
    Scale(float x, float y, float z) : Vec3(x, y, z) {}
};
bool FromText(std::string_view text, Scale& scale);

class TweenScale : public ValueTweener<TweenScale, Scale> {
public:
    Vec3 Value() const { return Object().LocalScale(); }
    void SetValue(Vec3 scale) { Object().SetLocalScale(scale); }
};

// Through Euler angles, so it can turn past 360 degrees.
class TweenRotation : public ValueTweener<TweenRotation, Vec3> {
public:
    Vec3 Value() const { return Object().LocalEuler(); }
    void SetValue(Vec3 degrees) { Object().SetLocalEuler(degrees); }
};

// The next three work on the object's widget.
class TweenAlpha : public ValueTweener<TweenAlpha, float> {
public:
    float Value() const;
    void SetValue(float alpha);
};

class TweenColor : public ValueTweener<TweenColor, Color> {
public:
    Color Value() const;
    void SetValue(Color color);
};

class TweenSize : public ValueTweener<TweenSize, Vec2> {
public:
    Vec2 Value() const;
    void SetValue(Vec2 size);
};

// Works on the object's audio source.
class TweenVolume : public ValueTweener<TweenVolume, float> {
public:
    float Value() const;
    void SetValue(float volume);
};

}  // namespace engine
