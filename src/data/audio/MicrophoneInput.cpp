/*
 * Records from the microphone in polled chunks, gathers them while they are loud, and plays them
 * back at a raised pitch once a chunk falls quiet. Listen starts a routine that waits out the
 * first samples and then schedules GetMicData. A quiet chunk leads to ReplayRecoredData, which
 * books the next Listen and so closes the loop. Silence is the common reset: it stops the routine
 * and the timed calls before it drops the microphone they read from.
 */
#include "data/audio/MicrophoneInput.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"

namespace tuvo {

REGISTER_BEHAVIOUR(MicrophoneInput);

namespace {

constexpr std::string_view PARRPT_IDLE_NAME = "ZJM_YW_StandbyBlink";
constexpr std::string_view PARRPT_HEAR_NAME = "ZJM_YW_Hear";
constexpr std::string_view PARRPT_SAY_NAME = "ZJM_YW_Say";

// A microphone crackles as it starts, so its first samples are passed over.
constexpr int c_startPosition = 10000;
constexpr int BufferSeconds = 600;
constexpr float PollInterval = 0.4f;
constexpr float ReplayPitch = 1.5f;

}  // namespace

MicrophoneInput::MicrophoneInput() = default;
MicrophoneInput::~MicrophoneInput() = default;

void MicrophoneInput::Describe(Fields& fields) {
    fields.Add("ParrotAnimator", ParrotAnimator).Add("ParrotAudioSource", ParrotAudioSource);
    fields.Add("VoiceDetectLevel", m_voiceDetectLevel);
    fields.Handler("checkRecordPermission", this, &MicrophoneInput::checkRecordPermission);
}

void MicrophoneInput::OnCreate() {
    // The newest instance wins; the object of an earlier one is destroyed at once.
    if (Instance) Instance->Object().DestroyNow();
    Instance = this;
}

void MicrophoneInput::checkRecordPermission(const std::string& isReocerd) {
    if (isReocerd == "true" && IsActive() && Microphone::IsPresent()) Listen();
}

void MicrophoneInput::Destroy() {
    Silence();
    ParrotAnimator->Play(PARRPT_IDLE_NAME);
}

void MicrophoneInput::Silence() {
    StopAllRoutines();
    CancelAllCalls();
    m_microphone.reset();
    m_recordData.clear();
    m_isRecordingMic = false;
    ParrotAudioSource->Stop();
    ParrotAudioSource->Clip = nullptr;
}

void MicrophoneInput::Listen() {
    Destroy();
    StartRoutine(StartMicRecord());
}

Routine MicrophoneInput::StartMicRecord() {
    m_microphone = std::make_unique<Microphone>(BufferSeconds);
    m_lastReadPosition = c_startPosition;
    while (m_microphone->Position() <= c_startPosition) co_await NextFrame();
    CallRepeatedly("GetMicData", PollInterval, PollInterval, {this, &MicrophoneInput::GetMicData});
}

void MicrophoneInput::GetMicData() {
    const int position = m_microphone->Position();
    const int from = std::exchange(m_lastReadPosition, position);
    if (position - from <= 1) return;

    const std::vector<float> chunk = m_microphone->Read(from, position - from);
    float peak = 0;
    for (const float sample : chunk) peak = std::max(peak, std::abs(sample));

    // The loud chunk that starts a recording is kept, the quiet one that ends it is not. At a
    // level of 0.2, peaks of 0.1, 0.5, 0.3 and 0.1 keep the middle two chunks and then replay
    // them.
    if (m_isRecordingMic && peak < m_voiceDetectLevel) return ReplayRecoredData();
    if (!m_isRecordingMic && peak > m_voiceDetectLevel) {
        m_isRecordingMic = true;
        ParrotAnimator->Play(PARRPT_HEAR_NAME);
    }
    if (m_isRecordingMic) m_recordData.insert(m_recordData.end(), chunk.begin(), chunk.end());
}

void MicrophoneInput::ReplayRecoredData() {
    // Must come before Silence, which empties m_recordData.
    const auto words = AudioClip::FromSamples("parrot", m_recordData, AudioDevice::SampleRate);
    Silence();
    ParrotAnimator->Play(PARRPT_SAY_NAME);
    ParrotAudioSource->Clip = words;
    ParrotAudioSource->Loop = false;
    ParrotAudioSource->Pitch = ReplayPitch;
    ParrotAudioSource->Play();
    // The clip knows nothing of the pitch: a 3-second recording plays in 2 seconds at 1.5, which
    // leaves a second of quiet before listening resumes.
    CallLater("WaitToRestartMic", words->Length(), {this, &MicrophoneInput::Listen});
}

}  // namespace tuvo
