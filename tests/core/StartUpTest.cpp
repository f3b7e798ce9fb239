/*
 * Starts the game under set conditions and checks how loading ends, what is saved and what the
 * device is asked for. Play runs script steps, and the expectations between them read the game's
 * static state. Where content is damaged, the test copies the content folder, changes the copy,
 * plays the first-pet steps on the whole content and points Resources at the copy just before
 * "start". The settings and device tests at the end use no fixture and call the classes directly.
 */
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/GameConfig.h"
#include "core/GameDeviceInfo.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/PublishAttr.h"
#include "core/startup/AppStar.h"
#include "core/startup/GameMain.h"
#include "core/startup/SceneSwitcher.h"
#include "core/startup/StartUpController.h"
#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/UmengController.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;
using StartUpTest = GameFixture;

// Makes file permissions hold for the superuser too.
void DropPrivileges() {
    // Version 3 of the call fills two data records of 32 bits each, so the array must have two
    // elements. The 0 is the process id and stands for the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, capabilities), 0);
    // Without this bit the kernel applies permission bits to root as well. It is cleared in the
    // effective set alone, and the other capabilities stay as capget returned them.
    capabilities[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, capabilities), 0);
}

// The two waits enclose the limit: after 2.8 seconds the loading text must still be there, and
// after 2.8 + 0.4 = 3.2 seconds it must be gone.
TEST_F(StartUpTest, WithoutAnAnswerFromTheServerLoadingEndsAfterThreeSeconds) {
    Play("set option native.login \"\"; start; until text \"100%\"; wait 2.8; expect text \"100%\"");
    ASSERT_FALSE(SceneSwitcher::IsNetLoaded);
    Play("wait 0.4; expect not text \"100%\"");
}

// IsNetLoaded becomes true here without a network, so it is no proof that a server replied.
TEST_F(StartUpTest, OfflineLoadingEndsAsSoonAsTheRoomIsThere) {
    Play("set network off; start; until text \"100%\"; wait 0.1; expect not text \"100%\"");
    EXPECT_TRUE(SceneSwitcher::IsNetLoaded);
}

// The pause comes while loading still shows 20%. It must not write over the saved room, so the 2
// set before the start has to survive.
TEST_F(StartUpTest, QuittingWhileLoadingKeepsTheLastRoom) {
    Play("include steps/first-pet.play; set pref GameStateManager.LastState 2; start; until text \"20%\"");
    GameStateManager::Instance().OnAppPause();
    Play("expect pref GameStateManager.LastState = 2");
}

TEST_F(StartUpTest, ReadOnlyDataFolderIsReportedAndItsGamePlaysOnUnsaved) {
    const driver::TemporaryFolder folder;
    KeyValueStore earlier;
    earlier.Open(folder.Path());
    earlier.SetString("UserManager.UserCoin", "NDMyMQ==");
    // The store is closed before its bytes are read for the later comparison and before the game
    // opens the same folder.
    earlier.Close();
    const auto saved = Files::Read(folder.Path() / "store.db");
    DropPrivileges();
    // The files are closed to writing first, then the folder. Read and execute on the folder still
    // allow listing and opening, but nothing in it can be created, renamed or deleted.
    for (const auto& file : fs::directory_iterator(folder.Path())) fs::permissions(file, fs::perms::owner_read);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    // Static, because the callback stays set on the shared store after this test returns and must
    // not refer to a dead local.
    static std::vector<std::string> reports;
    KeyValueStore::Instance().Report = [](const std::string& line) { reports.push_back(line); };
    Options.Host.DataFolder = folder.Path();
    // Reading 4321 coins shows that the read-only save was loaded. The 5 given coins live on in
    // memory alone: 4326 is expected later, while the file must keep its old bytes.
    Play("include steps/quiet-world.play; include steps/first-pet.play; expect coins = 4321; give coins 5");
    Play("until text \"游戏无法保存\"; tap OkBtn; include steps/go-outdoors.play; expect coins = 4326");
    // ElementsAre asks for exactly one report, however many changes the game could not store.
    EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    EXPECT_EQ(Files::Read(folder.Path() / "store.db"), saved);
    // The owner needs write permission on the folder again before its files can be deleted.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(StartUpTest, MissingPetModelIsReportedAndLoadingEnds) {
    const driver::TemporaryFolder content;
    fs::copy(GameHost::ContentFolder(), content.Path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(content.Path() / "models/pet/Pet.xml"));
    Options.KeepGoing = true;
    // The first-pet steps run on the whole content, so the missing model is met only by the start
    // below.
    Play("include steps/first-pet.play");
    Resources::SetFolder(content.Path());

    // The fault is looked for on standard output. The capture covers this one Play and has to be
    // ended by GetCapturedStdout before the text can be checked.
    testing::internal::CaptureStdout();
    Play("start; until native loadResFinish; wait 1");
    const std::string faults = testing::internal::GetCapturedStdout();
    EXPECT_THAT(faults, testing::HasSubstr("Characters/901001"));
    Play("expect not text \"温馨提示：\"; expect state Terrace");
}

