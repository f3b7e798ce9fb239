/*
 * Places widgets by their anchors, answers their rectangles, and draws a whole tree from its top
 * widget. Loading turns the position into an offset from the anchor, and UpdateAnchors computes
 * the position from it and the frame around the widget. Active widgets are checked again in the
 * layout phase and placed anew when that frame has changed.
 */
#include "engine/widgets/Widget.h"

#include "engine/content/ObjectLoader.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/touch/TouchListener.h"

namespace engine {
namespace {

const bool registered = Frame::AddSystem(Frame::Phase::Layout, &Widget::UpdateChangedAnchors) &&
                        ObjectLoader::AddObjectElement("widget", {"Widget"});

bool StretchesAlong(Stretch stretch, int axis) {
    return stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Horizontal : Stretch::Vertical);
}

}  // namespace

REGISTER_BEHAVIOUR(Widget);
REGISTER_BEHAVIOUR(TouchListener);

// Pivots count in rows of three from the top left, while y goes up: 0 gives (0, 1) and 5 gives (1,
// 0.5), the middle of the right side.
Vec2 FractionOf(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

void Widget::Describe(Fields& fields) {
    fields.Add("Size", m_size).Add("Width", m_size.x).Add("Height", m_size.y).Add("Pivot", m_pivot);
    fields.Add("Color", Tint).Add("Alpha", Tint.a).Add("Depth", Depth).Add("Greyed", Greyed);
    fields.Add("Anchor", m_anchor).Add("Stretch", m_stretch).Add("Margin", m_margin);
    fields.Keep(m_anchorOffset).Keep(m_appliedFrame);
    fields.Optional("Click", Click)
        .Add("Touch", m_touchable)
        .Add("TouchMargin", m_touchMargin)
        .Add("Backdrop", Backdrop);
}

void Widget::OnLoaded() {
    // Must be read before UpdateAnchors overwrites the position.
    m_anchorOffset = Vec2(Object().LocalPosition());
    UpdateAnchors();
}

void Widget::OnActivate() {
    Drawable::OnActivate();
    ActiveList<Widget>::Add(this);
    // An inactive widget is not in the list that UpdateChangedAnchors goes through, so it catches
    // up here.
    if (IsAnchored() && AnchorFrame() != m_appliedFrame) UpdateAnchors();
}

void Widget::OnDeactivate() {
    Drawable::OnDeactivate();
    ActiveList<Widget>::Remove(this);
}

// Moves the object so that the rectangle stays where it is: going from the centre to the left side
// of a widget 100 wide shifts it by -50. The anchor offset moves along, or the next UpdateAnchors
// would undo this.
void Widget::SetPivot(Pivot pivot) {
    const Vec3 shift((FractionOf(pivot) - FractionOf(m_pivot)) * Size(), 0);
    const Vec3 moved = Object().LocalRotation() * (shift * Object().LocalScale());
    m_pivot = pivot;
    m_anchorOffset += Vec2(moved);
    Object().SetLocalPosition(Object().LocalPosition() + moved);
}

Rect Widget::RestingRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -FractionOf(m_pivot) * size;
    return {corner.x, corner.y, size.x, size.y};
}

Rect Widget::LocalRect() const {
    const Rect rect = RestingRect();
    return {rect.x + RectShift().x, rect.y + RectShift().y, rect.width, rect.height};
}

std::optional<Rect> Widget::BoundsOf(const SceneObject& object, const SceneObject& space, Hidden hidden) {
    // Local matrices, because `space` may be scaled to nothing while its window opens.
    std::optional<Rect> bounds;
    const std::function<void(const SceneObject&, const Mat4&)> visit = [&](const SceneObject& at, const Mat4& toSpace) {
        if (const Ref<Widget> widget = at.Get<Widget>(); widget && widget->Size() != Vec2(0)) {
            const Rect rect = MapRect(widget->LocalRect(), [&](Vec3 point) { return toSpace * Vec4(point, 1); });
            bounds = bounds ? Union(*bounds, rect) : rect;
            // What lies below a clipping panel cannot show beyond it, so its children do not
            // count.
            if (const Ref<Panel> panel = widget.As<Panel>(); panel && panel->Clip) return;
        }
        for (const auto& child : at.OwnedChildren()) {
            if (!child->ActiveSelf() && hidden == Hidden::Skip) continue;
            visit(*child, toSpace * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
        }
    };
    Mat4 toSpace(1);
    const SceneObject* at = &object;
    // Stops at `space` if that is above the object. Otherwise it ends at the root with a matrix to
    // the world, and the inverse below leads back into `space`.
    for (; at && at != &space; at = at->Parent().Get()) {
        toSpace = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * toSpace;
    }
    visit(object, at ? toSpace : glm::inverse(space.WorldMatrix()) * toSpace);
    return bounds;
}

Rect Widget::AnchorFrame() const {
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        const Ref<Widget> widget = above->Get<Widget>();
        // The resting rectangle leaves out RectShift, so scrolling a panel does not change the
        // frame of what it holds. Widgets without a size are passed over.
        if (widget && widget->Width() > 0 && widget->Height() > 0) return widget->RestingRect();
    }
    const Vec2 screen = WidgetRoot::ScreenSize();
    return {-screen.x / 2, -screen.y / 2, screen.x, screen.y};
}

