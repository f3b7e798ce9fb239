#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Controls for tuning panels, declared anew in every `OnDebugPanel` and drawn over the interface. Areas are in screen
// pixels from the top-left corner. Each control answers its value after the player's touch.
namespace engine::DebugControls {

void Box(Rect area, std::string_view title);
void Text(Rect area, std::string_view text);
bool Switch(Rect area, bool on, std::string_view text);
float HorizontalSlider(Rect area, float value, float left, float right);
float VerticalSlider(Rect area, float value, float top, float bottom);
int Choice(Rect area, int chosen, const std::vector<std::string>& options);

}  // namespace engine::DebugControls
