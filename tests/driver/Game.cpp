/*
 * Lets scripts read and change the running game by name, going through the game's own managers.
 * Names of numbers and meters lead through tables to getters and setters, and a window's name
 * leads through the list of templates to its type. TheGame guards what needs a running game by
 * throwing a Failure, while StateName and OpenWindows come back empty instead, so that IsReady and
 * Summary can be asked before the game is up.
 */
#include "driver/Game.h"

#include "core/BaseGameState.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/startup/AppStar.h"
#include "data/tables/TableManager.h"
#include "driver/Script.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/native/Native.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "progression/levelup/LevelUpHelper.h"
#include "ui/WindowManager.h"

namespace tuvo::driver::Game {
namespace {

Main& TheGame() {
    if (!Main::Instance) throw Failure("the game is not running");
    return *Main::Instance;
}

// Empty while there is none, or while it changes.
std::string StateName() {
    const GameStateManager* states = Main::Instance ? Main::Instance->GameStateManager.get() : nullptr;
    if (!states || !states->CurrentState || states->StateChanging) return {};
    const BaseGameState& state = *states->CurrentState;
    return TypeName(typeid(state));
}

// Null entries are dropped here, so callers may dereference what they get without a check.
std::vector<Ref<WindowBase>> OpenWindows() {
    if (!WindowManager::Instance) return {};
    std::vector<Ref<WindowBase>> windows = WindowManager::Instance->OpenWindows();
    std::erase_if(windows, [](const Ref<WindowBase>& window) { return !window; });
    return windows;
}

// A window goes by its id and by the name of its template.
WindowType WindowNamed(const std::string& name) {
    // A number is taken as the id as it stands, without looking it up among the templates.
    if (const auto id = ParseInt(name)) return static_cast<WindowType>(*id);
    for (const WindowPath& window : WindowPaths()) {
        // The slash makes the whole file name count: "Shop" finds "ui/Shop.ui" but not
        // "ui/PetShop.ui". The first match wins.
        if (window.Path.ends_with("/" + name + ".ui")) return window.Type;
    }
    throw Failure("there is no window " + name);
}

using Reader = double (*)(int id);
// Each reader asks for the game when it is called, so the table can be built before there is one.
// Only "barn" uses the id.
const std::map<std::string, Reader> Numbers = {
    {"coins", [](int) -> double { return TheGame().UserManager->GetCoin(); }},
    {"diamonds", [](int) -> double { return TheGame().UserManager->GetDiamond(); }},
    {"level", [](int) -> double { return TheGame().MainGameLogic->Level(); }},
    {"xp", [](int) { return TheGame().MainGameLogic->Xp(); }},
    {"barn", [](int id) -> double { return TheGame().BarnManager->GetCount(id); }},
    {"fun", [](int) -> double { return TheGame().MainGameLogic->FunMeter; }},
    {"food", [](int) -> double { return TheGame().MainGameLogic->FoodMeter; }},
    {"body", [](int) -> double { return TheGame().MainGameLogic->BodyCleanliness; }},
    {"teeth", [](int) -> double { return TheGame().MainGameLogic->TeethCleanliness; }},
    {"pee", [](int) -> double { return TheGame().MainGameLogic->Peeliness; }},
    {"sleep", [](int) -> double { return TheGame().MainGameLogic->SleepyMeter; }},
};

const std::map<std::string, bool (MainGameLogic::*)(float, bool)> MeterSetters = {
    {"fun", &MainGameLogic::SetFunMeter},         {"food", &MainGameLogic::SetFoodMeter},
    {"body", &MainGameLogic::SetBodyCleanliness}, {"teeth", &MainGameLogic::SetTeethCleanliness},
    {"pee", &MainGameLogic::SetPeeliness},        {"sleep", &MainGameLogic::SetSleepyMeter},
};

void SetLevel(int level) {
    MainGameLogic& logic = *TheGame().MainGameLogic;
    // The level goes first, then the experience is set to what the level before needs, so level 5
    // takes GetNeedXpAtLevel(4) and level 1 takes 0. The level is read back after both calls, and
    // the event goes out only once it is the one asked for.
    TheGame().LevelUpHelper->ChangeCurrentLevel(level, true);
    logic.ChangeXp(level > 1 ? logic.GetNeedXpAtLevel(level - 1) : 0, true);
    if (logic.Level() != level) throw Failure(Format("the level became {}", logic.Level()));
    TheGame().EventBus->FireEvent(EventId::LEVEL_CHANGE);
}

}  // namespace

bool IsReady() { return !AppStar::Instance && !StateName().empty(); }

std::string Summary() {
    // The local time, to the second, as `--now` takes it.
    const std::string time = "  time: " + Clock::Now().ToString("yyyy-MM-ddTHH:mm:ss");
    std::string summary = "scene: " + Scenes::Current();
    // Without a state there may be no game, and the numbers below would throw, so the summary
    // stops at the scene and the time.
    if (StateName().empty()) return summary + time;
    summary += Format("  state: {}  pet: {}  level: {}  xp: {}  coins: {}  diamonds: {}{}\nwindows:", StateName(),
                      PetState(), Number("level", 0), Number("xp", 0), Number("coins", 0), Number("diamonds", 0), time);
    for (const Ref<WindowBase>& window : OpenWindows()) {
        const WindowBase& shown = *window;
        summary += Format(" {} {}", static_cast<int>(shown.WinType), TypeName(typeid(shown)));
    }
    return summary;
}

// A state goes by its type name with or without the ending: "Farm" also fits "FarmState".
bool IsInState(const std::string& name) { return StateName() == name || StateName() == name + "State"; }

bool IsWindowOpen(const std::string& window) {
    const WindowType type = WindowNamed(window);
    return std::ranges::any_of(OpenWindows(), [&](const Ref<WindowBase>& open) { return open->WinType == type; });
}

void OpenWindow(const std::string& window, const Args& args) {
    // Called only for its Failure when no game is running, before the window is looked up.
    TheGame();
    if (!WindowManager::OpenWindow(WindowNamed(window), args)) throw Failure("the window does not open");
}

std::string PetState() {
    const Ref<CharacterData> pet = TheGame().TuvoCharacter ? TheGame().TuvoCharacter->Data() : nullptr;
    return pet && pet->Animator ? pet->Animator->CurrentState().Name : "";
}

std::string Pose(const std::string& name) {
    const Ref<SceneObject> object = Scenes::Find(name);
    const Ref<Animator> animator = object ? object->Get<Animator>() : nullptr;
    return animator ? animator->CurrentState().Name : "";
}

bool IsNumber(const std::string& name) { return Numbers.contains(name); }

bool NumberNeedsId(const std::string& name) { return name == "barn"; }

// An unknown name throws std::out_of_range rather than a Failure, so ask IsNumber first.
double Number(const std::string& name, int id) { return Numbers.at(name)(id); }

void SetNumber(const std::string& name, int value) {
    if (name == "level") return SetLevel(value);
    // Money is changed by the difference: with 30 coins, a value of 100 gives 70 and a value of 10
    // gives -20.
    if (name == "coins" || name == "diamonds") return Give(name, value - static_cast<int>(Number(name, 0)));
    // This also turns away "xp" and "barn", which can be read but have no setter here.
    if (!MeterSetters.contains(name)) throw Failure(name + " cannot be set");
    (*TheGame().MainGameLogic.*MeterSetters.at(name))(static_cast<float>(value), true);
}

void Give(const std::string& item, int count) {
    Main& game = TheGame();
    // A word that is no number becomes id 0, so it must match one of the names below or end as
    // "not an item".
    const int id = ParseInt(item).value_or(0);
    if (item == "coins" || id == ItemId::Coin) {
        game.PurchaseManager->BuyCoin(count);
    } else if (item == "diamonds" || id == ItemId::Diamond) {
        game.PurchaseManager->BuyDiamond(count);
    } else if (item == "xp" || id == ItemId::Experience) {
        // ChangeXp takes the new total, not the gain: with 40 and a count of 10 it is passed 50.
        game.MainGameLogic->ChangeXp(game.MainGameLogic->Xp() + count, true);
    } else if (id == 0) {
        throw Failure(item + " is not an item");
    } else if (id != ItemId::TravelEnergy && !ItemId::IsFood(id) && !ItemId::IsOutfit(id) && !ItemId::IsFurniture(id) &&
               !ItemId::IsBarnItem(id)) {
        // A reward of any other kind would come to nothing.
        throw Failure(item + " is no item that can be given");
    } else if (!ItemId::IsBarnItem(id)) {
        // What does not belong in the barn is handed out as a reward; barn items go straight to
        // the barn, which can refuse them.
        game.PurchaseManager->GetRewardItem(id, count);
    } else if (!game.BarnManager->AddItems(id, count, false)) {
        throw Failure("the barn does not take it");
    }
}

// The table goes by its number, the column by its name, and the value is passed on as text.
void SetRow(int table, int row, const std::string& column, const std::string& value) {
    TheGame().TableManager->GetTable(static_cast<TableID>(table)).SetCell(row, column, value);
}

void ListenToNativeCalls(Delegate<void(const std::string&, const std::string&)> listener) {
    Native::Called.Add(listener);
}

}  // namespace tuvo::driver::Game