// Measured from the frame's top when stretched, otherwise from the anchor. Margins are left,
// bottom, right, top.
float Widget::TopOffset() const {
    return StretchesAlong(m_stretch, 1) ? -m_margin.w : m_anchorOffset.y + RestingRect().Max().y;
}

float Widget::BottomOffset() const {
    return StretchesAlong(m_stretch, 1) ? m_margin.y : m_anchorOffset.y + RestingRect().y;
}

void Widget::SetVerticalOffsets(float bottom, float top) {
    if (StretchesAlong(m_stretch, 1)) {
        m_margin.y = bottom;
        m_margin.w = -top;
    } else {
        // An unchanged height is not written, so a widget that takes its height from its content
        // goes on doing so. The size comes before the offset, because RestingRect depends on it.
        if (std::abs(top - bottom - Height()) > 0.01f) m_size.y = top - bottom;
        m_anchorOffset.y = bottom - RestingRect().y;
    }
    UpdateAnchors();
}

void Widget::UpdateAnchors() {
    if (!IsAnchored()) return;
    const Rect frame = m_appliedFrame = AnchorFrame();
    Vec2 position = frame.Min() + frame.Size() * FractionOf(m_anchor.value_or(Pivot::Center)) + m_anchorOffset;
    for (const int axis : {0, 1}) {
        if (!StretchesAlong(m_stretch, axis)) continue;
        // In a frame 400 wide from -200, margins of 10 and 30 give a width of 360 and, with a
        // centred pivot, a position of -10. This replaces the anchor along that axis.
        m_size[axis] = frame.Size()[axis] - m_margin[axis] - m_margin[axis + 2];
        position[axis] = frame.Min()[axis] + m_margin[axis] + m_size[axis] * FractionOf(m_pivot)[axis];
    }
    // Takes off the shift that LocalRect adds, so the shifted rectangle is what lands in the
    // frame.
    Object().SetLocalPosition(Vec3(position - RectShift(), Object().LocalPosition().z));
}

void Widget::UpdateChangedAnchors() {
    for (Widget* widget : ActiveList<Widget>::All()) {
        // Widgets whose frame is the same are left alone, so a position set by code lasts until
        // the frame changes.
        if (widget->IsAnchored() && widget->AnchorFrame() != widget->m_appliedFrame) widget->UpdateAnchors();
    }
}

bool Widget::Touchable() const {
    // An explicit setting wins, even a false one on a widget with a click.
    return m_touchable ? *m_touchable : Click || Backdrop || Object().Get<TouchBehaviour>();
}

Rect Widget::TouchRect() const {
    const Rect rect = LocalRect();
    return {rect.x - m_touchMargin, rect.y - m_touchMargin, rect.width + 2 * m_touchMargin,
            rect.height + 2 * m_touchMargin};
}

// On its own object only widgets listed before this one count, so the first of several is the top.
// Above it, any active widget does.
bool Widget::IsTop() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        for (const auto& behaviour : object->Behaviours()) {
            if (behaviour.get() == this) break;
            if (behaviour->IsActive() && dynamic_cast<const Widget*>(behaviour.get())) return false;
        }
    }
    return true;
}

void Widget::Draw(Canvas& canvas) {
    // Widgets below the top are drawn by it, so drawing themselves would show them twice.
    if (!IsTop()) return;
    for (const PlacedWidget& placed : FlattenWidgets(*this)) {
        Widget& widget = *placed.Target;
        // Set before the alpha check, so that a fully faded widget passes on its alpha of 0 too.
        widget.m_modelPlacement = {placed.OrderAbove, placed.Clip, placed.Alpha()};
        if (placed.Alpha() <= 0) continue;
        Painter painter(canvas, placed);
        widget.Paint(painter);
    }
}

}  // namespace engine
