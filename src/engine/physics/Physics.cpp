#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Vec3 gravity{0, -9.81f, 0};

// The most samples a sweep takes along the way, however thin the colliders.
constexpr int MostSamples = 512;
constexpr int PushRounds = 4;

bool Holds(const std::vector<Collider*>& colliders, const Collider* collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

}  // namespace

// One fixed step: bodies move, thin things are swept, rigid bodies are stopped by solids, and then every collider is
// told of the touches that began. No game code runs until the telling, so plain pointers last until then.
class Simulation {
public:
    explicit Simulation(float seconds) : m_seconds(seconds) {}

    void Run() {
        // Without a body or a trigger nothing can meet.
        const auto& colliders = ActiveList<Collider>::All();
        if (ActiveList<Body>::All().empty() &&
            std::ranges::none_of(colliders, [](const Collider* collider) { return collider->IsTrigger; })) {
            return;
        }
        Plan();
        Gather();
        HaltFlatBodies();
        PushRigidBodies();
        Place();
        FindTouches();
        Remember();
        Tell();
    }

private:
    // A body's way through the step. Its colliders' volumes were taken where it stood, at `Base`.
    struct Motion {
        Body* Mover;
        RigidBody* Pushed;                 // a rigid body that is not kinematic
        Vec3 Base, Start;                  // where the sweep of the whole step begins
        Vec3 From, To;                     // the way still to be looked at
        std::vector<std::size_t> Parts{};  // its entries
    };
    struct Entry {
        Collider* Owner;
        Motion* Carrier;
        Volume Place;
        bool Moved;

        // How far the collider has come from `Place` at a share of the way; the plane has no depth.
        Vec3 Offset(float share) const {
            if (!Carrier) return Vec3(0);
            const Vec3 offset = Lerp(Carrier->From, Carrier->To, share) - Carrier->Base;
            return Place.Flat ? Vec3(offset.x, offset.y, 0) : offset;
        }
        Volume At(float share) const { return Place.Moved(Offset(share)); }
        bool IsFlat() const { return Place.Flat; }
        bool IsSolid() const { return !Owner->IsTrigger; }
    };
    struct Reach {
        Vec3 Low, High;
    };
    struct Notice {
        Ref<Collider> First, Second;
        bool Trigger;
    };
    using Pair = std::pair<const Collider*, const Collider*>;

    // A little wider than the way, so that what rests on a face is near it.
    static Reach Swept(const Entry& entry) {
        const Vec3 reach = entry.Place.Reach() * 1.001f + 1e-6f;
        const Vec3 start = entry.Place.Center + entry.Offset(0), end = entry.Place.Center + entry.Offset(1);
        return {glm::min(start, end) - reach, glm::max(start, end) + reach};
    }
    static bool Near(const Entry& a, const Entry& b) {
        const Reach one = Swept(a), other = Swept(b);
        return glm::all(glm::lessThanEqual(one.Low, other.High)) && glm::all(glm::lessThanEqual(other.Low, one.High));
    }
    static bool Meet(const Entry& a, const Entry& b) {
        if (a.IsFlat() != b.IsFlat() || &a.Owner->Object() == &b.Owner->Object()) return false;
        if (a.Carrier && a.Carrier == b.Carrier) return false;
        return !a.IsSolid() || !b.IsSolid() || a.Carrier || b.Carrier;
    }
    static bool WereTouching(const Entry& a, const Entry& b) { return Holds(a.Owner->m_touching, b.Owner); }

    // The share of the way at which the two begin to touch: samples closer than half the thinner of them find it,
    // and halving narrows it down to a moment at which they do touch.
    static std::optional<float> FirstTouch(const Entry& a, const Entry& b) {
        const auto touchAt = [&](float share) { return Overlapping(a.At(share), b.At(share)).has_value(); };
        if (touchAt(0)) return 0.f;
        const float way = glm::length((a.Offset(1) - a.Offset(0)) - (b.Offset(1) - b.Offset(0)));
        const float spacing = std::max(std::min(a.Place.Thickness(), b.Place.Thickness()) / 2, way / MostSamples);
        const int samples = spacing > 0 ? static_cast<int>(std::ceil(way / spacing)) : 0;
        for (int sample = 1; sample <= samples; ++sample) {
            float touching = static_cast<float>(sample) / static_cast<float>(samples);
            if (!touchAt(touching)) continue;
            float apart = static_cast<float>(sample - 1) / static_cast<float>(samples);
            for (int round = 0; round < 12; ++round) {
                const float middle = (apart + touching) / 2;
                (touchAt(middle) ? touching : apart) = middle;
            }
            return touching;
        }
        return std::nullopt;
    }

