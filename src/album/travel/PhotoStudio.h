#pragma once

#include <memory>
#include <string>

#include "framework/Prelude.h"

namespace engine {
class Texture;
}

namespace tuvo {

// One outing's scenery in the photo studio: where the friend stands, how it poses, and the sky and light.
class PhotoSet : public Behaviour {
public:
    std::string Pose = "standby";
    float PoseTime = 0.3f;
    float Turn = 0;
    Color Sky{0.7f, 0.88f, 0.98f, 1};
    Color Light = Color::White();

    void Describe(Fields& fields) override;
};

// Takes the outing photos with the game's own friends in its own scenery, far below the scene on a layer that only
// its lens sees. A photo is taken once and kept as a picture file.
class PhotoStudio {
public:
    static constexpr const char* StudioPath = "Travel/PhotoStudio";
    static constexpr int Width = 480;
    static constexpr int Height = 360;

    // The friend of an animal kind of the photo table.
    static int RoleOf(int kind);
    // Null when the studio cannot be set up; otherwise the picture, also written to `path`.
    static std::shared_ptr<engine::Texture> Take(int kind, int photo, const std::string& path);
};

}  // namespace tuvo
