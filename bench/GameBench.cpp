// Measures the real game, at 640 x 1136, in one visit that goes from the logo through the house, the mini-games, the
// album and picture book, a friend's rooms and the online farm to the outdoor world.
// How to run it: `tuvo-bench --help`.

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "desktop/Heap.h"
#include "driver/Driver.h"
#include "driver/Game.h"
#include "driver/Screen.h"
#include "driver/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFeed.h"
#include "engine/render/Capture.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"

namespace tuvo {
namespace {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int MostFrames = 300;
constexpr std::string_view FirstPictureLine = "first picture: ";
const std::vector<std::string> Rooms{"Kitchen", "Bathroom", "Bedroom", "Terrace"};

// In milliseconds. Processor time says more than the clock on a machine that has other work.
struct Times {
    double Wall = 0;
    double MainThread = 0;
    double AllThreads = 0;

    static Times Now() { return {Read(CLOCK_BOOTTIME), Read(CLOCK_THREAD_CPUTIME_ID), Read(CLOCK_PROCESS_CPUTIME_ID)}; }
    Times operator-(const Times& other) const {
        return {Wall - other.Wall, MainThread - other.MainThread, AllThreads - other.AllThreads};
    }

private:
    static double Read(clockid_t clock) {
        timespec time;
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }
};

template <class Work>
Times TimeOf(Work work) {
    const Times start = Times::Now();
    work();
    return Times::Now() - start;
}

// Each column ranked on its own.
Times Ranked(std::vector<Times> all, int percent) {
    const auto ranked = [&](double Times::*part) {
        std::ranges::sort(all, {}, part);
        return all[all.size() * percent / 100].*part;
    };
    return {ranked(&Times::Wall), ranked(&Times::MainThread), ranked(&Times::AllThreads)};
}

template <class Work>
std::vector<Times> Runs(int runs, Work work) {
    std::vector<Times> all;
    for (int run = 0; run < runs; ++run) all.push_back(TimeOf(work));
    return all;
}

template <class Work>
Times Percentile(int percent, int runs, Work work) {
    return Ranked(Runs(runs, work), percent);
}

Times ProcessStart() {
    return {*ParseDouble(Words(*Files::Read("/proc/self/stat")).at(21)) * 1000 / sysconf(_SC_CLK_TCK)};
}

double Megabytes(std::string_view line) {
    const std::string status = *Files::Read("/proc/self/status");
    return *ParseDouble(Words(status.substr(status.find(line))).at(1)) / 1024;
}

void Step() { Frame::Step(FrameSeconds); }

// Reading the picture back stands in for showing it.
void StepAndDraw() {
    Step();
    Graphics::Screenshot();
}

class Visit {
public:
    Visit(driver::Driver& driver, std::vector<std::string> words) : m_driver(driver), m_words(std::move(words)) {}

    void Run() {
        fmt::print("{:<60}{:>12}{:>10}{:>9}{:>13}{:>13}{:>18}\n", "", "measured", "to reach", "", "main thread",
                   "all threads", "median per frame");
        Start();
        Play("set level 25; set coins 5000; wait 3");
        House();
        Shops();
        Care();
        MiniGames();
        Album();
        Pieces();
        Colouring();
        Social();
        GrowthOverMiniGameRounds();
        World();
        Bodies();
        Size("peak memory", 250, [] { return Megabytes("VmHWM"); });
        fmt::print("load average: {}\n", Words(*Files::Read("/proc/loadavg")).at(0));
        // A word that names no figure, as one mistyped, would otherwise print nothing and look like success.
        if (!m_printedAny)
            throw std::runtime_error(Format("no figure's name holds {} (try --help)", Join(m_words, " or ")));
    }

    // The boot of the game as the player sees it, before the visit goes on.
    Times FirstPicture() {
        Play("include steps/first-pet.play; include steps/quiet-world.play; include steps/built-world.play; start");
        Graphics::Screenshot();
        return Times::Now() - ProcessStart();
    }

private:
    // A fresh process of this program, with a data folder of its own, so that each start is a real one.
    static Times StartAnother() {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(("'" + program + "' first-picture").c_str(), "r"),
                                                          pclose);
        std::array<char, 256> line{};
        while (child && std::fgets(line.data(), line.size(), child.get())) {
            const std::string_view text(line.data());
            if (text.starts_with(FirstPictureLine)) {
                const std::vector<std::string> figures = Words(text.substr(FirstPictureLine.size()));
                const auto figure = [&](std::size_t index) { return ParseDouble(figures.at(index)).value(); };
                return {figure(0), figure(1), figure(2)};
            }
        }
        throw std::runtime_error("a second start of the game does not show its first picture");
    }

