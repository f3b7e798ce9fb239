#pragma once

#include "framework/Prelude.h"

namespace engine {
class Camera;
class Picture;
class Texture;
}  // namespace engine

namespace tuvo {

// A poster that is photographed by a camera of its own, shared and thrown away.
class ScreenShoot : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Shoot(std::shared_ptr<engine::Texture> picture);

private:
    Routine Capture();

    Ref<Camera> ShootCamera;
    Ref<Picture> Texture;
    int width = 640;
    int height = 1136;
};

}  // namespace tuvo
