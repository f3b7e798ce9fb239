#pragma once

namespace tuvo {

// The script of the first day: it stages the pet's needs and experience, so that the pet always shows what the
// tutorial talks about.
class GuideLogic {
public:
    // Takes a GuideMessageID; most ids have no action.
    static void SetGuideLogic(int messageId);
    // The experience of the night before the first level-up.
    static constexpr int BedtimeXp = 3;
};

}  // namespace tuvo
