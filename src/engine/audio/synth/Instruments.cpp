/*
 * Renders a layer of notes into the mix. Pitched instruments are sums of decaying sine partials
 * taken from a table, while drums are a falling sine or filtered noise. AddTrack chooses between
 * the two for each note.
 */
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine::synth {
namespace {

struct Partial {
    // Ratio multiplies the note's pitch, and Gain falls as exp(-Decay * time): a Decay of 5 leaves
    // about 37% after 0.2 seconds.
    float Ratio, Gain, Decay;  // Decay per second
};

struct Timbre {
    float Attack;
    float Vibrato;
    std::vector<Partial> Partials;
};

Timbre TimbreOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Bell: return {0.002f, 0, {{1, 1, 5}, {2, 0.35f, 8}, {3.01f, 0.15f, 13}, {4.2f, 0.08f, 22}}};
        case Instrument::MusicBox: return {0.003f, 0, {{1, 1, 2.4f}, {2, 0.12f, 4}, {5.4f, 0.05f, 16}}};
        case Instrument::Marimba: return {0.002f, 0, {{1, 1, 6}, {4, 0.3f, 28}, {9.2f, 0.05f, 70}}};
        case Instrument::Pluck: return {0.003f, 0, {{1, 1, 6}, {2, 0.5f, 10}, {3, 0.25f, 15}, {4, 0.12f, 22}}};
        case Instrument::Flute: return {0.035f, 0.004f, {{1, 1, 0.7f}, {2, 0.16f, 1}, {3, 0.05f, 2}}};
        case Instrument::Brass:
            return {0.02f, 0.003f, {{1, 0.7f, 0.8f}, {2, 0.5f, 1}, {3, 0.35f, 2}, {4, 0.2f, 3}, {5, 0.1f, 4}}};
        case Instrument::Chip: return {0.004f, 0.002f, {{1, 0.9f, 3}, {3, 0.25f, 5}, {5, 0.1f, 8}}};
        case Instrument::Bass: return {0.008f, 0, {{1, 1, 2.5f}, {2, 0.45f, 5}, {3, 0.15f, 9}}};
        // Two partials just beside the pitch beat slowly: at 440 they lie at 439.12 and 440.88,
        // about 1.8 beats a second. Drums land here too, but AddDrum uses no timbre.
        default: return {0.3f, 0, {{0.998f, 0.5f, 0.2f}, {1.002f, 0.5f, 0.2f}, {2, 0.12f, 0.4f}}};
    }
}

void AddPitched(std::vector<float>& mix, const Note& note, const Timbre& timbre, float ring, float gain) {
    const float length = note.Length + ring;
    for (const Partial& partial : timbre.Partials) {
        const float pitch = note.Pitch * partial.Ratio;
        // Partials above 17640 Hz are dropped to stay clear of half the sample rate, 22050, beyond
        // which they would alias.
        if (pitch > Rate * 0.4f) continue;
        // One factor per sample, multiplied up in the loop, saves an exp for each sample.
        const float fade = std::exp(-partial.Decay / Rate);
        float level = partial.Gain * gain;
        float angle = 0;
        Add(mix, note.Start, length, [&](float time) {
            const float vibrato = timbre.Vibrato > 0 ? timbre.Vibrato * std::sin(Tau * 5.5f * time) : 0;
            // Summing the angle step by step lets vibrato bend the pitch without a jump in phase.
            angle += Tau * pitch * (1 + vibrato) / Rate;
            if (angle > Tau) angle -= Tau;
            level *= fade;
            // The release starts 0.02 seconds before the written length ends and runs through the
            // ring.
            return std::sin(angle) * level * Edges(time, length, timbre.Attack, ring + 0.02f);
        });
    }
}

void AddDrum(std::vector<float>& mix, const Note& note, Instrument drum, float gain, Noise& noise) {
    const float length = std::min(0.16f, note.Length + RingTime(drum));
    BandFilter filter;
    filter.Tune(drum == Instrument::Snare ? 2200 : 7000, drum == Instrument::Snare ? 0.8f : 1.5f);
    Add(mix, note.Start, length, [&](float time) {
        // The slope of this phase is 55 + 100 * exp(-40 * time), so the kick drops from 155 Hz to
        // 55.
        const float sample =
            drum == Instrument::Kick
                ? std::sin(Tau * (55 * time + 2.5f * (1 - std::exp(-40 * time)))) * std::exp(-20 * time)
                : 2 * filter.Next(noise.Next()) * std::exp((drum == Instrument::Snare ? -30 : -55) * time);
        return sample * gain * Edges(time, length, 0.002f, 0.02f);
    });
}

}  // namespace

void AddTrack(std::vector<float>& mix, const NoteLayer& track) {
    const Timbre timbre = TimbreOf(track.Sound);
    // Shared by the track's hits, so that successive ones differ, yet the track renders the same
    // each time.
    Noise noise;
    for (const Note& note : track.Notes) {
        // Relies on the drums standing last in Instrument; a new pitched one must go before Kick.
        if (track.Sound >= Instrument::Kick) {
            AddDrum(mix, note, track.Sound, track.Gain, noise);
        } else {
            AddPitched(mix, note, timbre, RingTime(track.Sound), track.Gain);
        }
    }
}

}  // namespace engine::synth
