/*
 * Works out the timing and pitch side of a recipe: contours, note text and lengths. Append turns
 * text into timed notes, and the length methods tell the synthesiser how large a buffer to make
 * and where a loop closes.
 */
#include "engine/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr float EchoTail = 0.35f;

float PitchOfNote(const std::string& name) {
    if (name == "x") return 1;
    // A letter's index is its semitone above C, with dots for the black keys; a name starting with
    // a dot is refused above for that reason.
    static const std::string letters = "C.D.EF.G.A.B";
    const size_t letter = name.empty() || name[0] == '.' ? std::string::npos : letters.find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string::npos || (name.size() != 2 && !altered) || name.back() < '0' || name.back() > '9') {
        throw std::invalid_argument("\"" + name + "\" is not a note");
    }
    const int shift = !altered ? 0 : name[1] == '#' ? 1 : -1;
    const int semitone = static_cast<int>(letter) + shift + 12 * (name.back() - '0');
    // A4 is 9 + 12 * 4 = 57 and gives 440; Eb5 is 4 - 1 + 60 = 63, six semitones higher, about
    // 622.
    return 440.0f * std::exp2(static_cast<float>(semitone - 57) / 12.0f);
}

// Allows for the last repeat straying as late as it can: length 0.2, every 0.2, 3 repeats and
// scatter 0.1 end by 0.62.
float EndOf(const SoundLayer& layer) {
    return layer.Start + layer.Length + layer.Every * (static_cast<float>(layer.Repeat - 1) + layer.Scatter);
}

}  // namespace

float Contour::At(float progress) const {
    if (Points.size() < 2) return Points.empty() ? 0 : Points[0];
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(Points.size() - 1);
    // The cap keeps a progress of 1 inside the last segment. With points 0, 1, 0 a progress of
    // 0.75 is place 1.5, halfway from 1 to 0.
    const size_t index = std::min(static_cast<size_t>(place), Points.size() - 2);
    return std::lerp(Points[index], Points[index + 1], place - static_cast<float>(index));
}

float VoiceLayer::Length() const {
    size_t steps = Syllables.size();
    // Each "~" adds a step, so one syllable with two of them lasts three paces.
    for (const std::string& syllable : Syllables) steps += static_cast<size_t>(std::ranges::count(syllable, '~'));
    return static_cast<float>(steps) * Pace;
}

void NoteLayer::Append(const std::string& steps, float secondsPerStep) {
    std::istringstream words(steps);
    size_t heldFrom = Notes.size();
    const float origin = End;
    int count = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Holds every note of the latest chord. After a rest, or at the start of the text,
            // there is none, and only time passes.
            for (size_t i = heldFrom; i < Notes.size(); ++i) Notes[i].Length += secondsPerStep;
        } else {
            heldFrom = Notes.size();
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) {
                Notes.push_back({End, secondsPerStep, PitchOfNote(name)});
            }
        }
        // Multiplied from the origin rather than summed, so rounding errors do not pile up over a
        // long tune.
        End = origin + static_cast<float>(++count) * secondsPerStep;
    }
}

float RingTime(Instrument instrument) {
    switch (instrument) {
        case Instrument::Bell: return 0.6f;
        case Instrument::MusicBox: return 1.0f;
        case Instrument::Pad: return 0.4f;
        case Instrument::Marimba:
        case Instrument::Pluck: return 0.2f;
        default: return 0.05f;
    }
}

float SoundRecipe::RingingLength() const {
    float end = 0;
    for (const auto& tone : Tones) end = std::max(end, EndOf(tone));
    for (const auto& noise : Noises) end = std::max(end, EndOf(noise));
    for (const auto& voice : Voices) end = std::max(end, voice.Start + voice.Length() + 0.03f);
    // AddTrack lengthens notes by the same ring time, so the two must agree or tails are cut.
    for (const auto& track : Tracks) end = std::max(end, track.End + RingTime(track.Sound));
    return end + (Echo > 0 ? EchoTail : 0);
}

// A loop leaves out ringing and echo, and without a LoopLength only note tracks count.
float SoundRecipe::Length() const {
    if (!Loop) return RingingLength();
    if (LoopLength > 0) return LoopLength;
    float end = 0;
    for (const auto& track : Tracks) end = std::max(end, track.End);
    return end;
}

}  // namespace engine
