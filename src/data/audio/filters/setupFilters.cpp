/*
 * Draws a tuning panel whose controls write straight into the filters' public settings. OnBegin
 * finds the filters on its own object, leaves only the equalizer on and starts the source;
 * OnDebugPanel then hands each filter to a drawing helper. The helpers share FilterBox, which
 * draws the frame and switch and deals out rows downwards, so the order of calls is the order on
 * screen.
 */
#include "data/audio/filters/setupFilters.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/controls/DebugControls.h"

namespace tuvo {

REGISTER_BEHAVIOUR(setupFilters);

namespace {

// One filter's box, filled row by row below its switch.
class FilterBox {
public:
    // The first row starts 24 below the corner, clear of the title. A height of 150 has room for
    // four more rows, the last of which ends at 140.
    FilterBox(Vec2 corner, float width, std::string_view title, SwitchedFilter& filter)
        : m_row{corner.x + 10, corner.y + 24, width - 20, 20} {
        DebugControls::Box({corner.x, corner.y, width, 150}, title);
        filter.filterOn = DebugControls::Switch(m_row, filter.filterOn, "ON/OFF");
    }

    // Moves down before returning, so the first call gives the row below the switch.
    Rect NextRow() {
        m_row.y += 24;
        return m_row;
    }

    template <class Number>
    void Slider(std::string_view label, Number& value, float min, float max) {
        constexpr float labelWidth = 70;
        const Rect row = NextRow();
        DebugControls::Text({row.x, row.y, labelWidth, row.height}, label);
        const Rect track{row.x + labelWidth, row.y, row.width - labelWidth, row.height};
        // Whole-number settings pass through float and lose their fraction: 70.9 becomes 70.
        value = static_cast<Number>(DebugControls::HorizontalSlider(track, static_cast<float>(value), min, max));
    }

private:
    Rect m_row;
};

void DrawEqualizer(SEF_Equalizer& equalizer) {
    // The box is needed only for its frame, its switch and this one row, whose copy then steps
    // right to place the three sliders at 30, 85 and 140.
    Rect column = FilterBox({10, 10}, 180, "Equalizer", equalizer).NextRow();
    for (const auto& [label, gain] :
         {std::pair{"Low", &equalizer.lowFreq}, {"Mid", &equalizer.midFreq}, {"High", &equalizer.highFreq}}) {
        *gain = DebugControls::VerticalSlider({column.x + 10, column.y, 20, 74}, *gain, 2, 0);
        DebugControls::Text({column.x, column.y + 76, 50, 20}, label);
        column.x += 55;
    }
}

void DrawReverb(SEF_reverb& reverb) {
    FilterBox box({200, 10}, 250, "Reverb", reverb);
    box.Slider("Delay", reverb.delaySeconds, 0, 0.5f);
    box.Slider("Decay", reverb.decay, 0, 1);
    // The choice counts from 0 and stages from 1. This also keeps stages within the three that
    // SEF_reverb can weigh.
    reverb.stages = DebugControls::Choice(box.NextRow(), reverb.stages - 1, {"1 stage", "2 stages", "3 stages"}) + 1;
}

void DrawDelay(SEF_delay& delay) {
    FilterBox box({460, 10}, 250, "Delay", delay);
    // At 0 the filter's Tune reports it as off, even with the switch on.
    box.Slider("Samples", delay.sampesInDelay, 0, 150);
    box.Slider("Blend", delay.delayBlend, 0, 2);
    box.Slider("Delay vol", delay.delayVolume, 0, 2);
    box.Slider("Feedback", delay.feedbackVolume, 0, 1);
}

void DrawTremolo(SEF_tremolo& tremolo) {
    FilterBox box({720, 10}, 250, "Tremolo", tremolo);
    box.Slider("Depth", tremolo.depth, 0, 3);
    box.Slider("Rate", tremolo.effectRate, 2000, 8000);
}

// The box is built in the argument, so the frame and switch are drawn before the sliders.
void DrawSecondOrder(FilterBox box, SecondOrderFilter& filter, Vec2 cutoffs, Vec2 resonances) {
    box.Slider("Cutoff", filter.cutoffFrequency, cutoffs.x, cutoffs.y);
    // Keeps the cutoff to whole hertz: 999.7 becomes 999.
    filter.cutoffFrequency = std::trunc(filter.cutoffFrequency);
    box.Slider("Reson.", filter.resonance, resonances.x, resonances.y);
}

template <class Filter>
Ref<Filter> Take(const SceneObject& object, bool on) {
    // The object must carry the filter, since the result is used at once.
    const Ref<Filter> filter = object.Get<Filter>();
    filter->filterOn = on;
    return filter;
}

}  // namespace

void setupFilters::Describe(Fields& fields) { fields.Add("IsShow", IsShow); }

void setupFilters::OnBegin() {
    myEq = Take<SEF_Equalizer>(Object(), true);
    myRev = Take<SEF_reverb>(Object(), false);
    myDelay = Take<SEF_delay>(Object(), false);
    myTremolo = Take<SEF_tremolo>(Object(), false);
    myBiquad = Take<SEF_biquad>(Object(), false);
    myHigh = Take<SEF_highpass>(Object(), false);
    myLow = Take<SEF_lowpass>(Object(), false);
    // Comes after the switches are set, so that playback starts with just the equalizer on.
    Object().Get<AudioSource>()->Play();
}

void setupFilters::OnDebugPanel() {
    if (!IsShow) return;
    // The range for the high-pass and low-pass, where resonance is damping; the biquad below takes
    // decibels instead.
    constexpr Vec2 damping{0.1f, 1.41421f};
    DrawEqualizer(*myEq);
    DrawReverb(*myRev);
    DrawDelay(*myDelay);
    DrawTremolo(*myTremolo);
    DrawSecondOrder({{10, 170}, 180, "Bi Quad", *myBiquad}, *myBiquad, {20, 10000}, {-25, 25});
    DrawSecondOrder({{200, 170}, 250, "High Pass", *myHigh}, *myHigh, {5, 1500}, damping);
    DrawSecondOrder({{460, 170}, 250, "Low Pass", *myLow}, *myLow, {100, 5000}, damping);
}

}  // namespace tuvo
