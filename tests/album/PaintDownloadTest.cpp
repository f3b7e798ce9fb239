#include <chrono>
#include <filesystem>
#include <thread>

#include "album/BookButtonView.h"
#include "album/PaintDownloadManager.h"
#include "data/Archives.h"
#include "desktop/GameHost.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "server/GameServer.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;
using State = PaintDownloadManager::State;

PaintDownloadManager& Book() { return PaintDownloadManager::Instance(); }

TEST(PaintDownloadList, EntriesAreReadInOrderAndBadOrOutsideNamesAreSkipped) {
    const auto items = PaintDownloadManager::GetItemsFromTxt(
        " a.zip ; 10 ; x1 \r\nbroken line\n\n../up.zip;3;y\nsub/b.zip;4;z\r\nb.zip;3690987;m2\n");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fileName, "a.zip");
    EXPECT_EQ(items[0].size, 10);
    EXPECT_EQ(items[0].md5, "x1");
    EXPECT_EQ(items[1].fileName, "b.zip");
    EXPECT_THROW(PaintDownloadManager::GetItemsFromTxt("c.zip;ten;q"), std::runtime_error);
}

class PaintDownloadTest : public GameFixture {
protected:
    void Download() {
        NewGame();
        Book().CurrentState = State::None;
        Play("window 3910; wait 0.1; tap PaintBtn");
        Leave(State::Downloading);
        Play("until window 3912 within 20");
    }
    std::string Local(const char* name) { return Book().PaintDirPath() + "/" + name; }
    // A book downloaded before, whose update the player starts at the front door, with its one page held on its way.
    void StartAnUpdateAtTheDoorWithItsPageHeld() {
        NewGame();
        ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "0\n"));
        ASSERT_TRUE(engine::Files::Write(Local("Update.txt"), "500100.zip;1;changed\n"));
        Play("tap FrontDoorBtn; until window 3910; until visible MainRoomWindow/UpdateSprite");
        Play("server silent tuvo/paint/1/500100.zip; tap PaintBtn; until text \"已下载\"; tap OkBtn");
    }
    // Transfers run on threads of their own, in real time: frames are played until the state moves on.
    void Leave(State state) {
        for (int i = 0; i < 500 && Book().CurrentState == state; ++i) {
            Play("wait 0.1");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

TEST_F(PaintDownloadTest, TheHubDownloadsTheWholeBookAndThenEntersIt) {
    Download();
    EXPECT_EQ(Book().CurrentState, State::Downloaded);
    EXPECT_TRUE(fs::exists(Local("Version.txt")));
    EXPECT_TRUE(fs::exists(Local("500000.svg")));
    EXPECT_EQ(Book().VersionNum(), 1);
    EXPECT_FALSE(Book().AllNeedDownload.empty());

    // The same version again offers nothing.
    Book().CheckVersion();
    Leave(State::CheckVersion);
    EXPECT_EQ(Book().CurrentState, State::Downloaded);
    EXPECT_FALSE(Book().NeedUpdate());
}

TEST_F(PaintDownloadTest, AnUpdateFetchesOnlyChangedPagesAndIsNotOfferedAgainOnceInstalled) {
    Download();
    // An older book on disk, in which one page's sum differs.
    ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "0\n"));
    std::string list = *engine::Files::Read(Local("Update.txt"));
    for (const char* page : {"500100", "500300"}) {
        const auto line = list.find(std::string(page) + ".zip;");
        const auto sum = list.find(';', list.find(';', line) + 1) + 1;
        list.replace(sum, 4, "0000");
        fs::remove(Local((std::string(page) + ".svg").c_str()));
    }
    ASSERT_TRUE(engine::Files::Write(Local("Update.txt"), list));

    Book().CheckVersion();
    Leave(State::CheckVersion);
    ASSERT_EQ(Book().CurrentState, State::Checked);
    ASSERT_EQ(Book().UpdateItems().size(), 2u);
    EXPECT_EQ(Book().UpdateItems()[0].fileName, "500100.zip");
    EXPECT_EQ(Book().UpdateItems()[1].fileName, "500300.zip");
    // Both pages are in before the update counts as done, whichever of their transfers ends first.
    Book().StartDownloadResource();
    Leave(State::Updating);
    EXPECT_EQ(Book().CurrentState, State::Updated);
    EXPECT_TRUE(fs::exists(Local("500100.svg")));
    EXPECT_TRUE(fs::exists(Local("500300.svg")));
    EXPECT_EQ(Book().VersionNum(), 1);
    EXPECT_FLOAT_EQ(Book().Progress(), 1);

    // The version just installed is not newer than itself.
    Book().CheckVersion();
    Leave(State::CheckVersion);
    EXPECT_EQ(Book().CurrentState, State::Downloaded);
    EXPECT_FALSE(Book().NeedUpdate());
}

