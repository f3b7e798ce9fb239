/*
 * Implements switchable effects that rewrite blocks of audio samples in place. Tune copies the
 * public settings into private working values and tells whether the filter has anything to do;
 * Rewrite uses those values and carries its history from block to block. Prepare sizes the delay
 * lines, so it has to run before Rewrite indexes them. The tremolos differ in sharing one swing,
 * which a mutex guards.
 */
#include "data/audio/filters/SoundFilters.h"

#include "engine/audio/AudioDevice.h"

namespace tuvo {

REGISTER_BEHAVIOUR(SEF_Equalizer);
REGISTER_BEHAVIOUR(SEF_biquad);
REGISTER_BEHAVIOUR(SEF_highpass);
REGISTER_BEHAVIOUR(SEF_lowpass);
REGISTER_BEHAVIOUR(SEF_delay);
REGISTER_BEHAVIOUR(SEF_reverb);
REGISTER_BEHAVIOUR(SEF_tremolo);

namespace {

constexpr int Rate = AudioDevice::SampleRate;

// Position climbs and falls one step per sample, Direction is 1 or -1, and Offset is the gain at
// position 0.
struct TremoloSwing {
    std::mutex Mutex;
    int Direction = 1;
    int Position = 0;
    float Offset = 0;
} swing;

float RunPoles(std::array<float, 4>& poles, float frequency, float sample) {
    // Keeps the poles out of the slow, denormal range during silence.
    constexpr float floor = 2.3283064e-10f;
    poles[0] += frequency * (sample - poles[0]) + floor;
    for (size_t i = 1; i < poles.size(); ++i) poles[i] += frequency * (poles[i - 1] - poles[i]);
    return poles.back();
}

}  // namespace

void SwitchedFilter::Describe(Fields& fields) { fields.Add("filterOn", filterOn); }

void SEF_Equalizer::Describe(Fields& fields) {
    SwitchedFilter::Describe(fields);
    fields.Add("lowFreq", lowFreq).Add("midFreq", midFreq).Add("highFreq", highFreq);
}

bool SEF_Equalizer::Tune() {
    m_gains = {lowFreq, midFreq, highFreq};
    return filterOn;
}

// The middle band is what remains of the sample of three steps ago once low and high are taken
// away. With all gains at 1 the bands therefore add up to the input, three samples late.
void SEF_Equalizer::Rewrite(std::span<float> block, int) {
    const float lowEdge = 2 * std::sin(Pi * 880 / 44100);
    const float highEdge = 2 * std::sin(Pi * 5000 / 44100);
    for (float& sample : block) {
        const float delayed = m_history[2];
        const float low = RunPoles(m_lowPoles, lowEdge, sample);
        const float high = delayed - RunPoles(m_highPoles, highEdge, sample);
        m_history = {sample, m_history[0], m_history[1]};
        sample = glm::dot(m_gains, Vec3(low, delayed - high - low, high));
    }
}

void SecondOrderFilter::Describe(Fields& fields) {
    SwitchedFilter::Describe(fields);
    fields.Add("cutoffFrequency", cutoffFrequency).Add("resonance", resonance);
}

bool SecondOrderFilter::Tune() {
    // The limits keep the fraction above 0 and below one half, where the tangents in the high-pass
    // and low-pass designs would give a zero or boundless value.
    m_coefficients = Design(std::clamp(cutoffFrequency, 1.0f, Rate * 0.49f) / Rate);
    return filterOn;
}

void SecondOrderFilter::Rewrite(std::span<float> block, int) {
    const Coefficients& c = m_coefficients;
    for (float& sample : block) {
        const float out = c.A0 * sample + c.A1 * m_in1 + c.A2 * m_in2 - c.B1 * m_out1 - c.B2 * m_out2;
        m_in2 = std::exchange(m_in1, sample);
        m_out2 = std::exchange(m_out1, out);
        sample = out;
    }
}

// The A terms add up to 8 * alpha, which equals 1 + B1 + B2, so a constant input passes at unit
// gain whatever the resonance.
SecondOrderFilter::Coefficients SEF_biquad::Design(float cutoff) const {
    const float angle = 22.0f / 7 * 2 * cutoff;
    const float damping = std::pow(10.0f, -0.05f * resonance) / 2 * std::sin(angle);
    const float beta = 0.5f * (1 - damping) / (1 + damping);
    const float gamma = (0.5f + beta) * std::cos(angle);
    const float alpha = (0.5f + beta - gamma) / 4;
    return {2 * alpha, 4 * alpha, 2 * alpha, -2 * gamma, 2 * beta};
}

// The A terms cancel out, so a constant input fades to nothing.
SecondOrderFilter::Coefficients SEF_highpass::Design(float cutoff) const {
    const float c = std::tan(Pi * cutoff);
    const float a = 1 / (1 + resonance * c + c * c);
    return {a, -2 * a, a, 2 * (c * c - 1) * a, (1 - resonance * c + c * c) * a};
}

// Here the A terms add up to 4 * a, as does 1 + B1 + B2, so a constant input keeps its level.
SecondOrderFilter::Coefficients SEF_lowpass::Design(float cutoff) const {
    const float c = 1 / std::tan(Pi * cutoff);
    const float a = 1 / (1 + resonance * c + c * c);
    return {a, 2 * a, a, 2 * (1 - c * c) * a, (1 - resonance * c + c * c) * a};
}

void SEF_delay::Describe(Fields& fields) {
    SwitchedFilter::Describe(fields);
    fields.Add("sampesInDelay", sampesInDelay).Add("delayBlend", delayBlend).Add("delayVolume", delayVolume);
    fields.Add("feedbackVolume", feedbackVolume);
}

void SEF_delay::Prepare() { m_line.resize(bufferSize); }

bool SEF_delay::Tune() {
    // A delay of 0 would read the slot about to be overwritten, which holds the oldest sample, so
    // it counts as off.
    m_delay = std::clamp(sampesInDelay, 0, bufferSize - 1);
    m_blend = delayBlend;
    m_volume = delayVolume;
    m_feedback = feedbackVolume;
    return filterOn && m_delay > 0;
}

void SEF_delay::Rewrite(std::span<float> block, int) {
    for (float& sample : block) {
        // Adding bufferSize keeps the index from going negative: writer 10 with delay 70 reads
        // slot 63940.
        const float echo = m_line[(m_writer - m_delay + bufferSize) % bufferSize];
        // The echo is stored along with the sample, so it repeats. With the default settings a
        // lone sample of 1 comes out as 0.7, then after each delay as 1.05, 0.525 and so on,
        // halving.
        m_line[m_writer] = sample + echo * m_feedback;
        sample = m_line[m_writer] * m_blend + echo * m_volume;
        m_writer = (m_writer + 1) % bufferSize;
    }
}

void SEF_reverb::Describe(Fields& fields) {
    SwitchedFilter::Describe(fields);
    fields.Add("delaySeconds", delaySeconds).Add("decay", decay).Add("stages", stages);
}

void SEF_reverb::Prepare() {
    m_left.assign(Rate, Vec3(0));
    m_right = m_left;
}

bool SEF_reverb::Tune() {
    // At most Rate, the length of the lines, so m_index stays inside them even just after the
    // delay is shortened.
    m_delaySamples = static_cast<int>(Clamp01(delaySeconds) * Rate);
    const int copies = stages <= 3 ? stages : 0;
    // With a decay of 0.5, three stages weigh 0.5, 0.33 and 0.17, and two weigh 0.5, 0.33 and 0. A
    // count above three gives no copies.
    for (int i = 0; i < 3; ++i) m_weights[i] = i < copies ? decay * static_cast<float>(3 - i) / 3 : 0;
    return filterOn && m_delaySamples > 0;
}

void SEF_reverb::Rewrite(std::span<float> block, int channels) {
    for (size_t i = 0; i < block.size(); ++i) {
        Vec3& line = (channels == 1 || i % 2 == 1 ? m_left : m_right)[m_index];
        // The slot gives up its three old samples and takes the new one in front, dropping the
        // last. In mono they are one, two and three delays old.
        const Vec3 copies = std::exchange(line, Vec3(block[i], line.x, line.y));
        block[i] += glm::dot(copies, m_weights);
        m_index = (m_index + 1) % m_delaySamples;
    }
}

void SEF_tremolo::Describe(Fields& fields) {
    SwitchedFilter::Describe(fields);
    fields.Add("depth", depth).Add("effectRate", effectRate);
}

void SEF_tremolo::Prepare() {
    const std::lock_guard lock(swing.Mutex);
    swing.Direction = 1;
    swing.Position = 0;
    swing.Offset = 1 - depth;
}

bool SEF_tremolo::Tune() {
    m_depth = depth;
    // At least 1, because Rewrite divides by it.
    m_rate = std::max(1, effectRate);
    return filterOn;
}

void SEF_tremolo::Rewrite(std::span<float> block, int) {
    const std::lock_guard lock(swing.Mutex);
    for (float& sample : block) {
        sample *= swing.Offset + m_depth * static_cast<float>(swing.Position) / static_cast<float>(m_rate);
        swing.Position += swing.Direction;
        // The turn comes one step past the rate. The test is for greater, not equal, so a rate
        // lowered in mid-swing also sends the position back down.
        if (swing.Position > m_rate) swing.Direction = -1;
        if (swing.Position == 0) swing.Direction = 1;
    }
}

}  // namespace tuvo
