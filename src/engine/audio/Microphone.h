#pragma once

#include <mutex>
#include <span>
#include <vector>

namespace engine {

// A recording from the default microphone at AudioDevice::SampleRate into a buffer that wraps round. The device
// records for as long as this object lives; there is one at a time.
class Microphone {
public:
    static bool IsPresent();

    // When the device refuses, the position simply stays at 0.
    explicit Microphone(int seconds);
    ~Microphone();

    // Where the next sample will be written.
    int Position() const;
    // Fewer than `count` when the buffer does not hold that many from `from` on.
    std::vector<float> Read(int from, int count) const;

private:
    void Write(std::span<const float> samples);

    mutable std::mutex m_mutex;
    std::vector<float> m_buffer;  // grows as it fills
    size_t m_capacity;
    size_t m_position = 0;
};

}  // namespace engine