TEST_F(PaintDownloadTest, AnUpdateWithNothingChangedCompletesAtOnce) {
    Download();
    ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "0\n"));
    Book().CheckVersion();
    Leave(State::CheckVersion);
    ASSERT_EQ(Book().CurrentState, State::Checked);
    EXPECT_TRUE(Book().UpdateItems().empty());
    Book().StartDownloadResource();
    EXPECT_EQ(Book().CurrentState, State::Updated);
    EXPECT_EQ(Book().VersionNum(), 1);
}

TEST_F(PaintDownloadTest, AListThatNamesNoPageIsNotInstalledAndTheRealOneIsOfferedLater) {
    NewGame();
    ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "0\n"));
    ASSERT_TRUE(engine::Files::Write(Local("Update.txt"), "500100.zip;1;before\n"));
    Play("server garbled tuvo/paint/1/Update.txt");
    Book().CheckVersion();
    Leave(State::CheckVersion);
    EXPECT_EQ(Book().CurrentState, State::Downloaded);
    EXPECT_FALSE(Book().NeedUpdate());
    EXPECT_EQ(engine::Files::Read(Local("Update.txt")), "500100.zip;1;before\n");

    Play("server up");
    Book().CheckVersion();
    Leave(State::CheckVersion);
    EXPECT_EQ(Book().CurrentState, State::Checked);
    EXPECT_EQ(Book().UpdateItems().size(), 5u);
}

TEST(PaintButton, TheTipTellsTheSizeAndTheWholePercent) {
    EXPECT_EQ(BookButtonView::ProgressText("12.50", 0.337f), "正在下载，大小为12.50M，已下载33%");
}

TEST_F(PaintDownloadTest, TheTerraceButtonShowsAnUpdateStopsItWhenPressedAndEntersOnceItIsIn) {
    Download();
    Play("tap MainPage/Button; until state Terrace");
    ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "0\n"));
    std::string list = *engine::Files::Read(Local("Update.txt"));
    list.replace(list.find(';', list.find(';', list.find("500100.zip;")) + 1) + 1, 4, "0000");
    ASSERT_TRUE(engine::Files::Write(Local("Update.txt"), list));
    Book().CheckVersion();
    Leave(State::CheckVersion);
    ASSERT_EQ(Book().CurrentState, State::Checked);
    Play("expect visible PaintBtnRef/UpdateSprite; expect not visible PaintBtnRef/SliderContainer");

    // A silent server holds the transfer: the tip tells its size, and a press stops it.
    Play("server silent; tap PaintBtnRef; until text \"已下载0%\"; expect visible PaintBtnRef/SliderContainer");
    EXPECT_EQ(Book().CurrentState, State::Updating);
    // The closed tip is not written over another message while the transfer goes on.
    Play("tap OkBtn");
    WindowManager::OpenWindow(WindowType::TipsWindow, {"名字包含非法字符，请重新输入！"});
    Play("wait 0.05; expect text \"名字包含非法字符，请重新输入！\"; expect not text \"已下载0%\"; tap OkBtn");
    Play("tap PaintBtnRef");
    EXPECT_EQ(Book().CurrentState, State::Checked);
    EXPECT_TRUE(Book().NeedUpdate());
    // The stopped transfer ends on its own thread, in real time; until it has, a press starts nothing.
    Play("server up");
    for (int i = 0; i < 500 && Book().CurrentState == State::Checked; ++i) {
        Play("wait 0.1; tap PaintBtnRef");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Leave(State::Updating);
    Play("until window 3912");
    EXPECT_EQ(Book().CurrentState, State::Updated);
}

// Each button shows the transfer that the other one started, and the end of one that failed.
TEST_F(PaintDownloadTest, BothButtonsShowWhatTheDownloaderDoesWhicheverStartedIt) {
    StartAnUpdateAtTheDoorWithItsPageHeld();
    Play("tap HomeBtn; until state Terrace; until text \"已下载\"; tap OkBtn");
    ASSERT_EQ(Book().CurrentState, State::Updating);
    Play("expect visible PaintBtnRef/SliderContainer; expect visible PaintBtnRef/UpdateSprite");

    Book().StopAllTask();
    Play("server up; tap FrontDoorBtn; until window 3910");
    Book().CurrentState = State::None;
    Play("server down tuvo/paint/APaint.Zip; wait 0.1; tap PaintBtn");
    Leave(State::Downloading);
    ASSERT_EQ(Book().CurrentState, State::None);
    Play("wait 0.1; expect not visible MainRoomWindow/SliderContainer; expect visible MainRoomWindow/DownloadSprite");
}

