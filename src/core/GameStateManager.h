#pragma once

#include "core/BaseGameState.h"

namespace tuvo {

class ARState;
class AbcStudyState;
class BathroomState;
class BedroomState;
class EditBathroomState;
class EditBedroomState;
class EditKitchenState;
class EditTerraceState;
class FarmState;
class FoodShopState;
class KitchenState;
class LevelUpState;
class MiniGameBirdState;
class MiniGameBubbleState;
class MiniGameDotState;
class MiniGameLinkState;
class MiniGameMoleState;
class MiniGameRaceState;
class PaintState;
class PetState;
class PetVisitState;
class RestoreUserState;
class RoleSelectState;
class RoomEditController;
class TerraceState;
class TravelState;
class VisitBathroomState;
class VisitBedroomState;
class VisitKitchenState;
class VisitTerraceState;
class WardrobeState;
class WashState;

// Holds one game state. It compares and passes as a `BaseGameState*` without the state's header; only `->` and
// `get()` need that.
template <class T>
class StateSlot {
public:
    void Create(GameStateManager* manager) { m_state = std::make_unique<T>(manager); }

    operator BaseGameState*() const { return m_state.get(); }
    T* get() const { return static_cast<T*>(m_state.get()); }
    T* operator->() const { return get(); }

private:
    std::unique_ptr<BaseGameState> m_state;
};

// The game's state machine. It loads the scene that a change needs, lets one action a frame through to the current
// state, and remembers the last room for the next start.
class GameStateManager : public StateMachine<BaseGameState, GameAction> {
public:
    static GameStateManager& Instance();

    GameStateManager();

    // Chooses the entry state and announces it. It becomes current when the loading screen has loaded its scene.
    void Init();
    static void ClearPrefs();

    bool FireAction(GameAction action, const Value& data = {}) override;
    void OnUpdate() override;
    void OnAppPause() override;
    // Completes the change that waited for its scene.
    void OnSceneLoaded();
    bool OnBackPress() { return false; }

    // The current state when it is a T, else null.
    template <class T>
    T* Current() const {
        return dynamic_cast<T*>(CurrentState);
    }
    bool IsMiniGameState(const BaseGameState* state) const;
    bool CanLoadLevel() const;
    std::string LoadLevelName() const;

    StateSlot<tuvo::TerraceState> TerraceState;
    StateSlot<tuvo::KitchenState> KitchenState;
    StateSlot<tuvo::BathroomState> BathroomState;
    StateSlot<tuvo::BedroomState> BedroomState;
    StateSlot<tuvo::WardrobeState> WardrobeState;
    StateSlot<tuvo::EditKitchenState> EditKitchenState;
    StateSlot<tuvo::EditBathroomState> EditBathroomState;
    StateSlot<tuvo::EditBedroomState> EditBedroomState;
    StateSlot<tuvo::EditTerraceState> EditTerraceState;
    StateSlot<tuvo::FarmState> FarmState;
    StateSlot<tuvo::FoodShopState> FoodShopState;
    StateSlot<tuvo::VisitTerraceState> VisitTerraceState;
    StateSlot<tuvo::VisitKitchenState> VisitKitchenState;
    StateSlot<tuvo::VisitBathroomState> VisitBathroomState;
    StateSlot<tuvo::VisitBedroomState> VisitBedroomState;
    StateSlot<tuvo::MiniGameMoleState> MiniGameMoleState;
    StateSlot<tuvo::MiniGameRaceState> MiniGameRaceState;
    StateSlot<tuvo::MiniGameLinkState> MiniGameLinkState;
    StateSlot<tuvo::MiniGameBirdState> MiniGameBirdState;
    StateSlot<tuvo::MiniGameBubbleState> MiniGameBubbleState;
    StateSlot<tuvo::MiniGameDotState> MiniGameDotState;
    StateSlot<tuvo::ARState> ARState;
    StateSlot<tuvo::WashState> WashState;
    StateSlot<tuvo::RoleSelectState> RoleSelectState;
    StateSlot<tuvo::RestoreUserState> RestoreUserState;
    StateSlot<tuvo::LevelUpState> LevelUpState;
    StateSlot<tuvo::PetState> PetState;
    StateSlot<tuvo::PetVisitState> PetVisitState;
    StateSlot<tuvo::PaintState> PaintState;
    StateSlot<tuvo::AbcStudyState> AbcStudyState;
    StateSlot<tuvo::TravelState> TravelState;

    BaseGameState* EntryState = nullptr;
    // The room in which the previous run ended; null before a role is chosen.
    BaseGameState* PreviousSessionRoomState = nullptr;
    Level::LevelEnum LastSavedState = Level::LevelEnum::Terrace;
    tuvo::RoomEditController* RoomEditController = nullptr;

    static inline bool BlockUpdatesOnStart = true;

private:
    bool BlockStateChange(BaseGameState* newState) const override;
    void StartStateChange() override;
    void OnStateChanged() override;
    void ToNullState() override;

    BaseGameState* GetEntryState();
    std::array<BaseGameState*, 4> Rooms() const;
};

}  // namespace tuvo
