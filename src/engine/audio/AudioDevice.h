#pragma once

#include <functional>
#include <memory>
#include <span>

namespace engine {

// The speaker and the microphone: one channel of float samples each, exchanged on the device's own threads.
class AudioDevice {
public:
    static constexpr int SampleRate = 44100;

    virtual ~AudioDevice() = default;

    // False when there is no speaker. `fill` is called until the device is destroyed.
    virtual bool StartOutput(std::function<void(std::span<float>)> fill) = 0;

    virtual bool HasMicrophone() = 0;
    virtual bool StartCapture(std::function<void(std::span<const float>)> heard) = 0;
    // `heard` is not called once this has returned.
    virtual void StopCapture() = 0;
};

// The machine's own devices; null when it has no sound system.
std::unique_ptr<AudioDevice> OpenSystemAudioDevice();

}  // namespace engine
