/*
 * Takes icons through two stages, a hopping jump to a landing spot and a curved flight to the
 * target, and reports the sprite name at the end. PlayGainAnim moves icons from the front of
 * m_idle to m_flying; the end of the jump leads to Fly, and the end of the path to Arrive, which
 * puts the icon at the back of m_idle. CallOff cuts either stage short and makes no report.
 */
#include "ui/gain/GainAnimControl.h"

#include "core/Main.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "framework/Assert.h"
#include "pet/CurrentScene.h"
#include "ui/gain/TweenBezier.h"

namespace tuvo {
namespace {

constexpr float StartScale = 0.8f;
constexpr float JumpDrop = 50;
constexpr float JumpHeight = 50;
constexpr int JumpHops = 2;
constexpr float JumpTime = 0.8f;
constexpr float EdgeMargin = 100;

float Spread(float range) { return Random::Range(-range / 2, range / 2); }
// In seconds: half a second plus 0.6 for every 700 units, so 1400 units take 1.7.
float FlightTime(float distance) { return distance / 700 * 0.6f + 0.5f; }

void Park(SceneObject& icon) {
    icon.SetLocalPosition(GainAnimControl::FarAway);
    icon.SetActive(false);
}

}  // namespace

REGISTER_BEHAVIOUR(GainAnimControl);

void GainAnimControl::Describe(Fields& fields) {
    fields.Add("GainSpriteTemplate", GainSpriteTemplate).Add("Capacity", mCapacity);
}

void GainAnimControl::OnCreate() {
    Park(*GainSpriteTemplate);
    ResizePool();
}

void GainAnimControl::SetCapacity(int capacity) {
    mCapacity = capacity;
    // Flying icons are missing from m_idle, so unequal counts mean that some are still out. The
    // new capacity is then only stored, and landing icons do not apply it. Before OnCreate the
    // pool size is 0, and OnCreate builds the pool.
    if (m_poolSize > 0 && std::ssize(m_idle) == m_poolSize) ResizePool();
}

void GainAnimControl::ResizePool() {
    Assert::IsTrue(mCapacity > 0, "Capacity Should Be > 0");
    Assert::IsTrue(mCapacity <= MAX_CAPACITY, "Capacity Should Be <= {0}", MAX_CAPACITY);
    for (; m_poolSize < mCapacity; ++m_poolSize) m_idle.push_back(GainSpriteTemplate->Clone(Object()));
    for (; m_poolSize > mCapacity; --m_poolSize) {
        m_idle.back()->Destroy();
        m_idle.pop_back();
    }
}

Vec3 GainAnimControl::StartPoint(Vec3 worldPos) const {
    // Outdoors the main camera projects the point; indoors, or without a main camera, the
    // interface layer's camera does. The pixels are then scaled to interface units.
    const Ref<Camera> camera = IsOutdoors() && Camera::Main() ? Camera::Main() : Camera::ForLayer(UILayer);
    return {Vec2(camera->WorldToScreen(worldPos)) * WidgetRoot::UnitsPerPixel(), 0};
}

void GainAnimControl::PlayGainAnim(const std::vector<std::string>& spriteNames, Vec3 worldPosFrom, Vec3 localPosEnd,
                                   const GainAnimPara& para) {
    const Vec3 start = StartPoint(worldPosFrom);
    const float duration = FlightTime(glm::distance(localPosEnd, start));
    // Centres the row of landings on the start, shifted by JumpEndOffset. Three icons with a gap
    // of 50 and no offset land around -50, 0 and +50 from it.
    float x = start.x + para.JumpEndOffset - para.JumpEndPosGap * (std::ssize(spriteNames) - 1) / 2;
    for (const std::string& spriteName : spriteNames) {
        const Vec3 landing(x + Spread(para.JumpEndPosRange), start.y - JumpDrop, 0);
        x += para.JumpEndPosGap;
        if (m_idle.empty()) {
            // Raised inside this call, before PlayGainAnim returns, so a caller must have its own
            // records ready beforehand.
            OnGainAnimFinish(spriteName);
            continue;
        }
        const Ref<SceneObject> icon = m_idle.front();
        m_idle.pop_front();
        m_flying.push_back(icon);
        icon->Get<Sprite>()->SetSpriteName(spriteName);
        // The scale tween has to rest during the jump, or it could overwrite the start scale set
        // below. Fly restarts it from there.
        icon->Get<TweenScale>()->SetEnabled(false);
        icon->SetLocalPosition(start);
        icon->SetLocalScale(StartScale);
        icon->SetLocalEuler({0, 0, Spread(para.ShowRotateRange)});
        icon->SetActive(true);
        Tween::LocalJump(*icon, landing, JumpHeight, JumpHops, JumpTime)
            .SetEase(Ease::Linear)
            .OnComplete({this, [=, this] { Fly(icon, localPosEnd, duration, para); }});
    }
}

void GainAnimControl::PlayGainAnim(const std::string& spriteName, Vec3 worldPosFrom, Vec3 localPosEnd,
                                   const GainAnimPara& para) {
    PlayGainAnim(std::vector{spriteName}, worldPosFrom, localPosEnd, para);
}

void GainAnimControl::PlayGainAnim(const std::string& spriteName, int num, Vec3 worldPosFrom, Vec3 localPosEnd) {
    // A negative count would otherwise turn into a huge vector size.
    PlayGainAnim(std::vector(std::max(num, 0), spriteName), worldPosFrom, localPosEnd);
}

void GainAnimControl::PlayGainAnimWithExp(std::vector<std::string> spriteNames, Vec3 worldPosFrom, Vec3 localPosEnd) {
    spriteNames.push_back(ExpSpriteName);
    PlayGainAnim(spriteNames, worldPosFrom, localPosEnd);
}

// Shifts the midpoint towards the side of the screen on which the flight starts. From (200, 100)
// to (600, 500) with a push of 50 on a width of 1000, the middle (400, 300) moves to x = 350; the
// slope is -1, so y becomes 350.
Vec3 GainAnimControl::ControlPoint(Vec3 from, Vec3 to, float push, float screenWidth) {
    const Vec3 middle = (from + to) / 2.f;
    float x = middle.x + (from.x < screenWidth / 2 ? -push : push);
    if (x > screenWidth) x = screenWidth - EdgeMargin;
    if (x < 0) x = EdgeMargin;
    // On the perpendicular bisector, unless that is upright.
    const float slope = std::abs(from.y - to.y) < 1 ? 0 : (to.x - from.x) / (from.y - to.y);
    return {x, middle.y + slope * (x - middle.x), 0};
}

void GainAnimControl::Fly(Ref<SceneObject> icon, Vec3 to, float duration, const GainAnimPara& para) {
    const float push = para.BezierCtrlOffsetX + Random::Range(0.f, para.BezierCtrlRangeX);
    TweenBezier& path = *icon->Get<TweenBezier>();
    // Sets p0 to where the jump left the icon. ControlPoint needs it two lines down.
    path.SetStartToCurrentValue();
    path.p1 = ControlPoint(path.p0, to, push, WidgetRoot::ScreenSize().x);
    path.p2 = path.p3 = to;
    path.Dirty = true;
    path.Duration = duration;
    path.Finished.Add({this, [=, this] { Arrive(icon); }});
    path.Restart();

    TweenScale& scale = *icon->Get<TweenScale>();
    scale.SetStartToCurrentValue();
    scale.Duration = duration;
    scale.Restart();
}

// The icon is idle again before the event is raised, so a listener may start a flight that reuses
// it. The name is passed as a copy, since such a flight can change the sprite.
void GainAnimControl::Arrive(Ref<SceneObject> icon) {
    std::erase(m_flying, icon);
    Park(*icon);
    m_idle.push_back(icon);
    OnGainAnimFinish(std::string(icon->Get<Sprite>()->SpriteName()));
}

void GainAnimControl::CallOff() {
    for (const Ref<SceneObject>& icon : std::exchange(m_flying, {})) {
        // m_flying does not tell which stage an icon is in, so both the jump and the flight tweens
        // are stopped.
        Tween::KillAll(*icon);
        icon->Get<TweenBezier>()->SetEnabled(false);
        icon->Get<TweenScale>()->SetEnabled(false);
        Park(*icon);
        m_idle.push_back(icon);
    }
}

}  // namespace tuvo