TEST_F(StartUpTest, ABrokenTableEndsTheStartWithItsLineAndLeavesTheSaveAlone) {
    const driver::TemporaryFolder content;
    fs::copy(GameHost::ContentFolder(), content.Path(), fs::copy_options::recursive);
    // The bad value stands in the second line, under the header, and the failure must name it as
    // FoodTable.csv:2.
    Files::Write(content.Path() / "tables/FoodTable.csv", "Id,Eat\n400201,plenty\n");
    Options.KeepGoing = true;
    Play("include steps/first-pet.play");
    Resources::SetFolder(content.Path());
    const KeyValueStore::Values before = KeyValueStore::Instance().All();

    Play("start; wait 8; away 1h");
    EXPECT_THAT(GameMain::StartFailure, testing::Optional(testing::HasSubstr("FoodTable.csv:2")));
    // New entries may appear, but an earlier one that was changed or lost fails the test.
    EXPECT_THAT(KeyValueStore::Instance().All(), testing::IsSupersetOf(before));
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("GameStateManager.LastState"));
}

TEST_F(StartUpTest, TuningNumbersAreReadAsTheyAreWritten) {
    NewGame();
    // The table holds scaled whole numbers: 1500 and 150 both come out as 1.5, one divided by a
    // thousand and the other by a hundred.
    Play("set row 30025 1011 Num 1500; set row 30025 1022 Num 150");
    EXPECT_FLOAT_EQ(Main::Instance->GameConfig->GetLogicFun(), 1.5f);
    EXPECT_FLOAT_EQ(Main::Instance->GameConfig->GetXpAdd(), 1.5f);
}

TEST_F(StartUpTest, MissingTuningNumberEndsTheStart) {
    const driver::TemporaryFolder content;
    fs::copy(GameHost::ContentFolder(), content.Path(), fs::copy_options::recursive);
    const std::string table = Files::Read(content.Path() / "tables/ConfigTable.csv").value();
    // Keeps the text before the first "1021,", so that row and whatever follows it are gone. Were
    // the text not found, substr would keep the whole table and the expectation below would fail.
    Files::Write(content.Path() / "tables/ConfigTable.csv", table.substr(0, table.find("1021,")));
    Options.KeepGoing = true;
    Play("include steps/first-pet.play");
    Resources::SetFolder(content.Path());
    Play("start; wait 8");
    EXPECT_THAT(GameMain::StartFailure, testing::Optional(testing::HasSubstr("no row 1021")));
}

TEST_F(StartUpTest, BareStartReachesTheEntryRoom) {
    Play("include steps/first-pet.play; start; wait 0.2");
    // The scripted start is given only 0.2 seconds. Its AppStar is then destroyed, so the room
    // reached below is the work of the StartUpController added by hand.
    AppStar::Instance->Object().DestroyNow();
    SceneObject::Create("Start")->Add<StartUpController>();
    Play("until state Terrace within 2; until visible PetHead");
    Wait(0.2);
    EXPECT_FALSE(GameStateManager::BlockUpdatesOnStart);
    EXPECT_FALSE(Scenes::Find("Start"));
}

TEST_F(StartUpTest, OnlyANewerVersionShowsTheUpdatePanel) {
    // A static can be read by the client's lambda without a capture, so each round of the loop
    // changes what the next request is told.
    static std::string version;
    Play("start; wait 0.2");
    HttpLite::SetClient([](const std::string& url, const std::string&) {
        return url.ends_with("/dorvaki/Version.txt") ? version : "<resource/>";
    });
    // An equal version and a text that is no number must both leave the panel closed. "101" comes
    // last because the loop does not close the panel it opens.
    for (const char* offered : {"100", "oops", "101"}) {
        version = offered;
        AppStar::Instance->CheckIfUpdate();
        Play(Format("wait 0.3; expect {} visible UpdateResourceWindow", version == "101" ? "" : "not"));
    }
}

