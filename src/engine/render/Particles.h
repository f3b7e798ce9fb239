#pragma once

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"

namespace engine {

// Emits small pictures that face the camera. Lengths are in the object's own units, so an effect made for the world
// serves in a window once it is scaled up. It starts anew whenever its object is shown.
class Particles : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

    void Play();  // from the start, unless it is paused
    void Pause() { m_paused = true; }
    void Stop() { m_emitting = false; }  // those in the air live on
    void Clear() { m_particles.clear(); }
    bool IsPlaying() const { return !m_paused && (m_emitting || !m_particles.empty()); }
    int Count() const { return static_cast<int>(m_particles.size()); }

    // When.
    bool EmissionEnabled = true;
    bool PlayOnShow = true;
    bool Loop = false;
    float StartDelay = 0;
    float Duration = 1;
    float StartLifetime = 1;
    float Rate = 0;  // a second
    int Burst = 0;   // at the start of each round

    // Where to.
    Vec3 Area{0};  // the size of the ball in which they start
    Vec3 Direction{0, 1, 0};
    float Spread = 180;  // degrees off the direction
    float Speed = 1;
    float Gravity = 0;
    float Drag = 0;
    float Sway = 0;
    bool InWorld = false;  // left behind when the object moves

    // What.
    std::string Picture = "dot";  // a stock form, else a sprite's name
    std::vector<Color> Colors;    // one is picked for each
    float Size = 0.1f;
    float Grow = 1;     // the size at the end of life, as a factor
    float Stretch = 1;  // above 1: longer along the way it moves
    float Spin = 0;     // degrees a second, either way
    float Vary = 0.3f;  // how much size, speed and life fall short at random
    float Fade = 0.3f;  // the last part of life
    Blend Blending = Blend::Normal;
    bool OnTop = false;  // not hidden by models
    std::optional<int> Depth;
    std::shared_ptr<Material> Tinting;  // its "_TintColor" counts

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size, angle, spin, phase, life, age;
    };

    void OnActivate() override;
    void Tick() override;

    void Emit(float seconds);
    void Spawn();
    float Chance(float min, float max);
    Vec3 ChanceDirection(float spread);

    std::vector<Particle> m_particles;
    std::uint32_t m_chance = 1;  // its own, so that effects never change the game's luck
    float m_time = 0;
    float m_due = 0;
    bool m_burstDue = false;
    bool m_emitting = false;
    bool m_paused = false;
};

}  // namespace engine
