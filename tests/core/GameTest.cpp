/*
 * Runs the game under scripted input and checks how its state machine, player profile and windows
 * respond. The tests mix Play scripts, which tap, type and check the screen, with direct calls on
 * the managers behind Main::Instance; both act on the same live game. Order therefore matters:
 * stored prefs are written before the code that reads them runs, and a Wait or an until lets
 * frames pass before a result is read. The test of Level alone does without the game fixture.
 */
#include "core/GameStateManager.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/startup/SceneSwitcher.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/controls/TextInput.h"
#include "framework/EventBus.h"
#include "framework/FileLogger.h"
#include "framework/UserPrefs.h"
#include "framework/util/GameFile.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/UserService.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "support/GameFixture.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

using GameTest = GameFixture;

GameStateManager& States() { return GameStateManager::Instance(); }

// Looked up on each call through Main::Instance, so it may be used only once the game is running.
UserManager& User() { return *Main::Instance->UserManager; }

TEST_F(GameTest, OneActionAFrameAndNoneDuringAChange) {
    NewGame();
    // Even None uses up the frame's single action, which is why the next call is refused. The wait
    // after it brings a new frame.
    EXPECT_TRUE(States().FireAction(GameAction::None));
    EXPECT_FALSE(States().FireAction(GameAction::OpenKitchen));
    Wait(0.1);
    EXPECT_FALSE(States().ChangeState(nullptr));
    EXPECT_TRUE(States().ChangeState(States().KitchenState));
    // An accepted change does not take effect at once: the old state stays current while the
    // change runs, and until it ends both actions and further changes are refused.
    EXPECT_EQ(States().CurrentState, States().TerraceState);
    EXPECT_FALSE(States().FireAction(GameAction::OpenBedroom));
    EXPECT_FALSE(States().ChangeState(States().BathroomState));
    Play("wait 0.2; expect state Kitchen; expect scene Kitchen");
    EXPECT_TRUE(States().FireAction(GameAction::None));
    EXPECT_EQ(SceneSwitcher::CurrentSceneID(), 4);
}

TEST_F(GameTest, UnknownStoredRoomLeadsToTheTerrace) {
    // 17 is a level the game can name, as the log line shows, but not a room to return to, so the
    // terrace is used instead.
    Play("include steps/first-pet.play; set pref GameStateManager.LastState 17; expect state Terrace");
    EXPECT_THAT(GameFile::ReadAllText(FileLogger::LogPath()),
                testing::HasSubstr("Unknown lastLoadedLevel: MiniGameLink"));
}

TEST_F(GameTest, DarkBedroomWinsOverTheStoredRoom) {
    Play("include steps/first-pet.play; set pref GameStateManager.LastState 1");
    Play("set pref MainGameLogic.BedroomLightOn false; start; until state Bedroom");
    // The two are kept apart: the game enters the bedroom because its light is off, while the
    // stored 1 is still remembered as the kitchen.
    EXPECT_EQ(States().EntryState, States().BedroomState);
    EXPECT_EQ(States().PreviousSessionRoomState, States().KitchenState);
}

TEST_F(GameTest, PauseDuringRoleSelectionStoresTheFirstRoom) {
    Play("start; until state RoleSelect; away 1m; expect pref GameStateManager.LastState = 0");
    EXPECT_EQ(States().PreviousSessionRoomState, nullptr);
}

TEST(LevelTest, ScenesAreToldApartByIdNotByName) {
    // Two levels carry the name "RoleSelect", and a look-up by name gives this one, never Travel.
    // An unknown name gives null.
    EXPECT_EQ(Level::GetLevel("RoleSelect"), Level::RoleSelect);
    EXPECT_STREQ(Level::Travel->Name, "RoleSelect");
    EXPECT_EQ(Level::GetLevel("Upgrade"), Level::LevelUp);
    EXPECT_EQ(Level::GetLevel("EditRoleSelect"), nullptr);
    // A level's Value is not its index in All: 4 is the Value of EditKitchen, while All[4] is
    // EditTerrace.
    EXPECT_EQ(Level::EditKitchen->Value, Level::LevelEnum{4});
    EXPECT_EQ(Level::All[4], Level::EditTerrace);
}

