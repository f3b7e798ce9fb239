#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a clip can change about an object. Every channel is held as its distance from rest, so poses add up.
struct Channel {
    enum Id { X, Y, Z, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Size, Alpha, Shown, Count };
};

using Offsets = std::array<float, Channel::Count>;

// The objects that clips name, numbered for the whole run. The empty name is the animator's own object.
namespace ClipTargets {
int Number(std::string_view name);
const std::string& Name(int number);
}  // namespace ClipTargets

// Some channels of some objects, away from rest.
class Pose {
public:
    struct Term {
        int Target;
        Channel::Id Moves;
        float Offset;
    };
    using Library = std::map<std::string, Pose, std::less<>>;

    // Reads "smile ~wave*0.5 Head.rz=10 Ear*.r=0,0,20". Throws std::invalid_argument for a bad term.
    static Pose Parse(std::string_view text, const Library& known);
    // Left for right: objects whose names end in L and R change places.
    Pose Mirrored() const;

    std::vector<Term> Terms;

private:
    void Add(const Pose& other, float weight);
    void AddNamed(std::string_view word, const Library& known);
    void AddValues(std::string_view word);
};

}  // namespace engine
