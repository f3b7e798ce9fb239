/*
 * Maps the targets of poses to joints and writes summed offsets onto their objects, relative to
 * the rest pose measured at the first binding. Every pose must be claimed before Add sees it, and
 * a posture must come from Rest after the last claim, since both are indexed without a check.
 */
#include "engine/animation/Rig.h"

#include "engine/widgets/Widget.h"

namespace engine {
namespace {

constexpr int NoJoint = -1;

Vec3 Triple(const Offsets& offsets, Channel::Id first) {
    return {offsets[first], offsets[first + 1], offsets[first + 2]};
}

}  // namespace

void Rig::Claim(const Pose& pose) {
    for (const Pose::Term& term : pose.Terms) {
        if (term.Target >= std::ssize(m_jointOfTarget)) m_jointOfTarget.resize(term.Target + 1, NoJoint);
        int& joint = m_jointOfTarget[term.Target];
        if (joint == NoJoint) {
            joint = static_cast<int>(m_joints.size());
            m_joints.emplace_back().target = term.Target;
            // The new joint has no object yet; this makes the next Apply bind again.
            Forget();
        }
        m_joints[joint].claimed.set(term.Moves);
    }
}

void Rig::Forget() { m_boundTo = nullptr; }

void Rig::Release(SceneObject& root) {
    // With nothing measured, nothing was moved, and there is no rest pose to return to.
    if (std::ranges::any_of(m_joints, &Joint::measured)) Apply(Rest(), root);
    *this = {};
}

void Rig::Add(const Pose& claimed, float weight, Posture& posture) const {
    for (const Pose::Term& term : claimed.Terms) {
        posture[m_jointOfTarget[term.Target]][term.Moves] += term.Offset * weight;
    }
}

void Rig::Apply(const Posture& posture, SceneObject& root) {
    if (m_boundTo != &root) Bind(root);
    for (std::size_t i = 0; i < m_joints.size(); ++i) {
        if (m_joints[i].object) m_joints[i].Apply(posture[i]);
    }
}

// Models share clips, so an object that one of them lacks is no mistake.
void Rig::Bind(SceneObject& root) {
    m_boundTo = root;
    for (Joint& joint : m_joints) {
        const std::string& name = ClipTargets::Name(joint.target);
        joint.object = name.empty() ? Ref<SceneObject>(root) : root.FindDescendant(name);
        // A joint is measured once only. Measuring again after Forget would take a pose in
        // mid-movement for rest.
        if (!joint.object || joint.measured) continue;
        joint.measured = true;
        joint.position = joint.object->LocalPosition();
        joint.rotation = joint.object->LocalRotation();
        joint.scale = joint.object->LocalScale();
    }
}

bool Rig::Joint::ClaimsAny(Channel::Id first, int count) const {
    // For TurnX and 3 the bits move down by 3 and the mask 0b111 keeps the three turns.
    return (claimed.to_ulong() >> first & ((1u << count) - 1)) != 0;
}

void Rig::Joint::Apply(const Offsets& offsets) const {
    // A group is written whole: claiming only X also holds y and z at rest.
    if (ClaimsAny(Channel::X, 3)) object->SetLocalPosition(position + Triple(offsets, Channel::X));
    if (ClaimsAny(Channel::TurnX, 3)) object->SetLocalRotation(rotation * FromEuler(Triple(offsets, Channel::TurnX)));
    if (ClaimsAny(Channel::ScaleX, 4)) {
        const Vec3 factor = 1.f + Triple(offsets, Channel::ScaleX);
        // Size is added on all axes before the factors apply: scale 1, Size 0.5 and ScaleX 0.2
        // give 1.5 * 1.2 = 1.8 along x. The limits keep an overshoot from flipping the object.
        object->SetLocalScale(glm::max(scale + offsets[Channel::Size], 0.f) * glm::max(factor, 0.f));
    }
    if (claimed[Channel::Alpha]) {
        if (const Ref<Widget> widget = object->Get<Widget>()) widget->SetAlpha(Clamp01(1 + offsets[Channel::Alpha]));
    }
    // At rest the offset is 0, and "shown=0" is -1, so a fade hides the object from half weight
    // on.
    if (claimed[Channel::Shown]) object->SetActive(offsets[Channel::Shown] > -0.5f);
}

}  // namespace engine
