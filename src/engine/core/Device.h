#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {

enum class Reachability { None, MobileData, LocalNetwork };

// What the game runs on. The host (the desktop program or the test driver) fills it in before the first frame.
struct Device {
    // "Screen" is the game's portrait view, in pixels.
    static inline int ScreenWidth = 640;
    static inline int ScreenHeight = 1136;
    static inline float Dpi = 160;
    static Vec2 ScreenSize() { return Vec2(ScreenWidth, ScreenHeight); }

    // Where the player's files go.
    static inline std::string DataFolder;
    static inline Reachability Network = Reachability::LocalNetwork;

    static inline std::string Model = "Desktop";
    static inline std::string OperatingSystem = "Linux";
    static inline int MemoryMegabytes = 4096;
    static inline int GraphicsMemoryMegabytes = 512;
    static inline int ProcessorCount = 4;

    // Sensors and game controllers, as the host finds them.
    static inline bool HasGyroscope = false;
    static inline std::vector<std::string> JoystickNames;

    // Set by the game, read by the host.
    static inline int TargetFrameRate = 30;
    static inline bool CompensateSensors = false;
    // A display mode to switch to, full screen; the host clears it once it has tried.
    static inline std::optional<Vec2> RequestedResolution;
    static inline bool QuitRequested = false;

    // Asks the host to show a web page.
    static inline Event<const std::string&> OpenUrl;
};

}  // namespace engine
