#include "core/Main.h"
#include "core/TimerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Stage.h"
#include "framework/EventBus.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using RoundTripsTest = GameFixture;

// What a screen may leave behind each time it is visited, in a game that is played for days without a restart.
struct Leftovers {
    std::size_t Timers = 0, Listeners = 0, Sources = 0;
    int Objects = 0;

    bool operator==(const Leftovers&) const = default;
};

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(*object.Child(i));
    return count;
}

Leftovers Now() {
    Leftovers now{TimerManager::Count(), Main::Instance->EventBus->ListenerCount(),
                  ActiveList<AudioSource>::All().size()};
    for (const Ref<SceneObject>& root : Stage::Instance().Roots()) now.Objects += CountObjects(*root);
    return now;
}

void PrintTo(const Leftovers& left, std::ostream* out) {
    *out << left.Timers << " timers, " << left.Listeners << " listeners, " << left.Sources << " sources, "
         << left.Objects << " objects";
}

// A timer, a listener or an object added at each visit of a screen and never taken away grows without bound.
TEST_F(RoundTripsTest, AScreenVisitedAgainAndAgainLeavesNothingMoreBehind) {
    const struct {
        const char* name;
        const char* trip;
    } trips[] = {
        {"the rooms",
         "tap KitchenBtn; until state Kitchen; wait 1; tap BathroomBtn; until state Bathroom; wait 1; "
         "tap BedroomBtn; until state Bedroom; wait 1; tap TerraceBtn; until state Terrace; wait 1"},
        {"the outdoor world", "include steps/go-outdoors.play; wait 5; tap ReturnContainer; until state Terrace"},
        {"the online farm",
         "tap FarmGameBtnRef; until window 3004 within 5; wait 2; tap FarmGameControler/CloseBtn; "
         "until state Terrace within 5"},
        {"a mini-game",
         "tap MiniGameBtn; until window 3009; tap MoleBtn; until visible GameStartWin; wait 1; "
         "tap GameStartWin/CloseBtn; until state Terrace"},
        {"the picture book", "tap PaintBtnRef; until window 3912; wait 1; tap MainPage/Button; until state Terrace"},
        {"the front door", "tap FrontDoorBtn; until window 3910; wait 2; tap \"回家\"; until state Terrace"},
    };
    Play("include steps/quiet-world.play");
    NewGame();
    const auto travel = [&](const char* trip, int times) {
        for (int i = 0; i < times; ++i) Play(std::string(trip) + "; until not window StateLoadWindow; wait 2");
    };
    for (const auto& [name, trip] : trips) {
        // The first visits fill what is kept for the next ones.
        travel(trip, 2);
        const Leftovers before = Now();
        travel(trip, 3);
        EXPECT_EQ(Now(), before) << name;
    }
}

}  // namespace
}  // namespace tuvo
