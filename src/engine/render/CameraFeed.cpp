/*
 * Simulates a device camera: a drawn room is rasterised once per feed into a pixel buffer somewhat
 * larger than the picture, and each new frame copies a slowly wandering window of that buffer into
 * the texture. Playing feeds enter themselves in a shared list, which `AdvanceAll` walks for the
 * frame loop. Permission is one flag shared by the feeds and starts out false, so
 * `RequestPermission` has to run before `Play` can succeed. Pausing, stopping or destroying a feed
 * takes it off the list.
 */
#include "engine/render/CameraFeed.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/sprites/Bitmap.h"

namespace engine {
namespace {

// The order matters: the first name is the fallback for an unknown device and the one whose
// picture is not mirrored. Another name added here would count as a front camera.
const std::vector<std::string> DeviceNames = {"Back camera", "Front camera"};

// How far the picture drifts each way, as a part of its height.
constexpr float Sway = 0.03f;

// A quiet afternoon room, upright, 600 by 1020; the frames show its middle.
constexpr const char* Room =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="WIDTH" height="HEIGHT" viewBox="0 0 600 1020"
    preserveAspectRatio="none">
  <defs>
    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f6e9d2"/><stop offset="1" stop-color="#e6caa2"/></linearGradient>
    <radialGradient id="glow" cx="0.3" cy="0.3" r="0.6">
      <stop offset="0" stop-color="#fff8e6" stop-opacity="0.9"/><stop offset="1" stop-color="#fff8e6" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#a9d8f2"/><stop offset="1" stop-color="#e9f6fb"/></linearGradient>
    <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#a86f42"/><stop offset="1" stop-color="#c48a57"/></linearGradient>
    <linearGradient id="curtain" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f0a39b"/><stop offset="0.5" stop-color="#f7c1b8"/>
      <stop offset="1" stop-color="#e78f88"/></linearGradient>
    <radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffe7a8" stop-opacity="0.85"/><stop offset="1" stop-color="#ffe7a8" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="shade" cx="0.5" cy="0.45" r="0.75">
      <stop offset="0.55" stop-color="#3c2818" stop-opacity="0"/><stop offset="1" stop-color="#3c2818" stop-opacity="0.35"/>
    </radialGradient>
  </defs>
  <rect width="600" height="720" fill="url(#wall)"/>
  <rect width="600" height="70" fill="#faf1e2"/>
  <rect y="66" width="600" height="8" fill="#eddcc0"/>
  <rect width="600" height="720" fill="url(#glow)"/>
  <rect x="70" y="170" width="230" height="320" rx="10" fill="#fffaf1"/>
  <rect x="86" y="186" width="198" height="288" fill="url(#sky)"/>
  <ellipse cx="150" cy="430" rx="70" ry="50" fill="#8fcf86"/>
  <ellipse cx="230" cy="450" rx="60" ry="40" fill="#79bf73"/>
  <circle cx="240" cy="240" r="26" fill="#fff3c4"/>
  <rect x="181" y="186" width="8" height="288" fill="#fffaf1"/>
  <rect x="86" y="326" width="198" height="8" fill="#fffaf1"/>
  <path d="M40 150 Q70 330 52 520 L112 520 Q92 330 104 150 Z" fill="url(#curtain)"/>
  <path d="M268 150 Q276 330 258 520 L322 520 Q300 330 330 150 Z" fill="url(#curtain)"/>
  <rect x="30" y="140" width="310" height="12" rx="6" fill="#c58a5c"/>
  <rect x="392" y="210" width="140" height="112" rx="6" fill="#b07a4e"/>
  <rect x="402" y="220" width="120" height="92" fill="#fdf3de"/>
  <path d="M402 312 Q440 262 470 290 Q495 270 522 300 L522 312 Z" fill="#9ccf8e"/>
  <circle cx="492" cy="250" r="13" fill="#f6b55c"/>
  <ellipse cx="520" cy="470" rx="120" ry="130" fill="url(#lamp)"/>
  <path d="M490 430 L550 430 L568 480 L472 480 Z" fill="#f4d9a0"/>
  <rect x="516" y="480" width="8" height="230" fill="#8a6a4c"/>
  <rect y="712" width="600" height="308" fill="url(#floor)"/>
  <g stroke="#a36c40" stroke-width="3" stroke-opacity="0.55">
    <line x1="0" y1="760" x2="600" y2="760"/><line x1="0" y1="820" x2="600" y2="820"/>
    <line x1="0" y1="892" x2="600" y2="892"/><line x1="0" y1="976" x2="600" y2="976"/>
    <line x1="140" y1="712" x2="130" y2="760"/><line x1="420" y1="712" x2="414" y2="760"/>
    <line x1="280" y1="760" x2="270" y2="820"/><line x1="60" y1="820" x2="46" y2="892"/>
    <line x1="500" y1="820" x2="494" y2="892"/><line x1="220" y1="892" x2="206" y2="976"/>
    <line x1="380" y1="976" x2="366" y2="1020"/>
  </g>
  <rect y="700" width="600" height="16" fill="#fbf4e8"/>
  <path d="M90 716 L300 716 L420 1020 L40 1020 Z" fill="#fff3cf" fill-opacity="0.3"/>
  <ellipse cx="300" cy="880" rx="240" ry="76" fill="#7fb8a5"/>
  <ellipse cx="300" cy="880" rx="200" ry="56" fill="none" stroke="#f6e8c9" stroke-width="8"/>
  <rect x="150" y="560" width="300" height="120" rx="40" fill="#8ea6d8"/>
  <rect x="130" y="610" width="340" height="110" rx="34" fill="#9cb3e2"/>
  <ellipse cx="220" cy="600" rx="46" ry="34" fill="#f7d57e"/>
  <ellipse cx="380" cy="604" rx="44" ry="32" fill="#f3a9b6"/>
  <rect x="150" y="716" width="18" height="24" fill="#6d5a8a"/>
  <rect x="432" y="716" width="18" height="24" fill="#6d5a8a"/>
  <rect x="478" y="650" width="64" height="66" rx="8" fill="#e07d5e"/>
  <ellipse cx="492" cy="612" rx="20" ry="44" fill="#5fae63" transform="rotate(-20 492 612)"/>
  <ellipse cx="528" cy="608" rx="20" ry="46" fill="#6dbd6c" transform="rotate(22 528 608)"/>
  <ellipse cx="510" cy="596" rx="18" ry="52" fill="#4f9e58"/>
</svg>)svg";

bool permitted = false;

// Never freed, so that a feed which outlives it at exit, held by a feature's own static, can still stop.
std::vector<CameraFeed*>& Playing() {
    static auto* feeds = new std::vector<CameraFeed*>;
    return *feeds;
}

// Exists only for its initialiser, which enters `AdvanceAll` among the frame's systems at
// start-up.
[[maybe_unused]] const bool registered = Frame::AddSystem(Frame::Phase::Layout, &CameraFeed::AdvanceAll);

}  // namespace

