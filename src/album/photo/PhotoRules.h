#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace tuvo::PhotoRules {

constexpr float MinScale = 320;
constexpr float MaxScale = 800;
constexpr int PoseCount = 6;

// The folder of the phone's pictures where photos of the game go, made when missing: what the gallery shows.
std::string PhotoFolder();
// "image" and the local year, month, day, hour, minute and second, without leading zeros, then ".png".
std::string PhotoName(const DateTime& now);
// Starts saving a photo taken now into `PhotoFolder`. A name that is taken gets a number of its own, so an older
// photo is never replaced. Its path, of which `Capture::Saved` tells; empty when the disk refused it at once.
std::string KeepPhoto(const engine::Texture& picture);
// Once the saving is over: whether the photo is on the disk whole, and then the gallery is asked to show it.
bool ShowKept(const std::string& path);
// What the player is told of a photo that the disk refused.
constexpr const char* NotKeptText = "照片没存上：磁盘满了或不能写入。";
// Where the character may stand in the window.
Vec3 ClampRolePosition(Vec3 position);
// Fingers that came `spread` pixels further apart grow the character from `scale`.
float PinchScale(float scale, float spread);
// After pose 6 comes pose 1.
int NextPose(int pose);
// Frames cycle none, 1, ..., `frames`, none.
int NextFrame(int frame, int frames);
// The character the window opens on: the one last shown while it may be shown, else the own pet's.
int OpeningRole(int userRole, int lastShown, bool lastShownBought);

}  // namespace tuvo::PhotoRules
