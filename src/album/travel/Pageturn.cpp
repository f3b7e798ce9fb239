/*
 * Turns an album page by bending a flat grid along a cone, swinging it about the spine and
 * projecting it back to a flat mesh. Advance drives one progress number, tmp, from the finger or
 * by itself, and _updatePage turns it into vertices. A turn forward photographs the page, loads
 * the next beneath and lifts the picture away; a turn back lays down a picture of the previous
 * page and loads it only at the end. A non-empty dragPath marks a turn under way, and none starts
 * before ComputeFrames has set initok.
 */
#include "album/travel/Pageturn.h"

#include <cmath>
#include <numbers>

#include "album/travel/TravelPanel.h"
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr const char* CaptureCall = "CapturePrevious";

float Mix(float a, float b) { return (a + b) / 2; }

}  // namespace

REGISTER_BEHAVIOUR(Pageturn);

void Pageturn::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("vertexDensity_Default", vertexDensity_Default)
        .Add("diatance_me2camera", diatance_me2camera)
        .Add("speed", speed)
        .Add("MouseScale", MouseScale)
        .Add("Shade", Shade)
        .Add("BackColor", BackColor)
        .Optional("renderCamera", renderCamera);
}

// Theta falls evenly from 90 degrees at entry 0, a flat page, to 10 degrees at entry 100. Steps
// are 0.4 apart and so end at 40: entry 50 has step 20 and theta 50 degrees.
std::array<PageConvolution, Pageturn::pageConvotionLength> Pageturn::_dataWarmup(float width) {
    std::array<PageConvolution, pageConvotionLength> table;
    for (int i = 0; i < pageConvotionLength; ++i) {
        const float f = static_cast<float>(i);
        table[i] = {0.4f * f, 0.4f * f, (90 - 0.8f * f) / 180 * std::numbers::pi_v<float>,
                    -0.5f * width - 0.00125f * f};
    }
    return table;
}

// Gives the last entry whose step has been reached, which needs steps in rising order: a progress
// of 1.0 lies between 0.8 and 1.2 and gives entry 2, and 40 or more gives entry 100.
int Pageturn::EntryAt(const std::array<PageConvolution, pageConvotionLength>& table, float step) {
    if (step <= table.front().step) return 0;
    if (step >= table.back().step) return pageConvotionLength - 1;
    for (int i = 0; i + 1 < pageConvotionLength; ++i) {
        if (table[i].step <= step && step < table[i + 1].step) return i;
    }
    return 0;
}

// Winds the page round the cone, keeping the point's distance R from the apex. With theta 30
// degrees, Ay -86.6 and p (50, 0), R is 100, beta is 30 / 0.5 = 60 degrees and the result is about
// (43.3, 0.9, -21.7). Points at x = 0 stay put, which holds the page to its spine. Neither R nor
// sin(theta) may be zero.
Vec3 Pageturn::CaculatePointInCone(Vec3 p, float theta, float Ay) {
    const float R = std::sqrt(p.x * p.x + (p.y - Ay) * (p.y - Ay));
    const float s = std::sin(theta);
    const float beta = std::asin(p.x / R) / s;
    const float fall = 1 - std::cos(beta);
    return {R * s * std::sin(beta), R + Ay - R * s * s * fall, -std::cos(theta) * R * s * fall};
}

// Goes row by row, an order GridTriangles relies on; 8 cells give 9 x 9 = 81 points. The count
// must be at least 1, as it divides.
std::vector<Vec3> Pageturn::GridVertices(float width, float height, int cells) {
    std::vector<Vec3> vertices;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) vertices.push_back({width / cells * i, height / cells * j, 0});
    }
    return vertices;
}

std::array<std::vector<std::uint16_t>, 2> Pageturn::GridTriangles(int cells) {
    std::array<std::vector<std::uint16_t>, 2> parts;
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // With 8 cells a row holds 9 points, so cell i = 2 of row j = 1 has corners 11, 12, 20
            // and 21. The 16-bit indices limit the grid to 255 cells a side.
            const auto a = static_cast<std::uint16_t>(j * (cells + 1) + i);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + cells + 1);
            const auto d = static_cast<std::uint16_t>(a + cells + 2);
            parts[0].insert(parts[0].end(), {a, c, b, b, c, d});
            parts[1].insert(parts[1].end(), {a, b, c, b, d, c});
        }
    }
    return parts;
}