std::vector<std::string> CameraFeed::Devices() { return DeviceNames; }

// The flag is already set from the setting when this returns; the wait only carries the routine on
// to the next frame.
Wait CameraFeed::RequestPermission() {
    permitted = Settings::GetBool("camera.allowed", true);
    return NextFrame();
}

bool CameraFeed::HasPermission() { return permitted; }

// The interval is in whole milliseconds, so 30 frames a second become 33. A rate of zero or less
// counts as 1, which also keeps the division valid.
CameraFeed::CameraFeed(const std::string& device, int width, int height, int framesPerSecond)
    : m_device(std::ranges::find(DeviceNames, device) == DeviceNames.end() ? DeviceNames.front() : device),
      m_interval(1000 / std::max(framesPerSecond, 1)),
      m_picture(std::make_shared<Texture>(width, height, Color::Black())) {
    // The room stands upright in the sensor's frame turned a quarter each way, and the front camera sees it mirrored.
    const int margin = static_cast<int>(std::ceil(height * Sway)) + 1;
    // At 640 by 480 the margin is ceil(14.4) + 1 = 16, which makes the scene 672 by 512. The
    // margin comes from the height in both directions, so the drift reaches equally far each way.
    m_sceneWidth = width + 2 * margin;
    m_sceneHeight = height + 2 * margin;
    // Width and height change places because the room is drawn upright and turned afterwards: a
    // scene of 672 by 512 needs a drawing 512 wide and 672 high.
    const std::string room =
        ReplaceAll(ReplaceAll(Room, "WIDTH", std::to_string(m_sceneHeight)), "HEIGHT", std::to_string(m_sceneWidth));
    const Bitmap upright = Bitmap::FromSvg(room);
    const bool front = m_device != DeviceNames.front();
    m_scene.resize(std::size_t(m_sceneWidth) * m_sceneHeight * 4);
    for (int y = 0; y < m_sceneHeight; ++y) {
        for (int x = 0; x < m_sceneWidth; ++x) {
            // Scene rows run backwards through the drawing's columns, and scene columns run along
            // its rows, which makes the quarter turn. In a scene of 672 by 512, pixel (0, 0) comes
            // from column 511, row 0 for the back camera, and from column 511, row 671 for the
            // front one; reversing that second axis is the mirroring.
            const Bitmap::Pixel& pixel = upright.At(m_sceneHeight - 1 - y, front ? m_sceneWidth - 1 - x : x);
            std::copy(pixel.begin(), pixel.end(), &m_scene[(std::size_t(y) * m_sceneWidth + x) * 4]);
        }
    }
}