    void Start() {
        Report("process start to first picture", 600, FirstPicture());
        Time("process start to first picture, 90th percentile of 10 starts", 400, [] {
            std::vector<Times> starts;
            for (int start = 0; start < 10; ++start) starts.push_back(StartAnother());
            return Ranked(starts, 90);
        });

        while (!Scenes::Find("LoadingWindow(Clone)")) Step();
        const Times start = Times::Now();
        Graphics::Screenshot();
        Report("end of the logo to the first room", 700, PlayUntil(driver::Game::IsReady, start));
    }

    void House() {
        for (const std::string& room : Rooms) {
            RoomChange(room + "Btn", room);
            Frames(room, 0.2);
        }
        Time("save of a few keys, median", 0.5, TimeSave);
        Size("growth of memory over 500 room changes", 2, [&] { return GrowthOverRoomChanges(); });
    }

    void Shops() {
        Play("tap ShowBtnContainer; wait 1");
        FirstOpening("SettingBtn", "SettingWin");
        Close("SettingWin");
        Play("tap Shrink; wait 1");
        FirstOpening("TaskBtn", "DailyTaskWindow");
        Close("DailyTaskWindow");
        FirstOpening("SignInBtnRef", "SignWindow");
        Play("wait 1; tap SignOk");
        Close("SignWindow");
        FirstOpening("CoinRef", "GoldShopWindow");
        Frames("coin shop");
        Close("GoldShopWindow");
        Play("tap ShopBtn; wait 1");
        RoomChange("FoodShopBtn", "FoodShop");
        Frames("food shop");
        Play("tap \"点心小吃\"; wait 1; tap \"比萨\"; tap \"比萨\"; wait 1");
        Play("tap FoodShopController/CloseBtn; until state Terrace; wait 1");
        FirstOpening("FurnitureBtn", "RoomEditWindow");
        Play("wait 1; tap RoomEditWindow/CloseBtn; until state Terrace; wait 1; tap 320,300; wait 1");
        RoomChange("WardrobeEntry", "Wardrobe");
        Frames("wardrobe");
        Play("tap WardrobeWindow/CloseBtn; until state Terrace; wait 1");
    }

