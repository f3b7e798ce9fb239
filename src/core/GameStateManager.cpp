/*
 * Moves the game between its states and the scenes they live in. StartStateChange works on
 * NextState: it either completes the change at once, when no other scene is needed, or starts a
 * load that OnSceneLoaded completes, so CurrentState can lag behind NextState for many frames.
 * Start-up takes the second path: Init picks the entry state, and the loaded scene makes it
 * current. Entering one of the four rooms updates LastSavedState, a pause writes that to the
 * prefs, and GetEntryState reads it back in the next run.
 */
#include "core/GameStateManager.h"

#include "album/AlbumStates.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/profile/RestoreUserState.h"
#include "decor/rooms/EditRoomStates.h"
#include "decor/wardrobe/WardrobeState.h"
#include "engine/render/Camera.h"
#include "framework/Assert.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "minigames/common/MiniGameStates.h"
#include "onlinefarm/FarmState.h"
#include "pet/MainGameLogic.h"
#include "pet/roleselect/RoleSelectState.h"
#include "progression/levelup/LevelUpState.h"
#include "rooms/TerraceState.h"
#include "rooms/bathroom/BathroomState.h"
#include "rooms/bedroom/BedroomState.h"
#include "rooms/foodshop/FoodShopState.h"
#include "rooms/kitchen/KitchenState.h"
#include "rooms/teeth/WashState.h"
#include "social/VisitRoomState.h"
#include "ui/helpers/ScreenAdapter.h"
#include "world/states/PetState.h"
#include "world/states/PetVisitState.h"

