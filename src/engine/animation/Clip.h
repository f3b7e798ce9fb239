#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"

namespace engine {

class ClipSet;
class ContentNode;

// A movement: key poses that ease into one another, with waves and other clips laid over them.
class Clip {
public:
    using Visitor = std::function<void(const Pose& pose, float weight)>;

    // Reads a <clip>, which may use the poses and clips of `known`.
    Clip(const ContentNode& node, const ClipSet& known);

    std::string Name;
    float Length = 0;
    bool Loop = false;

    // The weighted poses whose sum is the clip at this time. One that does not loop holds its end.
    void Sample(float seconds, const Visitor& add) const;
    void VisitAllPoses(const Visitor& visit) const;

private:
    using Curve = float (*)(float);
    struct Key {
        float time;
        Curve arrival;
        Pose pose;
    };
    // A pose weighted by `cycles` rounds of a curve, or, without a curve, faded in and out.
    struct Overlay {
        float from, to, cycles;
        Curve curve;
        Pose pose;

        float WeightAt(float time) const;
    };

    void ReadLine(std::string_view line, const ClipSet& known);
    void CloseKeys();
    void SampleKeys(float time, const Visitor& add) const;

    Pose m_always;
    std::vector<Key> m_keys;
    std::vector<Overlay> m_overlays;
    std::vector<std::shared_ptr<const Clip>> m_mixed;
    bool m_mirrored = false;
};

// Named poses and clips: a <clips> file, or those of an animator graph.
class ClipSet {
public:
    static std::shared_ptr<ClipSet> FromContent(const ContentNode& node);
    // Takes in the files named by `uses`, then the node's own <pose> and <clip> children.
    void Read(const ContentNode& node);

    std::shared_ptr<const Clip> Find(std::string_view name) const;

    Pose::Library Poses;
    std::vector<std::shared_ptr<const Clip>> Clips;  // in the order of reading

private:
    void Include(const ClipSet& other);
};

}  // namespace engine
