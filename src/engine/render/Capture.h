#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Pictures of what the screen shows, as a phone's screenshot or a shared photo takes them.
namespace Capture {

// The whole frame, as it would be drawn now; opaque, as it lies on black.
std::shared_ptr<Texture> Screen();
// A rectangle of it, in screen pixels from the bottom left, cut to the screen; null when nothing of it is left.
std::shared_ptr<Texture> Screen(Rect pixels);
// Writes a PNG file named `name` into `folder`, which is made when it is missing. An older picture is never replaced:
// a name that is taken gets "-2", "-3", ... before its ".png". The path it will have; empty when the disk refused.
// The picture is encoded on a thread of its own, since that takes longer than a frame; the file is there, whole,
// after `FinishSaving`, and in any case at exit, unless the disk refused it then. Until then it has no file of its own.
std::string SavePng(const Texture& picture, const std::string& folder, const std::string& name);
// Whether the picture of that path is on the disk whole, or nothing while it is being written: a disk that fills up
// refuses it only then, and the file goes.
std::optional<bool> Saved(const std::string& path);
// Waits until every picture is written or refused.
void FinishSaving();

}  // namespace Capture
}  // namespace engine
