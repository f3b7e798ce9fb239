/*
 * Plays scripted sessions in which writing starts to fail only after a new game is up, then checks
 * both what the player is told and what lies in the data folder. The photo and painting tests go
 * on in the same session once there is room, so a refused save must leave the game able to save
 * later. Filling comes after NewGame(), which therefore still writes normally.
 */
#include <filesystem>

#include "album/PaintWindow.h"
#include "core/GlobalMacro.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// The data folder's disk fills up in the middle of play, and has room again later.
class FullDiskTest : public GameFixture {
protected:
    void FillTheDisk() { m_disk.Fill(); }
    void MakeRoom() { m_disk.MakeRoom(); }
    void TearDown() override {
        // Room comes first, so the fixture's own teardown runs on a writable disk even when a test
        // stopped at a failed ASSERT or never made room itself.
        MakeRoom();
        GameFixture::TearDown();
    }
    static std::vector<std::filesystem::path> Files(const std::string& folder) {
        std::vector<std::filesystem::path> found;
        // With an error code the iterator's constructor doesn't throw on a folder that was never
        // made: the loop runs zero times and the list is empty.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.is_regular_file()) found.push_back(entry.path());
        }
        return found;
    }

private:
    FullDisk m_disk;
};

TEST_F(FullDiskTest, ACameraPhotoThatTheDiskRefusesIsToldAndNeitherShownInTheGalleryNorShared) {
    NewGame();
    Play("tap ARBtn; until window 3104; tap GuideCollider; tap GuideCollider");
    FillTheDisk();
    Play(R"(tap ShootBtn
until visible SharePhotoWin
expect text "照片没存上：磁盘满了或不能写入。"
expect not visible ShareBtnObj
expect not native sendRefreshPhotoBroadcast)");
    MakeRoom();
    EXPECT_TRUE(Files(GlobalMacro::dataPath + "/TuvoARPhoto").empty());

    Play(R"(tap "再拍一张"
tap ShootBtn
until text "照片存好啦！"
expect visible ShareBtnObj
expect native sendRefreshPhotoBroadcast)");
    const auto photos = Files(GlobalMacro::dataPath + "/TuvoARPhoto");
    // An ASSERT, because photos[0] is read next; exactly one file also shows that the refused shot
    // left none behind.
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_GT(std::filesystem::file_size(photos[0]), 1000u);
}

TEST_F(FullDiskTest, AColouredPageAndItsPhotoThatTheDiskRefusesAreTold) {
    NewGame();
    Play("tap PaintBtnRef; until window 3912; wait 0.5; tap 500000; wait 3.2");
    const auto window = WindowManager::GetWindow(WindowType::DrawingWindow).As<PaintWindow>();
    FillTheDisk();
    for (int step = 0; step < 3; ++step) window->StepToNext();
    Play("until text \"画好啦\" within 20");
    Play("until text \"这幅画没存上：磁盘满了或不能写入。\"; tap OkBtn");
    EXPECT_TRUE(Files(GlobalMacro::dataPath + "/PaintImages").empty());

    Play("tap \"拍照\"; until text \"照片没存上：磁盘满了或不能写入。\"; expect not native shareActionBoard");
    MakeRoom();
    Play("tap OkBtn; tap \"拍照\"; until native shareActionBoard");
}

// The corner's bundles are put in the data folder on the first visit of a run.
TEST_F(FullDiskTest, TheAlphabetCornerPlaysOnADiskThatCannotTakeItsBundles) {
    NewGame();
    FillTheDisk();
    Play(R"(tap FrontDoorBtn
until window 3910
tap "学字母"
until window 3913
tap "吹泡泡"
until not window 3913
expect text "找一找")");
}

}  // namespace
}  // namespace tuvo
