#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Delegate.h"

// The sound system, as the host sees it. Without a device nothing is heard, but sources still advance and end.
namespace engine::Audio {

// The host passes OpenSystemAudioDevice() at start and null before it exits.
void UseDevice(std::unique_ptr<AudioDevice> device);
AudioDevice* Device();
bool HasSpeaker();

// Raised with the clip's name whenever a source starts.
Event<const std::string&>& Played();

}  // namespace engine::Audio
