/*
 * Turns the text of a clip into keys in order of time, overlays and mixed-in clips, and plays it
 * back as weighted poses handed to a visitor. The constructor takes the attributes first, because
 * ReadLine needs the length and the mirror flag; CloseKeys then adds the outer keys between which
 * SampleKeys blends. A clip set is filled in reading order, so a pose or clip can use only what
 * came earlier or through `uses`.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// In seconds, at each end of an "add" span. A span shorter than twice this never reaches full
// weight: one of 0.12 s peaks halfway, at 0.06 / 0.12 = 0.5.
constexpr float OverlayFade = 0.12f;

struct NamedCurve {
    std::string_view name;
    float (*at)(float);
};

float Smooth(float t) { return Eased(Ease::InOutSine, t); }

// How the blend runs towards the key that names the curve. "back" passes 1 on its way, which gives
// the previous pose a negative weight; "step" holds the previous pose until the key's own time.
constexpr NamedCurve Arrivals[] = {
    {"smooth", Smooth},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return Eased(Ease::InQuad, t); }},
    {"out", [](float t) { return Eased(Ease::OutQuad, t); }},
    {"back", [](float t) { return Eased(Ease::OutBack, t); }},
    {"step", [](float t) { return t < 1 ? 0.f : 1.f; }},
};

// Each over one round, from 0 to 1.
constexpr NamedCurve Waves[] = {
    {"wave", [](float t) { return std::sin(2 * Pi * t); }},
    {"pulse", [](float t) { return 0.5f - 0.5f * std::cos(2 * Pi * t); }},
    {"hop", [](float t) { return std::abs(std::sin(Pi * t)); }},
};

// Null for an unknown name, which lets ReadLine try the arrivals first and then the waves.
template <std::size_t N>
auto FindCurve(const NamedCurve (&curves)[N], std::string_view name) {
    const auto found = std::ranges::find(curves, name, &NamedCurve::name);
    return found == std::end(curves) ? nullptr : found->at;
}

float NumberOf(std::string_view text) {
    const std::optional<double> number = ParseDouble(text);
    if (!number) throw std::invalid_argument(Format("bad number \"{}\"", text));
    return static_cast<float>(*number);
}

}  // namespace

Clip::Clip(const ContentNode& node, const ClipSet& known) {
    node.AllowOnly({"name", "length", "loop", "with", "mirror"});
    Name = node.Get("name");
    Length = node.Get("length", 0.f);
    Loop = node.Get("loop", false);
    m_mirrored = node.Get("mirror", false);
    // The clip under construction is not yet in `known`, so it can mix in neither itself nor a
    // later clip, and the recursion in Sample must end.
    for (const std::string& name : Words(node.Get("with", ""))) {
        m_mixed.push_back(known.Find(name));
        if (!m_mixed.back()) node.Fail("unknown clip \"" + name + "\"");
    }
    for (const std::string& line : Split(ReplaceAll(node.Text, ";", "\n"), '\n')) {
        try {
            if (!Trim(line).empty()) ReadLine(Trim(line), known);
        } catch (const std::invalid_argument& error) {
            node.Fail(Format("clip \"{}\": {}", Name, error.what()));
        }
    }
    // ReadLine keeps the keys in order, so the last one is the latest. Overlays do not count here:
    // a clip made of nothing but waves must state its length.
    if (Length <= 0 && !m_keys.empty()) Length = m_keys.back().time;
    if (Length <= 0) node.Fail("clip \"" + Name + "\" needs a length");
    if (!m_keys.empty() && m_keys.back().time > Length) node.Fail("clip \"" + Name + "\" has a key past its end");
    CloseKeys();
}

// "when [how [cycles]]: pose", where `when` is a time, two joined by a hyphen, or "all".
void Clip::ReadLine(std::string_view line, const ClipSet& known) {
    const std::size_t colon = line.find(':');
    const std::vector<std::string> head = Words(line.substr(0, colon));
    if (colon == std::string_view::npos || head.empty()) throw std::invalid_argument(Format("no time in \"{}\"", line));
    Pose pose = Pose::Parse(line.substr(colon + 1), known.Poses);
    if (m_mirrored) pose = pose.Mirrored();

    const bool whole = head[0] == "all";
    if (whole && head.size() == 1) {
        // A constant part, added at full weight at every moment. Several such lines pile up.
        m_always.Terms.insert(m_always.Terms.end(), pose.Terms.begin(), pose.Terms.end());
        return;
    }
    // A length taken from the last key is known only after all lines are read, too late for this
    // span.
    if (whole && Length <= 0) throw std::invalid_argument("\"all\" needs a length");
    // A single time is both front and back. "0.2-0.5: smile" makes two keys with one pose, which
    // holds it between them.
    const std::vector<std::string> times = Split(head[0], '-');
    const float from = whole ? 0 : NumberOf(times.front());
    const float to = whole ? Length : NumberOf(times.back());
    const std::string how = head.size() > 1 ? head[1] : "smooth";

    if (const Curve arrival = FindCurve(Arrivals, how)) {
        // A key at the same time as the last one is allowed and makes the pose jump there.
        if (to < from || (!m_keys.empty() && from < m_keys.back().time)) {
            throw std::invalid_argument(Format("key at {} is out of order", from));
        }
        m_keys.push_back({from, arrival, pose});
        if (to > from) m_keys.push_back({to, arrival, pose});
        return;
    }
    // For "add" the curve stays null, which tells WeightAt to fade the pose in and out instead.
    const Curve wave = FindCurve(Waves, how);
    if (!wave && how != "add") throw std::invalid_argument("unknown easing \"" + how + "\"");
    // WeightAt divides by the span when there is a curve.
    if (to <= from) throw std::invalid_argument("\"" + how + "\" needs a span of time");
    m_overlays.push_back({from, to, head.size() > 2 ? NumberOf(head[2]) : 1, wave, pose});
}

// A clip starts at rest and ends at rest, a loop where it started, unless keys say otherwise.
void Clip::CloseKeys() {
    if (m_keys.empty() || m_keys.front().time > 0) m_keys.insert(m_keys.begin(), {0, Smooth, {}});
    // A loop ends on its first pose, so nothing jumps when it wraps. That pose is rest if the line
    // above had to insert it.
    if (m_keys.back().time < Length) m_keys.push_back({Length, Smooth, Loop ? m_keys.front().pose : Pose()});
}

float Clip::Overlay::WeightAt(float time) const {
    if (time < from || time > to) return 0;
    // "1-3 wave 2" at 1.25 s gives 0.25 / 2 * 2 = 0.25 of a round, the top of the sine, so the
    // weight is 1.
    if (curve) return curve((time - from) / (to - from) * cycles);
    return Smooth(Clamp01(std::min(time - from, to - time) / OverlayFade));
}

void Clip::Sample(float seconds, const Visitor& add) const {
    const float time = Loop ? Repeat(seconds, Length) : std::clamp(seconds, 0.f, Length);
    add(m_always, 1);
    SampleKeys(time, add);
    for (const Overlay& overlay : m_overlays) {
        if (const float weight = overlay.WeightAt(time); weight != 0) add(overlay.pose, weight);
    }
    // The others get the unwrapped seconds, since each wraps or holds by its own length. They are
    // shared, so mirroring happens on the way out, whereas this clip's own poses were mirrored
    // when read.
    for (const auto& other : m_mixed) {
        other->Sample(seconds, [&](const Pose& pose, float weight) {
            m_mirrored ? add(pose.Mirrored(), weight) : add(pose, weight);
        });
    }
}

void Clip::SampleKeys(float time, const Visitor& add) const {
    // The first key later than `time`. None is left at the very end, where the last pose holds.
    // CloseKeys put a key at 0, so there is always one before `next`, and the two times differ
    // even where keys coincide.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.end()) return add(m_keys.back().pose, 1);
    const Key& previous = *std::prev(next);
    // With linear keys at 0 and 0.4, time 0.1 gives a share of 0.25: the previous pose counts 0.75
    // and the next 0.25.
    const float share = next->arrival((time - previous.time) / (next->time - previous.time));
    add(previous.pose, 1 - share);
    add(next->pose, share);
}

// Passes every pose that Sample may ever pass, mirrored alike, so that a rig can claim the
// channels beforehand. The weight of 1 carries no meaning.
void Clip::VisitAllPoses(const Visitor& visit) const {
    visit(m_always, 1);
    for (const Key& key : m_keys) visit(key.pose, 1);
    for (const Overlay& overlay : m_overlays) visit(overlay.pose, 1);
    for (const auto& other : m_mixed) {
        other->VisitAllPoses([&](const Pose& pose, float) { visit(m_mirrored ? pose.Mirrored() : pose, 1); });
    }
}

std::shared_ptr<ClipSet> ClipSet::FromContent(const ContentNode& node) {
    if (node.Name != "clips") node.Fail("expected <clips>");
    auto set = std::make_shared<ClipSet>();
    set->Read(node);
    return set;
}

void ClipSet::Read(const ContentNode& node) {
    for (const std::string& path : Words(node.Get("uses", ""))) {
        const std::shared_ptr<ClipSet> other = Resources::Find<ClipSet>(path);
        if (!other) node.Fail("no clips at \"" + path + "\"");
        Include(*other);
    }
    for (const ContentNode& child : node.Children) {
        if (child.Name == "clip") {
            // Names that came through `uses` count as well, so a clip cannot replace an included
            // one. A pose can.
            if (Find(child.Get("name"))) child.Fail("a second clip \"" + child.Get("name") + "\"");
            Clips.push_back(std::make_shared<Clip>(child, *this));
        } else if (child.Name == "pose") {
            try {
                // The right side is evaluated first, so a pose may build on an earlier one of its
                // own name. Clips already read keep the old terms, which they copied.
                Poses[child.Get("name")] = Pose::Parse(child.Text, Poses);
            } catch (const std::invalid_argument& error) {
                child.Fail(error.what());
            }
        }
    }
}

// What is already here wins, so a clip reached through two files arrives once and without an
// error.
void ClipSet::Include(const ClipSet& other) {
    Poses.insert(other.Poses.begin(), other.Poses.end());
    for (const auto& clip : other.Clips) {
        if (!Find(clip->Name)) Clips.push_back(clip);
    }
}

std::shared_ptr<const Clip> ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : *found;
}

}  // namespace engine