TEST_F(PaintDownloadTest, AnUpdateThatEndsBehindARewardLeavesItOnShowAndTheBookWaitsForAPress) {
    Download();
    Play("tap MainPage/Button; until state Terrace");
    ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "0\n"));
    ASSERT_TRUE(engine::Files::Write(Local("Update.txt"), "500100.zip;1;changed\n"));
    Book().CheckVersion();
    Leave(State::CheckVersion);
    ASSERT_EQ(Book().CurrentState, State::Checked);
    Play("server silent; tap PaintBtnRef; until text \"已下载0%\"; tap OkBtn");
    // A doubled online reward waits for its OK in front when the last page comes in.
    WindowManager::OpenWindow(WindowType::LevelUpRewardWindow);
    Play("server up");
    Leave(State::Updating);
    ASSERT_EQ(Book().CurrentState, State::Updated);
    Play("wait 0.5; expect state Terrace; expect touchable CollectBtn; tap CollectBtn; expect not window 3905");
    Play("tap PaintBtnRef; until window 3912");
}

TEST_F(PaintDownloadTest, AnUpdateThatEndsAsThePetWalksHomeFromTheDoorLetsItGoAndTheBookWaitsForAPress) {
    StartAnUpdateAtTheDoorWithItsPageHeld();
    Play("tap HomeBtn; wait 1; server up");
    Leave(State::Updating);
    ASSERT_EQ(Book().CurrentState, State::Updated);
    Play("until state Terrace; wait 0.5; expect state Terrace; tap PaintBtnRef; until window 3912");
}

TEST_F(PaintDownloadTest, ADownloadThatFailsCanBeStartedAgain) {
    NewGame();
    Book().CurrentState = State::None;
    Play("server garbled");
    Book().StartDownload();
    Leave(State::Downloading);
    EXPECT_EQ(Book().CurrentState, State::None);
    EXPECT_FALSE(fs::exists(Local("Version.txt")));
}

// Plays against a server of the book that the fixture writes, file by file, in place of the game's own.
class OwnBookTest : public PaintDownloadTest {
protected:
    void Serve(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files)
            ASSERT_TRUE(engine::Files::Write((m_book.Path() / name).string(), bytes));
        m_server = std::make_unique<GameServer>(GameServer::Options{.DataFolder = m_book.Path() / "server",
                                                                    .ContentFolder = GameHost::ContentFolder(),
                                                                    .PaintFolder = m_book.Path()});
        Options.Host.ServerUrl = m_server->Url();
    }
    void TearDown() override {
        PaintDownloadTest::TearDown();
        m_server.reset();
    }
    // A book installed at version 1 with one page, whose check has found the server's newer list.
    void CheckFromVersionOne() {
        ASSERT_TRUE(engine::Files::Write(Local("Version.txt"), "1\n"));
        ASSERT_TRUE(engine::Files::Write(Local("Update.txt"), "500100.zip;9;before\n"));
        Book().CheckVersion();
        Leave(State::CheckVersion);
        ASSERT_EQ(Book().CurrentState, State::Checked);
    }

private:
    driver::TemporaryFolder m_book;
    std::unique_ptr<GameServer> m_server;
};

// A server whose book is damaged: neither the whole archive nor the one page of its list is a zip.
class DamagedBookTest : public OwnBookTest {
protected:
    void SetUp() override {
        OwnBookTest::SetUp();
        Serve({{"Version.txt", "2\n"},
               {"APaint.Zip", "PK no archive at all"},
               {"2/Update.txt", "500100.zip;9;changed\n"},
               {"2/500100.zip", "PK broken"}});
    }
};

TEST_F(DamagedBookTest, AWholeBookThatCannotBeUnpackedIsOfferedAgain) {
    NewGame();
    Book().CurrentState = State::None;
    Play("forget; window 3910; wait 0.1; tap PaintBtn");
    Leave(State::Downloading);
    // It arrived whole, and could not be unpacked.
    EXPECT_EQ(engine::Files::Read(Book().UpdateDirPath() + "/APaint.Zip"), "PK no archive at all");
    EXPECT_EQ(Book().CurrentState, State::None);
    EXPECT_FALSE(fs::exists(Local("Version.txt")));
    Play("expect not window 3912; expect visible PaintBtn/DownloadSprite");
}