    // Each mini-game in play, entered from the terrace; a finger taps the middle of the screen now and then.
    void MiniGames() {
        ShowMiniGame("BirdBtn");
        Entering("flying bird", "BirdBtn", [] { return IsShown("GameStartWin"); });
        Play("tap StartBtn; wait 1; tap TouchArea");
        int frame = 0;
        Time("drawn frame, 95th percentile: flying bird", 33, [&] {
            return Percentile(95, 100, [&] {
                const Vec2 middle = Device::ScreenSize() / 2.f;
                if (frame % 32 == 0) Input::PressFinger(0, middle);
                if (frame % 32 == 2) Input::ReleaseFinger(0, middle);
                ++frame;
                StepAndDraw();
            });
        });
        // Left alone the bird falls, and the run is paid out before leaving.
        Play(
            "until visible GameOverWin; tap GameOverWin/CloseBtn; until visible ClearingWin; tap ClearingWin/CloseBtn");
        Play("until visible GameStartWin; tap GameStartWin/CloseBtn");
        Play("until state Terrace; wait 1");

        ShowMiniGame("MoleBtn");
        Entering("whack-a-mole", "MoleBtn", [] { return IsShown("GameStartWin"); });
        Play("tap StartBtn; until visible Wink_Mole; tap Diglett4");
        frame = 0;
        Time("drawn frame, 95th percentile: whack-a-mole", 33, [&] {
            return Percentile(95, 100, [&] {
                // A hammer on each hole in turn.
                const Vec2 hole =
                    Device::ScreenSize() * Vec2(0.19f + frame / 8 % 3 * 0.31f, 0.32f + frame / 24 % 3 * 0.2f);
                if (frame % 8 == 0) Input::PressFinger(0, hole);
                if (frame % 8 == 2) Input::ReleaseFinger(0, hole);
                ++frame;
                StepAndDraw();
            });
        });
        LeaveMole();

        ShowMiniGame("LinkBtn");
        Entering("link game", "LinkBtn", [] { return IsShown("GameStartWin"); });
        Play("tap StartBtn; wait 2; tap 130,376; tap 206,376");
        Time("drawn frame, 95th percentile: link game", 33, [] { return Percentile(95, 100, StepAndDraw); });
        Play("tap PauseBtn; tap QuitBtn; until state Terrace; wait 1");

        ShowMiniGame("DotBtn");
        Entering("dot game", "DotBtn", [] { return IsShown("GameStartWin"); });
        Play("tap StartBtn; wait 0.5");
        // The guide waits for the first group to be taken.
        for (int row = 1; row <= 7; ++row) {
            for (int column = 0; column < 7; ++column) {
                Play(Format("if visible Guide then tap Col{}/Cube[{}]; wait 0.3", column, row));
            }
        }
        Time("drawn frame, 95th percentile: dot game", 33, [] { return Percentile(95, 100, StepAndDraw); });
        Play("tap PauseBtn; tap QuitBtn; until state Terrace; wait 1");

        // A friend's challenge or its result may come first: the game's own first window, whichever it is.
        Entering("throw-fruit game", "FruitBtn", [] {
            return std::ranges::any_of(std::array{"ThrowFruitWindow", "FromChallengeWindow", "ChallengeResultWindow"},
                                       driver::Game::IsWindowOpen);
        });
        Play("if window ChallengeResultWindow then back; wait 0.5");
        Play("if window FromChallengeWindow then tap FromChallengeWindow/StartBtn");
        Play("until window ThrowFruitWindow; until visible FruitItemPref within 6");
        frame = 0;
        Time("drawn frame, 95th percentile: throw-fruit game", 33, [&] {
            return Percentile(95, 100, [&] {
                // A finger swipes across the middle now and then.
                const Vec2 size = Device::ScreenSize();
                const int along = frame % 20;
                if (along == 0) Input::PressFinger(0, size * Vec2(0.1f, 0.5f));
                if (along > 0 && along < 10) Input::MoveFinger(0, size * Vec2(0.1f + along * 0.09f, 0.5f));
                if (along == 10) Input::ReleaseFinger(0, size * Vec2(0.9f, 0.5f));
                ++frame;
                StepAndDraw();
            });
        });
        Play("tap CloseObj; until state Terrace; wait 1");

        ShowMiniGame("RaceBtn");
        Entering("mini race", "RaceBtn", [] { return IsShown("GameStartWin"); });
        // With the prop the boxes burst on the way, and the car changes lanes now and then.
        Play("tap StartBtn; wait 0.5; tap PropBtn");
        frame = 0;
        Time("drawn frame, 95th percentile: mini race", 33, [&] {
            return Percentile(95, 100, [&] {
                const Vec2 lane = Device::ScreenSize() * Vec2(frame % 64 < 32 ? 0.25f : 0.75f, 0.5f);
                if (frame % 32 == 0) Input::PressFinger(0, lane);
                if (frame % 32 == 2) Input::ReleaseFinger(0, lane);
                ++frame;
                StepAndDraw();
            });
        });
        Play("until visible GameOverWin within 60; tap GameOverWin/CloseBtn; until visible ClearingWin");
        Play("tap ClearingWin/CloseBtn; until visible GameStartWin; tap GameStartWin/CloseBtn");
        Play("until state Terrace; wait 1");

        ShowMiniGame("BubbleBtn");
        Entering("bubble shooter", "BubbleBtn", [] { return IsShown("GameStartWin"); });
        // Shots to the left, up and to the right in turn, with bursts, falls and bounces off the walls. The board only
        // starts to creep after the first shot, so one goes before the measured frames, which a filter may skip.
        Play("tap StartBtn; wait 0.5; tap 320,300; wait 0.5");
        frame = 0;
        Time("drawn frame, 95th percentile: bubble shooter", 33, [&] {
            return Percentile(95, 100, [&] {
                const Vec2 size = Device::ScreenSize();
                const Vec2 aim = size * Vec2(0.2f + 0.3f * static_cast<float>(frame / 32 % 3), 0.6f);
                if (frame % 32 == 0) Input::PressFinger(0, aim);
                if (frame % 32 == 2) Input::ReleaseFinger(0, aim);
                ++frame;
                StepAndDraw();
            });
        });
        Play("until visible GameOverWin within 600; tap GameOverWin/CloseBtn; until visible ClearingWin");
        Play("tap ClearingWin/CloseBtn; until visible GameStartWin; tap GameStartWin/CloseBtn");
        Play("until state Terrace; wait 1");
    }

    // The mini-game window, turned to the page that holds the game's button. It opens where it was left.
    void ShowMiniGame(const std::string& button) {
        Play("tap MiniGameBtn; until window 3009; wait 0.5");
        Play("drag 100,600 500,600; wait 0.5; drag 100,600 500,600; wait 0.5");
        Play(Format("while not visible {} then drag 500,600 100,600; wait 0.5", button));
    }

