/*
 * Runs the download queue, the resource update and the first-run unpacking against an HTTP server
 * inside the test process. Queue adds single tasks, whose ends are gathered in outcomes; Update
 * hands a version list to DownloadMgr and waits for its final state. The server answers on its own
 * thread, while Await ticks DownloadManager on the test's thread until a condition holds.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "data/Archives.h"
#include "data/downloads/DownloadManager.h"
#include "data/downloads/DownloadMgr.h"
#include "data/downloads/UpdateResourceWin.h"
#include "data/files/FileTools.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Label.h"

namespace tuvo {
namespace {

using namespace std::chrono_literals;
using enum DownloadMgr::State;

// Serves `body` on loopback: whole, cut off half way, or without heeding a range.
struct DownloadsTest : testing::Test {
    DownloadsTest() {
        // The data folder lies one level inside the temporary one, so a file written to "../"
        // still lands where a test can look for it.
        Device::DataFolder = folder.Path() / "data";
        FileTools::CreateDirectory(Device::DataFolder);
        server.Get("/whole", [this](const httplib::Request& request, httplib::Response& reply) {
            // Written on the server's thread and read by the test, hence atomic. The handler gives
            // the whole body, and the library cuts it to the range asked for.
            rangeStart = request.ranges.empty() ? 0 : request.ranges[0].first;
            reply.set_content(body, "application/zip");
        });
        server.Get("/rangeless", [this](const httplib::Request& request, httplib::Response& reply) {
            // With the ranges gone the library sends the full body, as a server without range
            // support does.
            const_cast<httplib::Request&>(request).ranges.clear();
            reply.set_content(body, "application/zip");
        });
        server.Get("/cut", [this](const httplib::Request&, httplib::Response& reply) {
            reply.set_content_provider(body.size(), "application/zip",
                                       [this](size_t offset, size_t, httplib::DataSink& sink) {
                                           // The reply announces the full length but delivers
                                           // half. The next call comes with another offset and
                                           // returns false, which ends the connection early.
                                           return offset == 0 && sink.write(body.data(), body.size() / 2);
                                       });
        });
        server.Get("/refused", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 404;
            reply.set_content("Not here", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(1500ms); });
        // Binding comes before the thread starts, so the free port that was picked is known when
        // host is built.
        host = Format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        Await([this] { return server.is_running(); });
        // The library sets up statics at its first request, in code that the thread sanitizer cannot follow.
        httplib::Client(host).Get("/refused");
    }
    ~DownloadsTest() override {
        DownloadMgr::ForceToQuit();
        // listen_after_bind returns only after stop. Without it, joining the serving thread would
        // wait forever.
        server.stop();
    }

    static void Await(const std::function<bool()>& done) {
        for (int tries = 0; !done(); ++tries) {
            // Gives up after at least 20 seconds. The assertion leaves only Await, so the calling
            // test goes on with its own checks.
            ASSERT_LT(tries, 10000);
            DownloadManager::Instance().Tick();
            std::this_thread::sleep_for(2ms);
        }
    }

    std::shared_ptr<DownloadTask> Queue(const std::string& path, const std::string& file) {
        const auto task = std::make_shared<DownloadTask>(DownloadTask{host + path, Data(file)});
        // Captures a plain pointer: a shared one stored in the task's own callback would keep the
        // task alive forever.
        task->OnProgress = [task = task.get()](std::int64_t, std::int64_t now) { task->DownloadedSize = now; };
        // Appends, so a task that ended twice would show up as "SuccessSuccess".
        task->OnSuccess = [this, file] { outcomes[file] += "Success"; };
        task->OnError = [this, file](const std::string& error) { outcomes[file] += error; };
        DownloadManager::Instance().AddTask(task);
        return task;
    }

    std::string List(const std::string& path, std::size_t size, const std::string& name = "a.zip") const {
        return Format(R"(<resource><version VerNum="99" FileName="old.zip" FileSize="5"/>
            <version VerNum="101" VerStatus="1" FileName="{}" FileSize="{}" Filesrc="{}"/></resource>)",
                      name, size, host + path);
    }

    DownloadMgr::State Update(const std::string& path, std::size_t size) const {
        // The wait below looks at the state Main leaves behind, so a second Update relies on Main
        // having cleared the last result.
        DownloadMgr::Main(List(path, size));
        Await([] { return DownloadMgr::StaStatus != E_IDLE && DownloadMgr::StaStatus != E_UNZIP_NOW; });
        return DownloadMgr::StaStatus;
    }

    static std::string Data(const std::string& name) { return Device::DataFolder + "/" + name; }

    driver::TemporaryFolder folder;
    std::string body = ZipOf({{"toys/", ""}, {"toys/kite.data", "a kite"}});
    std::atomic<std::int64_t> rangeStart = 0;
    std::map<std::string, std::string> outcomes;
    std::string host;
    httplib::Server server;
    // Declared last and so joined first, while the server, body and the other members used by its
    // handlers still exist.
    std::jthread serving;
};

TEST_F(DownloadsTest, EachTaskEndsOnceAndARefusalWritesNothing) {
    // A task adds to a file that is already there, which is what resuming rests on. DownloadedSize
    // counts only the bytes received, without these three.
    Files::Write(Data("whole"), "old");
    const auto whole = Queue("/whole", "whole");
    Queue("/refused", "refused");
    Queue("/cut", "cut");
    // The folder "no" does not exist, so this task fails on its file although the server would
    // answer.
    Queue("/whole", "no/folder");
    Await([&] { return outcomes.size() == 4; });
    EXPECT_EQ(outcomes, (decltype(outcomes){
                            {"whole", "Success"}, {"refused", "Error"}, {"cut", "Error"}, {"no/folder", "Error"}}));
    EXPECT_EQ(Files::Read(Data("whole")), "old" + body);
    EXPECT_EQ(whole->DownloadedSize, std::ssize(body));
    EXPECT_FALSE(FileTools::IsFileExist(Data("refused")));
}

TEST_F(DownloadsTest, TwoRunAtOnceAndAbortOrSilenceFreesTheirPlaces) {
    // The slow reply takes 1.5 seconds, so this limit runs out first.
    Settings::Set("download.timeout", "1");
    const auto aborted = Queue("/slow", "aborted"), silent = Queue("/slow", "silent"), third = Queue("/whole", "third");
    for (int frame = 0; frame < 5; ++frame) DownloadManager::Instance().Tick();
    // After five ticks the first two hold the places and the third has no request yet. It can
    // succeed only once one of them has ended.
    ASSERT_TRUE(aborted->Request && silent->Request && !third->Request);
    aborted->Request->Abort();
    Await([&] { return outcomes.size() == 3; });
    EXPECT_EQ(outcomes, (decltype(outcomes){{"aborted", "Aborted"}, {"silent", "TimedOut"}, {"third", "Success"}}));
}

TEST_F(DownloadsTest, AnUpdateThatWasCutOffIsResumed) {
    EXPECT_EQ(Update("/cut", body.size()), E_DOWNLOAD_ERROR);
    // The refusal in between must leave the half file as it is, neither deleted nor lengthened by
    // the error text. The next request then starts at half the body.
    EXPECT_EQ(Update("/refused", body.size()), E_DOWNLOAD_ERROR);
    EXPECT_EQ(Update("/whole", body.size()), E_DOWNLOAD_FINISHED);
    EXPECT_EQ(rangeStart, std::ssize(body) / 2);
    EXPECT_EQ(DownloadMgr::StaResVer, 101);
    EXPECT_EQ(Files::Read(Data("Assetbundles/toys/kite.data")), "a kite");
    EXPECT_FALSE(FileTools::IsFileExist(Data("a.zip")));
}

TEST_F(DownloadsTest, AnUpdateSurvivesAnIgnoredRangeAndDropsAnOverlongFile) {
    // The list promises one byte less than is sent. A file longer than listed can never be
    // completed by resuming, so it has to be deleted.
    EXPECT_EQ(Update("/whole", body.size() - 1), E_DOWNLOAD_ERROR);
    EXPECT_FALSE(FileTools::IsFileExist(Data("a.zip.tmp")));
    // The server ignores the request to go on from byte 30 and sends everything. The file must be
    // begun anew, since appending would make it 30 bytes too long.
    Files::Write(Data("a.zip.tmp"), body.substr(0, 30));
    EXPECT_EQ(Update("/rangeless", body.size()), E_DOWNLOAD_FINISHED);
    EXPECT_EQ(DownloadMgr::StaAlreadyRecvedLen, DownloadMgr::StaTotalBytes);
}

TEST_F(DownloadsTest, AHostileListOrArchiveWritesNothing) {
    EXPECT_THROW(DownloadMgr::Main(List("/whole", body.size(), "../a.zip")), std::invalid_argument);
    // The good entry stands first, yet it must not be written either: the names have to be checked
    // before unpacking begins.
    body = ZipOf({{"fine.data", "x"}, {"../../escaped", "x"}});
    EXPECT_EQ(Update("/whole", body.size()), E_UNZIP_FAILED);
    for (const char* file : {"../a.zip", "../escaped", "a.zip", "Assetbundles/fine.data"}) {
        EXPECT_FALSE(FileTools::IsFileExist(Data(file))) << file;
    }
}

TEST_F(DownloadsTest, TheUpdatePanelShowsSizeAndPercent) {
    body.assign(3 << 19, 'x');
    const Ref<SceneObject> panel = Resources::Instantiate("ui/update/UpdateResourceWin");
    // 3 << 17 bytes of 3 << 19 are a quarter: 0.375 of 1.5 megabytes, shown as 0.38 and 25%. The
    // slow address adds nothing while the labels are read.
    Files::Write(Data("a.zip.tmp"), body.substr(0, 3 << 17));
    panel->Get<UpdateResourceWin>()->Init(List("/slow", body.size()));
    Await([] { return DownloadMgr::StaAlreadyRecvedLen > 0; });
    panel->Get<UpdateResourceWin>()->UpdateInfo();
    EXPECT_EQ(panel->Find("TotalSizeLabel")->Get<Label>()->Text(), "0.38/1.5MB");
    EXPECT_EQ(panel->Find("PercentLabel")->Get<Label>()->Text(), "正在下载资源....25%");
}

TEST_F(DownloadsTest, TheFirstRunUnpacksThePackagedArchiveAndStartsTheGame) {
    Files::Write(Data("app.pkg"),
                 ZipOf({{"assets/Assetbundles/.keep", "x"}, {"assets/Assetbundles/Assetbundles.zip", body}}));
    Settings::Set("package.file", Data("app.pkg"));
    Resources::Instantiate("ui/update/UnzipInnerResourceWin")->SetActive(true);
    Await([] {
        // The window moves on with the frames, so the wait has to step them as well as tick the
        // downloads.
        Frame::Step(0.03f);
        return static_cast<bool>(Scenes::Find("GameMain(Clone)"));
    });
    EXPECT_EQ(Files::Read(Data("Assetbundles/toys/kite.data")), "a kite");
    Frame::Clear();
}

TEST_F(DownloadsTest, TheFirstRunWritesNothingOutsideTheDataFolder) {
    // The bad name stands once in the package itself and once in the archive packed inside it, as
    // both are unpacked.
    const std::string packages[] = {
        ZipOf({{"assets/Assetbundles/../../../copied", "x"}}),
        ZipOf({{"assets/Assetbundles/Assetbundles.zip", ZipOf({{"../../escaped", "x"}})}}),
    };
    for (const std::string& package : packages) {
        Files::Write(Data("app.pkg"), package);
        Settings::Set("package.file", Data("app.pkg"));
        Resources::Instantiate("ui/update/UnzipInnerResourceWin")->SetActive(true);
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.03f);
        EXPECT_FALSE(Scenes::Find("GameMain(Clone)"));
        Frame::Clear();
    }
    // Looks both above and inside the data folder, so a name stripped of its "../" and written
    // anyway is found too.
    for (const char* file : {"../copied", "../escaped", "copied", "escaped"}) {
        EXPECT_FALSE(FileTools::IsFileExist(Data(file))) << file;
    }
    Log::TakeFaults();
}

}  // namespace
}  // namespace tuvo
