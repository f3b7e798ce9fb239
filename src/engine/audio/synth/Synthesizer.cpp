/*
 * Renders a recipe to samples. Synthesize adds every layer into one buffer long enough for all
 * tails, then applies echo, end fade, loop fold and level in that order. One noise generator
 * serves the tones and noises in turn, so the result is repeatable but depends on the order of the
 * layers.
 */
#include "engine/audio/synth/Synthesizer.h"

#include "engine/audio/synth/Signal.h"

namespace engine {
namespace {

using namespace synth;

// The brighter shapes are built from a few harmonics, which keeps them soft and free of aliasing.
float Oscillate(Waveform wave, float angle) {
    const auto harmonic = [angle](float n) { return std::sin(angle * n) / n; };
    switch (wave) {
        // Dividing again by n makes the harmonics fall as 1 / n², with alternating signs, as in a
        // triangle.
        case Waveform::Triangle: return harmonic(1) - harmonic(3) / 3 + harmonic(5) / 5;
        case Waveform::Square: return harmonic(1) + harmonic(3) + harmonic(5);
        case Waveform::Saw: return 0.7f * (harmonic(1) + harmonic(2) + harmonic(3) + harmonic(4) + harmonic(5));
        default: return harmonic(1);
    }
}

float Loudness(const SoundLayer& layer, float time) {
    // Swings between 1 - FlutterDepth and 1, starting at the low end; a depth of 0 leaves the
    // level alone.
    const float flutter = 1 - layer.FlutterDepth * (0.5f + 0.5f * std::cos(Tau * layer.FlutterRate * time));
    return layer.Gain.At(time / layer.Length) * flutter * Edges(time, layer.Length, layer.Attack, 0.008f);
}

// Calls play(start, pitch factor) for each repeat of a layer.
template <class Play>
void ForEachRepeat(const SoundLayer& layer, Noise& dice, Play&& play) {
    for (int i = 0; i < layer.Repeat; ++i) {
        // Repeats only ever stray late, which EndOf counts on. Both draws happen even without
        // scatter, so changing Scatter does not shift the noise of later layers.
        const float late = layer.Scatter * std::abs(dice.Next());
        play(layer.Start + layer.Every * (static_cast<float>(i) + late), std::exp2(layer.Scatter * dice.Next()));
    }
}

void AddTone(std::vector<float>& mix, const ToneLayer& tone, Noise& dice) {
    ForEachRepeat(tone, dice, [&](float start, float detune) {
        float angle = 0;
        Add(mix, start, tone.Length, [&](float time) {
            const float vibrato = 1 + tone.VibratoDepth * std::sin(Tau * tone.VibratoRate * time);
            // The phase is accumulated, so a gliding pitch does not jump. Wrapping at Tau is
            // inaudible because the harmonics are whole multiples.
            angle = std::fmod(angle + Tau * tone.Pitch.At(time / tone.Length) * detune * vibrato / Rate, Tau);
            return Oscillate(tone.Wave, angle) * Loudness(tone, time);
        });
    });
}

void AddNoise(std::vector<float>& mix, const NoiseLayer& noise, Noise& dice) {
    ForEachRepeat(noise, dice, [&](float start, float detune) {
        // A fresh filter for each repeat, so no ringing carries over from the last.
        BandFilter filter;
        Add(mix, start, noise.Length, [&](float time) {
            const float centre = noise.Pitch.At(time / noise.Length) * detune;
            filter.Tune(centre, noise.Sharpness);
            // A narrow band holds less of the noise, so it is lifted to stay as loud as a tone.
            const float lift = 0.6f * std::sqrt(noise.Sharpness * Rate / (4 * centre));
            // With sharpness 1 and centre 2000 the lift is 0.6 * sqrt(44100 / 8000), about 1.41.
            return filter.Next(dice.Next()) * lift * Loudness(noise, time);
        });
    });
}

void AddEcho(std::vector<float>& mix, float strength) {
    for (const float delay : {0.043f, 0.097f}) {
        const size_t lag = Frames(delay);
        // Running forwards in place feeds echoes back into themselves: strength 0.3 gives 0.3,
        // 0.09, 0.027 at 43 ms steps. The second delay then echoes all of that.
        for (size_t i = lag; i < mix.size(); ++i) mix[i] += mix[i - lag] * strength;
    }
}

void FoldOntoStart(std::vector<float>& mix, size_t length) {
    // The modulo wraps a tail longer than the loop several times. SampleCountOf keeps length at 1
    // or more, so it never divides by 0.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void FadeEnd(std::vector<float>& mix) {
    const size_t span = std::min(mix.size(), Frames(0.01f));
    for (size_t i = 0; i < span; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(span);
}

void Normalize(std::vector<float>& mix, float peak) {
    // The small floor keeps a silent mix from dividing by 0.
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= peak / loudest;
}

}  // namespace

size_t SampleCountOf(const SoundRecipe& recipe) { return std::max<size_t>(1, Frames(recipe.Length())); }

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    const size_t length = SampleCountOf(recipe);
    std::vector<float> mix(std::max(length, Frames(recipe.RingingLength())));
    Noise dice;
    for (const auto& tone : recipe.Tones) AddTone(mix, tone, dice);
    for (const auto& noise : recipe.Noises) AddNoise(mix, noise, dice);
    for (const auto& voice : recipe.Voices) AddVoice(mix, voice);
    for (const auto& track : recipe.Tracks) AddTrack(mix, track);
    if (recipe.Echo > 0) AddEcho(mix, recipe.Echo);
    // Fading before the fold softens the end of the tail, not the loop's seam when sound rings
    // past it.
    FadeEnd(mix);
    FoldOntoStart(mix, length);
    // Comes last because folding can raise the peak; layer gains therefore matter only relative to
    // each other.
    Normalize(mix, recipe.Peak);
    return mix;
}

}  // namespace engine