    // Five moles get away while nobody taps, and the round is paid out.
    void LeaveMole() {
        Play("until visible GameOverWin within 60; tap GameOverWin/CloseBtn; until visible ClearingWin");
        Play("tap ClearingWin/CloseBtn; until visible GameStartWin; tap GameStartWin/CloseBtn; until state Terrace");
        Play("wait 1");
    }

    // A visit to a friend's terrace, the online farm and the picture book, each entered from the terrace. The first two
    // go behind the scene-change curtain, which stays a second before the change begins; play starts once it has
    // parted.
    void Social() {
        Entering("a visit", "VisitBtnRef", [] {
            return driver::Game::IsInState("VisitTerraceState") && !driver::Game::IsWindowOpen("StateLoadWindow");
        });
        Frames("a visited terrace");
        Play("tap VisitKitchenBtn; until state VisitKitchenState");
        Frames("a visited kitchen");
        Play("tap ReturnBtn; until state TerraceState within 10; wait 1");

        Entering("the online farm", "FarmGameBtnRef", [] {
            return driver::Game::IsWindowOpen("FarmGameControler") && !driver::Game::IsWindowOpen("StateLoadWindow");
        });
        Frames("the online farm");
        Play("tap CloseBtn; until state Terrace within 5; wait 1");

        Entering("the picture book", "PaintBtnRef", [] { return IsShown("500000"); });
        Play("tap MainPage/Button; until state Terrace; wait 1");
    }

    // Rounds of whack-a-mole, each entered from the terrace and left again, after ten that settle what stays loaded.
    double GrowthOverMiniGameRounds() {
        const std::string name = "growth of memory over 100 mini-game rounds";
        if (!IsWanted(name)) return 0;
        const auto rounds = [&](int count) {
            for (int round = 0; round < count; ++round) {
                ShowMiniGame("MoleBtn");
                Play("tap MoleBtn; until visible GameStartWin");
                Play("tap StartBtn; until visible Wink_Mole; tap Diglett4");
                LeaveMole();
                Play("forget");
            }
            return Megabytes("VmRSS");
        };
        const double settled = rounds(10);
        const double growth = rounds(100) - settled;
        Print(name, growth, "MB", 2, "");
        return growth;
    }

    // The travel album with its pages turning one after another, the next arrow pressed as each turn ends.
    void Album() {
        Play("tap TravelBtnObj; until window 4000; tap PhotoBtn; wait 1");
        const Vec2 next = Device::ScreenSize() * Vec2(520.0f / 640, 58.0f / 1136);
        int frame = 0;
        Time("drawn frame, 95th percentile: album while a page turns", 33, [&] {
            return Percentile(95, 120, [&] {
                if (frame % 30 == 0) Input::PressFinger(0, next);
                if (frame % 30 == 2) Input::ReleaseFinger(0, next);
                ++frame;
                StepAndDraw();
            });
        });
        Play("wait 1; tap AlbumClose; tap CloseBtn; until state Terrace; wait 1");
    }

    // Frames in which the finger soaps a dirty pet, sweeping along its rows, and then frames of the pet eating.
    void Care() {
        Play("set body 10; tap BathroomBtn; until state Bathroom; wait 1; press Soap; move 200,420 0.3");
        int frame = 0;
        FramesWhile("the pet is washed", [&] {
            const int along = std::abs(frame % 32 - 16), row = frame / 32 % 9;
            ++frame;
            Play(Format("move {},{} 0.03", 200 + along * 15, 420 + row * 50));
        });
        // Figures of a pet that the soap missed, or that found nothing to eat, would say nothing.
        Play("release; expect body > 50; wait 1");
        Play("set food 10; tap KitchenBtn; until state Kitchen; wait 1; drag plate0 320,602 0.4");
        FramesWhile("the pet is fed", Step);
        Play("until food > 10 within 5; wait 2; tap TerraceBtn; until state Terrace; wait 1");
    }

    // Frames of a finger colouring the first page of the picture book, in strokes to and fro across its tail.
    void Colouring() {
        Play("tap PaintBtnRef; until window 3912; wait 1; tap 500000; wait 3.5; press 440,498");
        int frame = 0;
        FramesWhile("a page is coloured", [&] {
            const int along = std::abs(frame % 32 - 16), row = frame / 32 % 4;
            ++frame;
            Play(Format("move {},{} 0.03", 440 + along * 6, 450 + row * 30));
        });
        Play("release; tap PaintPage/Button; tap MainPage/Button; until state Terrace; wait 1");
    }