// The perspective goes into x and y, so z comes out 0: with eye 500, a point 100 nearer is scaled
// about middle by 500 / 400 = 1.25. The floor of a twentieth of eye keeps the divisor positive for
// points that reach or pass the eye.
Vec3 Pageturn::Swing(Vec3 point, float degrees, Vec2 middle, float eye) {
    // About the spine, the vertical line x = 0; the near side of the page is -z, as for a camera looking along +z.
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float x = point.x * std::cos(angle) + point.z * std::sin(angle);
    const float z = -point.x * std::sin(angle) + point.z * std::cos(angle);
    const float scale = eye / std::max(eye + z, eye * 0.05f);
    return {middle.x + (x - middle.x) * scale, middle.y + (point.y - middle.y) * scale, 0};
}

void Pageturn::OnCreate() {
    // The page is a widget inside the window, not the whole of the camera's view: the sheet covers the page.
    if (const Ref<Widget> page = Object().Get<Widget>()) {
        width = page->Width();
        height = page->Height();
    }
    if (!renderCamera) renderCamera = Camera::ForLayer(Object().Layer);
    // The order matters: the table and the mesh need the page's size read above, and ComputeFrames
    // needs both the table and the flat grid.
    pageConvolutions = _dataWarmup(width);
    if (!backTexture) backTexture = std::make_shared<Texture>(2, 2, BackColor);
    BuildMesh({-width / 2, -height / 2, 0}, width, height, vertexDensity_Default, nullptr, backTexture);
    StartRoutine(ComputeFrames());
    FitCaptureToScreen();
    turnProcedure = TurnProcedure::None;
}

// The window may have been resized since the album opened: a capture of the old size would cut the page from the
// wrong place of the screen.
void Pageturn::FitCaptureToScreen() {
    const glm::ivec2 screen(Device::ScreenSize());
    if (currentRenderTexture.Width() != screen.x || currentRenderTexture.Height() != screen.y) {
        currentRenderTexture = RenderTexture(screen.x, screen.y);
    }
}

// The sheet's origin is the page's lower left corner, which puts the spine at x = 0. Redraw and
// HideSquad come last because they use the materials made here.
void Pageturn::BuildMesh(Vec3 pos, float xLength, float yLength, int n, std::shared_ptr<Texture> texture0,
                         std::shared_ptr<Texture> texture1) {
    _current_page = SceneObject::Create("_page_0", &Object());
    _current_page->Layer = Object().Layer;
    _current_page->SetLocalPosition(pos);
    mesh = _current_page->Add<DynamicMesh>();
    bornVertices = GridVertices(xLength, yLength, n);
    currentVertices = bornVertices;
    for (const Vec3& vertex : bornVertices) mesh->TextureCoords.push_back({vertex.x / xLength, vertex.y / yLength});
    const auto parts = GridTriangles(n);
    mesh->Parts = {parts[0], parts[1]};
    m_front = std::make_shared<Material>();
    m_front->SetTexture("_MainTex", std::move(texture0));
    m_back = std::make_shared<Material>();
    m_back->SetTexture("_MainTex", std::move(texture1));
    mesh->Materials = {m_front, m_back};
    mesh->Depth = 1000;
    Redraw();
    HideSquad();
}

Routine Pageturn::ComputeFrames() {
    for (int i = 0; i < pageConvotionLength; ++i) {
        if (i % 20 == 0) co_await NextFrame();
        anchor_vertice_list.push_back(_get_vertices(static_cast<float>(i)));
    }
    initok = true;
}

std::vector<Vec3> Pageturn::_get_vertices(float angle) const {
    const PageConvolution& entry = pageConvolutions[EntryAt(pageConvolutions, angle)];
    std::vector<Vec3> frame;
    frame.reserve(bornVertices.size());
    for (const Vec3& vertex : bornVertices) frame.push_back(CaculatePointInCone(vertex, entry.theta, entry.Ay));
    return frame;
}

// The entry's number serves as the index of a frame, which ComputeFrames built for that number as
// a progress: 1.0 gives entry 2, and frame 2 was bent by entry 5, whose step is 2. Until that
// frame exists, at() throws.
const std::vector<Vec3>& Pageturn::FindCurrectVertices(float delta) const {
    return anchor_vertice_list.at(EntryAt(pageConvolutions, delta));
}

void Pageturn::_setSquadEuler(float t) {
    eulerY = t * 0.01f * 180;
    Redraw();
}

