#pragma once

#include <string>
#include <vector>

namespace engine {

// Values spread evenly over a layer's length and joined by straight lines; a single value is constant.
struct Contour {
    std::vector<float> Points;

    float At(float progress) const;
};

// When a layer sounds and how its loudness runs.
struct SoundLayer {
    float Start = 0;
    float Length = 0.2f;
    float Attack = 0.005f;
    Contour Gain{{1, 0}};
    float FlutterRate = 0;  // swells a second
    float FlutterDepth = 0;
    int Repeat = 1;
    float Every = 0;
    float Scatter = 0;  // how far each repeat may stray in time and pitch, as a fraction
};

enum class Waveform { Sine, Triangle, Square, Saw };

struct ToneLayer : SoundLayer {
    Waveform Wave = Waveform::Sine;
    Contour Pitch{{440}};
    float VibratoRate = 0;
    float VibratoDepth = 0;
};

// Noise through a band filter whose centre follows Pitch.
struct NoiseLayer : SoundLayer {
    Contour Pitch{{2000}};
    float Sharpness = 1;
};

// A babbling voice. Each syllable is pinyin with its tone digit; "," is a breath and "~" draws a syllable out.
struct VoiceLayer {
    float Start = 0;
    float Gain = 1;
    float Pace = 0.19f;  // seconds a syllable
    Contour Pitch{{300}};
    float Size = 1;  // below 1 a smaller, brighter throat
    std::vector<std::string> Syllables;

    float Length() const;
};

enum class Instrument { Bell, MusicBox, Marimba, Pluck, Flute, Brass, Chip, Bass, Pad, Kick, Snare, Shaker };

struct Note {
    float Start = 0;
    float Length = 0;
    float Pitch = 0;
};

struct NoteLayer {
    Instrument Sound = Instrument::Bell;
    float Gain = 1;
    float End = 0;  // of the last step, which may be a rest
    std::vector<Note> Notes;

    // Appends steps such as "C5 - Eb5 . C4+G4": "-" holds, "." rests, "+" joins a chord, "x" is a drum hit and
    // "|" is ignored. Throws std::invalid_argument on anything else.
    void Append(const std::string& steps, float secondsPerStep);
};

// A sound or a tune as data, rendered to samples by Synthesize().
struct SoundRecipe {
    float Peak = 0.6f;
    bool Loop = false;     // what rings past the end is folded onto the start, so that the seam is not heard
    float LoopLength = 0;  // 0: up to the last step of the note layers
    float Echo = 0;
    std::vector<ToneLayer> Tones;
    std::vector<NoiseLayer> Noises;
    std::vector<VoiceLayer> Voices;
    std::vector<NoteLayer> Tracks;

    float Length() const;
    float RingingLength() const;
};

// Seconds that a note of the instrument sounds on after its steps.
float RingTime(Instrument instrument);

}  // namespace engine