    // Each frame made by `step` and drawn, in the world's processor aim. The frames are played even when the figure is
    // not wanted, so that the pet is as clean and fed afterwards.
    void FramesWhile(const std::string& doing, const std::function<void()>& step) {
        const std::string name = "drawn frame, 95th percentile: while " + doing;
        const std::vector<Times> runs = Runs(100, [&] {
            step();
            Graphics::Screenshot();
        });
        Report(name, 33, Ranked(runs, 95), Ranked(runs, 50).AllThreads, 45);
    }

    // What the picture book, the album and the photos draw with, each over the terrace, seen by a camera of its own.
    void Pieces() {
        Play("wait 1");
        const Ref<SceneObject> stage = Show(R"(<object name="BenchPieces" layer="BenchPieces">
            <camera name="Camera" at="0 0 -10" orthographic="true" depth="50" layers="BenchPieces"/></object>)");
        const Ref<Camera> camera = stage->Find("Camera")->Get<Camera>();
        Painting(stage, *camera);
        PageCurl(stage);
        // As a player takes photos: each is written before the next is taken.
        Time("capture of the screen to a PNG file, median", 33, [] {
            std::vector<Times> runs;
            for (int run = 0; run < 20; ++run) {
                runs.push_back(TimeOf(
                    [] { Capture::SavePng(*Capture::Screen(), Device::DataFolder + "/TuvoARPhoto", "bench.png"); }));
                Capture::FinishSaving();
            }
            return Ranked(runs, 50);
        });
        CameraPicture(stage);
        stage->DestroyNow();
    }

    // A brush stroke round a page of 512 by 512 pixels, each frame's stamp found by a ray and uploaded.
    void Painting(const Ref<SceneObject>& stage, const Camera& camera) {
        const Ref<SceneObject> page = Show(R"(<model name="Page" layer="BenchPieces" rot="0 0 5">
            <box size="1.2 1.2 0.05" picture-area="-0.6 -0.6 1.2 1.2" outline="0"/></model>)",
                                           stage);
        page->Add<MeshCollider>();
        const auto layer = std::make_shared<Texture>(512, 512);
        layer->Filter = Texture::Sampling::Sharp;
        const std::shared_ptr<Material> material = page->Get<ModelRenderer>()->OwnMaterial();
        material->Shader = Material::Shading::Colouring;
        material->SetTexture("_MainTex", std::make_shared<Texture>(512, 512, Color::White()));
        material->SetTexture("_MaskTex", layer);
        std::vector<Rgba> colours = layer->ReadColors();
        int stroke = 0;
        const auto paint = [&] {
            const float turn = ++stroke * 0.05f;
            const Vec2 finger = Vec2(0.5f) + Vec2(std::cos(turn), std::sin(turn)) * 0.2f;
            const auto hit = Physics::Raycast(camera.ViewportRay(finger), 100, LayerMask::Of({"BenchPieces"}));
            if (!hit) throw std::runtime_error("the brush misses the page");
            const glm::ivec2 at(hit->TextureCoord * layer->Size());
            for (int y = std::max(at.y - 32, 0); y < std::min(at.y + 32, 512); ++y) {
                for (int x = std::max(at.x - 32, 0); x < std::min(at.x + 32, 512); ++x) {
                    colours[y * 512 + x] = {197, 104, 254, 255};
                }
            }
            layer->WriteColors(colours);
        };
        Time("painting a 512 × 512 texture, median", 5, [&] { return Percentile(50, 100, paint); });
        Time("drawn frame, 95th percentile: painting", 33, [&] {
            return Percentile(95, 100, [&] {
                paint();
                StepAndDraw();
            });
        });
        page->DestroyNow();
    }

