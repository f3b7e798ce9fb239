/*
 * Turns a sound element into a SoundRecipe. ReadRecipe reads the overall settings, then passes
 * each child by its name to the reader for that kind of layer, and finally rejects a result
 * without length. Musical times are converted to seconds on the way, so the recipe holds no tempo.
 */
#include "engine/audio/synth/RecipeReader.h"

#include "engine/content/ContentNode.h"
#include "engine/core/Strings.h"

namespace engine {

// The names here and below stand in the order of the enum's values; change both together.
constexpr std::string_view EnumNames(Waveform) { return "sine triangle square saw"; }
constexpr std::string_view EnumNames(Instrument) {
    return "bell musicbox marimba pluck flute brass chip bass pad kick snare shaker";
}

// Replaces the old points. It fails on empty text or on the first bad word, and then the contour
// may hold only part of the list.
bool FromText(std::string_view text, Contour& contour) {
    contour.Points.clear();
    for (const std::string& word : Words(text)) {
        if (!FromText(word, contour.Points.emplace_back())) return false;
    }
    return !contour.Points.empty();
}

namespace {

constexpr float StepsPerBar = 8;

// Reads what tones and noises share. An attribute added here must also join the lists in both
// ReadTone and ReadNoise.
void ReadLayer(const ContentNode& node, SoundLayer& layer) {
    layer.Start = node.Get("at", layer.Start);
    layer.Length = node.Get<float>("length");
    layer.Attack = node.Get("attack", layer.Attack);
    layer.Gain = node.Get("gain", layer.Gain);
    const Vec2 flutter = node.Get("flutter", Vec2(0));
    layer.FlutterRate = flutter.x;
    layer.FlutterDepth = flutter.y;
    layer.Repeat = node.Get("repeat", layer.Repeat);
    // Without a value the repeats follow end to end: a length of 0.2 with 3 repeats starts them at
    // 0, 0.2 and 0.4. Length must therefore be read first.
    layer.Every = node.Get("every", layer.Length);
    layer.Scatter = node.Get("scatter", layer.Scatter);
}

ToneLayer ReadTone(const ContentNode& node) {
    node.AllowOnly(
        {"at", "length", "attack", "gain", "flutter", "repeat", "every", "scatter", "pitch", "wave", "vibrato"});
    ToneLayer tone;
    ReadLayer(node, tone);
    tone.Pitch = node.Get<Contour>("pitch");
    tone.Wave = node.Get("wave", tone.Wave);
    const Vec2 vibrato = node.Get("vibrato", Vec2(0));
    tone.VibratoRate = vibrato.x;
    tone.VibratoDepth = vibrato.y;
    return tone;
}

NoiseLayer ReadNoise(const ContentNode& node) {
    node.AllowOnly({"at", "length", "attack", "gain", "flutter", "repeat", "every", "scatter", "pitch", "sharpness"});
    NoiseLayer noise;
    ReadLayer(node, noise);
    noise.Pitch = node.Get<Contour>("pitch");
    noise.Sharpness = node.Get("sharpness", noise.Sharpness);
    return noise;
}

VoiceLayer ReadVoice(const ContentNode& node) {
    // There is no length to give: it follows from the syllables and the pace.
    node.AllowOnly({"at", "gain", "pace", "pitch", "size"});
    VoiceLayer voice;
    voice.Start = node.Get("at", voice.Start);
    voice.Gain = node.Get("gain", voice.Gain);
    voice.Pace = node.Get("pace", voice.Pace);
    voice.Pitch = node.Get("pitch", voice.Pitch);
    voice.Size = node.Get("size", voice.Size);
    voice.Syllables = Words(node.Text);
    return voice;
}

NoteLayer ReadNotes(const ContentNode& node, float eighthNote) {
    node.AllowOnly({"at", "at-bar", "instrument", "gain", "seconds", "step", "times"});
    NoteLayer track;
    track.Sound = node.Get<Instrument>("instrument");
    track.Gain = node.Get("gain", track.Gain);
    // End serves as the write position, so setting it first shifts the whole track. Seconds in
    // "at" win over "at-bar", which counts from 0: bar 2 at tempo 120 is 2 * 8 * 0.25 = 4 seconds.
    track.End = node.Get("at", node.Get("at-bar", 0.0f) * StepsPerBar * eighthNote);
    // A step is counted in eighth notes unless "seconds" fixes it; 0.5 at tempo 120 is 0.125
    // seconds.
    const float step = node.Get("seconds", node.Get("step", 1.0f) * eighthNote);
    try {
        // Each pass goes on from the End of the last, so the phrase repeats without a gap.
        for (int times = node.Get("times", 1); times > 0; --times) track.Append(node.Text, step);
    } catch (const std::invalid_argument& error) {
        // Append knows only the bad word, so its message is reported through the element it came
        // from.
        node.Fail(error.what());
    }
    return track;
}

}  // namespace

SoundRecipe ReadRecipe(const ContentNode& node) {
    node.AllowOnly({"name", "about", "peak", "loop", "length", "echo", "tempo"});
    SoundRecipe recipe;
    recipe.Peak = node.Get("peak", recipe.Peak);
    recipe.Loop = node.Get("loop", recipe.Loop);
    recipe.LoopLength = node.Get("length", recipe.LoopLength);
    recipe.Echo = node.Get("echo", recipe.Echo);
    // The tempo counts quarter notes a minute, so an eighth lasts 60 / tempo / 2 seconds: 0.25 at
    // 120.
    const float eighthNote = 30 / node.Get("tempo", 120.0f);
    for (const ContentNode& layer : node.Children) {
        if (layer.Name == "tone") {
            recipe.Tones.push_back(ReadTone(layer));
        } else if (layer.Name == "noise") {
            recipe.Noises.push_back(ReadNoise(layer));
        } else if (layer.Name == "voice") {
            recipe.Voices.push_back(ReadVoice(layer));
        } else if (layer.Name == "notes") {
            recipe.Tracks.push_back(ReadNotes(layer, eighthNote));
        } else {
            layer.Fail("a sound has no <" + layer.Name + ">");
        }
    }
    // Catches a loop that has neither a length nor notes. Written as a negation, it also rejects
    // NaN.
    if (!(recipe.Length() > 0)) node.Fail("the sound has no length");
    return recipe;
}

}  // namespace engine
