#pragma once

#include <vector>

#include "engine/audio/Audio.h"

namespace tuvo {

// Stands in for speaker and microphone for as long as it lives: a test pulls what is heard and pushes what is said.
class FakeAudio {
public:
    FakeAudio() { engine::Audio::UseDevice(std::make_unique<Device>(*this)); }
    ~FakeAudio() { engine::Audio::UseDevice(nullptr); }

    std::vector<float> Hear(size_t samples) const {
        std::vector<float> block(samples);
        m_fill(block);
        return block;
    }
    void Say(float level, float seconds) const {
        if (m_heard) m_heard(std::vector<float>(static_cast<size_t>(seconds * Device::SampleRate), level));
    }
    bool IsRecording() const { return static_cast<bool>(m_heard); }

private:
    struct Device : engine::AudioDevice {
        explicit Device(FakeAudio& owner) : Owner(owner) {}

        bool StartOutput(std::function<void(std::span<float>)> fill) override { return !!(Owner.m_fill = fill); }
        bool HasMicrophone() override { return true; }
        bool StartCapture(std::function<void(std::span<const float>)> heard) override {
            return !!(Owner.m_heard = heard);
        }
        void StopCapture() override { Owner.m_heard = nullptr; }

        FakeAudio& Owner;
    };

    std::function<void(std::span<float>)> m_fill;
    std::function<void(std::span<const float>)> m_heard;
};

}  // namespace tuvo
