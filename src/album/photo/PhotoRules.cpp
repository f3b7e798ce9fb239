/*
 * Applies the small rules of the photo window: where photos go and what they are called, how far
 * the character moves and grows, and which pose, frame or character comes next. KeepPhoto starts a
 * save and returns a path, which ShowKept takes later.
 */
#include "album/photo/PhotoRules.h"

#include <algorithm>

#include "album/photo/ARDataControl.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/render/Capture.h"
#include "framework/Prelude.h"
#include "platform/SDKManager.h"

namespace tuvo::PhotoRules {

std::string PhotoFolder() { return Main::Instance->SDKManager->GetSdcardPath() + "/TuvoARPhoto"; }

std::string PhotoName(const DateTime& now) {
    return Format("image{}{}{}{}{}{}.png", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
}

std::string KeepPhoto(const engine::Texture& picture) {
    return Capture::SavePng(picture, PhotoFolder(), PhotoName(Clock::Now()));
}

bool ShowKept(const std::string& path) {
    // An empty answer counts as not saved, so the gallery is not asked to show the photo.
    if (!Capture::Saved(path).value_or(false)) return false;
    Main::Instance->SDKManager->ReflashPhoto(path);
    return true;
}

Vec3 ClampRolePosition(Vec3 position) {
    return {std::clamp(position.x, -300.0f, 300.0f), std::clamp(position.y, -660.0f, 240.0f), position.z};
}

// Each pixel adds 0.64: a spread of 100 takes 320 to 384, and a negative spread shrinks.
float PinchScale(float scale, float spread) { return std::clamp(spread * 320 * 0.002f + scale, MinScale, MaxScale); }

int NextPose(int pose) { return pose >= PoseCount ? 1 : pose + 1; }

// With 3 frames, 3 goes to 0; with none, 0 stays 0.
int NextFrame(int frame, int frames) { return frame < frames ? frame + 1 : 0; }

int OpeningRole(int userRole, int lastShown, bool lastShownBought) {
    const int own = userRole == static_cast<int>(UserManager::Role::Big) ? static_cast<int>(ARRole::Big)
                                                                         : static_cast<int>(ARRole::Two);
    return lastShown == own || lastShownBought ? lastShown : own;
}

}  // namespace tuvo::PhotoRules