TEST_F(GameTest, PauseIsAnnouncedAndReachesTheDisk) {
    NewGame();
    // Static because the listener is not removed here and may outlive the test body. The event's
    // value tells a pause (false) from a quit (true).
    static std::vector<bool> quitting;
    Main::Instance->EventBus->AddListener(EventId::APP_PAUSE, [](const Value& v) { quitting.push_back(v.As<bool>()); });
    Play("away 10m; expect pref AppSession.SessionId = 1");
    Main::Instance->QuitApp();
    EXPECT_THAT(quitting, testing::ElementsAre(false, true));
    EXPECT_TRUE(KeyValueStore::Instance().IsSaveRequested());
}

TEST_F(GameTest, OneChannelHoldsTheLoadingScreenForItsNotice) {
    // The wait of 5 after "100%" shows that the screen is really held and not just slow:
    // loadResFinish is reported only once the notice is confirmed.
    Play("set option native.UMENG_CHANNEL WoShop; start; until text \"100%\"; wait 5; expect not native loadResFinish");
    Play("tap NumberOk; expect native loadResFinish; wait 0.1; expect not text \"100%\"");
}

TEST_F(GameTest, BalancesStayInRangeAndStartFromTheStoredCopy) {
    // Stored text that is not a number reads as 0. The first change of 5 then returns 0 and the
    // second returns 5.
    Play("include steps/first-pet.play; set pref UserManager.UserDiamond \"not a number\"; expect diamonds = 0");
    EXPECT_EQ(User().ChangeDiamond(5), 0);
    EXPECT_EQ(User().ChangeDiamond(5), 5);

    User().SetCoin(200);
    // Only the copy in memory is altered. The change must start from the stored 200, giving -100,
    // which is held at 0; starting from 9999 would give 9699.
    User().Coin = 9999;
    EXPECT_EQ(User().ChangeCoin(-300), 0);
    User().SetCoin(2'000'000'000);
    // The sum of 4,000,000,000 does not fit an int, so the balance stops at the largest value
    // instead of wrapping round to a negative one.
    EXPECT_EQ(User().ChangeCoin(2'000'000'000), std::numeric_limits<int>::max());

    User().SetXp(0.1);
    User().ChangeXP(0.2);
    // A second manager sees only what the first one stored. The comparison is exact, and 0.1 + 0.2
    // is slightly more than 0.3 in a double, so XP must be stored without rounding.
    UserManager nextRun;
    nextRun.Init();
    EXPECT_EQ(nextRun.GetXP(), 0.1 + 0.2);
}

TEST_F(GameTest, WheelEnergyIsToppedUpOnceADay) {
    NewGame();
    const auto nextDay = [] { ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 86'400); };
    EXPECT_EQ(User().GetUserEnergy(), 10);
    User().AddUserEnergy(-9);
    // The energy goes from 10 to 1 and this spin takes the last one. The next is refused and must
    // not push the count below 0.
    EXPECT_TRUE(User().UseUserEnergy());
    EXPECT_FALSE(User().UseUserEnergy());
    EXPECT_EQ(User().GetUserEnergy(), 0);
    nextDay();
    EXPECT_EQ(User().GetUserEnergy(), 10);
    User().AddUserEnergy(5);
    nextDay();
    // The top-up raises the energy to 10 and does not add 10: a player who holds 15 keeps 15.
    EXPECT_EQ(User().GetUserEnergy(), 15);
}

// As when the day turns while the wheel stands open, with nothing that reads the energy in between.
TEST_F(GameTest, TheDaysEnergyComesBeforeASpinOrAPurchase) {
    NewGame();
    const auto nextDay = [] { ServiceTime::SetCurUnixTime(ServiceTime::CurUnixTime() + 86'400); };
    User().AddUserEnergy(-10);
    nextDay();
    EXPECT_TRUE(User().UseUserEnergy());
    // The top-up to 10 comes first and the spin then takes one.
    EXPECT_EQ(User().GetUserEnergy(), 9);
    User().AddUserEnergy(-9);
    nextDay();
    User().AddUserEnergy(20);
    // From 0 the day's 10 come first and then the 20 bought. In the other order the 20 would
    // already be above 10, and the day's energy would be lost.
    EXPECT_EQ(User().GetUserEnergy(), 30);
}

TEST_F(GameTest, ChangingRoleSwapsTheFur) {
    NewGame();
    User().ChangeRole(UserManager::Role::Two);
    EXPECT_THAT(UserManager::GetEnabledAddons(User().GetEnabledAddonString()),
                testing::AllOf(testing::Contains(902001), testing::Not(testing::Contains(901001))));
    // With no role chosen, the fur 901001 is the one switched on.
    User().ChangeRole(UserManager::Role::None);
    EXPECT_TRUE(Main::Instance->AddOnManager->GetAddOn(901001)->IsEnabled());
    EXPECT_EQ(UserManager::FilterSpecial("<小 河马>'delete--;"), "小河马delete");
}

TEST_F(GameTest, ABackupTakenInTheRoomsBringsBackItsPet) {
    NewGame();
    UserService& users = *Main::Instance->GameNetwork->UserService;
    users.SeriveUserInfo.name = "泡泡";
    users.SeriveUserInfo.exp = "60";
    users.SeriveUserInfo.userRole = static_cast<int>(UserManager::Role::Two);
    // The fields above stand in for an answer of the service, and this flag brings up window 3204.
    // No frame runs before Play, so the window finds them all filled in.
    users.AskReplaceUserInfo = true;
    Play("until window 3204; tap BackUserInfoWindow/BackBtn; until state Terrace; wait 1");
    // The stored role and the body on screen are separate, so both are checked.
    EXPECT_EQ(User().GetUserRole(), UserManager::Role::Two);
    EXPECT_EQ(Main::Instance->TuvoCharacter->TuvoSlotController->CharacterData->BodyRenderer->Object().Name,
              "902001(Clone)");
}

TEST_F(GameTest, ClearingForgetsTheProfile) {
    NewGame();
    Main::Instance->ClearPrefs();
    Play("expect not pref UserManager.UserCoin; expect not pref GameState.FirstStartDateTime");
    Play("expect pref RoleSelectSatet.isselectkey");
}

TEST_F(GameTest, NameWindowRefusesForbiddenWords) {
    NewGame();
    // Empties the field with more backspaces than the name has letters and leaves it ready for
    // typing. Each use appends its own text.
    const std::string retype = "window 3010; tap InputRef; wait 0.2; type backspace 12; ";
    Play(retype + "type \"[-]豆豆\"; tap OkBtn; expect not window 3010");
    EXPECT_EQ(User().GetName(), "豆豆");
    // The forbidden word is found inside a longer text too, and the old name stays.
    Play(retype +
         "type \"大笨蛋呀\"; tap OkBtn; until text \"名字包含非法字符，请重新输入！\"; expect not window 3010");
    EXPECT_EQ(User().GetName(), "豆豆");
    Play("tap TipsWindow/OkBtn");
    // Marks that show nothing, put between its letters.
    for (const char* hidden : {"大\u200b笨蛋", "大笨\u2060蛋", "大\u00ad笨\u200e蛋"}) {
        Play(retype + Format("type \"{}\"; tap OkBtn; until text \"名字包含非法字符，请重新输入！\"", hidden));
        EXPECT_EQ(User().GetName(), "豆豆") << hidden;
        Play("tap TipsWindow/OkBtn");
    }
    for (const char* nothing : {"[-]", "   ", "\u3000", "\u2003", "\u200b", "\u3000\u200d"}) {
        // Nothing is left of these once marks and blanks are taken out. Unlike a forbidden word,
        // that closes the window without a tip and keeps the old name.
        Play(retype + Format("type \"{}\"; tap OkBtn; expect not window 3010", nothing));
        EXPECT_EQ(User().GetName(), "豆豆") << nothing;
    }
}

// The quit question of the back key, or a tip that comes by itself, takes the keys from the name being typed under
// it; the field has them again when it is uncovered, and the name is saved as the player goes on.
TEST_F(GameTest, AWindowOverTheNameFieldTakesItsKeysUntilItCloses) {
    NewGame();
    Play(
        "tap LevelBannerRef; until window 3012; tap InputRef; type backspace 12; type \"泡泡\"; back; until window "
        "3300");
    // Sent straight to the input, with no tap on the field, so the keys go wherever the focus is.
    // Enter is included because it could otherwise save the name.
    Input::TypeText("abc");
    Input::PressKey(Key::Enter);
    Wait(0.2);
    const Ref<TextInput> input = Scenes::Find("InputRef")->Get<TextInput>();
    EXPECT_EQ(input->Text(), "泡泡");
    EXPECT_EQ(User().GetName(), "我的Dorvaki");

    // The field is not tapped again: typing works only if it got the keys back by itself. The tip
    // that follows is shown from code, to cover the field without any action of the player.
    Play("tap CancelBtn; type \"乖\"");
    TipsWindow::Show("好");
    Wait(0.2);
    Input::TypeText("abc");
    Input::PressKey(Key::Enter);
    Wait(0.2);
    EXPECT_EQ(input->Text(), "泡泡乖");
    Play("tap TipsWindow/OkBtn; type \"宝\"; tap SettingWin/CloseBtn");
    EXPECT_EQ(User().GetName(), "泡泡乖宝");
}

TEST_F(GameTest, NameWindowDrawsFromTheTableAndRisesForTheKeyboard) {
    NewGame();
    std::set<std::string> table, drawn;
    for (const RandomNameTable& row : Main::Instance->TableManager->GetTable<RandomNameTable>())
        table.insert(row.content);
    Play("window 3010");
    const Ref<TextInput> input = Scenes::Find("InputRef")->Get<TextInput>();
    for (int i = 0; i < 40; ++i) {
        // Read before the tap, so the name drawn as the window opens is counted too. Names may
        // repeat within the 40 draws, so only more than 10 different ones are asked for.
        drawn.insert(input->Text());
        Play("tap RandBtn");
    }
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_THAT(drawn, testing::IsSubsetOf(table));

    Play("tap InputRef; wait 0.1");
    // The field's parent moves, from 50 up to 200 while the field is selected, and must come back
    // when the selection ends.
    EXPECT_EQ(input->Object().Parent()->LocalPosition().y, 200);
    input->SetSelected(false);
    EXPECT_EQ(input->Object().Parent()->LocalPosition().y, 50);
}

TEST_F(GameTest, TutorialHoldsTheBackupOfferUnseen) {
    Play("start; include steps/choose-pet.play");
    UserService& account = *Main::Instance->GameNetwork->UserService;
    account.AskReplaceUserInfo = true;
    Play("wait 1; expect state Terrace; expect not window 3204");
    // The flag must still be set: the offer is put off, not dropped.
    EXPECT_TRUE(account.AskReplaceUserInfo);
}

TEST_F(GameTest, KeepingTheLocalProfileReturnsToTheRoom) {
    NewGame();
    Play("tap KitchenBtn; until state Kitchen");
    UserService& account = *Main::Instance->GameNetwork->UserService;
    // An unreadable number in the backup must not keep the window from opening; it is shown as
    // level 1.
    account.SeriveUserInfo.exp = "no number";
    account.AskReplaceUserInfo = true;
    Play("until state RestoreUser; until text \"级别1\"; wait 0.5");

    // Uses up this frame's action, so the cancel sent in the same frame cannot change the state.
    // The message goes directly to the window because a scripted tap could fall in a later frame.
    // The window has to stay open, so that a second cancel still leads back to the kitchen.
    States().FireAction(GameAction::None);
    Scenes::Find("BackUserInfoWindow(Clone)")->SendMessage("CancelBtnClick");
    Play("expect window 3204; tap CancelBtn; until state Kitchen; expect not window 3204; expect coins = 1000");
}

}  // namespace
}  // namespace tuvo
