#include <filesystem>
#include <map>

#include "album/AlbumStates.h"
#include "album/abc/AbcAssetManager.h"
#include "album/abc/AbcBubbles.h"
#include "album/abc/AbcStudyWindow.h"
#include "core/GameStateManager.h"
#include "core/GlobalMacro.h"
#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

TEST(AbcBubbles, TheNextLetterAskedForIsNeverTheOneJustFound) {
    struct Case {
        char last;
        int roll;
        char next;
    };
    for (const Case& c : {Case{'A', 1, 'B'}, Case{'B', 1, 'C'}, Case{'Z', 25, 'A'}, Case{'C', 28, 'D'}}) {
        EXPECT_EQ(AbcBubbles::NextTarget(c.last, c.roll), c.next) << c.last << " " << c.roll;
    }
}

class AbcStudyTest : public GameFixture {
protected:
    GameStateManager& States() { return GameStateManager::Instance(); }
    Ref<AbcStudyWindow> Window() { return WindowManager::GetWindow(WindowType::AbcStudyWindow).As<AbcStudyWindow>(); }
    // From the front of the house, where the hub's button leads in.
    void EnterFromHub() { Play("tap FrontDoorBtn; until window 3910; tap \"学字母\"; until window 3913; wait 0.5"); }
};

TEST_F(AbcStudyTest, TheBundlesComeFromTheDataFolderAndAreRegisteredOnce) {
    NewGame();
    EnterFromHub();
    AbcAssetManager& assets = AbcAssetManager::Instance();
    EXPECT_EQ(assets.GetAssetPath("abcgame"), GlobalMacro::dataPath + "/AbcAssetBundle/abcgame");
    EXPECT_EQ(engine::Files::Read(assets.GetAssetPath("abctable")),
              engine::Files::Read(Resources::Folder() + "/abc/abctable"));
    const auto table = assets.GetSpellTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->list.size(), 26u);
    EXPECT_EQ(table->list[7].Name, "H");
    EXPECT_EQ(table->list[7].Spells, (std::vector<std::string>{"Hat", "Hippo"}));

    // The pet is made on the first visit and greets on every one; a second visit registers nothing twice.
    const Ref<SceneObject> pet = Window()->Tuvo();
    ASSERT_TRUE(pet);
    Play("tap CloseBtn; until state RoleSelect; until window 3910; tap \"学字母\"; until window 3913");
    EXPECT_EQ(Window()->Tuvo(), pet);
    EXPECT_TRUE(pet->GetInChildren<Animator>()->IsIn("Hi"));
}

TEST_F(AbcStudyTest, BackGoesToTheRoomItWasEnteredFromOrTheFrontOfTheHouse) {
    NewGame();
    // First entered from outside the rooms: back to the front of the house.
    EnterFromHub();
    Play("tap CloseBtn; until state RoleSelect; until window 3910");
    EXPECT_EQ(AbcStudyState::ExitToState, static_cast<BaseGameState*>(States().RoleSelectState));

    States().ChangeState(States().KitchenState);
    Play("until state Kitchen");
    States().ChangeState(States().AbcStudyState);
    Play("until window 3913; tap CloseBtn; until state Kitchen");
    // Entered from the hub again, it goes back to the kitchen it remembers.
    States().ChangeState(States().RoleSelectState, WindowType::MainRoomWindow);
    Play("until window 3910; tap \"学字母\"; until window 3913; tap CloseBtn; until state Kitchen");
}

TEST_F(AbcStudyTest, TheBubbleGameScoresTheLetterAskedForAndHasItsOwnWayOut) {
    NewGame();
    EnterFromHub();
    Play("tap \"吹泡泡\"; until not window 3913");
    const Ref<AbcBubbles> game = Scenes::FindFirst<AbcBubbles>();
    ASSERT_TRUE(game);
    // The sign with the letter asked for and the score stand side by side.
    std::map<std::string, Rect> top;
    for (const auto& shown : engine::TouchRouter::ShownWidgets()) top[shown.Target->Object().Name] = shown.Area;
    ASSERT_TRUE(top.contains("Sign") && top.contains("Score"));
    EXPECT_LT(top["Sign"].x + top["Sign"].width, top["Score"].x);
    const char asked = game->Target();
    const std::string wanted = std::string("Bubble_") + asked;
    Play("until visible " + wanted + " within 20; tap " + wanted + "; wait 0.3");
    EXPECT_EQ(game->Score(), 1);
    EXPECT_NE(game->Target(), asked);
    Play("tap AbcBack; until state RoleSelect");
}

TEST_F(AbcStudyTest, WithoutItsPanelTheBubbleButtonKeepsTheWindow) {
    NewGame();
    EnterFromHub();
    // The bundle in the data folder lost its panel after the corner put it there.
    ASSERT_TRUE(engine::Files::Write(AbcAssetManager::Instance().GetAssetPath("abcgame"), "<library/>"));
    Play("tap \"吹泡泡\"; wait 0.2; expect window 3913; tap CloseBtn; until state RoleSelect");
}

}  // namespace
}  // namespace tuvo
