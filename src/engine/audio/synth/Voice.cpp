/*
 * Renders a voice layer into the mix, one syllable after another. AddVoice has Pronounce turn the
 * letters of a syllable into a hiss and into contours of resonance, openness and tone. It then
 * adds the hiss and, overlapping its end, a vowel that is built sample by sample from harmonics.
 * `elapsed` carries the position within the layer from syllable to syllable, and one noise source
 * serves all the hisses.
 */
#include <array>
#include <string_view>
#include <utility>

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine::synth {
namespace {

// What the mouth does during one syllable: an optional hiss, then a glide through its vowels' resonances.
struct Syllable {
    float HissPitch = 0;
    float HissShare = 0;
    Contour Low, High, Open, Tone;
};

void AddShape(Syllable& syllable, float low, float high, float open) {
    // The three contours grow together, so an empty Open means that Low and High are empty too.
    syllable.Low.Points.push_back(low);
    syllable.High.Points.push_back(high);
    syllable.Open.Points.push_back(open);
}

void AddLetter(Syllable& syllable, char letter) {
    switch (letter) {
        case 'a': return AddShape(syllable, 950, 1450, 1);
        case 'o': return AddShape(syllable, 580, 950, 1);
        case 'e': return AddShape(syllable, 600, 1500, 0.9f);
        case 'i':
        case 'y': return AddShape(syllable, 360, 2700, 0.75f);
        case 'u':
        case 'w': return AddShape(syllable, 390, 820, 0.75f);
        case 'v': return AddShape(syllable, 340, 2100, 0.7f);
        case 'l':
        case 'r': return AddShape(syllable, 380, 1500, 0.5f);
        case 'm':
        case 'n': return AddShape(syllable, 300, 1200, 0.45f);
        default: return;
    }
}

Contour ToneOf(const std::string& text) {
    // The first digit from 1 to 4 counts, wherever it stands: "ma3" takes 0.92, 0.78, 0.9, while
    // "ma" has none and takes the default.
    const size_t digit = text.find_first_of("1234");
    switch (digit == std::string::npos ? '0' : text[digit]) {
        case '1': return {{1.2f, 1.24f, 1.22f}};
        case '2': return {{0.95f, 1.0f, 1.28f}};
        case '3': return {{0.92f, 0.78f, 0.9f}};
        case '4': return {{1.34f, 1.15f, 0.84f}};
        default: return {{1.02f, 0.96f}};
    }
}

Syllable Pronounce(const std::string& text) {
    struct Consonant {
        std::string_view Letters;
        float Pitch, Share;
    };
    static constexpr std::array<Consonant, 6> consonants{{{"sxc", 6000, 0.3f},
                                                          {"zjq", 4200, 0.2f},
                                                          {"hf", 1700, 0.25f},
                                                          {"tk", 3000, 0.15f},
                                                          {"dg", 2200, 0.07f},
                                                          {"bp", 800, 0.08f}}};
    Syllable syllable;
    // Only the first letter can hiss, and no letter is in two groups, so at most one entry
    // matches.
    for (const Consonant& consonant : consonants) {
        if (consonant.Letters.find(text[0]) == std::string_view::npos) continue;
        syllable.HissPitch = consonant.Pitch;
        syllable.HissShare = consonant.Share;
    }
    for (const char letter : text) AddLetter(syllable, letter);
    syllable.Tone = ToneOf(text);
    return syllable;
}

void AddHiss(std::vector<float>& mix, float start, float length, float pitch, float gain, Noise& noise) {
    BandFilter filter;
    filter.Tune(pitch, 2);
    Add(mix, start, length,
        [&](float time) { return filter.Next(noise.Next()) * gain * Edges(time, length, length / 3, length / 2); });
}

// Sums the harmonics of the voice, each as loud as the two resonances let it be.
float Vowel(float angle, float pitch, float low, float high) {
    const auto resonance = [](float at, float centre, float width) {
        // The result is 1 at the centre and 1/2 at one width to either side.
        const float off = (at - centre) / width;
        return 1 / (1 + off * off);
    };
    const float twiceCosine = 2 * std::cos(angle);
    // Each harmonic comes from the two before it, without another sine call: sin((n+1)a) =
    // 2cos(a)sin(na) - sin((n-1)a). That is why `previous` starts at sin(0) = 0.
    float sum = 0, previous = 0, sine = std::sin(angle);
    for (float n = 1; n <= 14; ++n) {
        const float at = pitch * n;
        sum += sine * (0.5f / (n * n) + 0.6f * resonance(at, low, 170) + 0.3f * resonance(at, high, 220));
        previous = std::exchange(sine, twiceCosine * sine - previous);
    }
    return sum;
}

}  // namespace

void AddVoice(std::vector<float>& mix, const VoiceLayer& voice) {
    const float total = voice.Length();
    Noise noise;
    float elapsed = 0;
    for (const std::string& text : voice.Syllables) {
        // Each '~' adds one more Pace. The hiss depends on Pace alone, so only the vowel grows
        // longer.
        const float span = voice.Pace * static_cast<float>(1 + std::ranges::count(text, '~'));
        const Syllable syllable = Pronounce(text);
        const float hiss = voice.Pace * syllable.HissShare;
        const float start = voice.Start + elapsed;
        if (hiss > 0) AddHiss(mix, start, hiss * 1.3f, syllable.HissPitch, 0.5f * voice.Gain, noise);
        // With Pace 0.2, "sa" reserves 0.2 * 0.3 = 0.06 for a hiss that sounds for 0.078. Its
        // vowel starts at 0.06 and lasts 0.2 - 0.06 + 0.02 = 0.16, so it runs 0.02 into the next
        // syllable. Letters without a shape give no vowel.
        const float length = syllable.Open.Points.empty() ? 0 : span - hiss + 0.02f;
        float angle = 0;
        Add(mix, start + hiss, length, [&](float time) {
            const float progress = time / length;
            const float pitch = voice.Pitch.At((elapsed + hiss + time) / total) * syllable.Tone.At(progress) *
                                (1 + 0.015f * std::sin(Tau * 6.5f * time));
            // The pitch changes all the time, so the phase is summed step by step; this relies on
            // the samples being asked for in order. Wrapping at a full turn is not heard, as
            // harmonics are whole multiples of the angle.
            angle = std::fmod(angle + Tau * pitch / Rate, Tau);
            const float sample =
                Vowel(angle, pitch, syllable.Low.At(progress) / voice.Size, syllable.High.At(progress) / voice.Size);
            return sample * syllable.Open.At(progress) * voice.Gain * Edges(time, length, 0.02f, length * 0.35f);
        });
        elapsed += span;
    }
}

}  // namespace engine::synth
