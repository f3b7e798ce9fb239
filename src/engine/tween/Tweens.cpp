/*
 * Ties each tweener to the value it moves. ValueTweener calls SetValue for every pose and Value to
 * take the present state as an end point; those for widgets and sound look up their component at
 * each call.
 */
#include "engine/tween/Tweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Widget.h"

namespace engine {

REGISTER_BEHAVIOUR(TweenPosition);
REGISTER_BEHAVIOUR(TweenScale);
REGISTER_BEHAVIOUR(TweenRotation);
REGISTER_BEHAVIOUR(TweenAlpha);
REGISTER_BEHAVIOUR(TweenColor);
REGISTER_BEHAVIOUR(TweenSize);
REGISTER_BEHAVIOUR(TweenVolume);

void TweenPosition::Describe(Fields& fields) {
    ValueTweener::Describe(fields);
    fields.Add("Relative", Relative).Keep(m_origin);
}

void TweenPosition::SetValue(Vec3 position) {
    // Fixed once, so replays do not drift. An object at (100, 0, 0) with To = (0, 50, 0) ends at
    // (100, 50, 0).
    if (Relative && !m_origin) m_origin = Object().LocalPosition();
    Object().SetLocalPosition(position + m_origin.value_or(Vec3(0)));
}

// "1.1" is read as "1.1 1.1 1.1" and "2 3" as "2 3 1". The casts pick the Vec3 overload; without
// them this function would call itself.
bool FromText(std::string_view text, Scale& scale) {
    const std::vector<std::string> words = Words(text);
    if (words.size() == 1) return FromText(Format("{0} {0} {0}", text), static_cast<Vec3&>(scale));
    return FromText(words.size() == 2 ? Format("{} 1", text) : text, static_cast<Vec3&>(scale));
}

float TweenAlpha::Value() const { return Object().Get<Widget>()->Alpha(); }
// Easings that overshoot would otherwise push alpha outside 0 to 1.
void TweenAlpha::SetValue(float alpha) { Object().Get<Widget>()->SetAlpha(Clamp01(alpha)); }
Color TweenColor::Value() const { return Object().Get<Widget>()->Tint; }
void TweenColor::SetValue(Color color) { Object().Get<Widget>()->Tint = color; }
Vec2 TweenSize::Value() const { return Object().Get<Widget>()->Size(); }
void TweenSize::SetValue(Vec2 size) { Object().Get<Widget>()->SetSize(size); }
float TweenVolume::Value() const { return Object().Get<AudioSource>()->Volume; }
void TweenVolume::SetValue(float volume) { Object().Get<AudioSource>()->Volume = volume; }

}  // namespace engine
