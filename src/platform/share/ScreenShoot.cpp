/*
 * Puts a picture on a poster, renders it with the poster's camera, saves a PNG and shares it. The
 * work runs as a routine that waits for the end of the frame.
 */
#include "platform/share/ScreenShoot.h"

#include "core/Main.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "platform/SDKManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ScreenShoot);

void ScreenShoot::Describe(Fields& fields) {
    fields.Add("ShootCamera", ShootCamera).Add("Texture", Texture).Add("width", width).Add("height", height);
}

void ScreenShoot::Shoot(std::shared_ptr<engine::Texture> picture) {
    Texture->Image = std::move(picture);
    StartRoutine(Capture());
}

Routine ScreenShoot::Capture() {
    co_await EndOfFrame();
    const std::string path = Main::Instance->SDKManager->GetImagePath() + "/Screenshot.png";
    const bool saved = ShootCamera->Render(width - 2, height)->SavePng(path);
    // The poster goes whether or not saving worked. From here on the routine uses the local path
    // and no members, and does not wait again.
    Object().Destroy();
    if (!saved) co_return;
    Log::Info(Format("截屏了一张照片: {0}", path));
    Main::Instance->SDKManager->ShareImage(path);
}

}  // namespace tuvo
