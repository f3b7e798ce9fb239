// Measures the real game, at 640 x 1136, as one visit that goes from the logo through the house to the outdoor world.
// Each row's time is the figure that its name gives, so the rows need each other and run in order.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "driver/Driver.h"
#include "driver/Game.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"

namespace tuvo {
namespace {

constexpr float FrameSeconds = 1.0f / 30;
const std::vector<std::string> Rooms{"Kitchen", "Bathroom", "Bedroom", "Terrace"};

driver::Driver* game = nullptr;

void Play(std::string_view script) {
    driver::Script lines = driver::Script::FromText(ReplaceAll(script, "; ", "\n"));
    while (const auto line = lines.Next()) game->Run(*line);
}

template <class F>
double SecondsOf(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class F>
double Percentile(int percent, int runs, F work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(SecondsOf(work));
    std::ranges::sort(times);
    return times[runs * percent / 100];
}

void Step() { Frame::Step(FrameSeconds); }

// Reading the picture back stands in for showing it.
void StepAndDraw() {
    Step();
    Graphics::Screenshot();
}

double ProcessAge() {
    const double started = *ParseDouble(Words(*Files::Read("/proc/self/stat")).at(21)) / sysconf(_SC_CLK_TCK);
    return *ParseDouble(Words(*Files::Read("/proc/uptime")).at(0)) - started;
}

double Megabytes(std::string_view line) {
    const std::string status = *Files::Read("/proc/self/status");
    return *ParseDouble(Words(status.substr(status.find(line))).at(1)) / 1024;
}

void Time(const std::string& name, std::function<double()> measure) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [measure](benchmark::State& state) {
                                     for (auto _ : state) state.SetIterationTime(measure());
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Memory(const std::string& name, std::function<double()> measure) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [measure](benchmark::State& state) {
                                     for (auto _ : state) state.counters["MB"] = measure();
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void TimeFrames(const std::string& place, const std::string& wayThere) {
    Time("drawn frame, 95th percentile/" + place, [wayThere] {
        Play(wayThere + "; wait 2");
        return Percentile(95, 200, StepAndDraw);
    });
    Time("game's own work, median/" + place, [] { return Percentile(50, 600, Step); });
}

// As the player waits for it: no frame is shorter than the frame rate allows.
double TimeLoading() {
    while (Scenes::Current() == "StartUp") StepAndDraw();
    double seconds = 0;
    while (!driver::Game::IsReady()) seconds += std::max<double>(SecondsOf(StepAndDraw), FrameSeconds);
    return seconds;
}

// From the finger's release to the first picture of the room, at the room's first visit.
double TimeSlowestRoomChange() {
    double slowest = 0;
    for (const std::string& room : Rooms) {
        Play(Format("wait 1; press {}Btn", room));
        slowest = std::max(slowest, SecondsOf([&] {
                               Play("release; until state " + room);
                               Graphics::Screenshot();
                           }));
    }
    return slowest;
}

// Beyond what a frame without it costs.
double TimeFirstOpening(const std::string& window) {
    const double before = Percentile(50, 5, StepAndDraw);
    const double opening = SecondsOf([&] {
        driver::Game::OpenWindow(window, {});
        StepAndDraw();
    });
    Play(Format("wait 1; tap {}/CloseBtn; wait 1", window));
    return opening - before;
}

double TimeSave() {
    KeyValueStore& store = KeyValueStore::Instance();
    int change = 0;
    return Percentile(50, 300, [&] {
        for (const char* key : {"Bench.A", "Bench.B", "Bench.C"}) store.SetInt(key, ++change);
        store.Commit();
    });
}

double GrowthOverRoomChanges() {
    const auto walk = [](int changes) {
        for (int change = 0; change < changes; ++change) {
            Play(Format("tap {0}Btn; until state {0}; wait 0.1", Rooms[change % Rooms.size()]));
            Graphics::Screenshot();
        }
        return Megabytes("VmRSS");
    };
    const double settled = walk(40);
    return walk(500) - settled;
}

void AddFigures() {
    Time("process start to first picture", [] {
        Play("include steps/first-pet.play; include steps/built-world.play; start");
        Graphics::Screenshot();
        return ProcessAge();
    });
    Time("end of the logo to the first room", TimeLoading);
    Time("room change, slowest", TimeSlowestRoomChange);
    for (const char* window : {"SettingWin", "DailyTaskWindow", "ShareWindow"}) {
        Time(Format("window's first opening/{}", window), [window] { return TimeFirstOpening(window); });
    }
    Time("save of a few keys, median", TimeSave);
    for (const std::string& room : Rooms) TimeFrames(room, Format("tap {0}Btn; until state {0}", room));
    Memory("growth over 500 room changes", GrowthOverRoomChanges);
    TimeFrames("coin shop", "tap CoinRef");
    TimeFrames("wardrobe", "tap GoldShopWindow/CloseBtn; include steps/open-wardrobe.play");
    TimeFrames("built world", "back; until state Terrace; include steps/go-outdoors.play");
    Memory("peak memory", [] { return Megabytes("VmHWM"); });
}

}  // namespace
}  // namespace tuvo

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    const tuvo::driver::TemporaryFolder folder;
    tuvo::driver::DriverOptions options;
    options.Host.DataFolder = folder.Path();
    tuvo::driver::Driver driver(options);
    tuvo::game = &driver;
    tuvo::AddFigures();
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tuvo-bench: {}\n", error.what());
        return 1;
    }
}
