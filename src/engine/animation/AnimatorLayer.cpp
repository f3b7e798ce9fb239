/*
 * Plays one layer of a graph: it holds the current state, the time within it and the blend from
 * the posture before. Step either advances the state and looks for an open transition or, when a
 * play was asked for, grants that request. AddPosture then adds the layer's result to the
 * animator's sum. Hooks may ask for states at any point, so requests are stored and granted in a
 * bounded loop and do not recurse.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Behaviours may play states from their hooks; two that answer each other must not hold up the frame.
constexpr int MaxRequestsPerStep = 4;

}  // namespace

// m_definition is taken from m_graph, so it must be declared after it. m_behaviours runs parallel
// to the layer's states, with instances of its own for this layer.
AnimatorLayer::AnimatorLayer(Animator& animator, int index)
    : m_animator(animator), m_graph(animator.Graph()), m_definition(m_graph->Layers[index]) {
    for (const AnimatorGraph::State& state : m_definition.States) {
        auto& behaviours = m_behaviours.emplace_back();
        for (const std::string& name : state.Behaviours) behaviours.push_back(Registry<StateBehaviour>::Create(name));
    }
}

AnimatorState AnimatorLayer::Current() const {
    if (!m_state) return {};
    const AnimatorGraph::State& state = m_definition.States[*m_state];
    return {state.Name,        state.Tag,
            m_definition.Name, state.Motion ? state.Motion->Name : "",
            Length(),          static_cast<float>(m_time)};
}

const Clip* AnimatorLayer::CurrentClip() const {
    return m_state ? m_animator.ClipOf(m_definition.States[*m_state]) : nullptr;
}

float AnimatorLayer::Length() const {
    const Clip* clip = CurrentClip();
    // A state without a clip counts as one second long, which also keeps the divisions by Length
    // meaningful for it.
    return clip ? clip->Length : 1;
}

void AnimatorLayer::Step(float seconds) {
    m_blended += seconds;
    if (!m_state && !m_request && m_animator.AutoPlay) m_request = Request();

    const Clip* clip = CurrentClip();
    // Asking again for a running loop, with no time given, is dropped so that calling Play every
    // frame doesn't restart it.
    const bool playsOn = m_request && m_request->State == m_state && !m_request->Time && clip && clip->Loop;
    if (playsOn) m_request.reset();
    if (!m_request) Advance(seconds);
    GrantRequests();
}

void AnimatorLayer::Advance(float seconds) {
    if (m_state) {
        // Time counts in clip lengths and runs on past 1: half a second at speed 2 in a 4 second
        // clip adds 0.25.
        m_time += static_cast<double>(seconds) * m_definition.States[*m_state].Speed / Length();
        Notify(*m_state, &StateBehaviour::OnUpdate, Current());
    }
    // OnUpdate may have asked for a state or hidden the object; a request goes before any
    // transition.
    if (m_request || !m_animator.Object().ActiveInScene()) return;
    if (TakeFirstOpen(m_definition.FromAnywhere, true) || !m_state) return;
    TakeFirstOpen(m_definition.States[*m_state].Transitions, false);
}

void AnimatorLayer::GrantRequests() {
    // The request is taken out before it is granted, so one made by a hook is kept for the next
    // round. After four rounds a remaining request waits for the next step.
    for (int i = 0; i < MaxRequestsPerStep && m_request; ++i) Grant(*std::exchange(m_request, std::nullopt));
}

void AnimatorLayer::Grant(const Request& request) {
    const float time = request.Time.value_or(0);
    // Seeking to a later time in the state already playing skips Enter, so there are no hooks and
    // no blend.
    if (request.State != m_state || time <= 0) Enter(request.State, m_graph->Blend);
    m_time = request.InSeconds ? time / Length() : time;
}

bool AnimatorLayer::TakeFirstOpen(const std::vector<AnimatorGraph::Transition>& ways, bool fromAnywhere) {
    for (const AnimatorGraph::Transition& way : ways) {
        const auto holds = [&](const AnimatorGraph::Condition& condition) { return m_animator.Holds(condition); };
        if (m_time < way.After || !std::ranges::all_of(way.When, holds)) continue;
        // Triggers are used up before the state is entered, so the test below sees them cleared
        // and lets the restart through.
        for (const AnimatorGraph::Condition& condition : way.When) m_animator.UseUp(condition);
        // A flag that stays set would restart its state at every step; a trigger restarts it once.
        if (fromAnywhere && way.To == m_state && std::ranges::all_of(way.When, holds)) continue;
        Enter(way.To, way.Blend);
        return true;
    }
    return false;
}

void AnimatorLayer::Enter(int state, float blend) {
    // Saved before Leave clears it, because the blend starts from the posture last shown.
    Rig::Posture left = m_shown;
    Leave();
    m_left = std::move(left);
    // After a full turn the way back to rest is no way at all.
    for (Offsets& offsets : m_left) {
        for (const auto turn : {Channel::TurnX, Channel::TurnY, Channel::TurnZ}) {
            offsets[turn] = DeltaAngle(0, offsets[turn]);
        }
    }
    m_blend = blend;
    m_blended = 0;
    m_state = state;
    m_time = 0;
    Notify(state, &StateBehaviour::OnEnter, Current());
}

void AnimatorLayer::Leave() {
    if (!m_state) return;
    const AnimatorState info = Current();
    m_shown.clear();
    // m_state is emptied before OnExit runs, so a hook that leads back into Leave finds nothing to
    // do. The info was taken earlier, while the state was still set.
    Notify(*std::exchange(m_state, std::nullopt), &StateBehaviour::OnExit, info);
}

void AnimatorLayer::Notify(int state, Hook hook, const AnimatorState& info) {
    for (const auto& behaviour : m_behaviours[state]) {
        Log::Guard(info.Name, [&] { (*behaviour.*hook)(m_animator, info); });
    }
}

void AnimatorLayer::AddPosture(Rig::Posture& sum) {
    const Rig& rig = m_animator.m_rig;
    m_shown = rig.Rest();
    if (const Clip* clip = CurrentClip()) {
        clip->Sample(static_cast<float>(m_time * clip->Length),
                     [&](const Pose& pose, float weight) { rig.Add(pose, weight, m_shown); });
    }
    // A blend of 0 goes straight to 1 and never reaches smoothstep, whose edges would coincide.
    // Halfway through a blend the share is 0.5, a quarter through about 0.16.
    const float share = m_blended < m_blend ? glm::smoothstep(0.f, m_blend, m_blended) : 1;
    for (std::size_t joint = 0; joint < m_shown.size(); ++joint) {
        for (int channel = 0; channel < Channel::Count; ++channel) {
            float& value = m_shown[joint][channel];
            // Joints beyond the end of m_left have nothing to blend from and take the new value at
            // once. The blended value stays in m_shown, so a transition in the middle of a blend
            // starts from what was on screen.
            if (joint < m_left.size()) value = Lerp(m_left[joint][channel], value, share);
            sum[joint][channel] += value;
        }
    }
}

}  // namespace engine
