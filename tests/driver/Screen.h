#pragma once

#include <random>

#include "driver/Script.h"
#include "framework/Prelude.h"

// What a player sees and can touch at this moment. Points are the engine's: pixels from the bottom left.
namespace tuvo::driver::Screen {

// Where a touch reaches the target. A `Failure` says whether it is missing, hidden or covered.
Vec2 TouchPoint(const Word& target);
// The middle of a target that is shown, covered or not.
Vec2 Centre(const Word& target);
// Where the origin of an active object is seen, even off the screen.
Vec2 Origin(const Word& target);
bool IsVisible(const Word& target);
bool IsTouchable(const Word& target);

// From the back to the front.
std::vector<std::string> Texts();
struct ShownText {
    std::string Text;
    Rect Area;  // in the engine's points
};
std::vector<ShownText> TextsWithAreas();

struct Spot {
    std::string Name;  // with as much of its path as tells it from the others
    Vec2 Point;
};
std::vector<Spot> Touchables();
// The point of one of them, each as likely as the others.
std::optional<Vec2> AnyTouchable(std::mt19937& chance);

// "X,Y" in the pixels of a screenshot.
std::string Describe(Vec2 point);

}  // namespace tuvo::driver::Screen
