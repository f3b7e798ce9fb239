#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "album/PaintDownloadManager.h"
#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreFile.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;
using State = PaintDownloadManager::State;

constexpr const char* OwnMounts = "TUVO_TEST_OWN_MOUNTS";

// The data folder's disk turns read-only in the middle of play, as a disk that the system takes back after an error,
// and writable again later. Each test plays in a process of its own in a mount namespace of its own, where the data
// folder is a fresh memory disk that only this test can see; the test's own process then only waits for it, and
// each test begins `if (PlayedElsewhere()) return;`.
//
// Files that the game already holds open for writing stay writable: a mount made here cannot take them back. What
// is refused is every file made, renamed or removed from then on.
class ReadOnlyDiskTest : public GameFixture {
protected:
    void SetUp() override {
        if (!std::getenv(OwnMounts)) {
            m_elsewhere = true;
            ASSERT_TRUE(PassesInOwnMounts());
            return;
        }
        GameFixture::SetUp();
        ASSERT_EQ(::mount("tuvo", m_folder.Path().c_str(), "tmpfs", 0, nullptr), 0) << std::strerror(errno);
        Options.Host.DataFolder = m_folder.Path();
    }
    void TearDown() override {
        if (m_elsewhere) return;
        MakeWritable();
        GameFixture::TearDown();
        // The folder itself is then removed.
        while (::umount2(m_folder.Path().c_str(), MNT_DETACH) == 0) {
        }
    }

    bool PlayedElsewhere() const { return m_elsewhere; }

    // The folder is mounted again over itself: the new mount has no file open for writing, so it may turn read-only.
    void MakeReadOnly() {
        const char* folder = m_folder.Path().c_str();
        if (!m_overlaid) {
            ASSERT_EQ(::mount(folder, folder, nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
            m_overlaid = true;
        }
        ASSERT_EQ(::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    void MakeWritable() {
        if (m_overlaid) ::mount(nullptr, m_folder.Path().c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr);
    }

    // Transfers run on threads of their own, in real time: frames are played until the state moves on.
    void LeaveState(State state) {
        for (int i = 0; i < 500 && PaintDownloadManager::Instance().CurrentState == state; ++i) {
            Play("wait 0.1");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    static bool PassesInOwnMounts() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string unshare = "/usr/bin/unshare", options = "-rm";
        std::string program = fs::read_symlink("/proc/self/exe").string();
        std::string filter = Format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
        std::string brief = "--gtest_brief=1";
        char* arguments[] = {unshare.data(), options.data(), program.data(), filter.data(), brief.data(), nullptr};
        ::setenv(OwnMounts, "1", 1);
        pid_t child = 0;
        int status = -1;
        std::fflush(stdout);
        if (posix_spawn(&child, unshare.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
        ::unsetenv(OwnMounts);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    driver::TemporaryFolder m_folder;
    bool m_overlaid = false;
    bool m_elsewhere = false;
};

TEST_F(ReadOnlyDiskTest, AGameStartedOnAReadOnlyDiskSavesOnceTheDiskCanBeWritten) {
    if (PlayedElsewhere()) return;
    {
        engine::KeyValueStore saved;
        saved.Open(Options.Host.DataFolder);
        saved.SetInt("ReadOnlyDiskTest.Value", 77);
        saved.Close();
    }
    MakeReadOnly();
    Boot();
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    EXPECT_EQ(store.GetInt("ReadOnlyDiskTest.Value"), 77);
    store.SetInt("ReadOnlyDiskTest.Value", 78);
    EXPECT_FALSE(store.Commit());

    MakeWritable();
    store.SetInt("ReadOnlyDiskTest.Value", 79);
    EXPECT_TRUE(store.Commit());
    const auto onDisk =
        engine::StoreFile(Options.Host.DataFolder / "store.db", engine::StoreFile::Access::ReadWrite).Read();
    EXPECT_EQ(onDisk.at("ReadOnlyDiskTest.Value"), engine::KeyValueStore::Value(79));
}

TEST_F(ReadOnlyDiskTest, APictureBookThatCannotBeWrittenIsOfferedAgainAndComesOnceItCan) {
    if (PlayedElsewhere()) return;
    NewGame();
    PaintDownloadManager& book = PaintDownloadManager::Instance();
    book.CurrentState = State::None;
    MakeReadOnly();
    Play("window 3910; wait 0.1; tap PaintBtn");
    LeaveState(State::Downloading);
    EXPECT_EQ(book.CurrentState, State::None);
    Play("expect visible PaintBtn/DownloadSprite");

    MakeWritable();
    Play("tap PaintBtn");
    LeaveState(State::Downloading);
    Play("until window 3912 within 20");
    EXPECT_EQ(book.CurrentState, State::Downloaded);

    // A newer version of one page, whose archive the disk refuses.
    const std::string folder = book.PaintDirPath();
    ASSERT_TRUE(engine::Files::Write(folder + "/Version.txt", "0\n"));
    std::string list = *engine::Files::Read(folder + "/Update.txt");
    list.replace(list.find(';', list.find(';', list.find("500100.zip;")) + 1) + 1, 4, "0000");
    ASSERT_TRUE(engine::Files::Write(folder + "/Update.txt", list));
    Play("tap MainPage/Button; until state Terrace");
    book.CheckVersion();
    LeaveState(State::CheckVersion);
    ASSERT_EQ(book.CurrentState, State::Checked);
    // The refused page leaves the update running until the player stops it, and the old pages stay as they were.
    MakeReadOnly();
    Play("tap PaintBtnRef; wait 1; tap OkBtn");
    EXPECT_EQ(book.CurrentState, State::Updating);
    Play("tap PaintBtnRef");
    EXPECT_EQ(book.CurrentState, State::Checked);
    EXPECT_EQ(engine::Files::Read(folder + "/Version.txt"), "0\n");

    // A stopped transfer ends on its own thread, in real time; until it has, a press starts nothing.
    MakeWritable();
    for (int i = 0; i < 500 && book.CurrentState == State::Checked; ++i) {
        Play("wait 0.1; tap PaintBtnRef");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    LeaveState(State::Updating);
    EXPECT_EQ(book.CurrentState, State::Updated);
}

}  // namespace
}  // namespace tuvo
