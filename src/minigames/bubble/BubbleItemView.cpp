/*
 * Shows one bubble at a time as a scene object: Init binds it, its state decides where it rests,
 * and Clear empties the view for reuse. Tick moves bubbles in state Finish and OnTouchEnter acts
 * on those in state Move, so a view is either part of the creeping board or a shot in flight. A
 * shot runs from BubbleShoot through OnTouchEnter and FindLanding to BubbleMoveFinish, which
 * enters it in the grid before asking for removals. That grid and the removal lists live in the
 * shared BubbleControl, while the window takes views back and ends the run.
 */
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Sprite.h"
#include "minigames/bubble/BubbleGameWin.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BubbleItemView);

namespace {

BubbleControl& Rules() { return BubbleControl::Instance(); }

// The lower bound belongs to the range and the upper does not, so a touch at exactly 30 degrees
// falls in the range 30 to 90, not in -30 to 30.
bool In(float t, float from, float to) { return t >= from && t < to; }

// The frame whose time the drift's speed was tuned by.
constexpr float DriftFrameSeconds = 1.f / 30;

}  // namespace

void BubbleItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Optional("BubbleMoveSpeed", BubbleMoveSpeed)
        .Optional("VerticalStartY", VerticalStartY)
        .Optional("HorizontalStartX", HorizontalStartX)
        .Optional("HorizontalDistance", HorizontalDistance)
        .Optional("VerticalDistance", VerticalDistance)
        .Optional("HorizontalIdentitationDis", HorizontalIdentitationDis)
        .Optional("VerticalSpeedMin", VerticalSpeedMin)
        .Optional("VerticalSpeedMax", VerticalSpeedMax)
        .Optional("VerticalChangeVale", VerticalChangeVale)
        .Optional("InterTime", InterTime)
        .Optional("SequenceVerticalSpeed", SequenceVerticalSpeed)
        .Optional("ResetProduceVerticalSpeed", ResetProduceVerticalSpeed)
        .Optional("PropPos", PropPos)
        .Optional("EmissionPos", EmissionPos)
        .Optional("PreparePos", PreparePos)
        .Optional("IconName", m_iconName);
    // Init, Clear and the touch code use these parts without a null check, so a view needs them
    // bound before its first bubble.
    fields.Add("BubbleSpr", BubbleSpr).Add("RigidBody2", RigidBody2).Add("CircleCollider2", CircleCollider2);
    fields.Add("BubbleEffect", BubbleEffect).Add("BombEffect", BombEffect).Add("TrailEffect", TrailEffect);
}

// Subscribed here and not in Init, which runs again for every bubble the view shows and would pile
// up handlers. The handler stays on while the view is empty, so OnTouchEnter has to check for a
// bubble itself.
void BubbleItemView::OnCreate() { CircleCollider2->Entered.Add({this, &BubbleItemView::OnTouchEnter}); }

// The sprite name is the prefix followed by the type number, so type 3 ends in "3". SetBubbleInfo
// comes last because it reads both pointers and may switch off the collider that was just switched
// on.
void BubbleItemView::Init(BubblePtr bubble, BubbleGameWin* bubbleGameWin) {
    m_bubble = std::move(bubble);
    m_bubbleWin = bubbleGameWin;
    BubbleSpr->Object().SetActive(true);
    BubbleSpr->SetSpriteName(m_iconName + std::to_string(m_bubble->BubbleType()));
    SetColliderEnabled(true);
    VerticalType = BubbeVerticalType::Normal;
    m_slideLeft = 0;
    SetBubbleInfo();
}

// Rows count downwards, so a higher row has a lower y, and row -1 lies one VerticalDistance above
// the start. With a start of 0, a distance of 60 and an indent of 30, column 2 of an indented row
// is at x = 0 + 30 + 120 = 150.
Vec3 BubbleItemView::CellPosition(int row, int column, bool isIdentitation) const {
    const float x = HorizontalStartX + (isIdentitation ? HorizontalIdentitationDis : 0) +
                    HorizontalDistance * static_cast<float>(column);
    return {x, VerticalStartY - VerticalDistance * static_cast<float>(row), 0};
}

void BubbleItemView::SetBubbleInfo() {
    if (!m_bubble || !m_bubbleWin) return;
    Vec3 at{0};
    // Bubbles that wait beside the board must not be hit, so their collider goes off. Move and
    // Finish leave it as it was.
    switch (m_bubble->BubbleState()) {
        case BState::Prop:
            SetColliderEnabled(false);
            at = PropPos;
            break;
        case BState::Prepare:
            SetColliderEnabled(false);
            at = PreparePos;
            break;
        case BState::Emission:
            SetColliderEnabled(false);
            at = EmissionPos;
            break;
        case BState::Move: break;
        case BState::Finish: at = CellPosition(m_bubble->Row(), m_bubble->Column(), m_bubble->IsIdentitation()); break;
    }
    Object().SetParent(m_bubbleWin->Center(), Keep::LocalPose);
    Object().SetLocalPosition({at.x, at.y, 0});
    Object().SetLocalScale(1);
}

