#pragma once

#include "economy/ItemId.h"
#include "framework/Prelude.h"

namespace tuvo {

// Four rewards a day for time spent in the game, each counted from the moment the one before was collected.
class OnlineManager {
public:
    struct OnlineRewardItem {
        float Time;
        int Type;  // an item id
        int Num;
    };

    static constexpr int NotYet = -1;
    static constexpr int AllCollected = -2;
    static constexpr std::array<OnlineRewardItem, 4> Data{
        {{120, ItemId::Coin, 500}, {300, ItemId::Diamond, 50}, {480, ItemId::Coin, 800}, {600, ItemId::Diamond, 100}}};

    // Loads the day's progress, or begins the day's.
    OnlineManager();

    // The index of the step that can be collected now, NotYet or AllCollected.
    int Reward() const;
    float SecondsLeft() const;
    void OnlineTimeRecord();

    // Counting and the button rest while a reward is on offer.
    void Pause(bool paused) { IsPaused = paused; }
    // Collects the step that is due. A doubled one is shown first, and credited when the player confirms it.
    void NumberReward(int multiplier);

    bool IsPaused = false;

private:
    int NextStep() const;
    // Whether a later day than that of the stored progress has begun, which then starts from nothing.
    bool BeginDayIfDue();
    void RealReawrd(int step, int multiplier);

    // The real time at which the count towards the next step stood at zero.
    double m_countStart = 0;
    float m_counted = 0;
};

}  // namespace tuvo
