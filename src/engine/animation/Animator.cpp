/*
 * Plays the states of a graph on an object by letting each layer work out a posture and applying
 * the sum through one rig. A system in the animation phase steps the active animators. Calls such
 * as Play, SetTrigger and LookAt only note what is wanted, and Step carries it out. Layers are
 * built late, by Prepare, and dropped by SetGraph. Hooks of state behaviours run while layers step
 * or leave and may call back into the animator, so the list of layers is copied or moved out
 * before such a walk.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr float GazeRate = 14;  // of the remaining turn, a second
constexpr float MaxGaze = 60;
constexpr float MaxEyeTurn = 16;

void StepAnimators() {
    for (const Ref<Animator>& animator : ActiveList<Animator>::Snapshot()) {
        // Stepping one animator runs hooks that may destroy or hide another one later in the
        // snapshot, so each is checked just before its turn.
        if (animator && animator->IsActive()) animator->Step(Clock::DeltaTime());
    }
}

// The initialiser is what registers the system, before anything is stepped; the value itself is
// not read here.
const bool stepped = Frame::AddSystem(Frame::Phase::Animation, &StepAnimators);

}  // namespace

REGISTER_BEHAVIOUR(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Optional("Graph", m_graph).Add("Speed", Speed).Add("AutoPlay", AutoPlay).Keep(m_rig);
}

bool Animator::LoadChild(const ContentNode& node) {
    // Child nodes are gathered under a made-up "animator" node, which takes the file and line of
    // the first child so that errors can point there. It has no attributes, so the graph's blend
    // is 0.
    if (!m_ownGraph) m_ownGraph = ContentNode{"animator", {}, {}, {}, node.File, node.Line};
    m_ownGraph->Children.push_back(node);
    return true;
}

void Animator::OnLoaded() {
    // A graph written inline replaces the one from the "Graph" field. The exchange also frees the
    // collected nodes.
    if (m_ownGraph) m_graph = AnimatorGraph::FromContent(*std::exchange(m_ownGraph, std::nullopt));
}

void Animator::OnActivate() {
    ActiveList<Animator>::Add(this);
    m_rig.Forget();
}

void Animator::OnDeactivate() {
    ActiveList<Animator>::Remove(this);
    // Layers are left only if the animator still exists and is enabled, meaning that its object
    // was hidden. A disabled animator keeps its states and goes on from there.
    const bool hidden = Ref<Animator>(this) && Enabled();
    if (!hidden) return;
    for (const auto& layer : std::vector(m_layers)) layer->Leave();
}

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
    // The old layers leave while m_graph is still the old graph, so OnExit hooks see the graph
    // they belong to. Parameters and overrides are cleared below, so set them after this call, not
    // before.
    for (const auto& layer : std::exchange(m_layers, {})) layer->Leave();
    m_rig.Release(Object());
    m_graph = std::move(graph);
    m_parameters.clear();
    m_overrides.clear();
}

void Animator::LoadGraph(std::string_view path) { SetGraph(Resources::Load<AnimatorGraph>(path)); }

// Builds the layers on first need, from Request or Step, and does nothing once they exist. Every
// pose of every clip is claimed up front so that the rig knows all the joints before postures are
// made.
void Animator::Prepare() {
    if (!m_graph || !m_layers.empty()) return;
    for (int i = 0; i < std::ssize(m_graph->Layers); ++i) m_layers.push_back(std::make_shared<AnimatorLayer>(*this, i));
    for (const auto& clip : m_graph->Motions.Clips) {
        clip->VisitAllPoses([&](const Pose& pose, float) { m_rig.Claim(pose); });
    }
}

void Animator::Play(std::string_view state) { Request(state, std::nullopt, false); }
void Animator::PlayAt(std::string_view state, float normalizedTime) { Request(state, normalizedTime, false); }
void Animator::PlayAtSeconds(std::string_view state, float seconds) { Request(state, seconds, true); }

void Animator::Request(std::string_view state, std::optional<float> time, bool inSeconds) {
    Prepare();
    for (const auto& layer : m_layers) {
        // Only the first layer that knows the state is asked; the others play on. Write
        // "Layer.State" to reach a state whose name an earlier layer also has.
        if (const auto index = layer->Definition().Find(state)) return layer->Ask({*index, time, inSeconds});
    }
    Log::Fault(Format("{}: no animator state \"{}\"", Object().Path(), state));
}

bool Animator::HasState(std::string_view state) const {
    return m_graph && std::ranges::any_of(m_graph->Layers, [&](const auto& layer) { return !!layer.Find(state); });
}

AnimatorState Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < std::ssize(m_layers) ? m_layers[layer]->Current() : AnimatorState();
}

int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; m_graph && i < std::ssize(m_graph->Layers); ++i) {
        if (m_graph->Layers[i].Name == name) return i;
    }
    return -1;
}

void Animator::SetInt(std::string_view name, int value) { m_parameters[std::string(name)] = {value, false}; }
void Animator::SetTrigger(std::string_view name) { m_parameters[std::string(name)] = {1, true}; }

int Animator::GetInt(std::string_view name) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? 0 : found->second.value;
}

bool Animator::Holds(const AnimatorGraph::Condition& condition) const {
    // For a plain flag the condition is Value 0 and Equal false: a parameter of 1 gives (1 == 0)
    // == false, which holds. A parameter never set counts as 0, so a negated flag holds from the
    // start.
    return (GetInt(condition.Parameter) == condition.Value) == condition.Equal;
}

void Animator::UseUp(const AnimatorGraph::Condition& condition) {
    const auto found = m_parameters.find(condition.Parameter);
    // Plain values survive a transition; only triggers fall back to 0.
    if (found != m_parameters.end() && found->second.isTrigger) found->second = {};
}

void Animator::OverrideClip(const AnimatorState& state, std::string_view clip) {
    if (auto found = m_graph ? m_graph->Motions.Find(clip) : nullptr) {
        // ClipOf looks overrides up by the name of a state's own clip, so the replacement reaches
        // every state that uses that clip. An unknown clip leaves the earlier override in place.
        m_overrides[state.Slot] = std::move(found);
    } else {
        Log::Fault(Format("{}: no clip \"{}\"", Object().Path(), clip));
    }
}

// The pointer belongs to the graph or to m_overrides, so don't keep it past SetGraph or
// OverrideClip.
const Clip* Animator::ClipOf(const AnimatorGraph::State& state) const {
    if (!state.Motion) return nullptr;
    const auto found = m_overrides.find(state.Motion->Name);
    return found == m_overrides.end() ? state.Motion.get() : found->second.get();
}

std::string Animator::CurrentClip(int layer) const {
    const Clip* clip = layer < std::ssize(m_layers) ? m_layers[layer]->CurrentClip() : nullptr;
    return clip ? clip->Name : "";
}

float Animator::ClipLength(int index) const {
    return m_graph && index < std::ssize(m_graph->Motions.Clips) ? m_graph->Motions.Clips[index]->Length : 0;
}

void Animator::LookAt(Vec3 point, LookWeights weights) {
    const Ref<SceneObject> head = Object().FindDescendant("Head");
    const Ref<SceneObject> eye = Object().FindDescendant("PupilR");
    if (!head) return;
    Vec3 from = Object().ToLocal(head->Position());
    // Only the height comes from the eye; the sideways and forward place stays that of the head.
    if (eye) from.y = Object().ToLocal(eye->Position()).y;
    const Vec3 way = Object().ToLocal(point) - from;
    // Angles are taken in the object's own space, with +z as straight ahead. A point one unit
    // ahead and one to the right gives a turn of 45 degrees; with the default weights the head
    // takes 22.5 and the eyes are held at 16.
    const Vec2 angles(std::atan2(-way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z));
    const Vec2 turn = glm::clamp(angles * RadToDeg, -MaxGaze, MaxGaze);

    m_wantedGaze.body = turn * weights.Overall * weights.Body;
    m_wantedGaze.head = turn * weights.Overall * weights.Head;
    m_wantedGaze.eyes = glm::clamp(turn * weights.Overall * weights.Eyes, -MaxEyeTurn, MaxEyeTurn);
    if (!m_gaze) m_gaze.emplace();
}

Pose Animator::FollowGaze(float seconds) {
    Pose pose;
    if (!m_gaze) return pose;
    // The wish is used up here, so a step without a new LookAt aims at zero and the gaze drifts
    // back.
    const Gaze wanted = std::exchange(m_wantedGaze, {});
    // At 60 frames a second this is 14 / 60, so about 23 percent of the remaining turn is made in
    // each step.
    const float share = GazeRate * seconds;
    *m_gaze = {Lerp(m_gaze->body, wanted.body, share), Lerp(m_gaze->head, wanted.head, share),
               Lerp(m_gaze->eyes, wanted.eyes, share)};
    const std::pair<const char*, Vec2> turns[] = {
        {"Spine", m_gaze->body}, {"Head", m_gaze->head}, {"PupilL", m_gaze->eyes}, {"PupilR", m_gaze->eyes}};
    for (const auto& [bone, turn] : turns) {
        const int target = ClipTargets::Number(bone);
        pose.Terms.push_back({target, Channel::TurnX, turn.x});
        pose.Terms.push_back({target, Channel::TurnY, turn.y});
    }
    return pose;
}

void Animator::Step(float seconds) {
    Prepare();
    // A copy, because a behaviour may swap the graph.
    for (const auto& layer : std::vector(m_layers)) layer->Step(seconds * Speed);
    // With no layer playing, the object is left untouched and the wanted gaze waits.
    if (std::ranges::none_of(m_layers, &AnimatorLayer::IsPlaying)) return;

    // The gaze takes the plain seconds, so Speed affects the clips but not how fast the head
    // turns.
    const Pose gaze = FollowGaze(seconds);
    // Claimed before Rest is taken, so that the posture has room for the gaze's bones.
    m_rig.Claim(gaze);
    Rig::Posture posture = m_rig.Rest();
    m_rig.Add(gaze, 1, posture);
    for (const auto& layer : m_layers) layer->AddPosture(posture);
    m_rig.Apply(posture, Object());
}

}  // namespace engine
