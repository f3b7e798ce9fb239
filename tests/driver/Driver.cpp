/*
 * Carries out a test script against the game, one line at a time. Run parses a line and hands it
 * to Execute, which finds the verb, boots the game if the verb needs it and calls the handler.
 * Handlers let game time pass through Step, which advances the server, microphone, frame, window
 * and fault check in a fixed order, so time is counted in frames and not by the machine's clock.
 * Restarts and changes of player leave as a thrown Restart for the caller to act on, while other
 * trouble becomes a Failure that tells the place and what was on screen.
 */
#include "driver/Driver.h"

#include <ctime>
#include <iostream>
#include <thread>

#include "desktop/DesktopWindow.h"
#include "driver/Game.h"
#include "driver/Preview.h"
#include "driver/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/UserPrefs.h"
#include "framework/util/EncryptUtils.h"
#include "net/HttpProc.h"
#include "server/GameServer.h"

namespace tuvo::driver {
namespace {

// Counted in the game's seconds: at 30 frames a second Boot gives up after 1800 frames, however
// long those took.
constexpr int LongestBootSeconds = 60;

Vec3 ReadVector(Command& command, std::string_view what) {
    Vec3 vector;
    const std::string text = command.Next(what).Text;
    // Commas become spaces before parsing, so 1,2,3 is read as \"1 2 3\" and stays a single word
    // of the script.
    if (!FromText(ReplaceAll(text, ",", " "), vector)) throw Failure(Format("{} must be X,Y,Z, not {}", what, text));
    return vector;
}

// Chooses the stored type from the look of the word, and the order of the cases matters. Quoted
// \"5\" is text, true is the integer 1, 12 an integer and 2.5 a float.
void SetPref(const std::string& key, const Word& value) {
    KeyValueStore& store = KeyValueStore::Instance();
    if (value.Quoted) {
        store.SetString(key, value.Text);
    } else if (value.Text == "true" || value.Text == "false") {
        store.SetInt(key, value.Text == "true");
    } else if (const auto whole = ParseInt(value.Text)) {
        // ParseInt must come before ParseDouble, which would take 12 for a float as well.
        store.SetInt(key, *whole);
    } else if (const auto number = ParseDouble(value.Text); number && !ParseLong(value.Text)) {
        // A whole number too large for ParseInt is kept out of this case, since a float would
        // round its last digits away; unless it reads as a time it ends up as text.
        store.SetFloat(key, static_cast<float>(*number));
    } else if (const auto time = DateTime::ParseIso(value.Text)) {
        // A time of the script's clock, unless it names its zone.
        UserPrefs::SetDateTime(key,
                               time->Kind == DateKind::Unspecified ? DateTime{time->Ticks, DateKind::Local} : *time);
    } else {
        store.SetString(key, value.Text);
    }
    // Written at once, so the value is in the store even if the next line of the script restarts
    // the game.
    store.Commit();
}

// No speaker, and a microphone that hears what the script says.
class ScriptedMicrophone : public AudioDevice {
public:
    // Keeps a reference to the driver's own callback and no copy, so the device must not outlive
    // the driver; the destructor of Driver sees to that.
    explicit ScriptedMicrophone(std::function<void(std::span<const float>)>& heard) : m_heard(heard) {}