namespace tuvo {
namespace {

// GetEntryState reads this key, OnAppPause writes it and ClearPrefs removes it. Under another
// name, the room stored by earlier runs would not be found.
constexpr const char* LastStateKey = "GameStateManager.LastState";

// A stored room as the member of `Level::LevelEnum` that has its number, for the log.
std::string LevelEnumName(int value) {
    // The index is the enum number, so a new member needs its name at the same place. 26 gives
    // "LevelUp", the member's name and not the scene's "Upgrade"; 31 or -1 comes back as the
    // number in text form.
    static constexpr std::array<const char*, 31> names = {
        "Terrace",        "Kitchen",       "Bathroom",     "Bedroom",      "EditKitchen",  "EditTerrace",
        "EditBathroom",   "EditBedroom",   "Wardrobe",     "Farm",         "FoodShop",     "VisitTerrace",
        "VisitKitchen",   "VisitBathroom", "VisitBedroom", "MiniGameMole", "MiniGameBird", "MiniGameLink",
        "MiniGameBubble", "MiniGameRace",  "MiniGameDot",  "AR",           "Wash",         "RoleSelect",
        "EditRoleSelect", "RestoreUser",   "LevelUp",      "Pet",          "Paint",        "AbcStudy",
        "Travel"};
    return value >= 0 && value < std::ssize(names) ? names[value] : std::to_string(value);
}

}  // namespace

GameStateManager& GameStateManager::Instance() { return *Main::Instance->GameStateManager; }

// Fills every slot, and hands each state this manager. Main assigns its GameStateManager pointer
// only after this constructor has returned, so a state's constructor must use the pointer it is
// given; Instance() would dereference null at that time.
GameStateManager::GameStateManager() {
    TerraceState.Create(this);
    KitchenState.Create(this);
    BathroomState.Create(this);
    BedroomState.Create(this);
    WardrobeState.Create(this);
    EditKitchenState.Create(this);
    EditBathroomState.Create(this);
    EditBedroomState.Create(this);
    EditTerraceState.Create(this);
    FarmState.Create(this);
    FoodShopState.Create(this);
    VisitTerraceState.Create(this);
    VisitKitchenState.Create(this);
    VisitBathroomState.Create(this);
    VisitBedroomState.Create(this);
    MiniGameMoleState.Create(this);
    MiniGameRaceState.Create(this);
    MiniGameLinkState.Create(this);
    MiniGameBirdState.Create(this);
    MiniGameBubbleState.Create(this);
    MiniGameDotState.Create(this);
    ARState.Create(this);
    WashState.Create(this);
    RoleSelectState.Create(this);
    RestoreUserState.Create(this);
    LevelUpState.Create(this);
    PetState.Create(this);
    PetVisitState.Create(this);
    PaintState.Create(this);
    AbcStudyState.Create(this);
    TravelState.Create(this);
}

void GameStateManager::Init() {
    EntryState = GetEntryState();
    Assert::State(EntryState != nullptr, "Entry state must never be null");
    Data = this;
    NextState = EntryState;
    if (!PreviousState) OnStatePreEnterEvent(EntryState, nullptr, Data);
}

BaseGameState* GameStateManager::GetEntryState() {
    if (!Main::Instance->UserManager->IsSelectRole()) return RoleSelectState;

    int room = UserPrefs::GetInt(LastStateKey);
    // Only a damaged store holds another number; it must not keep the game from starting.
    if (room < 0 || room >= std::ssize(Rooms())) {
        // A stored 8, for example, is logged as "Wardrobe" and then replaced by 0, the terrace.
        GameLog::Error("Unknown lastLoadedLevel: {0}", LevelEnumName(room));
        room = 0;
    }
    // Set before the light is checked: with 1 stored and the light off, the game opens in the
    // bedroom while this still points to the kitchen.
    PreviousSessionRoomState = Rooms()[room];

    if (!Main::Instance->MainGameLogic->IsBedroomLightOn()) return BedroomState;

    return PreviousSessionRoomState;
}

// In the order of their levels' numbers, which is how the last room is stored.
std::array<BaseGameState*, 4> GameStateManager::Rooms() const {
    return {TerraceState, KitchenState, BathroomState, BedroomState};
}

void GameStateManager::ClearPrefs() { UserPrefs::Remove(LastStateKey); }

bool GameStateManager::FireAction(GameAction action, const Value& data) {
    // Before the first state is current there is none to ask, so the action goes straight to the
    // checks below. An action that the state refuses never reaches the base machine.
    if (CurrentState && !CurrentState->TakesAction(action)) return false;
    return !ActionTriggeredInUpdate && StateMachine::FireAction(action, data);
}

void GameStateManager::OnUpdate() {
    if (!BlockUpdatesOnStart) StateMachine::OnUpdate();
}

// LastSavedState takes only room levels, so a pause on the farm after a visit to the kitchen
// stores 1, the kitchen.
void GameStateManager::OnAppPause() {
    StateMachine::OnAppPause();
    // Quitting from the loading screen must not forget the room of the previous run.
    if (CurrentState) UserPrefs::SetInt(LastStateKey, static_cast<int>(LastSavedState));
}

bool GameStateManager::IsMiniGameState(const BaseGameState* state) const {
    const std::array<const BaseGameState*, 6> games = {MiniGameBirdState, MiniGameBubbleState, MiniGameDotState,
                                                       MiniGameLinkState, MiniGameMoleState,   MiniGameRaceState};
    return state && CollectionUtils::Contains(games, state);
}

bool GameStateManager::CanLoadLevel() const {
    const Level* next = NextState->LevelEnum();
    // Levels are compared by address, not by scene name: RoleSelect and Travel share a scene, yet
    // a change between these two levels loads it again. ForceStateReload asks for a load even when
    // the level stays the same.
    return (next && (!CurrentState || next != CurrentState->LevelEnum())) || ForceStateReload;
}

std::string GameStateManager::LoadLevelName() const { return NextState->LevelEnum()->Name; }

bool GameStateManager::BlockStateChange(BaseGameState* newState) const { return !newState || StateChanging; }

void GameStateManager::StartStateChange() {
    // Set before the load starts, so that BlockStateChange turns away other changes while the
    // scene is on its way.
    StateChanging = true;
    StateChangedInternal = true;
    if (CanLoadLevel()) {
        Scenes::Load(LoadLevelName());
    } else {
        StateMachine::StartStateChange();
    }
}

void GameStateManager::OnSceneLoaded() {
    const Ref<ScreenAdapter> adapter = ScreenAdapter::Instance;
    const Ref<Camera> camera = Camera::Main();
    // Done before OnStateChanged, so the viewport is already fitted to the screen when the change
    // completes.
    if (adapter && adapter->NeedAdapter() && camera) camera->Viewport = adapter->AdapterRect;
    OnStateChanged();
}

void GameStateManager::OnStateChanged() {
    StateMachine::OnStateChanged();
    // Comes after the base call, which completes the change, so CurrentState is the new state
    // here. States other than the four rooms leave LastSavedState as it was.
    if (CollectionUtils::Contains(Rooms(), CurrentState)) LastSavedState = CurrentState->LevelEnum()->Value;
}

// The game has no empty state to rest in, so a change to none ends the app.
void GameStateManager::ToNullState() { Main::Instance->QuitApp(); }

}  // namespace tuvo