// Undoes Init. With m_bubble null, Tick, OnTouchEnter and InItsCell return at once, so a view that
// waits for reuse neither drifts nor takes part in hits.
void BubbleItemView::Clear() {
    m_bubble = nullptr;
    m_bubbleWin = nullptr;
    BubbleSpr->Object().SetActive(false);
    BubbleSpr->SetSpriteName("");
    SetColliderEnabled(false);
    SetVelocity(Vec2(0));
    VerticalType = BubbeVerticalType::Normal;
    m_slideLeft = 0;
    // A prop ball that hit a wall must not take back the view once it shows another bubble.
    CancelCall("DestrBall");
    Object().SetLocalPosition(Vec3(-5000));
}

void BubbleItemView::SetColliderEnabled(bool enabled) { CircleCollider2->SetEnabled(enabled); }

void BubbleItemView::SetVelocity(Vec2 velocity) { RigidBody2->Velocity = velocity; }

// The distance replaces what an earlier slide had left and does not add to it. Two rows of 50 give
// 100 units to go, which Tick then uses up.
void BubbleItemView::SlideRows(int rows) {
    VerticalType = BubbeVerticalType::ResetProduce;
    m_slideLeft = VerticalDistance * static_cast<float>(rows);
}

// Covers the rest of the slide in one jump, so the view ends at the same height however much Tick
// had done. Tick never leaves ResetProduce by itself: a finished slide stands still until this
// call brings back the drift.
void BubbleItemView::EndSlide() {
    const Vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, at.y - m_slideLeft, at.z});
    m_slideLeft = 0;
    VerticalType = BubbeVerticalType::Normal;
}

// The state alone is not enough, since a bubble can leave the grid and still be in Finish; the
// grid must hold this very bubble. Rows above the board are kept in ForwardArray counted upwards:
// row -1 is index 0, row -2 is index 1.
bool BubbleItemView::InItsCell() const {
    if (!m_bubble || m_bubble->BubbleState() != BState::Finish) return false;
    const int row = m_bubble->Row(), column = m_bubble->Column();
    if (row < 0) {
        const int k = -row - 1;
        return k < BubbleControl::AdvanceRow && column >= 0 && column < BubbleControl::MaxColumn &&
               Rules().ForwardArray[k][column] == m_bubble;
    }
    return Rules().At(row, column) == m_bubble;
}

// Takes the target in world coordinates. The way is brought to length 1 first, so distance does
// not change the speed: an offset of (3, 4) flies along (0.6, 0.8). A target on the bubble itself
// has no direction, and dividing by zero is avoided by shooting straight up.
void BubbleItemView::BubbleShoot(Vec3 target) {
    m_bubble->SetBubbleState(BState::Move);
    const Vec3 from = Object().Position();
    const Vec2 way{target.x - from.x, target.y - from.y};
    const float length = glm::length(way);
    SetVelocity(length > 0 ? way / length * BubbleMoveSpeed : Vec2(0, BubbleMoveSpeed));
    if (m_bubble->BubbleType() == BubbleBase::PropBall) TrailEffect->SetActive(true);
}

// The speed rises in steps, not smoothly: with an InterTime of 10, a run of 25 seconds has made 2
// steps. A negative time counts as 0, and an InterTime of 0 or less keeps the speed at its first
// step.
float BubbleItemView::DriftSpeed(double runSeconds) const {
    const double steps = InterTime > 0 ? std::floor(std::max(0.0, runSeconds) / InterTime) : 0;
    return std::min(VerticalSpeedMin + VerticalChangeVale * static_cast<float>(steps), VerticalSpeedMax);
}