    // A sheet of 9 by 9 corners over the view, bent afresh each frame, with a capture of the screen on its front.
    void PageCurl(const Ref<SceneObject>& stage) {
        const Ref<DynamicMesh> sheet = SceneObject::Create("Sheet", stage)->Add<DynamicMesh>();
        sheet->Object().Layer = LayerNamed("BenchPieces");
        constexpr int Cells = 8;
        const Vec2 size(2 * Device::ScreenSize().x / Device::ScreenSize().y, 2);
        sheet->Object().SetLocalPosition(Vec3(-size / 2.0f, 0));
        std::vector<Vec3> flat;
        for (int row = 0; row <= Cells; ++row) {
            for (int column = 0; column <= Cells; ++column) {
                flat.emplace_back(size * Vec2(column, row) / float(Cells), 0);
                sheet->TextureCoords.emplace_back(Vec2(column, row) / float(Cells));
            }
        }
        sheet->Vertices = flat;
        sheet->Parts.resize(2);
        for (int row = 0; row < Cells; ++row) {
            for (int column = 0; column < Cells; ++column) {
                using Index = std::uint16_t;
                const Index a = row * (Cells + 1) + column, b = a + 1, c = a + Cells + 1, d = a + Cells + 2;
                sheet->Parts[0].insert(sheet->Parts[0].end(), {a, c, b, b, c, d});
                sheet->Parts[1].insert(sheet->Parts[1].end(), {a, b, c, b, d, c});
            }
        }
        for (int part = 0; part < 2; ++part) sheet->Materials.push_back(std::make_shared<Material>());
        sheet->Materials[0]->SetTexture("_MainTex", Capture::Screen());
        sheet->Materials[1]->SetColor("_Color", Color::Hex(0xf6ecd8));
        int frame = 0;
        const auto curl = [&] {
            const float progress = float(++frame % 60) / 60;
            sheet->Vertices = flat;
            for (Vec3& corner : sheet->Vertices) {
                const float bend = std::max(corner.x - size.x * (1 - progress), 0.0f);
                corner.z = -bend * bend * 0.4f;
            }
            sheet->Object().SetEuler({0, progress * 90, 0});
        };
        Time("drawn frame, 95th percentile: page curl", 33, [&] {
            return Percentile(95, 100, [&] {
                curl();
                StepAndDraw();
            });
        });
        sheet->Object().DestroyNow();
    }

    // The photo window's camera picture over the whole view.
    void CameraPicture(const Ref<SceneObject>& stage) {
        (void)CameraFeed::RequestPermission();
        Step();
        CameraFeed feed(CameraFeed::Devices().front(), 960, 540);
        feed.Play();
        const Ref<SceneObject> quad =
            Show(R"(<model name="Feed" layer="BenchPieces" rot="0 0 270"><quad size="3.56 2"/></model>)", stage);
        const std::shared_ptr<Material> material = quad->Get<ModelRenderer>()->OwnMaterial();
        material->Shader = Material::Shading::Flat;
        material->SetTexture("_MainTex", feed.Picture());
        Time("drawn frame, 95th percentile: camera picture", 33, [] { return Percentile(95, 100, StepAndDraw); });
        quad->DestroyNow();
    }

    static Ref<SceneObject> Show(std::string_view xml, Ref<SceneObject> parent = nullptr) {
        return ObjectLoader::Build(ContentNode::Parse(xml, "bench"))->Clone(parent);
    }

    void World() {
        Play("include steps/go-outdoors.play");
        Frames("built world, on arrival", 0.5, 45);
        FirstOpening("\"仓库\"", "BarnWindow");
        Close("BarnWindow");
        for (const char* place : {"field_6", "PastureItem1", "PastureItem8", "LandView2"}) {
            Play(Format("pan {}", place));
            Frames(Format("built world, at {}", place), {}, 45);
        }
    }

    // Balls and crates that fall into a tray and pile up, beside the world's own colliders: the two steps that a frame
    // at 30 a second holds at most.
    void Bodies() {
        const std::string name = "200 bodies, a frame's physics steps, 95th percentile";
        if (!IsWanted(name)) return;
        const Ref<SceneObject> tray = SceneObject::Create("BenchTray");
        tray->SetPosition({0, -1000, 0});
        for (const auto& [at, size] : {std::pair{Vec3(0, -0.5f, 0), Vec3(12, 1, 12)},
                                       {{-6.5f, 5, 0}, {1, 10, 12}},
                                       {{6.5f, 5, 0}, {1, 10, 12}},
                                       {{0, 5, -6.5f}, {12, 10, 1}},
                                       {{0, 5, 6.5f}, {12, 10, 1}}}) {
            const Ref<SceneObject> side = SceneObject::Create("Side", tray);
            side->SetLocalPosition(at);
            side->Add<BoxCollider>()->Size = size;
        }
        for (int index = 0; index < 200; ++index) {
            const Ref<SceneObject> item = SceneObject::Create("Item", tray);
            item->SetLocalPosition({index % 8 * 1.3f - 4.5f, 1 + index / 64 * 1.3f, index / 8 % 8 * 1.3f - 4.5f});
            item->Add<RigidBody>();
            if (index % 2)
                item->Add<SphereCollider>();
            else
                item->Add<BoxCollider>()->Size = Vec3(0.9f);
        }
        for (int step = 0; step < 50; ++step) Physics::Step();
        Report(name, 4, Percentile(95, 100, [] {
                   Physics::Step();
                   Physics::Step();
               }));
        tray->DestroyNow();
    }

