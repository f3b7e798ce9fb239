/*
 * Reads an animator graph from a content tree and checks it on the way, so that wrong names fail
 * at loading and not during play. FromContent reads the default blend and the clips first, because
 * the layers are resolved against them. Each layer is then read in passes: states, shared ways,
 * and last the states' own ways. Transitions store state indices, so the order of a layer's states
 * must not change afterwards.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

#include "engine/animation/StateBehaviour.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

int StateNamed(const std::string& name, const AnimatorGraph::Layer& layer, const ContentNode& node) {
    const std::optional<int> index = layer.Find(name);
    if (!index) node.Fail("unknown state \"" + name + "\"");
    // Relies on Fail not returning, since the index is empty in that case.
    return *index;
}

// "Flag", "!Flag", "Number=3" or "Number!=3".
AnimatorGraph::Condition ReadCondition(const std::string& word, const ContentNode& node) {
    const std::size_t sign = word.find('=');
    if (sign == std::string::npos) {
        const bool negated = word.starts_with('!');
        // A flag is a comparison with 0: "Flag" becomes "not equal to 0" and "!Flag" becomes
        // "equal to 0".
        return {word.substr(negated ? 1 : 0), 0, negated};
    }
    const std::optional<int> value = ParseInt(word.substr(sign + 1));
    if (sign == 0 || !value) node.FailValue("when");
    const bool equal = word[sign - 1] != '!';
    // For "Number!=3" the sign is at 7 and the character before it is "!", so the name is the
    // first 6 characters and Equal is false.
    return {word.substr(0, equal ? sign : sign - 1), *value, equal};
}

}  // namespace

std::optional<int> AnimatorGraph::Layer::Find(std::string_view state) const {
    // In a layer called "Arms", both "Wave" and "Arms.Wave" find the state "Wave"; another layer's
    // prefix stays on and finds nothing.
    if (state.starts_with(Name + ".")) state.remove_prefix(Name.size() + 1);
    const auto found = std::ranges::find(States, state, &State::Name);
    if (found == States.end()) return std::nullopt;
    return static_cast<int>(found - States.begin());
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::FromContent(const ContentNode& node) {
    if (node.Name != "animator") node.Fail("expected <animator>");
    node.AllowOnly({"uses", "blend", "resource"});
    auto graph = std::make_shared<AnimatorGraph>();
    graph->Blend = node.Get("blend", 0.f);
    graph->Motions.Read(node);
    // States directly under the root form layer 0, and each <layer> child follows in document
    // order. All of them share the root's clips.
    graph->Layers.push_back(graph->ReadLayer(node, "Base Layer"));
    for (const ContentNode& child : node.Children) {
        if (child.Name == "layer") graph->Layers.push_back(graph->ReadLayer(child, child.Get("name")));
    }
    return graph;
}

AnimatorGraph::Layer AnimatorGraph::ReadLayer(const ContentNode& node, std::string name) const {
    Layer layer;
    layer.Name = std::move(name);
    for (const ContentNode& child : node.Children) {
        if (child.Name == "state") {
            if (layer.Find(child.Get("name"))) child.Fail("a second state \"" + child.Get("name") + "\"");
            layer.States.push_back(ReadState(child));
        } else if (child.Name != "go" && child.Name != "clip" && child.Name != "pose" && child.Name != "layer") {
            child.Fail("unknown element <" + child.Name + ">");
        }
    }
    // A graph without states is a plain player of its clips.
    if (layer.States.empty()) {
        // Each clip becomes a state of the same name at speed 1 with no ways out, so it can be
        // played by name and the first clip is the starting state.
        for (const auto& clip : Motions.Clips) layer.States.push_back({clip->Name, {}, clip, 1, {}, {}});
    }
    if (layer.States.empty()) node.Fail("nothing to play");
    // Shared ways come first, so that they interrupt a state's own.
    for (const ContentNode& child : node.Children) {
        if (child.Name == "go") ReadSharedWay(child, layer);
    }
    for (const ContentNode& child : node.Children) {
        // Ways are read only after all states, so they may lead to a state further down. The list
        // of states no longer grows here, which keeps the reference in ReadWaysOut valid.
        if (child.Name == "state") ReadWaysOut(child, layer);
    }
    return layer;
}

AnimatorGraph::State AnimatorGraph::ReadState(const ContentNode& node) const {
    node.AllowOnly({"name", "clip", "tag", "speed", "then", "behaviours"});
    State state;
    state.Name = node.Get("name");
    state.Tag = node.Get("tag", "");
    state.Speed = node.Get("speed", 1.f);
    // Without a "clip" attribute the state's own name must be that of a clip. An explicitly empty
    // one gives a state without motion.
    const std::string clip = node.Get("clip", state.Name);
    state.Motion = Motions.Find(clip);
    if (!state.Motion && !clip.empty()) node.Fail("unknown clip \"" + clip + "\"");
    state.Behaviours = Words(node.Get("behaviours", ""));
    for (const std::string& behaviour : state.Behaviours) {
        // The created behaviour is thrown away; this only tests the name. Each AnimatorLayer makes
        // its own instances.
        if (!Registry<StateBehaviour>::Create(behaviour)) node.Fail("unknown behaviour \"" + behaviour + "\"");
    }
    return state;
}

void AnimatorGraph::ReadWaysOut(const ContentNode& node, Layer& layer) const {
    std::vector<Transition>& ways = layer.States[*layer.Find(node.Get("name"))].Transitions;
    for (const ContentNode& child : node.Children) ways.push_back(ReadTransition(child, layer));
    // "then" is added last, without conditions and after one clip length, so any of the state's
    // other open ways wins over it.
    if (node.Has("then")) ways.push_back({StateNamed(node.Get("then"), layer, node), {}, 1, Blend});
}

void AnimatorGraph::ReadSharedWay(const ContentNode& node, Layer& layer) const {
    const Transition way = ReadTransition(node, layer);
    // Without "from" the way is open in any state, and even when no state is playing. With it,
    // each named state gets its own copy.
    if (!node.Has("from")) layer.FromAnywhere.push_back(way);
    for (const std::string& from : Words(node.Get("from", ""))) {
        layer.States[StateNamed(from, layer, node)].Transitions.push_back(way);
    }
}

AnimatorGraph::Transition AnimatorGraph::ReadTransition(const ContentNode& node, const Layer& layer) const {
    if (node.Name != "go") node.Fail("expected <go>");
    node.AllowOnly({"from", "to", "when", "after", "blend"});
    Transition way;
    way.To = StateNamed(node.Get("to"), layer, node);
    // A way with conditions may open at once, while one without waits for the end of the clip.
    // With after 0.5, a 2 second clip at speed 1 must have played for 1 second.
    way.After = node.Get("after", node.Has("when") ? 0.f : 1.f);
    way.Blend = node.Get("blend", Blend);
    for (const std::string& word : Words(node.Get("when", ""))) way.When.push_back(ReadCondition(word, node));
    return way;
}

}  // namespace engine