void BubbleItemView::Tick() {
    if (!m_bubble || !m_bubbleWin || m_bubble->BubbleState() != BState::Finish) return;
    // The body would keep its last velocity, so the drift has to be stopped actively while the
    // board is held.
    if (!Rules().StartFlag || !m_bubbleWin->IsNewGuid) return SetVelocity(Vec2(0));
    const float dt = Clock::DeltaTime();
    Vec3 at = Object().LocalPosition();
    switch (VerticalType) {
        case BubbeVerticalType::ResetProduce: {
            SetVelocity(Vec2(0));
            // The rows come to rest in their new cells however long the refill waits and its frames last.
            const float step = std::min(ResetProduceVerticalSpeed * dt, m_slideLeft);
            // The step never exceeds what is left: with 3 units to go and a step of 5, the view
            // moves 3 and then rests.
            m_slideLeft -= step;
            Object().SetLocalPosition({at.x, at.y - step, at.z});
            return;
        }
        case BubbeVerticalType::Sequence:
            SetVelocity(Vec2(0));
            Object().SetLocalPosition({at.x, at.y - SequenceVerticalSpeed * dt, at.z});
            // The height in at was read before the move, so the step is subtracted again to
            // compare the new position with the line.
            if (at.y - SequenceVerticalSpeed * dt <= OverLineY) m_bubbleWin->DestroySequency();
            return;
        case BubbeVerticalType::Normal:
            // The board creeps, and creeps faster as the run goes on, as fast at any frame rate: a velocity of the
            // frame time times the speed would creep four times as fast at 8 frames a second and half as fast at 60.
            SetVelocity({0, -(DriftFrameSeconds * DriftSpeed(Clock::RealTime() - m_bubbleWin->LastTime))});
            // Only a bubble still on the board ends the run; one that just burst is on its way out.
            if (at.y <= OverLineY && InItsCell() && m_bubble->Row() >= 0) m_bubbleWin->OverBubbleGame();
            return;
    }
}

void BubbleItemView::OnTouchEnter(engine::Collider& other) {
    if (!m_bubble || !m_bubbleWin || m_bubble->BubbleState() != BState::Move) return;
    const bool prop = m_bubble->BubbleType() == BubbleBase::PropBall;
    if (other.Object().Tag == "Bound") {
        if (prop) {
            // A second wall touched within the 0.2 seconds must not start another count, so the
            // first one stands.
            if (!IsCallPending("DestrBall")) CallLater("DestrBall", 0.2f, [this] { DelayDestrBall(); });
            return;
        }
        const Vec2 v = RigidBody2->Velocity;
        const float length = glm::length(v);
        // Walls turn only the sideways part round. Scaling back to BubbleMoveSpeed keeps a shot
        // from growing slower or faster with its bounces: (3, 4) goes on along (-0.6, 0.8).
        if (length > 0) SetVelocity(Vec2(-v.x, v.y) / length * BubbleMoveSpeed);
        return;
    }
    if (other.Object().Tag != "Bubble") return;
    const Ref<BubbleItemView> touched = other.Object().GetInParents<BubbleItemView>();
    // Other shots, and bubbles that have already burst or fallen, are passed by.
    if (!touched || touched.Get() == this || !touched->InItsCell()) return;
    const BubblePtr hit = touched->Bubble();
    if (prop) {
        if (hit->Row() < 0) {
            SetVelocity(Vec2(0));
            m_bubbleWin->RecycleBubbleItemView(Ref<BubbleItemView>(this));
            return;
        }
        BubbleControl& rules = Rules();
        // These lists are shared by the whole board, so marks of an earlier search must go first.
        // A prop ball gets no cell of its own; the cell it hit is entered as the first of the list
        // before the removal starts.
        rules.Count = 0;
        rules.MarkArry = {};
        rules.BubbleSameType = {};
        if (rules.At(hit->Row(), hit->Column())) {
            rules.BubbleSameType[0] = {hit->Row(), hit->Column()};
            rules.Count = 1;
            rules.CalculateRemoveBubble(m_bubble);
        }
        return;
    }
    SetVelocity(Vec2(0));
    // A shot with nowhere to settle goes back to the pool rather than hang in the air.
    if (!CalculateEmissionBubbleRowColumn(*touched)) m_bubbleWin->RecycleBubbleItemView(Ref<BubbleItemView>(this));
}

// The arctangent covers just the right half, so the left half is turned by 180 degrees. A shot at
// (-1, 1) gives -45 + 180 = 135, one at (-1, -1) gives 45 - 180 = -135. A dx near zero is answered
// first, as it cannot be divided by.
float BubbleItemView::TouchAngle(float dx, float dy) {
    constexpr float degrees = 57.29578f;
    if (dx > -0.00001f && dx <= 0.00001f) return dy >= 0 ? 90.f : -90.f;
    const float t = std::atan(dy / dx) * degrees;
    if (dx > 0) return t;
    return dy >= 0 ? t + 180 : t - 180;
}