    // The processor time that a drawn frame takes across all threads is to stay below `processorToReach`.
    void Frames(const std::string& place, std::optional<double> ownWorkToReach = {}, double processorToReach = 30) {
        Play("wait 2");
        Graphics::Screenshot();
        const std::string name = "drawn frame, 95th percentile: " + place;
        if (IsWanted(name)) {
            const std::vector<Times> runs = Runs(100, StepAndDraw);
            Report(name, 33, Ranked(runs, 95), Ranked(runs, 50).AllThreads, processorToReach);
        }
        if (!ownWorkToReach) return;
        Time("own work, median: " + place, *ownWorkToReach, [] { return Percentile(50, 300, Step); });
    }

    // From the touch that acts, be it the press or the release, to the first picture of the scene at its first visit.
    void RoomChange(const std::string& button, const std::string& state) {
        const auto arrived = [&] { return driver::Game::IsInState(state); };
        Play("wait 1");
        Graphics::Screenshot();
        Times start = Times::Now();
        Play("press " + button);
        const bool actsOnPress = arrived() || !driver::Game::IsReady();
        if (!actsOnPress) {
            start = Times::Now();
            Play("release");
        }
        Graphics::Screenshot();
        Times times = PlayUntil(arrived, start);
        // A touch of the driver's is two frames, and it has not waited for the end of the first.
        times.Wall += FrameSeconds * 1000;
        Report("room change: " + state, 100, times);
        if (actsOnPress) Play("release");
    }

    // From the tap to the first picture of the place, with what the player acts on shown.
    void Entering(const std::string& place, const std::string& button, const std::function<bool()>& ready) {
        Play("wait 1");
        Graphics::Screenshot();
        const Times start = Times::Now();
        Play("tap " + button);
        Graphics::Screenshot();
        Times times = PlayUntil(ready, start);
        // As for a room change: the tap's first frame had not ended when it was timed.
        times.Wall += FrameSeconds * 1000;
        Report("entering " + place + ", tap to first frame of play", 700, times);
    }

    static bool IsShown(const std::string& name) { return driver::Screen::IsVisible({name}); }

    // What the frame that first shows the window costs beyond one that shows it later.
    void FirstOpening(const std::string& button, const std::string& window) {
        Graphics::Screenshot();
        Times opening = TimeOf([&] {
            Play("tap " + button);
            Graphics::Screenshot();
        });
        for (int frame = 0; frame < MostFrames && !driver::Game::IsWindowOpen(window); ++frame) {
            opening = TimeOf(StepAndDraw);
        }
        Report("first opening, beyond a frame: " + window, 33, opening - Percentile(50, 5, StepAndDraw));
    }

    void Close(const std::string& window) { Play(Format("wait 1; tap {}/CloseBtn; wait 1", window)); }

    // Goes on from the frame that began at `start`, at the game's own pace: a frame that is early waits for its turn.
    static Times PlayUntil(const std::function<bool()>& done, Times start) {
        double frameStart = start.Wall;
        for (int frame = 0; !done(); ++frame) {
            if (frame == MostFrames)
                throw std::runtime_error("the game does not get there: " + driver::Game::Summary());
            const double early = frameStart + FrameSeconds * 1000 - Times::Now().Wall;
            if (early > 0) usleep(static_cast<useconds_t>(early * 1000));
            frameStart = Times::Now().Wall;
            StepAndDraw();
        }
        return Times::Now() - start;
    }

    static Times TimeSave() {
        KeyValueStore& store = KeyValueStore::Instance();
        int change = 0;
        return Percentile(50, 300, [&] {
            for (const char* key : {"Bench.A", "Bench.B", "Bench.C"}) store.SetInt(key, ++change);
            store.Commit();
        });
    }

    // The driver keeps each sound, request and native call until a check uses it up. The game's own growth is what
    // counts, so the walks forget them as they go.
    double GrowthOverRoomChanges() {
        const auto walk = [&](int changes) {
            for (int change = 0; change < changes; ++change) {
                Play(Format("tap {0}Btn; until state {0}; wait 0.1; forget", Rooms[change % Rooms.size()]));
                Graphics::Screenshot();
            }
            return Megabytes("VmRSS");
        };
        const double settled = walk(20);
        return walk(500) - settled;
    }

