#pragma once

#include "engine/audio/AudioFilter.h"
#include "framework/Prelude.h"

namespace tuvo {

// A sound effect for the audio source on the same object. Switching it off and on keeps its history.
class SwitchedFilter : public AudioFilter {
public:
    void Describe(Fields& fields) override;

    bool filterOn = true;
};

// Gains for the bands below 880 Hz, above 5000 Hz and between them.
class SEF_Equalizer : public SwitchedFilter {
public:
    void Describe(Fields& fields) override;

    float lowFreq = 1;
    float midFreq = 1;
    float highFreq = 1;

private:
    bool Tune() override;
    void Rewrite(std::span<float> block, int channels) override;

    Vec3 m_gains{1};
    std::array<float, 4> m_lowPoles{};
    std::array<float, 4> m_highPoles{};
    std::array<float, 3> m_history{};
};

// The two-pole filters differ only in how they work out their coefficients.
class SecondOrderFilter : public SwitchedFilter {
public:
    void Describe(Fields& fields) override;

    float cutoffFrequency;
    float resonance;

protected:
    struct Coefficients {
        float A0, A1, A2, B1, B2;
    };

    SecondOrderFilter(float cutoff, float startResonance) : cutoffFrequency(cutoff), resonance(startResonance) {}
    // `cutoff` is a fraction of the sample rate.
    virtual Coefficients Design(float cutoff) const = 0;

private:
    bool Tune() override;
    void Rewrite(std::span<float> block, int channels) override;

    Coefficients m_coefficients{};
    float m_in1 = 0, m_in2 = 0, m_out1 = 0, m_out2 = 0;
};

// A low-pass whose resonance is in decibels.
class SEF_biquad : public SecondOrderFilter {
public:
    SEF_biquad() : SecondOrderFilter(1000, 0) {}

private:
    Coefficients Design(float cutoff) const override;
};

// In this and the low-pass, resonance is the damping: lower values ring more.
class SEF_highpass : public SecondOrderFilter {
public:
    SEF_highpass() : SecondOrderFilter(50, 0.2f) {}

private:
    Coefficients Design(float cutoff) const override;
};

class SEF_lowpass : public SecondOrderFilter {
public:
    SEF_lowpass() : SecondOrderFilter(1000, 0.2f) {}

private:
    Coefficients Design(float cutoff) const override;
};

// An echo with feedback.
class SEF_delay : public SwitchedFilter {
public:
    static constexpr int bufferSize = 64000;

    void Describe(Fields& fields) override;

    int sampesInDelay = 70;
    float delayBlend = 0.7f;
    float delayVolume = 0.7f;
    float feedbackVolume = 0.5f;

private:
    void Prepare() override;
    bool Tune() override;
    void Rewrite(std::span<float> block, int channels) override;

    std::vector<float> m_line;
    int m_writer = bufferSize - 1;
    int m_delay = 0;
    float m_blend = 0, m_volume = 0, m_feedback = 0;
};

// Up to three ever fainter copies of the sound.
class SEF_reverb : public SwitchedFilter {
public:
    void Describe(Fields& fields) override;

    float delaySeconds = 0.12f;
    float decay = 0.5f;
    int stages = 3;

private:
    void Prepare() override;
    bool Tune() override;
    void Rewrite(std::span<float> block, int channels) override;

    // One second of the three copies, for each side.
    std::vector<Vec3> m_left;
    std::vector<Vec3> m_right;
    Vec3 m_weights{0};
    int m_delaySamples = 0;
    int m_index = 0;
};

// A triangular wobble of the volume. All tremolos swing together.
class SEF_tremolo : public SwitchedFilter {
public:
    void Describe(Fields& fields) override;

    float depth = 1;
    int effectRate = 4000;  // samples from quietest to loudest

private:
    void Prepare() override;
    bool Tune() override;
    void Rewrite(std::span<float> block, int channels) override;

    float m_depth = 0;
    int m_rate = 1;
};

}  // namespace tuvo
