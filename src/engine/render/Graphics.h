#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Backend.h"

namespace engine {

class SceneObject;
class Texture;
struct DrawList;

// Turns the scene into pictures. With no back end open, the first picture that is asked for opens one off screen.
namespace Graphics {

// Draws with the GL ES 3 context that is current, until `Close`. The window needs neither depth nor multisampling.
// `showsBoxes`: the host can show boxes of the window's back buffer and keep the rest as shown, so that a frame draws
// only its changed boxes there; otherwise each frame that is shown is drawn there whole, as a swap leaves the buffer
// undefined. Throws when the context is of no use.
void OpenOnCurrentContext(bool showsBoxes = false);
// Draws without a display. False when this machine cannot.
bool OpenOffscreen();
void Close();
// Whether pictures are being drawn, by a window or off screen.
bool IsOpen();

// Draws all cameras at `Device::ScreenSize()` into a window of `window` pixels, with the picture's bottom left corner
// at `corner`; the rest of the window is black. Gives what the host is to show: a frame in which nothing changed since
// the last one shown gives nothing, unless `again`, as when the window was uncovered, which gives the whole window.
WindowChanges DrawFrame(glm::ivec2 corner, glm::ivec2 window, bool again = false);
// Spends about `seconds` on making ahead what the first frames of scenes would otherwise wait for, as on a logo.
// False once nothing is left, or with no back end open.
bool Prepare(double seconds);
// Frames are drawn only where they changed since the last one; this draws them whole, to compare the two.
void DrawWholeFrames(bool whole);
// The same picture in memory.
std::shared_ptr<Texture> Screenshot();
// The models of an object tree, which may be a template, turned by `angles` and fitted into a clear picture.
std::shared_ptr<Texture> Portrait(const SceneObject& root, int width, int height, Vec3 angles = {0, 0, 0});
std::shared_ptr<Texture> Render(DrawList list, int width, int height);

}  // namespace Graphics
}  // namespace engine