    void Play(std::string_view script) {
        driver::Script lines = driver::Script::FromText(ReplaceAll(script, "; ", "\n"));
        while (const auto line = lines.Next()) m_driver.Run(*line);
    }

    bool IsWanted(const std::string& name) const {
        return m_words.empty() ||
               std::ranges::any_of(m_words, [&](const std::string& word) { return name.find(word) != name.npos; });
    }

    void Time(const std::string& name, double toReach, const std::function<Times()>& measure) const {
        if (IsWanted(name)) Report(name, toReach, measure());
    }

    void Size(const std::string& name, double toReach, const std::function<double()>& measure) const {
        if (IsWanted(name)) Print(name, measure(), "MB", toReach, "");
    }

    // With the median processor time of a drawn frame, all threads, and its aim.
    void Report(const std::string& name, double toReach, Times times, std::optional<double> perFrame = {},
                double perFrameToReach = 0) const {
        if (!IsWanted(name)) return;
        std::string rest = Format("{:>13.2f}{:>13.2f}", times.MainThread, times.AllThreads);
        if (perFrame) {
            rest +=
                Format("{:>10.2f} / {:<3}{}", *perFrame, perFrameToReach, *perFrame > perFrameToReach ? "MISSED" : "");
        }
        Print(name, times.Wall, "ms", toReach, rest);
    }

    void Print(const std::string& name, double value, const char* unit, double toReach, const std::string& rest) const {
        m_printedAny = true;
        fmt::print("{:<60}{:>9.2f} {}{:>10}{:>9}{}\n", name, value, unit, toReach, value > toReach ? "MISSED" : "",
                   rest);
        std::fflush(stdout);
    }

    driver::Driver& m_driver;
    std::vector<std::string> m_words;
    mutable bool m_printedAny = false;
};

}  // namespace
}  // namespace tuvo

namespace tuvo {
int RunServerBench(int seconds, int clients, int pauseMs);
}

namespace {

constexpr const char* Usage = R"(usage: tuvo-bench [WORD]...   takes only the figures whose names hold one of the words
       tuvo-bench first-picture   starts the game and prints the milliseconds from process start to the first
                                  picture: on the clock, of the main thread and of all threads
       tuvo-bench server [SECONDS] [CLIENTS] [PAUSE_MS]   many players at once against the game server
)";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        fmt::print("{}", Usage);
        return 0;
    }
    tuvo::PrepareHeap();
    std::signal(SIGPIPE, SIG_IGN);
    for (int index = 1; index < argc; ++index) {
        if (argv[index][0] == '-') {
            fmt::print(stderr, "tuvo-bench: there is no option {} (try --help)\n", argv[index]);
            return 1;
        }
    }
    if (argc > 1 && std::string_view(argv[1]) == "server") {
        if (argc > 5) {
            fmt::print(stderr, "tuvo-bench: server takes at most SECONDS, CLIENTS and PAUSE_MS (try --help)\n");
            return 1;
        }
        int numbers[] = {30, 200, 100};
        const char* names[] = {"SECONDS", "CLIENTS", "PAUSE_MS"};
        for (int index = 2; index < argc; ++index) {
            const std::string_view text = argv[index];
            int& number = numbers[index - 2];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size() || (number < 1 && index < 4)) {
                fmt::print(stderr, "tuvo-bench: {} must be a whole number{}, not {} (try --help)\n", names[index - 2],
                           index < 4 ? " above 0" : "", text);
                return 1;
            }
        }
        return tuvo::RunServerBench(numbers[0], numbers[1], numbers[2]);
    }
    try {
        const tuvo::driver::TemporaryFolder folder;
        tuvo::driver::DriverOptions options;
        options.Host.DataFolder = folder.Path();
        tuvo::driver::Driver driver(options);
        // Sounds are made and mixed as for a speaker.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Audio::UseDevice(engine::OpenSystemAudioDevice());
        tuvo::Visit visit(driver, {argv + 1, argv + argc});
        if (argc > 1 && std::string_view(argv[1]) == "first-picture") {
            const tuvo::Times times = visit.FirstPicture();
            fmt::print("{}{:.2f} {:.2f} {:.2f}\n", tuvo::FirstPictureLine, times.Wall, times.MainThread,
                       times.AllThreads);
        } else {
            visit.Run();
        }
        engine::Audio::UseDevice(nullptr);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tuvo-bench: {}\n", error.what());
        return 1;
    }
}