    void Plan() {
        const std::vector<Body*>& bodies = ActiveList<Body>::All();
        m_motions.reserve(bodies.size());
        for (Body* body : bodies) {
            body->TakeJumps();
            body->m_motion = m_motions.size();
            Motion& motion = m_motions.emplace_back(body, nullptr, body->m_known, body->m_sweepStart);
            motion.To = motion.Base;
            if (auto* rigid = dynamic_cast<RigidBody*>(body)) {
                if (!rigid->IsKinematic) {
                    const Vec3 pull = rigid->UseGravity ? gravity : Vec3(0);
                    rigid->Velocity +=
                        rigid->Locked((pull + rigid->m_force / std::max(rigid->Mass, 1e-6f)) * m_seconds);
                    motion.Pushed = rigid;
                    motion.To += rigid->Velocity * m_seconds;
                }
                rigid->m_force = Vec3(0);
            } else if (auto* flat = dynamic_cast<RigidBody2D*>(body)) {
                motion.To += Vec3(flat->Velocity, 0) * m_seconds;
            }
            motion.From = motion.Start;
        }
    }

    void Gather() {
        const std::vector<Collider*>& colliders = ActiveList<Collider>::All();
        m_entries.reserve(colliders.size());
        for (Collider* collider : colliders) {
            if (!collider->MeetsOthers()) continue;
            const Ref<Body> body = collider->AttachedBody();
            const bool planned =
                body && body->m_motion < m_motions.size() && m_motions[body->m_motion].Mover == body.Get();
            Motion* carrier = planned ? &m_motions[body->m_motion] : nullptr;
            const bool moved = !collider->m_stepped || collider->Object().WorldMatrix() != collider->m_steppedPose ||
                               (carrier && carrier->Start != carrier->To);
            if (carrier) carrier->Parts.push_back(m_entries.size());
            m_entries.push_back({collider, carrier, collider->WorldVolume(), moved});
        }
        m_near.resize(m_entries.size());
        ForNear([&](std::size_t a, std::size_t b) {
            if (!m_entries[a].Carrier && !m_entries[b].Carrier) return;
            m_near[a].push_back(b);
            m_near[b].push_back(a);
        });
    }