    bool StartOutput(std::function<void(std::span<float>)>) override { return false; }
    bool HasMicrophone() override { return true; }
    bool StartCapture(std::function<void(std::span<const float>)> heard) override {
        // From now on Step feeds this callback each frame; StopCapture empties it, and Step then
        // skips the microphone.
        m_heard = std::move(heard);
        return true;
    }
    void StopCapture() override { m_heard = nullptr; }

private:
    std::function<void(std::span<const float>)>& m_heard;
};

}  // namespace

// Sets zone, clock and chance before the host exists, so that the host and the game begin with the
// script's time and seed. Runs with equal options thus start alike.
Driver::Driver(const DriverOptions& options) : m_options(options), m_chance(options.Seed) {
    // The same zone everywhere, and one in which local time and UTC differ.
    setenv("TZ", "CST-8", 1);
    // The C library takes up the new zone here. In this notation the sign is reversed: CST-8 lies
    // eight hours east of UTC, so noon UTC is 20:00 local time.
    tzset();
    Clock::Simulate(options.Now);
    m_deviceClockLead = options.DeviceClockLead;
    GameHost::SetDeviceClockLead(m_deviceClockLead);
    Random::Seed(options.Seed);
    if (options.Show) {
        m_window = std::make_unique<DesktopWindow>();
        // The window is there to watch; the fingers come from the script.
        m_window->IgnoreInput();
    }
    m_host = std::make_unique<GameHost>(options.Host);
    // The frames come as fast as the machine runs them, so that a request given up after some real seconds would be
    // given up at another moment of the game in each run, and on a busy machine within a silence that a script holds
    // for a few of the game's seconds. Against the built-in server a request waits for its answer or the server's end
    // up to an hour, longer than any run; the game's own time-outs, in its own time, give up as ever.
    if (m_host->Server()) HttpProc::SetTimeOut(std::chrono::hours(1));
    // A test may have a device of its own.
    if (!Audio::Device()) Audio::UseDevice(std::make_unique<ScriptedMicrophone>(m_heard));
    // The three listeners note sounds, opened pages and native calls through Record as they
    // happen.
    Audio::Played().Add({this, [this](const std::string& clip) { Record("sound", clip); }});
    Device::OpenUrl.Add({this, [this](const std::string& url) { Record("page", "", url); }});
    Game::ListenToNativeCalls({this, [this](const std::string& method, const std::string& arguments) {
                                   Record("native", method, arguments);
                               }});
}

// The host goes first, while the audio device and graphics it may still use exist; left to the
// member destructors, it would go after both.
Driver::~Driver() {
    m_host.reset();
    // The device refers to m_heard and must go before it. The cast leaves a device that a test
    // brought along in place.
    if (dynamic_cast<ScriptedMicrophone*>(Audio::Device())) Audio::UseDevice(nullptr);
    if (!m_window) Graphics::Close();
}

void Driver::Run(const ScriptLine& line) {
    // Remembered for PrintNewTexts, which names the line that made a text appear.
    m_place = line.Place;
    try {
        Command command(line.Text);
        Execute(command);
        // Words left over fail the line, but only after the command has done its work; handlers
        // that end in a throw must check for themselves.
        command.ExpectEnd();
        CheckFaults();
    } catch (const std::exception& error) {
        // Look is taken at the moment of failure, so the message shows the screen as the error
        // left it.
        throw Failure(Format("{}: {}\n  {}\n{}", line.Place, line.Text, error.what(), Look()));
    }
}

// Finds the handler in a table by the first word; the handler then reads the rest of the line from
// the same Command.
void Driver::Execute(Command& command) {
    struct Verb {
        std::string_view Name;
        void (Driver::*Run)(Command&);
        // False lets a verb run before the game starts, as when a script sets a stored value or
        // the server's health that the start itself is to meet.
        bool NeedsGame = true;
    };
    static constexpr Verb verbs[] = {
        {"tap", &Driver::Tap},
        {"press", &Driver::Press},
        {"move", &Driver::Move},
        {"release", &Driver::Release},
        {"drag", &Driver::Drag},
        {"pan", &Driver::Pan},
        {"rub", &Driver::Rub},
        {"scroll", &Driver::Scroll},
        {"hold", &Driver::Hold},
        {"swipe", &Driver::Swipe},
        {"pinch", &Driver::PinchCommand},
        {"type", &Driver::Type},
        {"back", &Driver::Back},
        {"monkey", &Driver::Monkey},
        {"seed", &Driver::SeedCommand, false},
        {"obey", &Driver::Obey},
        {"wait", &Driver::WaitCommand},
        {"until", &Driver::Until},
        {"expect", &Driver::Expect},
        {"if", &Driver::If},
        {"while", &Driver::While},
        {"whenever", &Driver::Whenever},
        {"forget", &Driver::Forget},
        {"away", &Driver::Away},
        {"clock", &Driver::ClockCommand, false},
        {"rate", &Driver::Rate, false},
        {"hitch", &Driver::Hitch},
        {"restart", &Driver::RestartCommand},
        {"kill", &Driver::Kill},
        {"reinstall", &Driver::Reinstall},
        {"player", &Driver::Player, false},
        {"give", &Driver::Give},
        {"window", &Driver::Window},
        {"look", &Driver::LookCommand},
        {"screenshot", &Driver::Screenshot},
        {"say", &Driver::Say},
        {"animate", &Driver::Animate},
        {"start", &Driver::Start, false},
        {"server", &Driver::Server, false},
        {"set", &Driver::Set, false},
        {"scene", &Driver::Scene, false},
        {"show", &Driver::Show, false},
        {"camera", &Driver::PlaceCamera, false},
    };
    const std::string name = command.Next("a command").Text;
    const auto verb = std::ranges::find(verbs, name, &Verb::Name);
    if (verb == std::end(verbs)) throw Failure("there is no command " + name);
    // Once a scene, template or camera is being previewed, verbs no longer start the game by
    // themselves.
    if (verb->NeedsGame && !m_previewing) Boot();
    DealWithInterruptions();
    (this->*verb->Run)(command);
}

// Starts the game and steps until it is ready. It returns at once if the game was started before,
// even if that start is not finished.
void Driver::Boot() {
    if (m_host->IsGameStarted()) return;
    m_host->StartGame();
    for (int frame = 0; !Game::IsReady(); ++frame) {
        if (frame == LongestBootSeconds * m_options.FramesPerSecond)
            throw Failure("the game does not get past its start");
        Step();
    }
    // One more frame after the game reports itself ready, before the first command touches it.
    Step();
}

// Advances everything by one frame; other methods pass time through here. The server is awaited
// before the frame and the faults are checked after it, so a fault surfaces in the frame that
// caused it.
void Driver::Step(double seconds) {
    // No time given, or none at all, means an ordinary frame.
    if (seconds <= 0) seconds = FrameSeconds();
    m_host->AwaitServer();
    // As many samples as the frame is long: at a rate of 16000, a frame of 0.05 seconds would
    // carry 800. A silent voice still sends zeros, as an open microphone does.
    if (m_heard) m_heard(std::vector<float>(std::lround(AudioDevice::SampleRate * seconds), m_voiceLevel));
    Frame::Step(static_cast<float>(seconds));
    // A picture is written within the frame that saves it, however fast the frames go, as the server answers.
    Capture::FinishSaving();
    if (m_window) {
        m_window->HandleEvents();
        m_window->Draw();
        // About half a frame's time: at 30 frames a second 500 / 30 gives 16 ms, so a watched run
        // goes at up to roughly twice the real speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(500 / m_options.FramesPerSecond));
    }
    if (m_options.Texts) PrintNewTexts();
    CheckFaults();
}

// A text that shows twice where it showed once is printed again, so that one drawn over itself is seen.
void Driver::PrintNewTexts() {
    ++m_frames;
    std::map<std::string, int> shown;
    for (const Screen::ShownText& text : Screen::TextsWithAreas()) {
        // Counts each text within this frame and compares with the last one. If \"OK\" showed once
        // and now shows twice, the first passes as known and the second, 2 > 1, is printed.
        if (++shown[text.Text] <= m_textsShown[text.Text]) continue;
        const Rect& area = text.Area;
        std::cout << Format("text {}: \"{}\" @{} frame {}", m_place, ReplaceAll(text.Text, "\n", "\\n"),
                            Screen::Describe({area.x + area.width / 2, area.y + area.height / 2}), m_frames)
                  << '\n';
    }
    // A killed game leaves nothing unwritten.
    std::cout.flush();
    // Replaces the old counts and does not add to them, so a text that goes away and comes back is
    // printed again.
    m_textsShown = std::move(shown);
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames but takes at least one: at 30 a second, 0.5 gives 15 frames, and 0.01
    // rounds to 0 and becomes 1.
    for (long frames = std::max(1L, std::lround(seconds * m_options.FramesPerSecond)); frames > 0; --frames) Step();
}

void Driver::CheckFaults() const {
    // Shared by all drivers of the process, so with KeepGoing a fault that recurs every frame, or
    // under a later driver, is printed once.
    static std::set<std::string> printed;
    const std::vector<std::string> faults = Log::TakeFaults();
    if (!faults.empty() && !m_options.KeepGoing) throw Failure("fault: " + Join(faults, "\n  fault: "));
    for (const std::string& fault : faults) {
        if (printed.insert(fault).second) std::cout << "fault: " << fault << std::endl;
    }
}

std::string Driver::Look() const {
    std::vector<std::string> texts, spots;
    // Line breaks are written out as \\n to keep the whole list on one line.
    for (const std::string& text : Screen::Texts()) texts.push_back('"' + ReplaceAll(text, "\n", "\\n") + '"');
    for (const Screen::Spot& spot : Screen::Touchables())
        spots.push_back(spot.Name + "@" + Screen::Describe(spot.Point));
    std::vector<std::string> sounding = AudioSource::Sounding();
    // Sorted so that the output does not depend on the order in which the sounds began.
    std::ranges::sort(sounding);
    return Format("{}\ntexts: {}\ntouchable: {}\nplaying: {}", Game::Summary(), Join(texts, " "), Join(spots, " "),
                  Join(sounding, " "));
}

void Driver::WaitCommand(Command& command) { Wait(command.Duration().TotalSeconds()); }

// Into the microphone, as loud as LEVEL (up to 1) for a time.
void Driver::Say(Command& command) {
    const auto level = ParseDouble(command.Next("a level").Text);
    if (!level || *level < 0 || *level > 1) throw Failure("the level must be a number from 0 to 1");
    // Step reads the level at each frame, so it has to be set before the wait and put back to 0
    // after it.
    m_voiceLevel = static_cast<float>(*level);
    Wait(command.Duration().TotalSeconds());
    m_voiceLevel = 0;
}

// A device takes every finger off as the game goes to the background: what they held ends there, with no click.
void Driver::Away(Command& command) {
    const TimeSpan span = command.Duration(true);
    if (!m_fingers.empty()) {
        // The router lets go of its touches before the fingers are lifted, so the lifting finds
        // nothing left to click.
        TouchRouter::ReleaseTouches();
        // The exchange empties m_fingers before the loop, so no finger counts as held once the
        // game is back.
        for (const auto& [finger, point] : std::exchange(m_fingers, {})) Input::ReleaseFinger(finger, point);
    }
    m_host->SetPaused(true);
    // The time passes while the game is paused and no frame runs in it; the step below is the
    // first frame to see the later clock.
    Clock::Skip(span);
    m_host->SetPaused(false);
    Step();
}

// The device's clock set while the game plays on, which the time since the start takes no notice of. Alone, the
// server's clock stays where it was, and the device keeps its own off by as much from then on.
void Driver::ClockCommand(Command& command) {
    const bool alone = command.Accept("device");
    const TimeSpan by = command.Duration(true);
    Clock::SetWallClock(by);
    // The lead adds up: two commands of one hour each leave the device two hours ahead. It is kept
    // in the driver because a Restart has to carry it on.
    if (alone) GameHost::SetDeviceClockLead(m_deviceClockLead = m_deviceClockLead + by);
    // Before the game starts, as a device set wrong before the game was ever opened.
    if (m_host->IsGameStarted()) Step();
}

// From now on until a restart, as a device that draws so many frames a second.
void Driver::Rate(Command& command) {
    const double rate = command.Number("frames a second");
    // Checked here and not left to Run, so that a line with words too many changes nothing.
    command.ExpectEnd();
    if (rate < 1 || rate > 240 || rate != std::floor(rate))
        throw Failure("the rate must be a whole number from 1 to 240");
    // Later waits are turned into frames at this rate: one second is 30 frames at 30 and 60 at 60.
    m_options.FramesPerSecond = static_cast<int>(rate);
}

// One frame that lasts as long as a stalled machine's.
void Driver::Hitch(Command& command) {
    const double seconds = command.Duration().TotalSeconds();
    command.ExpectEnd();
    // Step would take zero for an ordinary frame, so it is refused here.
    if (seconds <= 0) throw Failure("a frame lasts more than no time");
    Step(seconds);
}

void Driver::RestartCommand(Command& command) {
    const TimeSpan span = command.AtEnd() ? TimeSpan() : command.Duration(true);
    // The throw below skips the check in Run, so words left over must be found here.
    command.ExpectEnd();
    // The time counts from the present moment of the simulated clock; without one, the game comes
    // back at the same moment. The false marks an orderly end, where Kill passes true.
    throw Restart{Clock::Now() + span, false, {}, {}, m_deviceClockLead};
}

void Driver::Kill(Command& command) {
    const TimeSpan span = command.AtEnd() ? TimeSpan() : command.Duration(true);
    command.ExpectEnd();
    throw Restart{Clock::Now() + span, true, {}, {}, m_deviceClockLead};
}

void Driver::Reinstall(Command& command) {
    KeyValueStore::Instance().DeleteAll();
    // Committed before Kill throws, so the next start finds the store empty. Kill also reads the
    // optional time from the same line.
    KeyValueStore::Instance().Commit();
    Kill(command);
}

void Driver::Player(Command& command) {
    const auto word = [&] {
        const std::string name = command.Next("a player's name").Text;
        // Slashes and the names . and .. are refused, so a name cannot lead to another folder.
        if (name.find_first_of("/\\") != name.npos || name == "." || name == "..") {
            throw Failure("a player's name is a word, not " + name);
        }
        return name;
    };
    const std::string name = word();
    // \"player bob as ann\" gives the name bob and the account ann; without \"as\" the account
    // stays empty.
    const std::string account = command.Accept("as") ? word() : "";
    command.ExpectEnd();
    throw Restart{Clock::Now(), false, name, account, m_deviceClockLead};
}

// Starts the game and runs a single frame, where Boot would go on until it is ready. Since the
// game then counts as started, later commands do not wait for it either, and the script can act
// during the start.
void Driver::Start(Command&) {
    if (m_host->IsGameStarted()) throw Failure("the game has started already");
    m_host->StartGame();
    Step();
}

void Driver::Server(Command& command) {
    static const std::map<std::string, GameServer::Health> healths = {{"up", GameServer::Health::Up},
                                                                      {"down", GameServer::Health::Down},
                                                                      {"silent", GameServer::Health::Silent},
                                                                      {"garbled", GameServer::Health::Garbled}};
    const auto health = healths.find(command.Next("a health").Text);
    if (health == healths.end()) throw Failure("the server can be up, down, silent or garbled");
    if (!m_host->Server()) throw Failure("only the built-in server obeys");
    // Without a path the health holds for the server as a whole, otherwise for that path alone.
    if (command.AtEnd()) return m_host->Server()->SetHealth(health->second);
    const std::string path = command.Next("a path").Text;
    // The leading slash is dropped, so /a/b and a/b mean the same path.
    m_host->Server()->SetHealth(path.starts_with('/') ? path.substr(1) : path, health->second);
}

void Driver::Set(Command& command) {
    if (command.Accept("pref")) {
        // The key is read in a statement of its own: C++ does not fix the order in which arguments
        // are evaluated, and two reads in one call could swap key and value.
        const std::string key = command.Next("a key").Text;
        SetPref(key, command.Next("a value"));
    } else if (command.Accept("record")) {
        const std::string key = command.Next("a key").Text;
        Word record = command.Next("a record");
        // The script gives the record in plain text; it is encoded here, before SetPref stores it.
        record.Text = EncryptUtils::Base64Encrypt(record.Text);
        SetPref(key, record);
    } else if (command.Accept("option")) {
        const std::string key = command.Next("a key").Text;
        Settings::Set(key, command.Next("a value").Text);
    } else if (command.Accept("network")) {
        Device::Network = command.Next("on or off").Text == "off" ? Reachability::None : Reachability::LocalNetwork;
    } else if (command.Accept("row")) {
        const int table = command.Integer("a table");
        const int row = command.Integer("a row");
        const std::string column = command.Next("a column").Text;
        const std::string value = command.Next("a value").Text;
        // This verb may come before the game starts, but rows can be changed only in a running
        // game, so it boots here, after the words have been read.
        Boot();
        Game::SetRow(table, row, column, value);
    } else {
        // Any other first word is taken as the name of a number in the game, as in \"set level
        // 20\".
        const std::string name = command.Next("what to set").Text;
        const int value = command.Integer("a value");
        Boot();
        Game::SetNumber(name, value);
        Step();
    }
}

void Driver::Give(Command& command) {
    const std::string item = command.Next("an item").Text;
    Game::Give(item, command.Integer("a count"));
    Step();
}

void Driver::Window(Command& command) {
    const std::string window = command.Next("a window").Text;
    Args args;
    while (!command.AtEnd()) {
        const Word word = command.Next("an argument");
        const auto number = ParseInt(word.Text);
        // Quotes decide the type: 5 is passed as a number and \"5\" as text.
        args.Add(number && !word.Quoted ? Value(*number) : Value(word.Text));
    }
    Game::OpenWindow(window, args);
    // Half a second of game time for the window to open before the next command looks for it.
    Wait(0.5);
}

void Driver::Scene(Command& command) {
    // Set before the first step, and not taken back by this driver: from here on Execute leaves
    // the game unstarted.
    m_previewing = true;
    Scenes::Load(command.Next("a scene").Text);
    Wait(0.1);
}

void Driver::Show(Command& command) {
    m_previewing = true;
    if (command.Accept("sprites")) {
        Preview::ShowSprites(command.AtEnd() ? "" : command.Next("a prefix").Text);
    } else {
        const std::string path = command.Next("a template").Text;
        // Without a position the template stands at the origin.
        Preview::Show(path, command.AtEnd() ? Vec3(0) : ReadVector(command, "a position"));
    }
    Step();
}

void Driver::PlaceCamera(Command& command) {
    m_previewing = true;
    // Position and angles are read one after the other in separate statements, which fixes their
    // order in the line.
    const Vec3 position = ReadVector(command, "a position");
    const Vec3 angles = ReadVector(command, "the angles");
    Preview::PlaceCamera(position, angles, static_cast<float>(command.Number("a field of view")));
}

void Driver::Animate(Command& command) {
    const std::string name = command.Next("an object").Text;
    // Falls back to the name with (Clone), which instantiated objects bear, so the script can use
    // the plain name for either.
    const Ref<SceneObject> object = Scenes::Find(name) ? Scenes::Find(name) : Scenes::Find(name + "(Clone)");
    const Ref<Animator> animator = object ? object->GetInChildren<Animator>() : nullptr;
    if (!animator) throw Failure("there is no animated " + name);
    // Enabled first, as an animator that is switched off would not move; the state then plays from
    // its beginning.
    animator->SetEnabled(true);
    animator->PlayAt(command.Next("a state").Text, 0);
    Step();
}

void Driver::LookCommand(Command&) { std::cout << Look() << std::endl; }

void Driver::Screenshot(Command& command) {
    const std::string file = command.Next("a file").Text;
    // Takes the picture as it stands, without a step, so it shows the frame the last command ended
    // on.
    const std::shared_ptr<Texture> picture = Graphics::Screenshot();
    if (!picture || !picture->SavePng(file)) throw Failure("cannot write " + file);
}

}  // namespace tuvo::driver
