/*
 * Derives the picture from the time elapsed within the current round, so a long frame skips
 * pictures instead of delaying them.
 */
#include "engine/widgets/SpriteAnimation.h"

#include <cmath>

#include "engine/widgets/Sprite.h"

namespace engine {

REGISTER_BEHAVIOUR(SpriteAnimation);

void SpriteAnimation::Describe(Fields& fields) { fields.Add("Frames", Frames).Add("FramesPerSecond", FramesPerSecond); }

void SpriteAnimation::OnActivate() {
    m_elapsed = 0;
    Show();
}

void SpriteAnimation::Tick() {
    if (Frames.empty() || FramesPerSecond <= 0) return;
    // Four frames at 10 a second make a round of 0.4 seconds, so 0.45 becomes 0.05.
    m_elapsed = std::fmod(m_elapsed + Clock::DeltaTime(), static_cast<float>(Frames.size()) / FramesPerSecond);
    Show();
}

void SpriteAnimation::Show() const {
    const Ref<Sprite> sprite = Object().Get<Sprite>();
    if (!sprite || Frames.empty() || FramesPerSecond <= 0) return;
    const auto frame = static_cast<std::size_t>(m_elapsed * FramesPerSecond) % Frames.size();
    // Setting a name looks it up in the library, so an unchanged one is left alone.
    if (sprite->SpriteName() != Frames[frame]) sprite->SetSpriteName(Frames[frame]);
}

}  // namespace engine
