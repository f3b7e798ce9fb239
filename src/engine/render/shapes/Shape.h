#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What the shapes that can be drawn together have in common.
struct Finish {
    int Slot = 0;
    std::string Paint;
    float Tone = 0;
    std::string Pattern;
    std::string Picture;
    bool SeeThrough = false;
    bool Flat = false;    // a quad, which can show its material's picture
    bool Mapped = false;  // has a picture area, and so shows its material's picture too

    bool operator==(const Finish&) const = default;
};

// One solid of a model, as content describes it.
struct Shape {
    enum class Kind { Ball, Spot, Box, Capsule, Lathe, Torus, Tube, Prism, Quad, Disc };

    Kind Form = Kind::Ball;
    Mat4 Placement{1};
    Vec3 Size{1};  // bounds it, around its own origin
    std::vector<Vec3> Points;
    float Round = 0;
    float Square = 0;
    float Taper = 0;
    float Cut = 1;
    float Radius = 0;
    float EndRadius = 0;
    float Arc = 360;
    float Hole = 0;
    float Soft = 0;

    // A spot carries the measures of its ball as well.
    Quat Toward{1, 0, 0, 0};
    Vec2 Angle{0};
    int Coat = 1;  // above the spots of lower coats

    Finish Look;
    // The rectangle of the model's xy plane that the material's picture covers, seen along +z. Any shape may have one.
    std::optional<Rect> PictureArea;
    std::string Bone;
    Color Tint;
    Color PatternTint;
    float Cell = 0.25f;
    float Outline = 1;
    float Gloss = 0;
    bool Glow = false;
};

}  // namespace engine