    // Each pair of entries whose ways come near, the lower index first.
    template <class F>
    void ForNear(const F& visit) const {
        std::vector<std::size_t> order(m_entries.size());
        std::vector<Reach> reaches;
        reaches.reserve(m_entries.size());
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            order[index] = index;
            reaches.push_back(Swept(m_entries[index]));
        }
        std::ranges::sort(order, {}, [&](std::size_t index) { return reaches[index].Low.x; });
        for (auto one = order.begin(); one != order.end(); ++one) {
            const Reach& ours = reaches[*one];
            for (auto other = one + 1; other != order.end() && reaches[*other].Low.x <= ours.High.x; ++other) {
                const Reach& theirs = reaches[*other];
                if (glm::all(glm::lessThanEqual(ours.Low, theirs.High)) &&
                    glm::all(glm::lessThanEqual(theirs.Low, ours.High))) {
                    visit(std::min(*one, *other), std::max(*one, *other));
                }
            }
        }
    }

    // A body of the plane stops where its first new touch of the step begins.
    void HaltFlatBodies() {
        for (Motion& motion : m_motions) {
            if (!motion.Mover->IsFlat() || motion.From == motion.To) continue;
            float halt = 1;
            for (const std::size_t ours : motion.Parts) {
                for (const std::size_t theirs : m_near[ours]) {
                    const Entry &one = m_entries[ours], &other = m_entries[theirs];
                    if (!Meet(one, other) || WereTouching(one, other) || !Near(one, other)) continue;
                    if (const auto touch = FirstTouch(one, other)) halt = std::min(halt, *touch);
                }
            }
            motion.To = Lerp(motion.From, motion.To, halt);
        }
    }

    void PushRigidBodies() {
        for (Motion& motion : m_motions) {
            if (!motion.Pushed) continue;
            for (int round = 0; round < PushRounds && PushAtFirstTouch(motion); ++round) {
            }
            // Fixed solids last, so that a crowd of bodies never presses one through the floor.
            for (int round = 0; round < 2; ++round) {
                PushOutAtEnd(motion, true);
                PushOutAtEnd(motion, false);
            }
        }
    }

    bool Pushable(const Entry& ours, const Entry& theirs) const {
        return ours.IsSolid() && theirs.IsSolid() && !ours.IsFlat() && Meet(ours, theirs);
    }

    // Goes as far as the first solid on the way, out of it, and slides along it with what is left of the way.
    bool PushAtFirstTouch(Motion& motion) {
        std::size_t ours = 0, theirs = 0;
        float first = 2;
        for (const std::size_t one : motion.Parts) {
            for (const std::size_t other : m_near[one]) {
                const Entry &a = m_entries[one], &b = m_entries[other];
                if (!Pushable(a, b) || Resolved(one, other) || !Near(a, b)) continue;
                const auto touch = FirstTouch(a, b);
                if (touch && *touch < first) std::tie(first, ours, theirs) = std::tuple(*touch, one, other);
            }
        }
        if (first > 1) return false;
        const Entry &one = m_entries[ours], &other = m_entries[theirs];
        const Vec3 way = motion.To - motion.From;
        const Vec3 at = Lerp(motion.From, motion.To, first);
        motion.From = motion.To = at;
        Vec3 normal(0);
        if (const auto overlap = Overlapping(one.At(0), other.At(first))) {
            normal = overlap->Normal;
            motion.From = motion.To = at + motion.Pushed->Locked(normal * overlap->Depth);
            Stop(motion, other, normal);
        }
        Vec3 left = way * (1 - first);
        left -= normal * std::min(glm::dot(left, normal), 0.f);
        motion.To += motion.Pushed->Locked(left);
        m_resolved.insert(Key(ours, theirs));
        return true;
    }

    // Out of what it still reaches into where it ends. Of another rigid body it takes the share of its mass.
    void PushOutAtEnd(Motion& motion, bool ofRigidBodies) {
        for (const std::size_t ours : motion.Parts) {
            for (const std::size_t theirs : m_near[ours]) {
                const Entry &one = m_entries[ours], &other = m_entries[theirs];
                const RigidBody* pushed = other.Carrier ? other.Carrier->Pushed : nullptr;
                if (ofRigidBodies != (pushed != nullptr) || !Pushable(one, other) || !Near(one, other)) continue;
                const auto overlap = Overlapping(one.At(1), other.At(1));
                if (!overlap) continue;
                const float share = pushed ? pushed->Mass / (pushed->Mass + motion.Pushed->Mass) : 1;
                if (overlap->Depth > 0) motion.To += motion.Pushed->Locked(overlap->Normal * overlap->Depth * share);
                Stop(motion, other, overlap->Normal);
                m_resolved.insert(Key(ours, theirs));
            }
        }
    }

    // Takes away the speed at which the body runs into the other, shared by mass when the other is pushed too.
    void Stop(Motion& motion, const Entry& other, Vec3 normal) const {
        RigidBody& body = *motion.Pushed;
        const Motion* carrier = other.Carrier;
        RigidBody* pushed = carrier ? carrier->Pushed : nullptr;
        const Vec3 theirs = pushed ? pushed->Velocity : carrier ? (carrier->To - carrier->Start) / m_seconds : Vec3(0);
        const float closing = glm::dot(body.Velocity - theirs, normal);
        if (closing >= 0) return;
        if (!pushed) {
            body.Velocity -= body.Locked(normal * closing);
            return;
        }
        const float ours = 1 / std::max(body.Mass, 1e-6f), their = 1 / std::max(pushed->Mass, 1e-6f);
        const float impulse = -closing / (ours + their);
        body.Velocity += body.Locked(normal * impulse * ours);
        pushed->Velocity -= pushed->Locked(normal * impulse * their);
    }

    static std::uint64_t Key(std::size_t a, std::size_t b) {
        return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint64_t>(std::max(a, b));
    }
    bool Resolved(std::size_t a, std::size_t b) const { return m_resolved.contains(Key(a, b)); }

    // Bodies take their places, and the whole way of the step is what the touches are looked for on.
    void Place() {
        for (Motion& motion : m_motions) {
            if (motion.To != motion.Base) motion.Mover->Object().SetPosition(motion.To);
            motion.From = motion.Start;
        }
    }

    void FindTouches() {
        std::vector<std::pair<std::size_t, std::size_t>> found;
        std::vector<Pair> touching;
        ForNear([&](std::size_t a, std::size_t b) {
            if (Look(a, b, touching)) found.emplace_back(a, b);
        });
        std::ranges::sort(found);
        for (const auto& [a, b] : found) {
            const Entry &one = m_entries[a], &other = m_entries[b];
            m_notices.push_back({one.Owner, other.Owner, !one.IsSolid() || !other.IsSolid()});
        }
        for (const Entry& entry : m_entries) {
            if (entry.Moved) entry.Owner->Untouch();
        }
        for (const auto& [one, other] : touching) {
            const_cast<Collider*>(one)->m_touching.push_back(const_cast<Collider*>(other));
            const_cast<Collider*>(other)->m_touching.push_back(const_cast<Collider*>(one));
        }
    }

    // True when the two begin to touch in this step. What stays unchanged keeps what it touched.
    bool Look(std::size_t first, std::size_t second, std::vector<Pair>& touching) const {
        const Entry &a = m_entries[first], &b = m_entries[second];
        if ((!a.Moved && !b.Moved) || !Meet(a, b)) return false;
        const bool pushed = Resolved(first, second);
        if (!pushed && !FirstTouch(a, b)) return false;
        if (pushed || Overlapping(a.At(1), b.At(1))) touching.emplace_back(a.Owner, b.Owner);
        return !WereTouching(a, b);
    }

    void Remember() {
        for (const Entry& entry : m_entries) {
            entry.Owner->m_steppedPose = entry.Owner->Object().WorldMatrix();
            entry.Owner->m_stepped = true;
        }
        for (const Motion& motion : m_motions) {
            motion.Mover->m_sweepStart = motion.Mover->m_known = motion.Mover->Object().Position();
        }
    }

    // Still where the step left it: a handler has not moved, hidden or removed it.
    static bool Untouched(const Ref<Collider>& collider) {
        return collider && collider->IsActive() && collider->m_stepped &&
               collider->Object().WorldMatrix() == collider->m_steppedPose;
    }

    static void Tell(const Ref<Collider>& told, const Ref<Collider>& other, bool trigger) {
        if (!Untouched(told) || !Untouched(other)) return;
        Stage::Guard(*told, [&] { (trigger ? told->Entered : told->Collided)(*other); });
    }

    void Tell() const {
        for (const Notice& notice : m_notices) {
            Tell(notice.First, notice.Second, notice.Trigger);
            Tell(notice.Second, notice.First, notice.Trigger);
        }
    }

    float m_seconds;
    std::vector<Motion> m_motions;
    std::vector<Entry> m_entries;
    std::vector<std::vector<std::size_t>> m_near;  // of each entry, those whose ways come near when it moves
    std::unordered_set<std::uint64_t> m_resolved;  // pairs of entries that a rigid body was pushed out of
    std::vector<Notice> m_notices;
};

namespace Physics {
namespace {

const bool stepped = Frame::AddSystem(Frame::Phase::Physics, &Step);

}  // namespace

Vec3 Gravity() { return gravity; }
void SetGravity(Vec3 pull) { gravity = pull; }

void Step() { Simulation(Clock::FixedStep).Run(); }

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Collider* collider : ActiveList<Collider>::All()) {
        if (!layers.Contains(collider->Object().Layer)) continue;
        if (auto hit = collider->Raycast(ray, nearest ? nearest->Distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (const Collider* collider : ActiveList<Collider>::All()) {
        if (!layers.Contains(collider->Object().Layer)) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

}  // namespace Physics
}  // namespace engine