// Eased, bend and swing go half of the remaining way per call, whatever the frame's length: from 0
// degrees, a progress of 10 asks for 18 and shows 9. Past 41 only the swing goes on.
void Pageturn::_updatePage(float delta, bool dontuselerp) {
    const std::vector<Vec3>& target = FindCurrectVertices(delta);
    if (dontuselerp) {
        currentVertices = target;
    } else if (delta <= 41) {
        for (size_t k = 0; k < currentVertices.size(); ++k) {
            currentVertices[k] = (currentVertices[k] + target[k]) * 0.5f;
        }
    }
    const float swing = delta * 0.01f * 180;
    eulerY = dontuselerp ? swing : Mix(swing, eulerY);
    Redraw();
}

void Pageturn::Redraw() {
    if (!mesh) return;
    mesh->Vertices.resize(currentVertices.size());
    const Vec2 middle{width / 2, height / 2};
    for (size_t k = 0; k < currentVertices.size(); ++k) {
        mesh->Vertices[k] = Swing(currentVertices[k], eulerY, middle, diatance_me2camera);
    }
    // Standing up, the front turns from the light.
    const float light = 1 - Shade * std::sin(std::clamp(eulerY, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180);
    m_front->SetColor("_Color", {light, light, light, 1});
}

void Pageturn::_showSquad() { _current_page->SetActive(true); }
// Each turn takes its own picture, so the last one goes: a page's picture holds 4 MB, twice over once drawn.
void Pageturn::HideSquad() {
    _current_page->SetActive(false);
    SetCache2Squad(nullptr);
}

void Pageturn::SetCache2Squad(std::shared_ptr<Texture> picture) { m_front->SetTexture("_MainTex", std::move(picture)); }

void Pageturn::WriteScreen2Texture(RenderTexture& rt, std::shared_ptr<Texture>& tex) const {
    if (renderCamera) tex = renderCamera->RenderInto(rt, [this] { return CacheTexture(); });
}

std::shared_ptr<Texture> Pageturn::CacheTexture() const {
    if (!renderCamera) return nullptr;
    const Vec3 low = renderCamera->WorldToScreen(Object().ToWorld({-width / 2, -height / 2, 0}));
    const Vec3 high = renderCamera->WorldToScreen(Object().ToWorld({width / 2, height / 2, 0}));
    const float left = std::round(std::min(low.x, high.x)), bottom = std::round(std::min(low.y, high.y));
    return RenderTexture::ReadPixels(
        {left, bottom, std::round(std::abs(high.x - low.x)), std::round(std::abs(high.y - low.y))});
}

void Pageturn::Cache() {
    // The interface camera may have gone with a scene since the album was made.
    if (!renderCamera) renderCamera = Camera::ForLayer(Object().Layer);
    FitCaptureToScreen();
    std::shared_ptr<Texture> tex;
    WriteScreen2Texture(currentRenderTexture, tex);
    SetCache2Squad(std::move(tex));
}

// Cache must come before Load, or the picture would show the next page. The sheet is still hidden
// at that point, so it does not get into its own picture.
void Pageturn::_r2l() {
    Cache();
    tmp = 0;
    _updatePage(tmp, true);
    manager->Load(manager->currentIndex + 1);
    direction = enumPageCurlDirection::Right2Left;
    _setSquadEuler(tmp);
}

void Pageturn::_l2r() {
    StartRoutine(CaptureCall, CapturePrevious());
    tmp = 50;
    _updatePage(tmp, true);
    direction = enumPageCurlDirection::Left2Right;
    _setSquadEuler(tmp);
}

Routine Pageturn::CapturePrevious() {
    // The page before is laid out off screen with every page change; its picture is ready a frame on.
    SetCache2Squad(nullptr);
    co_await NextFrame();
    SetCache2Squad(manager->CachePreviousPage());
}

// One page back is right for both starts: from page 3, _l2r left the index alone and this loads 2,
// while a forward turn had already loaded 4 and, dragged back, returns to 3.
void Pageturn::_l2r_end() {
    tmp = 0;
    _updatePage(tmp, true);
    _setSquadEuler(tmp);
    HideSquad();
    dragPath.clear();
    runAuto = false;
    manager->Load(manager->currentIndex - 1);
    turnProcedure = TurnProcedure::Over;
}

// Nothing is loaded here: a forward turn loaded its page in _r2l, and a backward turn dragged the
// other way never left the current page.
void Pageturn::_r2l_end() {
    tmp = 100;
    _setSquadEuler(tmp);
    _updatePage(tmp, true);
    HideSquad();
    dragPath.clear();
    turnProcedure = TurnProcedure::Over;
    runAuto = false;
}

// The 0.4 carries the sign of a drag that way and fills dragPath, so a further press starts no
// second turn until this one ends.
void Pageturn::Left2Right() {
    if (!initok) return;
    turnProcedure = TurnProcedure::Turnning;
    if (!dragPath.empty()) return;
    dragPath.push_back(0.4f);
    runAuto = true;
    _l2r();
    _showSquad();
}

void Pageturn::Right2Left() {
    if (!initok) return;
    turnProcedure = TurnProcedure::Turnning;
    if (!dragPath.empty()) return;
    dragPath.push_back(-0.4f);
    runAuto = true;
    _r2l();
    _showSquad();
}

// Stopping CapturePrevious keeps a late picture from landing on the hidden sheet, and Over makes a
// finger that is still down wait for its next touch.
void Pageturn::Drop() {
    if (turnProcedure != TurnProcedure::Turnning && turnProcedure != TurnProcedure::Start && dragPath.empty()) return;
    StopRoutine(CaptureCall);
    HideSquad();
    dragPath.clear();
    runAuto = false;
    turnProcedure = TurnProcedure::Over;
}

// A negative, leftward horizontal raises tmp, and the pace grows with it: at speed 1 and tmp 50
// the factor is 2.5, so a second at -0.6 adds 1.5.
void Pageturn::ApplyRate(float deltaTime) { tmp -= deltaTime * (speed + tmp * 0.01f * speed * 3) * horizontal; }

void Pageturn::Tick() {
    if (Input::KeyPressed(Key::Space)) {
        Log::Info(Format("func:{0} initok:{1} runauto:{2} turnProcedure:{3}", TravelPanel::func, initok, runAuto,
                         static_cast<int>(turnProcedure)));
    }
    Advance(Clock::DeltaTime());
}

// An automatic finish returns before the touches are read, so a finger cannot disturb it.
void Pageturn::Advance(float deltaTime) {
    if ((TravelPanel::func & (TravelPanel::func1 | TravelPanel::func2)) != 0 || !initok) return;
    if (turnProcedure == TurnProcedure::Over) runAuto = false;
    if (runAuto) {
        if (turnProcedure != TurnProcedure::Turnning) return;
        horizontal = direction == enumPageCurlDirection::Right2Left ? -0.6f : 0.6f;
        ApplyRate(deltaTime);
        // These comparisons are strict because turns start at exactly 0 or 50, and a frame of no
        // length must not end one.
        if (tmp < 0) return _l2r_end();
        if (tmp > 50) return _r2l_end();
        tmp = std::clamp(tmp, 0.0f, 100.0f);
        return _updatePage(tmp, false);
    }
    // A window over the album, such as the exit question, takes the finger: a turn under way finishes by itself, and
    // the finger turns nothing more until it is lifted, even once the window has gone.
    if (WindowManager::GetCurrentWindow() != WindowType::TravelWindow) {
        if (!dragPath.empty()) FinishDrag();
        m_waitForTouch = true;
        return;
    }
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    if (touch.Phase == TouchPhase::Began) {
        m_waitForTouch = false;
        if (turnProcedure == TurnProcedure::Over || turnProcedure == TurnProcedure::None) {
            turnProcedure = TurnProcedure::Start;
        }
    } else if (touch.Phase == TouchPhase::Moved) {
        // Once a turn has ended under the finger, the rest of that drag turns nothing.
        if (m_waitForTouch || turnProcedure == TurnProcedure::Over) {
            m_waitForTouch = true;
            return;
        }
        if (turnProcedure == TurnProcedure::Start) turnProcedure = TurnProcedure::Turnning;
        horizontal = touch.Delta.x * MouseScale;
        // At MouseScale 0.1 a move of 2 pixels or less is dropped, so it cannot change the last
        // direction, which FinishDrag reads.
        if (horizontal == 0 || std::abs(horizontal) <= 0.2f) return;
        dragPath.push_back(horizontal);
        if (dragPath.size() == 1) {
            horizontal < 0 ? _r2l() : _l2r();
            return _showSquad();
        }
        if (turnProcedure != TurnProcedure::Turnning) return;
        horizontal = std::clamp(horizontal, -0.4f, 0.4f);
        ApplyRate(deltaTime);
        if (tmp <= 0) return _l2r_end();
        if (tmp >= 50) return _r2l_end();
        tmp = std::clamp(tmp, 0.0f, 100.0f);
        _updatePage(tmp, false);
    } else if (touch.Phase == TouchPhase::Ended && !dragPath.empty()) {
        FinishDrag();
    }
}

void Pageturn::FinishDrag() {
    runAuto = true;
    direction = dragPath.back() < 0 ? enumPageCurlDirection::Right2Left : enumPageCurlDirection::Left2Right;
}

}  // namespace tuvo