// The angle at which the shot lies from the touched bubble picks one of six neighbours. Positions
// are reckoned from where the touched bubble is now, not from its cell, so they also fit a row
// that is still sliding. In the rows above and below, the left neighbour is column c + i - 1 and
// the right one c + i: for c = 3 that is 2 and 3, or 3 and 4 if the touched row is indented.
std::optional<BubbleLanding> BubbleItemView::FindLanding(const BubbleItemView& touched) const {
    const BubbleBase& h = *touched.Bubble();
    const int r = h.Row(), c = h.Column(), i = h.IsIdentitation() ? 1 : 0;
    const bool indented = i == 1;
    const Vec3 shot = Object().Position(), them = touched.Object().Position();
    const float t = TouchAngle(shot.x - them.x, shot.y - them.y);
    const Vec3 hp = touched.Object().LocalPosition();
    const float hx = hp.x, hy = hp.y;
    const Vec3 left{hx - HorizontalDistance, hy, 0}, right{hx + HorizontalDistance, hy, 0};
    const Vec3 upperLeft{hx - HorizontalIdentitationDis, hy + VerticalDistance, 0};
    const Vec3 upperRight{hx + HorizontalIdentitationDis, hy + VerticalDistance, 0};
    const Vec3 lowerLeft{hx - HorizontalIdentitationDis, hy - VerticalDistance, 0};
    const Vec3 lowerRight{hx + HorizontalIdentitationDis, hy - VerticalDistance, 0};
    const BubbleControl& rules = Rules();
    const auto empty = [&rules](int row, int column) { return !rules.At(row, column); };
    const auto column = [](int value) { return value >= 0 && value <= 7; };

    if (r >= 0 && c >= 1 && empty(r, c - 1) && (In(t, 150, 180) || In(t, -180, -150)))
        return BubbleLanding{r, c - 1, indented, left};
    // Indented rows end at column 6, so column 7 is refused there.
    if (r >= 0 && c + 1 <= 7 && In(t, -30, 30) && empty(r, c + 1) && !(c + 1 == 7 && indented))
        return BubbleLanding{r, c + 1, indented, right};
    if (r - 1 >= 0 && column(c + i - 1) && t > 90 && t <= 150 && empty(r - 1, c + i - 1))
        return BubbleLanding{r - 1, c + i - 1, !indented, upperLeft};
    if (r - 1 >= 0 && column(c + i) && In(t, 30, 90) && empty(r - 1, c + i))
        return BubbleLanding{r - 1, c + i, !indented, upperRight};
    // The first bubble of an indented row has no cell to its left, so touches from the lower left
    // quarter, down from -180, go to the cell below.
    if (r + 1 <= 11 && column(c + i - 1) && empty(r + 1, c + i - 1) &&
        (In(t, -150, -90) || (indented && c == 0 && In(t, -180, -90))))
        return BubbleLanding{r + 1, c + i - 1, !indented, lowerLeft};
    if (r + 1 <= 11 && column(c + i) && In(t, -90, -30) && empty(r + 1, c + i)) {
        // Below the last column of a full row there is no lower right cell, as the indented row
        // stops at 6; the shot takes the lower left one.
        if (!indented && c == 7) return BubbleLanding{r + 1, 6, true, lowerLeft};
        return BubbleLanding{r + 1, c + i, !indented, lowerRight};
    }
    if (In(t, -150, -90) && !indented && (c == 7 || c == 0)) {
        return c == 7 ? BubbleLanding{r + 1, 6, true, lowerLeft} : BubbleLanding{r + 1, 0, true, lowerRight};
    }
    return std::nullopt;
}

// On false nothing has been changed, so the caller can still hand the view back. The slide is
// copied before BubbleMoveFinish, whose removal may already empty this view.
bool BubbleItemView::CalculateEmissionBubbleRowColumn(const BubbleItemView& touched) {
    const std::optional<BubbleLanding> landing = FindLanding(touched);
    // The edge cells are taken without a look, and a bubble above the board would send a shot off it.
    if (!landing || !BubbleControl::OnBoard(landing->Row, landing->Column) ||
        Rules().At(landing->Row, landing->Column)) {
        return false;
    }
    // Settled beside a row that still slides in, it slides on with that row.
    VerticalType = touched.VerticalType;
    m_slideLeft = touched.m_slideLeft;
    BubbleMoveFinish(landing->Position, landing->IsIdentitation, landing->Row, landing->Column);
    return true;
}

void BubbleItemView::BubbleMoveFinish(Vec3 pos, bool isIdentitation, int row, int column) {
    BubbleControl& rules = Rules();
    rules.FillBubbleBase(row, column, isIdentitation, m_bubble, BState::Finish);
    m_bubbleWin->FillBubbleItem(*this);
    SetVelocity(Vec2(0));
    Object().SetLocalPosition(pos);
    // A handle of its own, because Clear sets m_bubble to null should the removal take this view
    // back.
    const BubblePtr settled = m_bubble;
    rules.CalculateRemoveBubble(settled);
}

void BubbleItemView::DelayDestrBall() {
    if (!m_bubbleWin) return;
    SetVelocity(Vec2(0));
    m_bubbleWin->RecycleBubbleItemView(Ref<BubbleItemView>(this));
}

}  // namespace tuvo