TEST_F(DamagedBookTest, AnUpdateThatCannotBeUnpackedCanBeStartedAgain) {
    NewGame();
    CheckFromVersionOne();
    Book().StartDownloadResource();
    Leave(State::Updating);
    EXPECT_EQ(engine::Files::Read(Book().UpdateDirPath() + "/500100.zip"), "PK broken");
    EXPECT_EQ(Book().CurrentState, State::Checked);
    EXPECT_TRUE(Book().NeedUpdate());
    EXPECT_EQ(*engine::Files::Read(Local("Version.txt")), "1\n");
    Play("expect not window 3912");
}

// A server whose list names one page twice, a page big enough for its two transfers to meet.
class PageListedTwiceTest : public OwnBookTest {
protected:
    void SetUp() override {
        OwnBookTest::SetUp();
        const std::string archive = ZipOf({{"500100.svg", Page}});
        const std::string line = Format("500100.zip;{};new\r\n", archive.size());
        Serve({{"Version.txt", "2\n"}, {"2/Update.txt", line + line}, {"2/500100.zip", archive}});
    }

    const std::string Page = [] {
        std::string bytes(3'000'000, 0);
        std::uint32_t x = 1;
        for (char& c : bytes) c = static_cast<char>((x = x * 1664525 + 1013904223) >> 24);
        return bytes;
    }();
};

// Two transfers of the one file would write it at once.
TEST_F(PageListedTwiceTest, IsFetchedOnceAndInstalled) {
    NewGame();
    CheckFromVersionOne();
    Book().StartDownloadResource();
    Leave(State::Updating);
    EXPECT_EQ(Book().CurrentState, State::Updated);
    EXPECT_EQ(engine::Files::Read(Local("500100.svg")), Page);
}

// A book whose archives arrive whole on a disk that fills up as they are unpacked.
class BookOnAFullDiskTest : public OwnBookTest {
protected:
    void SetUp() override {
        OwnBookTest::SetUp();
        Serve({{"Version.txt", "2\n"},
               {"APaint.Zip", ZipOf({{"Version.txt", "2\n"}, {"500100.svg", Page}})},
               {"2/500100.zip", ZipOf({{"500100.svg", Page}})},
               {"2/Update.txt", "500100.zip;9;changed\n"}});
    }
    void TearDown() override {
        Disk.MakeRoom();
        OwnBookTest::TearDown();
    }
    // The disk has room for the archives, which are small, and not for the page that one of them unpacks to.
    void FillTheDisk() { Disk.Fill(Page.size() / 2); }

    const std::string Page = std::string(200'000, 'p');
    FullDisk Disk;
};

TEST_F(BookOnAFullDiskTest, AWholeBookCutShortByTheDiskIsNotTakenForDownloadedAndIsOfferedAgain) {
    NewGame();
    Book().CurrentState = State::None;
    FillTheDisk();
    Book().StartDownload();
    Leave(State::Downloading);
    EXPECT_EQ(Book().CurrentState, State::None);
    EXPECT_FALSE(fs::exists(Local("Version.txt")));
    EXPECT_FALSE(fs::exists(Local("500100.svg")));
    EXPECT_FALSE(fs::exists(Local("500100.svg.part")));
    EXPECT_FALSE(Book().IsDownloaded());
}

TEST_F(BookOnAFullDiskTest, AnUpdateCutShortByTheDiskKeepsTheOldPagesWholeAndCanBeStartedAgain) {
    NewGame();
    ASSERT_TRUE(engine::Files::Write(Local("500100.svg"), "the old page"));
    CheckFromVersionOne();
    FillTheDisk();
    Book().StartDownloadResource();
    Leave(State::Updating);
    EXPECT_EQ(Book().CurrentState, State::Checked);
    EXPECT_EQ(engine::Files::Read(Local("500100.svg")), "the old page");
    EXPECT_FALSE(fs::exists(Local("500100.svg.part")));
    EXPECT_EQ(engine::Files::Read(Local("Version.txt")), "1\n");

    Disk.MakeRoom();
    Book().StartDownloadResource();
    Leave(State::Updating);
    EXPECT_EQ(Book().CurrentState, State::Updated);
    EXPECT_EQ(engine::Files::Read(Local("500100.svg")), Page);
}

}  // namespace
}  // namespace tuvo
