#pragma once

namespace tuvo {

// The guides in their order: the first day in the house, then the outdoor world.
enum class GuideEnum {
    None,
    TouchTuvo,
    Kitchen,
    Bathroom,
    BedroomSleep,
    BedroomGetup,
    GoToPet,
    InPetWaitRoles,
    Farm,
    Pasture,
    Park,
    Task_TuvoBig,
    Task_TuvoSec,
};

}  // namespace tuvo