TEST_F(StartUpTest, DeviceIsLookedAtOnceAndItsControllersAgainAndAgain) {
    Device::HasGyroscope = true;
    Device::JoystickNames = {"pad"};
    // The controller is not yet noticed after 0.9 seconds but is after 1.1. Once unplugged, it
    // must be missed within another 1.25 seconds, which shows that the look is repeated.
    Play("start; wait 0.9");
    EXPECT_TRUE(GameMain::HasGyro && Device::CompensateSensors);
    EXPECT_FALSE(GameMain::IsHaveJoystick);
    EXPECT_EQ(Device::RequestedResolution, std::nullopt);
    Play("wait 0.2");
    EXPECT_TRUE(GameMain::IsHaveJoystick);
    Device::JoystickNames.clear();
    Play("wait 1.25");
    EXPECT_FALSE(GameMain::IsHaveJoystick);

    // Only a view wider than any phone's is made smaller.
    Device::ScreenWidth = 1921;
    // In the next test the same width makes a first start ask for a smaller screen. Here the
    // device has been looked at already, so a second GameMain asks for nothing.
    Resources::Instantiate("GameMain");
    EXPECT_EQ(Device::RequestedResolution, std::nullopt);
}

TEST_F(StartUpTest, ViewWiderThanAnyPhoneAsksForASmallerScreen) {
    Device::ScreenWidth = 1921;
    Play("start; wait 0.1");
    // The request made at the start stands, though the width has changed since.
    Device::ScreenWidth = 640;
    EXPECT_EQ(Device::RequestedResolution, Vec2(1920, 1080));
}

TEST_F(StartUpTest, UpdateCallbacksRunAsOftenAsTheyAreRegistered) {
    Play("start; wait 0.2");
    std::string calls;
    const GameMain::UpdatePerFrame a = [&](float) { calls += 'a'; };
    const GameMain::UpdatePerFrame b = [&](float) { calls += 'b'; };
    GameMain::RegisterLateUpdate(b);
    for (const auto& callback : {a, b, a, a}) GameMain::RegisterUpdate(callback);
    // Takes away one registration of a, and not the first: a, b, a remain, and the late b follows
    // them, which gives "abab". The second GameMain must not make the callbacks run twice.
    GameMain::UnRegisterUpdate(a);
    Resources::Instantiate("GameMain");
    Wait(1.0 / 30);
    EXPECT_EQ(calls, "abab");
}

TEST(PublishAttrTest, SettingsReplaceTheBuiltInKeysInEveryChannel) {
    // A plain key fills the field for a channel that has no setting of its own. With a channel's
    // name in front, as in "egame.wx_secret", the setting goes before the plain one for that
    // channel.
    for (const char* key : {"umeng_appkey", "qq_appkey", "wx_secret", "vornapix_key", "egame.wx_secret"}) {
        Settings::Set(std::string("publish.") + key, key);
    }
    const auto channels = UmengController::Channels();
    const PublishAttr& record = channels.at("MM");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_THAT((std::vector{record.umeng_appkey, record.qq_appkey, record.wx_secret, record.vornapix_key}),
                testing::ElementsAre("umeng_appkey", "qq_appkey", "wx_secret", "vornapix_key"));
    EXPECT_EQ(channels.at("EGAME").wx_secret, "egame.wx_secret");
}

TEST(GameDeviceInfoTest, EitherCoresOrGraphicsMemoryMakeADeviceStrong) {
    // Both limits are exclusive: 4 cores with 512 megabytes is not strong, and one more of either
    // is enough.
    for (const auto& [cores, memory, strong] : {std::tuple{4, 512, false}, {5, 512, true}, {4, 513, true}}) {
        Device::ProcessorCount = cores;
        Device::GraphicsMemoryMegabytes = memory;
        GameDeviceInfo::Init();
        EXPECT_EQ(GameDeviceInfo::DeviceState == GameDeviceInfo::State::High, strong);
    }
}

}  // namespace
}  // namespace tuvo
