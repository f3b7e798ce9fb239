#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Texture;

// What a device camera sees, as a texture for a material to show, filled anew each frame while it plays. Frames come
// as the phone's sensors give them, on their side: the first camera's show the room upright once turned by 270 degrees
// about the view, and the others' once turned by 90. A desktop has no camera: each of its two shows a softly lit room
// of our own, moving a little as in a hand, and the setting `camera.allowed` (true) can refuse them.
class CameraFeed {
public:
    // The back camera first.
    static std::vector<std::string> Devices();

    // Asks the player for the right to use the cameras; a routine waits for the answer with `co_await`.
    static Wait RequestPermission();
    static bool HasPermission();

    // Of the device of that name, or of the first; `width` by `height` pixels of landscape.
    CameraFeed(const std::string& device, int width, int height, int framesPerSecond = 30);
    CameraFeed(const CameraFeed&) = delete;
    ~CameraFeed();

    // False, and no picture, while the player has not allowed the cameras.
    bool Play();
    // Keeps the last frame.
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_playing; }

    const std::string& Device() const { return m_device; }
    const std::shared_ptr<Texture>& Picture() const { return m_picture; }

    // Brings each playing picture up to date; the frame loop calls it.
    static void AdvanceAll();

private:
    void Advance();

    std::string m_device;
    int m_interval;  // milliseconds between frames
    std::shared_ptr<Texture> m_picture;
    std::vector<std::uint8_t> m_scene;  // larger than a frame, which moves about in it
    int m_sceneWidth = 0;
    int m_sceneHeight = 0;
    bool m_playing = false;
    double m_lastFrame = -1;
};

}  // namespace engine
