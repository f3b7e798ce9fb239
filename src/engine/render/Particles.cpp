/*
 * Simulates short-lived pictures and draws them as quads that face the camera. Each Tick ages and
 * moves the living particles, drops the spent ones, then lets Emit decide how many Spawn adds, so
 * a newborn is first drawn at age zero. Positions and velocities are stored in the object's space
 * or, with InWorld, in the world's, and Spawn, Tick and Draw must agree on which.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/StockPictures.h"

namespace engine {

REGISTER_BEHAVIOUR(Particles);
[[maybe_unused]] static const bool element = ObjectLoader::AddObjectElement("particles", {"Particles"});

void Particles::Describe(Fields& fields) {
    fields.Add("EmissionEnabled", EmissionEnabled).Add("PlayOnShow", PlayOnShow).Add("Loop", Loop);
    fields.Add("StartDelay", StartDelay).Add("Duration", Duration).Add("StartLifetime", StartLifetime);
    fields.Add("Rate", Rate).Add("Burst", Burst);
    fields.Add("Area", Area).Add("Direction", Direction).Add("Spread", Spread).Add("Speed", Speed);
    fields.Add("Gravity", Gravity).Add("Drag", Drag).Add("Sway", Sway).Add("InWorld", InWorld);
    fields.Add("Picture", Picture).Add("Colors", Colors).Add("Size", Size).Add("Grow", Grow).Add("Stretch", Stretch);
    fields.Add("Spin", Spin).Add("Vary", Vary).Add("Fade", Fade).Add("Blending", Blending);
    fields.Add("OnTop", OnTop).Add("Depth", Depth).Add("Tinting", Tinting);
}

void Particles::OnActivate() {
    Drawable::OnActivate();
    static std::uint32_t shown = 0;
    // The multiplier is odd, so each showing gets a different seed until the counter wraps.
    m_chance = ++shown * 2654435761u;
    Clear();
    m_emitting = m_paused = false;
    if (PlayOnShow) Play();
}

void Particles::Play() {
    // Clears the pause either way; an effect paused while emitting carries on where it stopped,
    // anything else starts a new round.
    if (std::exchange(m_paused, false) && m_emitting) return;
    m_emitting = m_burstDue = true;
    m_time = -StartDelay;
    // One is due at once; at a Rate of 5 the first would otherwise come 0.2 seconds late.
    m_due = 1;
}

void Particles::Tick() {
    if (m_paused) return;
    const float seconds = Clock::DeltaTime();
    // World velocities were scaled in Spawn, so the fall must be too; local ones get the scale
    // from the matrix in Draw.
    const float fall = Gravity * seconds * (InWorld ? Object().WorldScale().y : 1);
    const Vec3 down = InWorld ? Vec3(0, -1, 0) : glm::inverse(Object().Rotation()) * Vec3(0, -1, 0);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        // Exponential decay makes the drag independent of frame length: two half steps slow a
        // particle as much as one whole step.
        particle.velocity = particle.velocity * std::exp(-Drag * seconds) + down * fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) Emit(seconds);
}

void Particles::Emit(float seconds) {
    m_time += seconds;
    if (m_time < 0) return;
    if (std::exchange(m_burstDue, false)) {
        for (int i = 0; i < Burst; ++i) Spawn();
    }
    // The fraction carries over: from 1, a Rate of 10 over 0.25 seconds gives 3.5, so three spawn
    // and 0.5 stays. Without the test of Rate, the initial 1 would spawn one even at zero.
    for (m_due += Rate * seconds; Rate > 0 && m_due >= 1; --m_due) Spawn();
    if (m_time < Duration) return;
    // Later rounds start at zero, so StartDelay holds only before the first.
    m_time = 0;
    m_emitting = m_burstDue = Loop;
}

void Particles::Spawn() {
    // Tested here rather than in Emit, so the schedule runs on and no backlog bursts out when
    // emission is enabled again.
    if (!EmissionEnabled) return;
    const auto varied = [&](float value) { return value * Chance(1 - Vary, 1); };
    const Vec3 heading = Normalized(Direction);
    // The up vector must not be parallel to the heading, as it would be for the default Direction.
    const Quat aim = LookRotation(heading, std::abs(heading.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
    Particle particle{};
    // The cube root fills the ball evenly: half the radius holds an eighth of the volume.
    particle.position = ChanceDirection(180) * std::cbrt(Chance(0, 1)) * Area / 2.0f;
    particle.velocity = aim * ChanceDirection(Spread) * varied(Speed);
    if (!Colors.empty()) particle.color = Colors[static_cast<std::size_t>(Chance(0, 0.999f) * Colors.size())];
    particle.size = varied(Size);
    particle.angle = Spin == 0 ? 0 : Chance(0, 360);
    particle.spin = Chance(-Spin, Spin);
    particle.phase = Chance(0, 2 * Pi);
    particle.life = varied(StartLifetime);
    if (InWorld) {
        particle.position = Object().ToWorld(particle.position);
        particle.velocity = glm::mat3(Object().WorldMatrix()) * particle.velocity;
    }
    m_particles.push_back(particle);
}

float Particles::Chance(float min, float max) {
    // The low bits of such a generator repeat soon, so only the upper 24 are used, which a float
    // holds exactly.
    m_chance = m_chance * 1664525u + 1013904223u;
    return Lerp(min, max, float(m_chance >> 8) / (1 << 24));
}

// Evenly spread within `spread` degrees of +z.
Vec3 Particles::ChanceDirection(float spread) {
    const float z = Chance(std::cos(spread * DegToRad), 1), around = Chance(0, 2 * Pi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

void Particles::Draw(Canvas& canvas) {
    if (m_particles.empty()) return;
    const Mat4 toWorld = InWorld ? Mat4(1) : Object().WorldMatrix();
    const float scale = std::abs(Object().WorldScale().y);
    const DrawGroup::Placement place = DrawGroup::Of(Object());
    const PictureRegion picture = StockPictures::Named(Picture, Vec2(96));
    const Color tint = Tinting ? Tinting->GetColor("_TintColor") : Color::White();

    std::vector<CanvasVertex> vertices;
    for (const Particle& particle : m_particles) {
        const float spent = particle.age / particle.life;
        const float size = particle.size * scale * Lerp(1, Grow, spent) * Lerp(0.4f, 1, particle.age * 10);
        const Vec3 sway = canvas.ViewRight() * (Sway * scale * std::sin(particle.phase + particle.age * 4));
        const Vec3 center = Vec3(toWorld * Vec4(particle.position, 1)) + sway;
        const Vec3 motion = glm::mat3(toWorld) * particle.velocity;
        // Turns the long side along the motion on screen: moving right gives 90 degrees, which
        // makes `up` point right.
        const float angle = Stretch > 1
                                ? std::atan2(glm::dot(motion, canvas.ViewRight()), glm::dot(motion, canvas.ViewUp()))
                                : particle.angle * DegToRad;
        const Vec3 right = (canvas.ViewRight() * std::cos(angle) - canvas.ViewUp() * std::sin(angle)) * size;
        const Vec3 up = (canvas.ViewRight() * std::sin(angle) + canvas.ViewUp() * std::cos(angle)) * size * Stretch;
        Color color = particle.color * tint;
        // With Fade 0.3, alpha is full until 0.7 of life and half at 0.85.
        color.a *= place.Alpha * (Fade > 0 ? Clamp01((1 - spent) / Fade) : 1);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.push_back({center + right * (corner.x - 0.5f) + up * (0.5f - corner.y),
                                picture.Uv.Min() + picture.Uv.Size() * corner, color});
        }
    }
    Brush brush{place.Order, picture.Page, place.Clip, Blending, false, !OnTop && place.Order == DrawOrder()};
    // Set after the brush compared the order, so Depth does not alter whether models hide it.
    if (Depth) brush.Order.Depth = *Depth;
    canvas.Quads(brush, vertices);
}

}  // namespace engine
