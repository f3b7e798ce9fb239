#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioFilter;

// Sums the sounding clips into blocks on the audio thread. Every change of loudness is a short ramp, so that stopping
// or pausing never clicks. All operations are safe on any thread.
class Mixer {
public:
    struct Controls {
        float Volume = 1;
        float Pitch = 1;
        bool Loop = false;
        bool Paused = false;
        std::vector<AudioFilter*> Filters;
    };

    static Mixer& Instance();

    // The answer names the voice; once it has ended, Update and Stop ignore it.
    int Start(AudioClip& clip, float from, const Controls& controls);
    void Update(int voice, const Controls& controls);
    void Stop(int voice);
    // The filter is not called once this has returned.
    void Forget(const AudioFilter* filter);

    void SetMuted(bool muted);
    void SetSuspended(bool suspended);

    void Mix(std::span<float> block);

private:
    struct Voice {
        int Id = 0;
        AudioClip::Samples Samples;
        double Step = 1;  // clip samples per output sample at pitch 1
        double Cursor = 0;
        float Gain = 0;
        bool Stopping = false;
        bool Ended = false;
        Controls Wanted;
    };

    Voice* Find(int id);
    void Render(Voice& voice, std::span<float> block) const;

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<float> m_scratch;
    int m_lastId = 0;
    bool m_muted = false;
    bool m_suspended = false;
};

}  // namespace engine
