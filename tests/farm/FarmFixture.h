/*
 * Gives the farm and barn tests short access to the running game's managers, on top of what
 * WorldFixture offers. The helpers read Main::Instance at each call, so a game must be running
 * before they are used. Visit and StartWithAds also drive the game through Play and leave it in
 * the world the test needs.
 */
#pragma once

#include "core/GameStateManager.h"
#include "engine/audio/Audio.h"
#include "farm/barn/BarnManager.h"
#include "farm/fields/FarmManager.h"
#include "framework/EventBus.h"
#include "net/ServiceTime.h"
#include "social/VisitController.h"
#include "world/WorldFixture.h"

namespace tuvo {

class FarmFixture : public WorldFixture {
protected:
    static constexpr int WheatSeed = 994001, CornSeed = 994002;
    // Sowing WheatSeed yields Wheat, and CornSeed yields Corn; seeds and goods have separate ids.
    static constexpr int Wheat = 994101, Corn = 994102, Egg = 994201, Milk = 994202;

    static BarnManager& Barn() { return *Main::Instance->BarnManager; }
    static FarmManager& Farm() { return *Main::Instance->FarmManager; }
    static void Fire(int event, const Value& data = {}) { Main::Instance->EventBus->FireEvent(event, data); }
    static std::string SecondsAgo(int seconds) { return ToText(ServiceTime::CurUnixTime() - seconds); }
    // How often the sound of that id starts while `act` runs.
    static int Plays(int sound, const std::function<void()>& act) {
        int plays = 0;
        const Delegate<void(const std::string&)> listen = [&](const std::string& clip) {
            plays += clip == ToText(sound);
        };
        // The listener refers to locals of this call, so the same delegate has to be removed
        // before returning.
        Audio::Played().Add(listen);
        act();
        Audio::Played().Remove(listen);
        return plays;
    }

    // With advertisements, but without the promotion that greets the player outdoors.
    void StartWithAds() {
        Play("set option native.isVantrelFM false; include steps/new-game.play");
        GoOutdoors();
    }

    // From either world to this friend's.
    void Visit(int host, const Cmd::PetInfo& world, VisitController::VType type = VisitController::VType::Pet) {
        VisitController& visit = *Main::Instance->VisitController;
        visit.UserInfo = Cmd::VisitUserInfo{.id = host, .exp = "0"};
        visit.VisitPetInfo = world;
        visit.VisitType = type;
        GameStateManager& states = *Main::Instance->GameStateManager;
        // Tests visit again while PetVisitState is already current, so a reload is requested
        // before the change. The friend's data is set earlier still, for the state to find.
        states.ForceStateReload = true;
        states.ChangeState(states.PetVisitState);
        Play("wait 0.5; expect window 3503");
    }
};

}  // namespace tuvo
