#pragma once

#include <mutex>
#include <span>

#include "engine/scene/Behaviour.h"

namespace engine {

// Rewrites what the audio source on the same object plays. A subclass keeps its public parameters on the main thread
// and copies what the audio thread needs in Tune; the three hooks never run at the same time.
class AudioFilter : public Behaviour {
public:
    // Audio thread. Blocks pass unchanged until the filter has begun.
    void Process(std::span<float> block, int channels);

protected:
    // Once, before the first Tune.
    virtual void Prepare() {}
    // Every frame. False lets blocks pass unchanged.
    virtual bool Tune() = 0;
    virtual void Rewrite(std::span<float> block, int channels) = 0;

private:
    void OnBegin() final;
    void Tick() final;
    void OnDeactivate() final;

    std::mutex m_mutex;
    bool m_running = false;
};

}  // namespace engine
