/*
 * Owns the one sound device and lets its output pull blocks from the mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine::Audio {
namespace {

struct Output {
    std::unique_ptr<AudioDevice> Device;
    bool HasSpeaker = false;
};

Output& Current() {
    static Output output;
    return output;
}

}  // namespace

void UseDevice(std::unique_ptr<AudioDevice> device) {
    Output& output = Current();
    // Destroys the previous device first, which ends its calls into the mixer.
    output.Device = std::move(device);
    if (!output.Device) AudioClip::AwaitSyntheses();
    // False without a device too; sources then start no voices.
    output.HasSpeaker =
        output.Device && output.Device->StartOutput([](std::span<float> block) { Mixer::Instance().Mix(block); });
}

AudioDevice* Device() { return Current().Device.get(); }

bool HasSpeaker() { return Current().HasSpeaker; }

Event<const std::string&>& Played() {
    static Event<const std::string&> played;
    return played;
}

}  // namespace engine::Audio
