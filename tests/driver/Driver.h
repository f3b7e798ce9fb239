#pragma once

#include <random>

#include "desktop/GameHost.h"
#include "driver/Script.h"
#include "framework/Prelude.h"

namespace tuvo {
class DesktopWindow;
}

namespace tuvo::driver {

struct DriverOptions {
    HostOptions Host{.KeepRequests = true};
    std::uint64_t Seed = 1;
    DateTime Now = DateTime::From(2030, 1, 7, 9, 0, 0, DateKind::Local);
    // How far this device's clock is from the server's, which `Now` is on: `Now` is the device's.
    TimeSpan DeviceClockLead;
    bool Show = false;
    // Faults are printed, and fail nothing.
    bool KeepGoing = false;
    // Each text is printed as it comes on the screen, with the line that plays and where it shows.
    bool Texts = false;
    // Simulated frames a second, as fast or slow a device draws.
    int FramesPerSecond = 30;
};

// Plays the real game by the commands of docs/testing.md, at 30 simulated frames a second unless told otherwise. The
// game starts with the first command that needs it. One to a process.
class Driver : public Tracked {
public:
    // Thrown by `restart` and `kill`, which only whoever can start a new process can finish.
    struct Restart {
        DateTime Now;
        bool Killed = false;
        // Another player's device, by name; empty for the same.
        std::string Player;
        // Whose account that device logs in to the first time, when it is another player's.
        std::string Account;
        // How far the clock of the device that this life ends on is from the server's.
        TimeSpan DeviceClockLead;
    };

    explicit Driver(const DriverOptions& options);
    ~Driver() override;

    // A `Failure` names the line, and ends with what `look` prints.
    void Run(const ScriptLine& line);
    // Starts the game, unless it runs, and waits until its loading screen is gone.
    void Boot();
    void Wait(double seconds);
    std::string Look() const;
    void CheckFaults() const;

private:
    // Tells whether it holds, and what was there instead.
    struct Reading {
        bool Holds = false;
        std::string Found;
    };
    using Condition = std::function<Reading()>;

    // "C then COMMANDS", as it follows `if`, `while` or `whenever`.
    struct Rule {
        Condition When;
        std::string Commands;
    };

    void Execute(Command& command);
    // One frame, of the usual length unless it is given.
    void Step(double seconds = 0);
    double FrameSeconds() const { return 1.0 / m_options.FramesPerSecond; }
    void PrintNewTexts();

    // Touches and keys.
    void Tap(Command& command);
    void Press(Command& command);
    void Move(Command& command);
    void Release(Command& command);
    void Drag(Command& command);
    void Pan(Command& command);
    void Rub(Command& command);
    void Scroll(Command& command);
    void Hold(Command& command);
    void Swipe(Command& command);
    void PinchCommand(Command& command);
    void Type(Command& command);
    void Back(Command& command);
    void Monkey(Command& command);
    void SeedCommand(Command& command);
    void TouchAtRandom(Command& command);
    void Obey(Command& command);
    void FollowTutorialFinger();
    void PressAt(Vec2 point);
    void SlideTo(Vec2 point, double seconds);
    // Lifts every finger that is down.
    void Lift();
    void StepForATouch();

    // Time and checks.
    void WaitCommand(Command& command);
    void Until(Command& command);
    void Expect(Command& command);
    void Forget(Command& command);
    void Away(Command& command);
    void ClockCommand(Command& command);
    void Rate(Command& command);
    void Hitch(Command& command);
    void RestartCommand(Command& command);
    void Kill(Command& command);
    void Reinstall(Command& command);
    void Player(Command& command);
    Condition ReadCondition(Command& command);
    Condition Happened(const std::string& kind, const std::string& name, const std::string& detail = {});
    void Record(std::string kind, std::string name, std::string detail = {});
    void RecordRequests();

    // Commands that depend on what is there.
    void If(Command& command);
    void While(Command& command);
    void Whenever(Command& command);
    Rule ReadRule(Command& command);
    void Follow(const Rule& rule);
    void DealWithInterruptions();

    // Set-up and pictures.
    void Start(Command& command);
    void Server(Command& command);
    void Set(Command& command);
    void Give(Command& command);
    void Window(Command& command);
    void Scene(Command& command);
    void Show(Command& command);
    void PlaceCamera(Command& command);
    void Animate(Command& command);
    void LookCommand(Command& command);
    void Screenshot(Command& command);
    void Say(Command& command);

    // A sound, a request or a native call that no check has used up yet.
    struct Happening {
        std::string Kind, Name, Detail;
    };

    DriverOptions m_options;
    TimeSpan m_deviceClockLead;
    std::unique_ptr<DesktopWindow> m_window;
    std::unique_ptr<GameHost> m_host;
    std::mt19937 m_chance;  // the monkey's own, so that it leaves the game's luck alone
    // The fingers that are down, by id; the first is 0.
    std::map<int, Vec2> m_fingers;
    std::vector<Happening> m_happenings;
    std::size_t m_requestsSeen = 0;
    std::vector<Rule> m_interruptions;
    // For `Texts`: the line that plays, the frames so far, and how many of each text showed in the last one.
    std::string m_place;
    std::map<std::string, int> m_textsShown;
    long m_frames = 0;
    bool m_interrupted = false;
    bool m_previewing = false;
    // The microphone: silence, unless a script speaks.
    std::function<void(std::span<const float>)> m_heard;
    float m_voiceLevel = 0;
};

}  // namespace tuvo::driver
