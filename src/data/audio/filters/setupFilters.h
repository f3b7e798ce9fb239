#pragma once

#include "data/audio/filters/SoundFilters.h"

namespace tuvo {

// A tuning panel for a sound designer: put it beside an audio source and all seven filters.
class setupFilters : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool IsShow = true;

private:
    void OnBegin() override;
    void OnDebugPanel() override;

    Ref<SEF_Equalizer> myEq;
    Ref<SEF_reverb> myRev;
    Ref<SEF_delay> myDelay;
    Ref<SEF_tremolo> myTremolo;
    Ref<SEF_biquad> myBiquad;
    Ref<SEF_highpass> myHigh;
    Ref<SEF_lowpass> myLow;
};

}  // namespace tuvo
