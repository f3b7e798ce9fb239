/*
 * Parses pose text into a flat list of terms, each the distance from rest of one channel of one
 * target. Words with "=" go through AddValues and the rest through AddNamed, and both end in Add,
 * so weights and mirrored halves are worked out at once and a pose keeps no link to those it was
 * built from.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {
namespace {

struct ChannelGroup {
    std::string_view name;
    Channel::Id first;
    int count;
    float rest;
};

// AddValues counts up from `first`, so each group relies on the order of Channel::Id. The last
// number is the value at rest: "sx=1.2" is kept as 0.2.
constexpr ChannelGroup Groups[] = {
    {"p", Channel::X, 3, 0},       {"x", Channel::X, 1, 0},         {"y", Channel::Y, 1, 0},
    {"z", Channel::Z, 1, 0},       {"r", Channel::TurnX, 3, 0},     {"rx", Channel::TurnX, 1, 0},
    {"ry", Channel::TurnY, 1, 0},  {"rz", Channel::TurnZ, 1, 0},    {"s", Channel::ScaleX, 3, 1},
    {"sx", Channel::ScaleX, 1, 1}, {"sy", Channel::ScaleY, 1, 1},   {"sz", Channel::ScaleZ, 1, 1},
    {"size", Channel::Size, 1, 0}, {"alpha", Channel::Alpha, 1, 1}, {"shown", Channel::Shown, 1, 1},
};

// A deque, because growing at its end leaves references to older names valid, and Name hands those
// out.
std::deque<std::string>& TargetNames() {
    static std::deque<std::string> names;
    return names;
}

[[noreturn]] void Reject(std::string_view problem, std::string_view word) {
    throw std::invalid_argument(Format("{} in \"{}\"", problem, word));
}

float NumberOf(std::string_view text, std::string_view word) {
    const std::optional<double> number = ParseDouble(text);
    if (!number) Reject("bad number", word);
    return static_cast<float>(*number);
}

// "HandL" gives the number of "HandR", adding that name if it is new. A name with neither ending
// is its own twin.
int Twin(int target) {
    std::string name = ClipTargets::Name(target);
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return ClipTargets::Number(name);
}

}  // namespace

// A name keeps its number for good, since nothing is ever removed. A new one gets the old size of
// the table.
int ClipTargets::Number(std::string_view name) {
    std::deque<std::string>& names = TargetNames();
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

const std::string& ClipTargets::Name(int number) { return TargetNames().at(number); }

Pose Pose::Parse(std::string_view text, const Library& known) {
    Pose pose;
    for (const std::string& word : Words(text)) {
        if (word.find('=') == std::string::npos) {
            pose.AddNamed(word, known);
        } else {
            pose.AddValues(word);
        }
    }
    return pose;
}

Pose Pose::Mirrored() const {
    Pose mirrored = *this;
    for (Term& term : mirrored.Terms) {
        term.Target = Twin(term.Target);
        // Mirroring across the plane x = 0 reverses movement along x and turns about y and z; a
        // turn about x and all scales stay.
        const bool flips = term.Moves == Channel::X || term.Moves == Channel::TurnY || term.Moves == Channel::TurnZ;
        if (flips) term.Offset = -term.Offset;
    }
    return mirrored;
}

void Pose::Add(const Pose& other, float weight) {
    // Terms for the same channel are not merged. They add up when a rig sums them.
    for (const Term& term : other.Terms) Terms.push_back({term.Target, term.Moves, term.Offset * weight});
}

void Pose::AddNamed(std::string_view word, const Library& known) {
    const bool mirrored = word.starts_with('~');
    const std::string_view rest = word.substr(mirrored ? 1 : 0);
    // "~wave*0.5" leaves "wave*0.5" here: the name is "wave", the weight 0.5, and the pose is
    // mirrored before it is weighted.
    const std::size_t star = rest.find('*');
    const auto found = known.find(rest.substr(0, star));
    if (found == known.end()) Reject("unknown pose", word);
    const float weight = star == std::string_view::npos ? 1 : NumberOf(rest.substr(star + 1), word);
    Add(mirrored ? found->second.Mirrored() : found->second, weight);
}

void Pose::AddValues(std::string_view word) {
    const std::string_view left = word.substr(0, word.find('='));
    // The last dot, so the object's name may contain dots itself.
    const std::size_t dot = left.rfind('.');
    const bool ownObject = dot == std::string_view::npos;
    const auto group = std::ranges::find(Groups, ownObject ? left : left.substr(dot + 1), &ChannelGroup::name);
    if (group == std::end(Groups)) Reject("unknown channel", word);
    const std::vector<std::string> values = Split(word.substr(left.size() + 1), ',');
    // A single number serves the whole group: "s=1.2" sets three scales.
    if (values.size() != 1 && std::ssize(values) != group->count) Reject("wrong count of numbers", word);

    std::string target(ownObject ? "" : left.substr(0, dot));
    const bool pair = target.ends_with('*');
    // The numbers are meant for the right side. "Ear*.r=0,0,20" turns EarR by 20 about z and EarL
    // by -20.
    if (pair) target.back() = 'R';
    Pose one;
    for (int i = 0; i < group->count; ++i) {
        const float offset = NumberOf(values[i % values.size()], word) - group->rest;
        one.Terms.push_back({ClipTargets::Number(target), static_cast<Channel::Id>(group->first + i), offset});
    }
    Add(one, 1);
    if (pair) Add(one.Mirrored(), 1);
}

}  // namespace engine