// The shared list holds bare pointers, so a feed must leave it before its memory goes.
CameraFeed::~CameraFeed() { Stop(); }

bool CameraFeed::Play() {
    if (!permitted) return false;
    // A second call on a playing feed must not enter it again, or the list would advance it twice
    // a frame.
    if (!m_playing) Playing().push_back(this);
    m_playing = true;
    // Fills the picture now rather than at the next pass of the frame loop, unless the last frame
    // is younger than the interval, as after a very short pause.
    Advance();
    return true;
}

void CameraFeed::Pause() {
    std::erase(Playing(), this);
    m_playing = false;
}

void CameraFeed::Stop() {
    Pause();
    // A negative time stands for no frame yet, so the next `Play` draws at once. `Pause` alone
    // leaves the time as it was.
    m_lastFrame = -1;
}

void CameraFeed::AdvanceAll() {
    // Goes through a copy, so that a change to the list during the loop cannot invalidate the
    // iteration.
    for (CameraFeed* feed : std::vector(Playing())) feed->Advance();
}

void CameraFeed::Advance() {
    const double now = Clock::RealTime();
    // Counted from the last frame drawn, so the real rate depends on the frame loop: at 60 passes
    // a second and an interval of 33 ms, every second pass draws.
    if (m_lastFrame >= 0 && now - m_lastFrame < m_interval / 1000.0) return;
    m_lastFrame = now;
    const int reachX = (m_sceneWidth - m_picture->Width()) / 2, reachY = (m_sceneHeight - m_picture->Height()) / 2;
    const float t = static_cast<float>(now);
    // The two waves add up to at most 0.95 of the reach. With a reach of 16, x stays between 1 and
    // 31, inside the 0 to 32 that the margins allow; the clamp below guards this if the factors
    // change.
    const int x =
        reachX + static_cast<int>(std::round(reachX * (0.7f * std::sin(t * 0.9f) + 0.25f * std::sin(t * 2.3f))));
    const int y =
        reachY + static_cast<int>(std::round(reachY * (0.6f * std::sin(t * 1.3f + 1) + 0.3f * std::sin(t * 3.1f))));
    // The negative offset puts the scene's pixel (x, y) at the picture's corner. Within the
    // clamped range the scene covers the whole picture, so no old pixels remain at an edge.
    m_picture->Write(-std::clamp(x, 0, 2 * reachX), -std::clamp(y, 0, 2 * reachY), m_sceneWidth, m_sceneHeight,
                     m_scene.data());
}

}  // namespace engine
