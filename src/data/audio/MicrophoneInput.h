#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Microphone;
}  // namespace engine

namespace tuvo {

// The parrot's ear and beak: keeps what the player says until it falls quiet, then repeats it higher and faster.
class MicrophoneInput : public Behaviour {
public:
    static inline Ref<MicrophoneInput> Instance;

    MicrophoneInput();
    ~MicrophoneInput() override;

    void Describe(Fields& fields) override;

    // The platform's answer to the permission request. Listening starts on "true", while the parrot is shown.
    void checkRecordPermission(const std::string& isReocerd);
    // Ends listening and speaking, and lets the microphone go.
    void Destroy();

private:
    void OnCreate() override;

    Routine StartMicRecord();
    void Listen();
    void GetMicData();
    void ReplayRecoredData();
    void Silence();

    Ref<Animator> ParrotAnimator;
    Ref<AudioSource> ParrotAudioSource;
    float m_voiceDetectLevel = 0.2f;
    std::unique_ptr<Microphone> m_microphone;
    std::vector<float> m_recordData;
    int m_lastReadPosition = 0;
    bool m_isRecordingMic = false;
};

}  // namespace tuvo
